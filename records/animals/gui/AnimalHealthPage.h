#pragma once
// The Health page of the full animal entry sheet: the vaccination summary, date and cause of death,
// weight, blood type, the usual vet (a contact picker of vets) and the health notes.

#include "records/animals/gui/AnimalGeneralPages.h"

class CAnimalHealthPage : public CAnimalEntryPage
{
    DECLARE_DYNAMIC(CAnimalHealthPage)
public:
    explicit CAnimalHealthPage(CRecord* pRecord);

    BOOL OnInitDialog() override;

    CRecordSelector m_usualVet;
    CDateButton m_dateOfDeathButton;
    CMyEdit m_vaccinations;
    CMyEdit m_causeOfDeath;
    CMyEdit m_healthNotes;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

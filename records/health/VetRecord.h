#pragma once
// CVetRecord: one visit of one animal to one vet on one date, with a summary of its reason and
// optionally the fee charged.

#include "records/health/HealthRecord.h"

class CVetRecord : public CHealthRecord
{
    DECLARE_DYNCREATE(CVetRecord)
public:
    CVetRecord();
    CRecord* Clone() const override;
    // The Record Details layouts: 0 "Admin", 1 "All Details", 2 "Notes", 3 "User Defined Fields"
    // (HealthDetailsLayouts.cpp).
    CString GetDetailsFormSpec(int kind, int styleId, LPARAM data) const override;
    // The register's follow-ups (CVetHook).
    CRegisterHook* CreateRegisterHook(CRegister* pRegister) const override;

    // The 5 sample vet records of a new database.
    void AddSampleData(CRegister& reg, const CNamedStringMap& terms) override;

    // The lines a record's summary shows: date, animal and summary.
    static CString GetSummaryTemplate();

    // The vet entry sheet, through the maker its windows install; null without one.
    CRecordEntryWindow* OpenEntryDialog(BOOL newRecord, int entryFlags, LPCTSTR caption,
                                        CWnd* pParent) override;

protected:
    const CHealthTypeRules& Rules() const override;
};

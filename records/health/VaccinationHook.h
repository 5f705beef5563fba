#pragma once
// CVaccinationHook: the vaccination register's hook. For every vaccination record added or changed by
// the user it offers the usual vet for an animal without one, then a vet record of the visit (the same
// animal, vet and date, summarised by the vaccinations given), warning when one was added before. A
// record without an animal, a vet or a dated visit gets neither. Updates of mode 1 (imports, the show
// records wizard) bring none.

#include "store/registers/FollowUpWork.h"
#include "store/registers/RegisterHook.h"

class CVaccinationHook : public CRegisterHook
{
    DECLARE_DYNAMIC(CVaccinationHook)
public:
    using CRegisterHook::CRegisterHook;

    // A batch begins: the hook's own changes are forgotten and the batch's records collected.
    void CommitUpdate(int mode, const CRecordSet& added, const CRecordSet& changed) override;
    // Collects the pass's records and works through every one collected.
    void AfterRecordsChanged(int mode, const CRecordSet& added, const CRecordSet& changed) override;

private:
    void ProcessRecord(const CFollowUpItem& item);

    CFollowUpWork m_work;
};

#pragma once
// CVetHook: the vet register's hook. For every vet record added or changed by the user it runs the
// visit's follow-ups in order: the usual-vet offer for an animal without one, the offer of an accounting
// record for the vet fee (asked again only when the fee changes) and the offer of a follow-up
// appointment in the diary. A record without an animal, a vet or a dated visit gets none. Updates of
// mode 1 (imports, the show records wizard) bring none.

#include "store/registers/FollowUpWork.h"
#include "store/registers/RegisterHook.h"

class CVetHook : public CRegisterHook
{
    DECLARE_DYNAMIC(CVetHook)
public:
    using CRegisterHook::CRegisterHook;

    // A batch begins: the hook's own changes are forgotten and the batch's records collected.
    void CommitUpdate(int mode, const CRecordSet& added, const CRecordSet& changed) override;
    // Collects the pass's records and works through every one collected.
    void AfterRecordsChanged(int mode, const CRecordSet& added, const CRecordSet& changed) override;

private:
    void CollectChanges(const CRecordSet& added, const CRecordSet& changed);
    void ProcessRecord(const CFollowUpItem& item);

    CFollowUpWork m_work;
};

#pragma once
// CMatingHook: the mating register's hook. A stud service is paid for: the dam's owner pays the sire's.
// For every mating added or changed by the user whose parents both have owners, it marks on the owners'
// contacts that they used each other's studs, and when one owner is the user and the mating carries a
// fee or costs, offers to book the charge as a stud fee income or expense (asked again only when the
// charges change). Updates of mode 1 (sample data, merged show classes) bring nothing.

#include "store/registers/FollowUpWork.h"
#include "store/registers/RegisterHook.h"

class CMatingHook : public CRegisterHook
{
    DECLARE_DYNAMIC(CMatingHook)
public:
    using CRegisterHook::CRegisterHook;

    // A batch begins: the hook's own changes are forgotten and the batch's matings collected.
    void CommitUpdate(int mode, const CRecordSet& added, const CRecordSet& changed) override;
    // Collects the pass's matings and works through every one collected.
    void AfterRecordsChanged(int mode, const CRecordSet& added, const CRecordSet& changed) override;

private:
    void ProcessMating(const CFollowUpItem& item);

    CFollowUpWork m_work;
};

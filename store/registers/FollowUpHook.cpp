#include "store/registers/FollowUpHook.h"

IMPLEMENT_DYNAMIC(CFollowUpHook, CRegisterHook)

void CFollowUpHook::CommitUpdate(int mode, const CRecordSet& added, const CRecordSet& changed)
{
    if (mode == kQuietUpdateMode) return;
    ClearOwnChanges();
    m_work.Collect(*m_pRegister, added, changed, m_reader);
}

void CFollowUpHook::AfterRecordsChanged(int mode, const CRecordSet& added, const CRecordSet& changed)
{
    if (mode == kQuietUpdateMode) return;
    m_work.Collect(*m_pRegister, added, changed, m_reader);
    for (const CFollowUpItem& item : m_work.Take())
        if (item.added || !IsOwnChange(item.r)) ProcessFollowUps(item);
}

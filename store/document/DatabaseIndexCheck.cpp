// The background check of the indexes, one slice of one register's index at a time from idle time.

#include "store/document/DatabaseDocument.h"
#include "store/registers/Register.h"

namespace {

BOOL g_bBackgroundCheckDisabled = FALSE;

} // namespace

void CDatabaseDocument::SetBackgroundCheckDisabled(BOOL disabled)
{
    g_bBackgroundCheckDisabled = disabled;
}

BOOL CDatabaseDocument::StepBackgroundCheck()
{
    // Registers that are being changed are left alone until the change is over.
    if (m_nUpdateLockCount > 0 || m_bBulkUpdate || g_bBackgroundCheckDisabled) return FALSE;
    const int count = GetRegisterCount();
    if (m_nCheckRegister >= 0 && m_nCheckRegister < count) {
        BOOL repair = FALSE;
        const BOOL more = GetRegister(m_nCheckRegister)->IdleCheckStep(repair);
        if (repair) {
            RunAutomaticRepair();
            m_bConverted = TRUE;
            m_nCheckRegister = -1;
            return TRUE;
        }
        if (more) return TRUE;
    }
    if (m_nCheckRegister < count) {
        ++m_nCheckRegister;
        if (m_nCheckRegister < count) GetRegister(m_nCheckRegister)->ResetIdleCheck();
    }
    return m_nCheckRegister < count;
}

void CDatabaseDocument::RunAutomaticRepair()
{
    // The least repair of a wrong index: every index is built again from the records.
    for (int t = 0; t < GetRegisterCount(); ++t) {
        CRegister* pRegister = GetRegister(t);
        for (int n = 0; n < pRegister->GetIndexCount(); ++n)
            pRegister->GetIndex(n)->Build();
    }
}

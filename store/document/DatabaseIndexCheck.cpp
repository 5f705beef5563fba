// The background check of the indexes, one slice of one register's index at a time from idle time.

#include "store/document/DatabaseDocument.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterIndex.h"

namespace {

BOOL g_bBackgroundCheckDisabled = FALSE;

} // namespace

void CDatabaseDocument::SetBackgroundCheckDisabled(BOOL disabled)
{
    g_bBackgroundCheckDisabled = disabled;
}

BOOL CDatabaseDocument::StepBackgroundCheck()
{
    // Registers that are being changed are left alone until the change is over; a check the user
    // stopped waits for the next open or repair.
    if (m_nUpdateLockCount > 0 || m_bBulkUpdate || g_bBackgroundCheckDisabled || IsIndexCheckStopped())
        return FALSE;
    const int count = GetRegisterCount();
    if (m_nCheckRegister >= 0 && m_nCheckRegister < count) {
        int finding = CRegisterIndex::kIndexCheckClean;
        const BOOL more = GetRegister(m_nCheckRegister)->IdleCheckStep(finding);
        if (finding == CRegisterIndex::kIndexCheckRepairWanted) {
            RunAutomaticRepair();
            m_bConverted = TRUE;
            m_nCheckRegister = -1;
            return TRUE;
        }
        if (finding != CRegisterIndex::kIndexCheckClean) {
            // The user declined the rebuild: the check rests until the database is opened or repaired.
            OnIndexCheckFinding(finding);
            return FALSE;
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
    CheckAndRepair(FALSE);
}

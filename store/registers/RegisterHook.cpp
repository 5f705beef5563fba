/*
 * Writes the base hook's stored state as a fixed marker, a format byte and an empty check region,
 * and refuses anything else when reading it back. Updates are tracked by a single flag that begin
 * raises and both end and rollback lower.
 */
#include "store/registers/RegisterHook.h"

#include "persist/FileFormatException.h"
#include "platform/base/Archive.h"
#include "resources/resource.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterErrors.h"

IMPLEMENT_DYNAMIC(CRegisterHook, CObject)

void CRegisterHook::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kMarker << kFormat;
        ar.BeginCheckRegion();
        const WORD check = ar.EndCheckRegion();
        ar << check;
        return;
    }
    BYTE marker, format;
    ar >> marker;
    if (marker != kMarker) ThrowFileFormatError(IDS_FILE_REG_TRANSIENT_STATE_EXPECTED, kHookMarkerWrong);
    ar >> format;
    if (format != kFormat)
        ThrowFileFormatError(IDS_FILE_UNSUPPORTED_REG_TRANSIENT_STATE_FORMAT, kHookFormatUnknown);
    // The region is closed before the stored check is read, because the argument is evaluated
    // first. The check word thus stays outside the region, as when storing.
    ar.BeginCheckRegion();
    if (!ar.ReadMatchingCheck(ar.EndCheckRegion()))
        AfxThrowArchiveException(CArchiveException::genericException, ar.m_strFileName);
}

void CRegisterHook::BeginUpdate(int mode)
{
    // A flag, not a depth: a second begin leaves it at 1.
    m_nInUpdate = 1;
}

void CRegisterHook::RollBackUpdate(const CRecordSet& added, const CRecordSet& changed)
{
    m_nInUpdate = 0;
}

void CRegisterHook::EndUpdate(int mode)
{
    m_nInUpdate = 0;
}

int CRegisterHook::RunCheck(CCheckProgress& progress, DWORD chosenChecks, CStringArray& log)
{
    // GetCount counts the members first when their number is not known.
    progress.Advance(m_pRegister->m_allocated.GetCount());
    return 1;
}

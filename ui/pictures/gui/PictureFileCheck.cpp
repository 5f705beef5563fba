#include "ui/pictures/gui/PictureFileCheck.h"

#include "persist/FileStatus.h"
#include "persist/PathParts.h"
#include "pictures/PictureFile.h"
#include "pictures/PictureFolders.h"
#include "pictures/PictureObject.h"
#include "platform/gui/DataExchange.h"
#include "text/Path.h"
#include "ui/dialogs/MessageHelpers.h"

#include <QFile>
#include <QImageReader>

BOOL IsPictureFile(const CString& name)
{
    const CString path = FindFileInFolders(name, GetPictureSearchFolders());
    {
        const CPictureFile file(OpenPictureFile(path));
        if (!file) return FALSE;
        QFile device;
        // The reader looks only at the first bytes of the file.
        if (device.open(file.get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle) &&
            QImageReader(&device).canRead())
            return TRUE;
    }
    // Formats the preview leaves empty but the forms draw; loaded whole, as the forms would.
    CPictureObject picture;
    return picture.Load(path, 0, 0, 1.0, 0, 0, 0, RGB(0, 0, 0), 1.0, 0);
}

CString FindRecordPictureFile(const CString& name)
{
    if (name.IsEmpty() || name[0] == '/' || name[0] == '~') return CString();
    for (int start = 0; start <= name.GetLength();) {
        int end = name.Find('/', start);
        if (end < 0) end = name.GetLength();
        if (name.Mid(start, end - start) == "..") return CString();
        start = end + 1;
    }
    // Found nowhere, the name comes back as it was: it is then no file of the picture folders.
    const CString path = FindFileInFolders(name, GetPictureSearchFolders());
    if (path == name || !IsPictureFile(path)) return CString();
    return path;
}

void DdxPictureContent(CDataExchange* pDX, const CString& name, LPCTSTR label)
{
    if (!pDX->m_bSaveAndValidate) return;
    CString trimmed = name;
    trimmed.Trim();
    if (trimmed.IsEmpty()) return;
    const CString path = NormalisePath(trimmed);
    DWORD attributes = 0;
    if (!GetFileStatusBits(FindFileInFolders(path, GetPictureSearchFolders()), attributes)) return;
    if (!IsPictureFile(path))
        FailWithWarning(pDX, "%s '%s' is not a picture.", label && *label ? label : "file", LPCTSTR(path));
}

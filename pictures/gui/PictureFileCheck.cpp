/*
 * Tells whether a file name leads to a readable picture, first by a quick look with Qt's image
 * reader and then by a full load, and lets a dialog refuse a name that does not.
 */
#include "pictures/gui/PictureFileCheck.h"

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
        // The QFile only borrows the open handle: DontCloseHandle leaves the closing to its owner,
        // and the block ends before the picture is loaded again by its path.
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

void DdxPictureContent(CDataExchange* pDX, const CString& name, LPCTSTR label)
{
    if (!pDX->m_bSaveAndValidate) return;
    CString trimmed = name;
    trimmed.Trim();
    if (trimmed.IsEmpty()) return;
    const CString path = NormalisePath(trimmed);
    DWORD attributes = 0;
    // A name whose file status cannot be read passes without a warning; only a file that is there
    // is judged.
    if (!GetFileStatusBits(FindFileInFolders(path, GetPictureSearchFolders()), attributes)) return;
    if (!IsPictureFile(path))
        FailWithWarning(pDX, "%s '%s' is not a picture.", label && *label ? label : "file", LPCTSTR(path));
}

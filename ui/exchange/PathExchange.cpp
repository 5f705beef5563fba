#include "ui/exchange/PathExchange.h"

#include "persist/FileStatus.h"
#include "persist/FileTypes.h"
#include "persist/PathParts.h"
#include "persist/PathSpelling.h"
#include "ui/exchange/TextExchange.h"
#include "pictures/PictureFolders.h"
#include "platform/gui/Wnd.h"
#include "text/Path.h"
#include "ui/dialogs/MessageHelpers.h"

#include <cstdarg>

namespace {

// The longest text the path's edit box takes.
constexpr int kMaxPathText = 32767;

// The current folder of the process; empty when the system cannot tell (the folder was removed) or
// names it with a letter the program cannot spell, which leaves a relative name as it is: still the
// file in that folder, where the folder read with '?' for the letter would be another.
CString CurrentFolder()
{
    CString folder;
    return GetCurrentFolderPath(&folder) ? folder : CString();
}

// Only the name is looked at, so that a full stop in a folder ("/home/jo/.pellidor/report") does not
// count as the name's extension. A path without a name (empty, or the root) gets none: a required path
// left empty must still be refused.
void AddDefaultExtension(CString& path, int fileType)
{
    const CString name = GetFileNamePart(path);
    if (name.IsEmpty() || SplitExtension(name, nullptr, nullptr)) return;
    const CString extension = GetFileTypeExtensions(fileType, TRUE);
    if (!extension.IsEmpty()) path += "." + extension;
}

// A drive root names no drive here, since Linux has none. The normalised path holds a drive root
// without its separator ("Q:\" reads "Q:"). Anything else is a folder when the status query finds one
// that is not a system file. A hidden folder is a folder too: on Linux that is only a name beginning
// with a full stop, and folders such as "~/.local/share" are chosen as often as any other.
BOOL IsFolder(const CString& path)
{
    if (IsDriveRoot(path + "/")) return FALSE;
    DWORD attributes = 0;
    return GetFileStatusBits(path, attributes) && (attributes & kFileFolder) &&
           !(attributes & (kFileSystem | kFileVolume));
}

void Confirm(CDataExchange* pDX, LPCTSTR format, const CString& name)
{
    if (!AskYesNoDefaultNoCaption(nullptr, nullptr, format, (LPCTSTR)name)) pDX->Fail();
}

CString FormatLabel(LPCTSTR format, va_list args)
{
    CString label;
    if (format) label.FormatV(format, args);
    return label;
}

// The text read from the control has '?' for a letter the program cannot spell, which would name another
// file: the exchange fails on it, `shown` (that text) named in the message.
void RefuseUnspellable(CDataExchange* pDX, int nId, const CString& shown)
{
    CString spelled;
    if (CWnd* control = pDX->m_pDlgWnd->GetDlgItem(nId); control && !control->GetWindowPath(spelled))
        FailWithWarning(pDX, "%s", (LPCTSTR)GetUnspellableNameText(shown));
}

} // namespace

void DdxPath(CDataExchange* pDX, int nId, CString& path, int fileType, LPCTSTR searchFolders, DWORD flags,
             LPCTSTR label)
{
    CString text;
    if (!pDX->m_bSaveAndValidate) text = path;
    DdxText(pDX, nId, text, 0, kMaxPathText);
    if (!pDX->m_bSaveAndValidate) return;
    RefuseUnspellable(pDX, nId, text);

    path = NormalisePath(text);
    if ((flags & DDX_PATH_ADD_EXTENSION) && fileType != 0) AddDefaultExtension(path, fileType);
    const CString kind =
        label && *label ? CString(label) : CString(flags & DDX_PATH_FOLDER ? "folder" : "file");
    if (path.IsEmpty()) {
        if (flags & DDX_PATH_REQUIRED) FailWithWarning(pDX, "%s must be given", (LPCTSTR)kind);
        return; // nothing exists at no path, and there is nothing to ask about
    }
    if (IsRelativePath(path) && (!searchFolders || !*searchFolders)) {
        path = JoinPath(CurrentFolder(), path);
        pDX->m_pDlgWnd->GetDlgItem(nId)->SetWindowText(path);
    }

    const CString name = kind + " '" + path + "'";
    DWORD attributes = 0;
    const BOOL exists = GetFileStatusBits(FindFileInFolders(path, searchFolders), attributes);
    if ((flags & DDX_PATH_ASK_OVERWRITE) && exists && !AskToOverwritePath(path, kind)) pDX->Fail();
    if ((flags & DDX_PATH_ASK_IF_MISSING) && !exists)
        Confirm(pDX, "%s does not exist.\n\nDo you wish to continue?", name);
    if ((flags & (DDX_PATH_MUST_EXIST | DDX_PATH_EXISTING)) && !exists)
        FailWithWarning(pDX, "%s does not exist", (LPCTSTR)name);
    if ((flags & DDX_PATH_MUST_NOT_EXIST) && exists) FailWithWarning(pDX, "%s already exists", (LPCTSTR)name);
    // The folder test looks at the path as given, not where the search folders found it.
    if ((flags & DDX_PATH_FOLDER) && !IsFolder(path))
        FailWithWarning(pDX, "%s is not a folder", (LPCTSTR)name);
    if ((flags & DDX_PATH_PLAIN_FILE) && exists && (attributes & kFileSpecialBits))
        FailWithWarning(pDX, "%s is not a file.", (LPCTSTR)name);
}

BOOL AskToOverwritePath(const CString& path, LPCTSTR label)
{
    const CString name = CString(label && *label ? label : "file") + " '" + path + "'";
    return AskYesNoDefaultNoCaption(
        nullptr, nullptr, "%s already exists.\n\nAre you sure you want to overwrite it?", LPCTSTR(name));
}

void DdxPathText(CDataExchange* pDX, int nId, CString& path)
{
    CString text;
    if (!pDX->m_bSaveAndValidate) text = path;
    DDX_Text(pDX, nId, text);
    if (pDX->m_bSaveAndValidate) {
        RefuseUnspellable(pDX, nId, text);
        path = text;
    }
}

void DdxPathFormat(CDataExchange* pDX, int nId, CString& path, int fileType, LPCTSTR searchFolders,
                   DWORD flags, LPCTSTR labelFormat, ...)
{
    va_list args;
    va_start(args, labelFormat);
    const CString label = FormatLabel(labelFormat, args);
    va_end(args);
    DdxPath(pDX, nId, path, fileType, searchFolders, flags, label);
}

void DdxPicturePath(CDataExchange* pDX, int nId, CString& path, DWORD flags, LPCTSTR labelFormat, ...)
{
    va_list args;
    va_start(args, labelFormat);
    const CString label = FormatLabel(labelFormat, args);
    va_end(args);
    DdxPath(pDX, nId, path, 0, GetPictureSearchFolders(), flags, label);
}

#pragma once
// Dialog data exchange of a file or folder path typed into an edit box, with the checks that the path
// must pass before the dialog may close. Every refusal shows its message once and fails the exchange,
// which gives the control the focus with its text selected.

#include "platform/base/Types.h"
#include "platform/gui/DataExchange.h"

// The checks, in any combination. The file status query answers "exists" (a file or a folder) and
// the kinds of file: hidden is a name that begins with a full stop, a system file anything that is
// neither a plain file nor a folder (a device, a pipe, a socket), and no file is a volume.
inline constexpr DWORD DDX_PATH_ASK_OVERWRITE = 0x001; // ask before overwriting what exists
inline constexpr DWORD DDX_PATH_MUST_EXIST = 0x002;
inline constexpr DWORD DDX_PATH_EXISTING = 0x004; // the same test as DDX_PATH_MUST_EXIST
inline constexpr DWORD DDX_PATH_MUST_NOT_EXIST = 0x008;
// A folder: the default label reads "folder", and the path must name a folder that is not hidden or a
// system file. Linux has no drive letters: a drive root ("Q:\") names no drive and so no folder.
inline constexpr DWORD DDX_PATH_FOLDER = 0x010;
// Something that exists must be a plain file: no folder, hidden or system file.
inline constexpr DWORD DDX_PATH_PLAIN_FILE = 0x020;
inline constexpr DWORD DDX_PATH_REQUIRED = 0x040;
inline constexpr DWORD DDX_PATH_ASK_IF_MISSING = 0x080; // ask whether to go on when nothing exists
// A name without an extension gets the default extension of the file type.
inline constexpr DWORD DDX_PATH_ADD_EXTENSION = 0x100;

// Loading puts the path into the control. Saving refuses a path holding a letter the program cannot
// spell (persist/PathSpelling.h), then reads the control's text, trimmed, into the path as
// NormalisePath tidies it, adds the extension (DDX_PATH_ADD_EXTENSION with a file type other than 0)
// and, when no search folders are given, puts a relative path under the current folder of the process
// and shows the result in the control. The checks then look for the path in the search folders
// (FindFileInFolders; the list may be null or empty); the path itself keeps what the user gave. The
// messages name the path as the label (null or empty: "file", or "folder" with DDX_PATH_FOLDER) and
// the path in single quotes.
void DdxPath(CDataExchange* pDX, int nId, CString& path, int fileType, LPCTSTR searchFolders, DWORD flags,
             LPCTSTR label);
// DDX_Text of a path kept as it is typed, without DdxPath's tidying and checks: saving refuses a path the
// program cannot spell all the same.
void DdxPathText(CDataExchange* pDX, int nId, CString& path);
// The question DDX_PATH_ASK_OVERWRITE asks about an existing path, No its default: "<label> '<path>'
// already exists..." with the label "file" when none is given. TRUE for Yes.
BOOL AskToOverwritePath(const CString& path, LPCTSTR label = nullptr);
// DdxPath with the label formatted printf-style; a null format gives no label.
void DdxPathFormat(CDataExchange* pDX, int nId, CString& path, int fileType, LPCTSTR searchFolders,
                   DWORD flags, LPCTSTR labelFormat, ...) __attribute__((format(printf, 7, 8)));
// DdxPath of a picture: no file type, looked for in the picture search folders.
void DdxPicturePath(CDataExchange* pDX, int nId, CString& path, DWORD flags, LPCTSTR labelFormat, ...)
    __attribute__((format(printf, 5, 6)));

#pragma once
// Whether a file or a folder exists, and how large a file is.
//
// The attribute bits of a file as the folder listings and the existence tests see them (the Windows
// values, kept so that the tests read as the rules are written): a name that begins with a full
// stop is hidden; anything that is neither a plain file nor a folder (a device, a pipe, a socket)
// counts as a system file; a symbolic link carries the link bit beside the bits of what it points to.

#include "platform/base/Types.h"

inline constexpr DWORD kFileHidden = 0x02;
inline constexpr DWORD kFileSystem = 0x04;
inline constexpr DWORD kFileVolume = 0x08;
inline constexpr DWORD kFileFolder = 0x10;
inline constexpr DWORD kFileLink = 0x400;
// A file with one of these is not an existing plain file.
inline constexpr DWORD kFileSpecialBits = kFileHidden | kFileSystem | kFileVolume | kFileFolder;

// TRUE and the bits when something exists at the path (a link that points nowhere has the link bit
// alone).
BOOL GetFileStatusBits(LPCTSTR path, DWORD& attributes);

// TRUE for an existing plain file: not a folder, not hidden, not a system file.
BOOL FileExists(LPCTSTR path);
// TRUE when the path is not empty and names a folder.
BOOL FolderExists(LPCTSTR path);
// TRUE and the size in bytes of a plain file; FALSE (size untouched) otherwise.
BOOL QueryFileSize(LPCTSTR path, ULONGLONG& size);

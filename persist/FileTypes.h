#pragma once
// The program's 22 numbered file types: each has a display name, a list of extensions (the first
// is the default one) and a short code under which stored forms keep it. Types 20 to 22 are groups
// of other types. Type 19 is the program's own database file.

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

inline constexpr int kFileTypeCount = 22;
inline constexpr int kFileTypeGedcom = 3;
inline constexpr int kFileTypeText = 16;
inline constexpr int kFileTypeXml = 18;
inline constexpr int kFileTypeDatabase = 19;

// "unknown" for a number outside 1 to 22.
CString GetFileTypeName(int type);
// The comma-separated list, or with firstOnly only its first entry; empty for the group types and
// "???" for a number outside 1 to 22.
CString GetFileTypeExtensions(int type, BOOL firstOnly);
// Empties the array and fills it with the members of a group type (20, 21, 22), in their order.
void GetFileTypeMembers(int type, CUIntArray& numbers);
// The first type, in ascending order, with the extension of the name (the text after its last full
// stop, compared without regard to case) in its list; 0 when there is none.
int FindFileTypeByExtension(LPCTSTR name);
// TRUE when FindFileTypeByExtension gives the type (so type 0 matches names of no known type).
BOOL IsFileOfType(LPCTSTR name, int type);
// "?" for a number outside 1 to 22.
CString GetFileTypeCode(int type);
// The type of a code, compared exactly; FALSE with `type` untouched for an empty or unknown code.
BOOL ParseFileTypeCode(LPCTSTR code, int& type);

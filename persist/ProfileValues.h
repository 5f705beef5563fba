#pragma once
// The value kinds the application profile lacks, stored through it: numbers kept as decimal text,
// texts of any length (long ones in chunks of 2000 characters), lists of texts and maps from a
// name to a number. These are operations of the application object, on the profile of the process.
//
// Long text: the entry holds "0" for the empty text; "L,b,<text>" for up to 80 characters; else
// "L,a,2000", the text being in the values "value" of the sections <section>_<entry>_0, _1 ...,
// 2000 characters each, the last one the rest. Surplus chunk sections of a longer earlier text are
// left in place and ignored. Readers never fail loudly: anything inconsistent gives the default.

#include "persist/NameValueMap.h"
#include "platform/base/Archive.h"
#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "text/NamedStringMap.h"

// A change applied to a text on its way into the store (writers) or out of it (readers).
typedef CString (*ProfileTextTransform)(const CString& text);

// Unsigned decimal text, so that words with the top bit set (colours) survive: 0xFF000000 is
// stored as "4278190080". The default when absent or not a number.
DWORD GetProfileNumber(LPCTSTR section, LPCTSTR entry, DWORD defaultValue);
BOOL WriteProfileNumber(LPCTSTR section, LPCTSTR entry, DWORD value);

// The read transform applies to a text read from the store, never to the default nor to the
// empty text of the header "0".
CString GetProfileLongString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultText,
                             ProfileTextTransform readTransform = nullptr);
// Writes the chunks, then the header; when a chunk cannot be written the header is not written
// either, so the previous text stays readable while its chunks are intact. A null text is empty.
BOOL WriteProfileLongString(LPCTSTR section, LPCTSTR entry, LPCTSTR text,
                            ProfileTextTransform writeTransform = nullptr);

// A list as its comma text, stored as a long text. A stored list that cannot be read gives a copy
// of the default list, or an empty list without one.
void GetProfileStringList(LPCTSTR section, LPCTSTR entry, const CStringArray* defaultList,
                          CStringArray& target, ProfileTextTransform readTransform = nullptr);
BOOL WriteProfileStringList(LPCTSTR section, LPCTSTR entry, const CStringArray& list,
                            ProfileTextTransform writeTransform = nullptr);

// A map as the long text "2,BackupReminder=1,SlowSearch=-2": the count, then each name and number
// in the map's order. Names must hold neither "," nor "=". A stored map that cannot be read, or
// holds fewer pairs than its count, gives a copy of the default map, or an empty map without one;
// a name given twice keeps its last number.
void GetProfileNameValueMap(LPCTSTR section, LPCTSTR entry, const CNameValueMap* defaultMap,
                            CNameValueMap& target, ProfileTextTransform readTransform = nullptr);
BOOL WriteProfileNameValueMap(LPCTSTR section, LPCTSTR entry, const CNameValueMap& map,
                              ProfileTextTransform writeTransform = nullptr);

// Makes the target an element-by-element copy of the source (nothing when they are one list).
void CopyStringArray(CStringArray& target, const CStringArray& source);

// Stores the count and then each name and text in the map's order (texts through the store
// transform), or loads them into the map (texts through the load transform) without emptying it
// first. The archive's exceptions pass through.
void SerializeStringMap(CNamedStringMap& map, CArchive& ar, ProfileTextTransform storeTransform = nullptr,
                        ProfileTextTransform loadTransform = nullptr);

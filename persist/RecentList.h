#pragma once
// CRecentList: a short most-recently-used list of texts, newest first (recently used forms, file
// paths), kept as a comma text inside another setting, in the database archive or as registry values.

#include "platform/base/Array.h"
#include "platform/base/Object.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

class CArchive;
class CRegistryKey;

class CRecentList : public CObject
{
    DECLARE_DYNAMIC(CRecentList)
public:
    CRecentList() = default;

    // Puts the text first. A text already listed (same bytes) moves to the front without losing
    // another entry; a new text on a full list drops the last one. In path mode the text is tidied
    // as a path first. An empty text changes nothing.
    void Add(LPCTSTR text);
    void RemoveAt(int index);

    // "a", the mode as a tri-state letter, the most entries, and the entries as a comma text of their own.
    CString ToText() const;
    // Keeps the mode, empties the entries and sets the most entries to 9, then reads the text: 1 when
    // it is valid, 0 otherwise (what was read so far stays).
    int FromText(LPCTSTR text);
    // The mode and the most entries as 32-bit values, then the entries as a text array.
    void Serialize(CArchive& ar) override;
    // The values "Mode", "Max" (1 to 9, else 9), "Count" (0 to the most entries, else 0) and "Item"
    // followed by the entry's number. Reading empties the list first. 0 when a write failed, else 1.
    int ExchangeRegistry(BOOL saving, const CRegistryKey& key);

    int m_nMode = 0;      // tri-state; nonzero: the entries are file paths
    CStringArray m_items; // newest first
    int m_nMax = 9;       // the most entries kept
};

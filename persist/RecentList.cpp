/*
 * Keeps a capped list of texts in m_items and carries it through three stores: a text, an archive
 * and the registry. Add changes the list in memory and applies the cap m_nMax; each loader sets
 * mode, cap and entries itself, without going through Add. The loaders differ in what a failure
 * leaves behind, so look at the one in use before relying on the old contents.
 */
#include "persist/RecentList.h"

#include "persist/CommaText.h"
#include "persist/RegistryKey.h"
#include "platform/base/Archive.h"
#include "text/NumberText.h"
#include "text/Path.h"

#include <climits>

IMPLEMENT_DYNAMIC(CRecentList, CObject)

void CRecentList::Add(LPCTSTR text)
{
    if (!text || !*text) return;
    const CString entry = m_nMode ? NormalisePath(text) : CString(text);
    const INT_PTR before = m_items.GetSize();
    for (INT_PTR i = 0; i < m_items.GetSize(); ++i) {
        if (m_items[i] == entry) {
            m_items.RemoveAt(i);
            break;
        }
    }
    // The most entries may come from a stored list; fewer than one still keeps the new entry.
    const INT_PTR keep = m_nMax > 1 ? m_nMax - 1 : 0;
    // Room is made once any duplicate is gone. With a cap of 3, adding B to A, B, C leaves A, C
    // and gives B, A, C; adding D cuts the list to A, B and gives D, A, B.
    if (before >= m_nMax && m_items.GetSize() > keep) m_items.SetSize(keep);
    m_items.InsertAt(0, entry);
}

void CRecentList::RemoveAt(int index)
{
    if (index >= 0 && index < m_items.GetSize()) m_items.RemoveAt(index);
}

CString CRecentList::ToText() const
{
    CStringArray parts;
    parts.Add("a");
    parts.Add(TriStateCode(m_nMode));
    parts.Add(IntToString(m_nMax));
    parts.Add(EncodeStringList(m_items));
    return EncodeStringList(parts);
}

int CRecentList::FromText(LPCTSTR text)
{
    m_items.RemoveAll();
    m_nMax = 9;
    CStringArray parts;
    if (!DecodeStringList(text, parts) || parts.GetSize() != 4 || parts[0] != "a") return 0;
    int mode, most;
    if (!ParseTriState(parts[1], mode)) return 0;
    m_nMode = mode;
    if (!ParseInt(parts[2], most) || most <= 0) return 0;
    m_nMax = most;
    if (!DecodeStringList(parts[3], m_items)) return 0;
    // A list longer than its cap gives 0 but stays loaded; the next text added cuts it to the cap.
    return m_items.GetSize() <= m_nMax ? 1 : 0;
}

void CRecentList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << DWORD(m_nMode) << DWORD(m_nMax);
        ar.WriteCount(DWORD(m_items.GetSize()));
        for (const CString& item : m_items)
            ar << item;
        return;
    }
    DWORD mode, most;
    ar >> mode >> most;
    // The count comes from the file: the entries are read one by one, never allocated for ahead.
    const DWORD count = ar.ReadCount();
    // Filled aside, so that a read that throws halfway leaves the members unchanged.
    CStringArray items;
    for (DWORD i = 0; i < count; ++i) {
        CString item;
        ar >> item;
        items.Add(item);
    }
    m_nMode = int(mode);
    m_nMax = int(most);
    m_items.Copy(items);
}

int CRecentList::ExchangeRegistry(BOOL saving, const CRegistryKey& key)
{
    BOOL ok = TRUE;
    DWORD mode = DWORD(m_nMode), most = DWORD(m_nMax), count = DWORD(m_items.GetSize());
    ExchangeRegistryDword(&ok, saving, key, "Mode", mode, INT_MIN, INT_MAX, 0);
    ExchangeRegistryDword(&ok, saving, key, "Max", most, 1, 9, 9);
    if (!saving) {
        m_nMode = int(mode);
        m_nMax = int(most);
        m_items.RemoveAll();
    }
    // "Max" must be exchanged first: on loading it has just set the limit used here. A stored Max
    // of 5 with a Count of 7 loads no entries.
    ExchangeRegistryDword(&ok, saving, key, "Count", count, 0, m_nMax, 0);
    for (DWORD i = 0; i < count; ++i) {
        CString name;
        name.Format("Item%u", i);
        CString item = saving ? m_items[INT_PTR(i)] : CString();
        ExchangeRegistryText(&ok, saving, key, name, item, "");
        if (!saving) m_items.Add(item);
    }
    return ok ? 1 : 0;
}

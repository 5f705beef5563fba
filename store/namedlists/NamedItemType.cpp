/*
 * Keeps a named list in two maps under the same names, one for property texts and one for picture
 * numbers, and moves both through the archive. SetItem fills them together, while loading fills
 * them separately and then lets Reconcile drop names found in only one. Serialize empties the list
 * before a load and again if the load fails, so no partial list remains. Storing and Load must
 * agree on the order of the fields.
 */
#include "store/namedlists/NamedItemType.h"

#include "persist/ConfigItem.h"
#include "persist/FileFormatException.h"
#include "platform/base/Archive.h"
#include "resources/resource.h"
#include "text/Split.h"
#include "text/TermTable.h"
#include "store/namedlists/NamedListErrors.h"
#include "values/PackedText.h"

#include <utility>
#include <vector>

IMPLEMENT_DYNAMIC(CNamedItemType, CObject)

namespace {

// Keeps the pairs read in reverse: a new key goes to the head of its bucket, so the map then iterates
// in the order the pairs were written, and a list opened and saved again gives the same bytes.
template <class Pairs, class Map> void KeepInWrittenOrder(const Pairs& read, Map& map)
{
    // When a name was written twice, the first pair wins, because it is set last: (A,1), (B,2),
    // (A,3) leaves A with 1.
    for (auto pair = read.rbegin(); pair != read.rend(); ++pair)
        map.SetAt(pair->first, pair->second);
}

} // namespace

CNamedItemType::CNamedItemType(UINT hashSize)
{
    m_items.InitHashTable(hashSize);
    m_pictures.InitHashTable(hashSize);
}

CNamedItemType::~CNamedItemType() = default;

void CNamedItemType::RemoveAll()
{
    m_items.RemoveAll();
    m_pictures.RemoveAll();
}

void CNamedItemType::AddDefaults(LPARAM) {}

void CNamedItemType::GetFixedNames(CStringArray& names) const
{
    names.RemoveAll();
}

void CNamedItemType::GetInternalNames(CStringArray& names) const
{
    GetFixedNames(names);
}

void CNamedItemType::SetModified(LPARAM) {}

void CNamedItemType::SetItem(LPCTSTR name, LPCTSTR text, int picture)
{
    m_items.SetAt(name, text);
    m_pictures.SetAt(name, picture);
}

int CNamedItemType::GetPicture(LPCTSTR name) const
{
    int picture = kNoPicture;
    return m_pictures.Lookup(name, picture) ? picture : kNoPicture;
}

CString CNamedItemType::GetSingularName() const
{
    return SubstitutedTerms(m_strSingular);
}

CString CNamedItemType::GetPluralName() const
{
    return SubstitutedTerms(m_strPlural);
}

CString CNamedItemType::GetHelpText() const
{
    return SubstitutedTerms(m_strHelp);
}

void CNamedItemType::AddNameDefaults(LPCTSTR commaList, BOOL substitute, CConfigItem& prototype)
{
    // Defaults go only into an empty list, so names the user has deleted do not come back while
    // any item remains.
    if (!m_items.IsEmpty()) return;
    prototype.Reset();
    // Taken before the loop, because FromText below uses the same prototype to test texts and may
    // change it.
    const CString freshText = prototype.ToText();
    const int freshPicture = prototype.m_nPictureKind;
    CStringArray names;
    SplitStringAt(commaList, names, ',');
    for (INT_PTR i = 0; i < names.GetSize(); ++i) {
        // Terms are replaced after the split, so a comma inside a user's word does not cut a name
        // in two.
        const CString name = substitute ? SubstitutedTerms(names[i]) : names[i];
        if (name.IsEmpty()) continue;
        CString text;
        // With Lady listed twice, the second finds the first one's text, which the prototype
        // accepts, and is skipped. Two names that become equal through substitution are treated
        // alike. A text the prototype refuses is overwritten with the fresh one.
        if (m_items.Lookup(name, text) && prototype.FromText(text)) continue;
        SetItem(name, freshText, freshPicture);
    }
}

void CNamedItemType::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Load always reads a legacy pair list first, so an empty one has to stand here.
        ar.WriteCount(0);
        ar << kLayoutVersion;
        m_pictures.Serialize(ar);
        ar.WriteCount(DWORD(m_items.GetCount()));
        for (POSITION pos = m_items.GetStartPosition(); pos;) {
            CString name, text;
            m_items.GetNextAssoc(pos, name, text);
            ar << name << PackText(text);
        }
        return;
    }
    // Without this, loading into a filled descriptor would mix the old items with the new.
    RemoveAll();
    try {
        Load(ar);
    } catch (CArchiveException& e) {
        RemoveAll();
        // A list cut short is a damaged file, reported as such rather than as a failed read.
        if (e.m_cause == CArchiveException::endOfFile)
            ThrowFileFormatError(IDS_FILE_INVALID_REGISTER_DATA_ENCOUNTERED, kNamedListCutShort);
        throw;
    } catch (...) {
        RemoveAll();
        throw;
    }
}

void CNamedItemType::Load(CArchive& ar)
{
    // Every entry is read before it is kept, one at a time, so a damaged count ends at the end of
    // the file instead of allocating for what it announces.
    CNamedStringMap legacy;
    legacy.Serialize(ar);
    // An archive without pictures ends this list after the legacy pairs; reading on would consume
    // data that follows it. SetItem fills both maps, so Reconcile is not needed on this path.
    if (!ar.m_bNewFormat) {
        for (POSITION pos = legacy.GetStartPosition(); pos;) {
            CString name, text;
            legacy.GetNextAssoc(pos, name, text);
            SetItem(name, text, kNoPicture);
        }
        return;
    }
    WORD version;
    ar >> version;
    // Versions 0 and 1 are readable; 2 or higher is refused before any of its data is interpreted.
    if (version > kLayoutVersion)
        ThrowFileFormatError(IDS_FILE_INVALID_REGISTER_DATA_ENCOUNTERED, kNamedListVersionUnknown);
    std::vector<std::pair<CString, int>> pictures;
    for (DWORD n = ar.ReadCount(); n > 0; --n) {
        pictures.emplace_back();
        ar >> pictures.back().first >> pictures.back().second;
    }
    KeepInWrittenOrder(pictures, m_pictures);
    if (version >= 1) {
        std::vector<std::pair<CString, CString>> items;
        for (DWORD n = ar.ReadCount(); n > 0; --n) {
            CString name, packed;
            ar >> name >> packed;
            items.emplace_back(name, UnpackText(packed));
        }
        KeepInWrittenOrder(items, m_items);
    } else {
        // Version 0 has no packed texts: its items are the legacy pairs read at the start, and
        // only the pictures came separately.
        m_items = legacy;
    }
    Reconcile();
}

// Names are collected first and removed afterwards, so neither map changes while it is being
// walked. With texts for A and B and pictures for B and C, A and C are dropped and B stays.
void CNamedItemType::Reconcile()
{
    CStringArray dropped;
    for (POSITION pos = m_items.GetStartPosition(); pos;) {
        CString name, text;
        m_items.GetNextAssoc(pos, name, text);
        if (!m_pictures.PLookup(name)) dropped.Add(name);
    }
    for (POSITION pos = m_pictures.GetStartPosition(); pos;) {
        CString name;
        int picture;
        m_pictures.GetNextAssoc(pos, name, picture);
        if (!m_items.PLookup(name)) dropped.Add(name);
    }
    for (INT_PTR i = 0; i < dropped.GetSize(); ++i) {
        m_items.RemoveKey(dropped[i]);
        m_pictures.RemoveKey(dropped[i]);
    }
}

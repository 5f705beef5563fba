// The show hook's lists of the show and class names in use.

#include "records/shows/ShowFields.h"
#include "records/shows/ShowHook.h"
#include "store/registers/RecordCursor.h"
#include "store/registers/RecordFieldReader.h"
#include "store/registers/Register.h"
#include "store/schema/TextField.h"
#include "text/Fold.h"
#include "text/TextTransform.h"
#include "text/Trim.h"

#include <algorithm>
#include <vector>

namespace {

// The name as the lists hold it: trimmed, every word capitalised; empty for a blank name.
CString ListedName(const CFieldValueSource& record, int fieldId)
{
    const auto* text =
        DynamicDowncast<CTextFieldType>(record.PeekFieldValue(fieldId, CFieldType::kCurrentValues));
    if (!text || text->m_bEmpty) return CString();
    CString name = text->m_strText;
    // Trimming comes first, so a name of blanks alone ends up empty and is skipped by InsertName
    // and BuildNameLists.
    TrimText(name);
    return name.IsEmpty() ? name : CapitaliseWords(name);
}

// Puts the name in its place in the folded order unless one that compares equal is there.
void InsertName(CStringArray& names, const CString& name)
{
    if (name.IsEmpty()) return;
    // Needs names already in CompareFolded order. With Bath, Leeds, York and the new name Hull,
    // Leeds sorts after it and high becomes 1, Bath before it and low becomes 1, so Hull goes in
    // at 1.
    INT_PTR low = 0, high = names.GetSize();
    while (low < high) {
        const INT_PTR mid = (low + high) / 2;
        const int order = CompareFolded(names[mid], name);
        // The spelling already listed stays.
        if (order == 0) return;
        if (order < 0)
            low = mid + 1;
        else
            high = mid;
    }
    names.InsertAt(low, name);
}

void SortUnique(std::vector<CString>& names, CStringArray& into)
{
    // Stable, so of names that compare equal the one from the lowest record number stays first and
    // is the one kept.
    std::stable_sort(names.begin(), names.end(),
                     [](const CString& a, const CString& b) { return CompareFolded(a, b) < 0; });
    // Equal names are neighbours after the sort, so a look at the last one added is enough; this
    // needs the target array empty at the start.
    for (const CString& name : names)
        if (into.GetSize() == 0 || CompareFolded(into[into.GetSize() - 1], name) != 0) into.Add(name);
}

} // namespace

void CShowHook::BeginUpdate(int mode)
{
    CFollowUpHook::BeginUpdate(mode);
    // The lists are built at the first update and not again while the flag stands.
    if (!m_bNamesListed) BuildNameLists();
}

void CShowHook::BuildNameLists()
{
    CRegister& shows = *m_pRegister;
    // Collected first and sorted once, since InsertName would shift the array for each new name.
    std::vector<CString> showNames, classNames;
    CRecordCursor record(shows, {show_fields::kShowName, show_fields::kClassName});
    for (int r = shows.m_allocated.NextMember(0); r != CRecordSet::kNoRecord;
         r = shows.m_allocated.NextMember(r + 1)) {
        if (!record.MoveTo(r)) continue;
        for (auto [fieldId, names] : {std::pair{show_fields::kShowName, &showNames},
                                      std::pair{show_fields::kClassName, &classNames}}) {
            const CString name = ListedName(record, fieldId);
            if (!name.IsEmpty()) names->push_back(name);
        }
    }
    // Names noted before are among them.
    m_showNames.RemoveAll();
    m_classNames.RemoveAll();
    m_bNamesListed = TRUE;
    SortUnique(showNames, m_showNames);
    SortUnique(classNames, m_classNames);
}

// Only adds: the name a changed record had before stays listed, even if no record uses it any
// more.
void CShowHook::NoteStoredRecord(int r)
{
    const CRecordFieldReader record(*m_pRegister, r);
    InsertName(m_showNames, ListedName(record, show_fields::kShowName));
    InsertName(m_classNames, ListedName(record, show_fields::kClassName));
}

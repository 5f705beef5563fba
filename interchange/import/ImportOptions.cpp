// The importers' common options and their stored text.

#include "interchange/import/ImportOptions.h"

#include "persist/CommaText.h"
#include "text/NumberText.h"

namespace {

// The entry count of each stored version, by its letter.
struct CImportOptionsVersion
{
    LPCTSTR letter;
    // The count includes the letter itself, so version "a" with 2 entries holds the letter and one
    // value.
    INT_PTR entries;
};
constexpr CImportOptionsVersion kImportOptionVersions[] = {
    {"a", 2}, {"b", 3}, {"c", 9}, {"d", 10}, {"e", 11}};
constexpr LPCTSTR kCurrentImportOptionsVersion = "e";

BOOL IsKnownVersion(const CStringArray& list)
{
    // Letter and count must agree: a list of ten texts that starts with "c" is refused. The size
    // is compared first, so list[0] is not touched on an empty list.
    for (const CImportOptionsVersion& version : kImportOptionVersions)
        if (list.GetSize() == version.entries && list[0] == version.letter) return TRUE;
    return FALSE;
}

// The flags an entry position holds, from position 2 on; texts are read apart.
BOOL ReadFlag(const CStringArray& list, INT_PTR position, int& flag)
{
    // A position past the end belongs to a later version than the stored one: the flag keeps its
    // value and the read still counts as good.
    if (position >= list.GetSize()) return TRUE;
    return ParseTriState(list[position], flag);
}

} // namespace

void CImportOptions::Reset()
{
    m_strFileName.Empty();
    m_bFromClipboard = 0;
    m_bAddNewTitles = 1;
    m_strLookupTableFile.Empty();
    m_strDefaultRegistry.Empty();
    m_bAutoDetectRegistry = 0;
    m_bTagUpdated = 0;
    m_bTagInserted = 0;
    m_bPromptAmbiguities = 0;
    m_bRemoveAccents = 0;
}

CString CImportOptions::WriteText() const
{
    CStringArray list;
    // The order here is the positions ReadText takes apart, and the number of texts must equal the
    // entry count of the current letter, or the text just written would be refused on reading.
    list.Add(kCurrentImportOptionsVersion);
    list.Add(m_strFileName);
    list.Add(TriStateCode(m_bFromClipboard));
    list.Add(TriStateCode(m_bAddNewTitles));
    list.Add(m_strLookupTableFile);
    list.Add(m_strDefaultRegistry);
    list.Add(TriStateCode(m_bAutoDetectRegistry));
    list.Add(TriStateCode(m_bTagUpdated));
    list.Add(TriStateCode(m_bTagInserted));
    list.Add(TriStateCode(m_bPromptAmbiguities));
    list.Add(TriStateCode(m_bRemoveAccents));
    return EncodeStringList(list);
}

void CImportOptions::ReadText(LPCTSTR text)
{
    CStringArray list;
    if (!DecodeStringList(text, list) || !IsKnownVersion(list)) {
        Reset();
        return;
    }
    // Read into a copy, so that a bad flag late in the list leaves nothing half read.
    CImportOptions read(*this);
    read.m_strFileName = list[1];
    // Version "a" ends before position 2, so the clipboard flag falls to 0 there instead of
    // keeping its value as the other members do.
    read.m_bFromClipboard = 0;
    // Known lists hold 2, 3 or at least 9 entries, so a list longer than 4 surely has position 5
    // too.
    if (list.GetSize() > 4) {
        read.m_strLookupTableFile = list[4];
        read.m_strDefaultRegistry = list[5];
    }
    const BOOL flagsRead =
        ReadFlag(list, 2, read.m_bFromClipboard) && ReadFlag(list, 3, read.m_bAddNewTitles) &&
        ReadFlag(list, 6, read.m_bAutoDetectRegistry) && ReadFlag(list, 7, read.m_bTagUpdated) &&
        ReadFlag(list, 8, read.m_bTagInserted) && ReadFlag(list, 9, read.m_bPromptAmbiguities) &&
        ReadFlag(list, 10, read.m_bRemoveAccents);
    if (!flagsRead) {
        Reset();
        return;
    }
    *this = read;
}

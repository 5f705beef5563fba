#include "interchange/import/ImportValueNotes.h"

#include "interchange/import/ImportTextFormat.h"
#include "resources/imports.h"

#include <iterator>

namespace {

// By kind: the summary's line for one value and for several, and its words for where each listed one
// was found.
struct SKindTexts
{
    UINT m_nOne;
    UINT m_nSeveral;
    UINT m_nAt;
};
constexpr SKindTexts kKindTexts[] = {
    {IDS_IMPORT_SET_ASIDE_ONE, IDS_IMPORT_SET_ASIDE, IDS_IMPORT_UNREAD_AT},
    {IDS_IMPORT_SPELLED_SET_ASIDE_ONE, IDS_IMPORT_SPELLED_SET_ASIDE, IDS_IMPORT_SPELLED_AT},
    {IDS_IMPORT_LINK_NOT_MADE_ONE, IDS_IMPORT_LINK_NOT_MADE, IDS_IMPORT_UNREAD_AT},
    {IDS_IMPORT_SPELLED_LINK_ONE, IDS_IMPORT_SPELLED_LINK, IDS_IMPORT_SPELLED_AT},
    {IDS_IMPORT_NOT_WRITTEN_ONE, IDS_IMPORT_NOT_WRITTEN, IDS_IMPORT_NOT_WRITTEN_AT},
    {IDS_IMPORT_UNREAD_ONE, IDS_IMPORT_UNREAD, IDS_IMPORT_UNREAD_AT},
    {IDS_IMPORT_LETTERS_NOT_KEPT_ONE, IDS_IMPORT_LETTERS_NOT_KEPT, IDS_IMPORT_UNREAD_AT},
    {IDS_IMPORT_SPELLED_MATCH_ONE, IDS_IMPORT_SPELLED_MATCH, IDS_IMPORT_SPELLED_MATCH_AT},
    {IDS_IMPORT_LOOKUP_LETTERS_ONE, IDS_IMPORT_LOOKUP_LETTERS, IDS_IMPORT_LOOKUP_LINE_AT},
    {IDS_IMPORT_LOOKUP_UNUSED_ONE, IDS_IMPORT_LOOKUP_UNUSED, IDS_IMPORT_LOOKUP_LINE_AT},
    {IDS_IMPORT_LOOKUP_ALIKE_ONE, IDS_IMPORT_LOOKUP_ALIKE, IDS_IMPORT_LOOKUP_ALIKE_AT},
    {IDS_IMPORT_TITLE_LOST_ONE, IDS_IMPORT_TITLE_LOST, IDS_IMPORT_STORED_AS},
    {IDS_IMPORT_TITLE_ALIKE_ONE, IDS_IMPORT_TITLE_ALIKE, IDS_IMPORT_SPELLED_AT},
    {IDS_IMPORT_KEPT_STORED_ONE, IDS_IMPORT_KEPT_STORED, IDS_IMPORT_KEPT_STORED_AT},
    {IDS_IMPORT_LINK_CHANGED_ONE, IDS_IMPORT_LINK_CHANGED, IDS_IMPORT_LINK_CHANGED_AT},
    {IDS_IMPORT_FOLDED_MATCH_ONE, IDS_IMPORT_FOLDED_MATCH, IDS_IMPORT_SPELLED_MATCH_AT},
    {IDS_IMPORT_LOOKUP_SPELLED_ONE, IDS_IMPORT_LOOKUP_SPELLED, IDS_IMPORT_SPELLED_AT},
    {IDS_IMPORT_LINK_REFUSED_ONE, IDS_IMPORT_LINK_REFUSED, IDS_IMPORT_LINK_REFUSED_AT},
    {IDS_IMPORT_PARENT_UNKNOWN_ONE, IDS_IMPORT_PARENT_UNKNOWN, IDS_IMPORT_NOT_LINKED_AT},
    {IDS_IMPORT_PAST_END_ONE, IDS_IMPORT_PAST_END, IDS_IMPORT_PAST_END_AT},
    {IDS_IMPORT_NO_ROOM_ONE, IDS_IMPORT_NO_ROOM, IDS_IMPORT_LEFT_OUT_AT},
    {IDS_IMPORT_LETTERS_LEFT_OUT_ONE, IDS_IMPORT_LETTERS_LEFT_OUT, IDS_IMPORT_NOT_LINKED_AT},
    {IDS_IMPORT_LETTERS_KEPT_OUT_ONE, IDS_IMPORT_LETTERS_KEPT_OUT, IDS_IMPORT_UNREAD_AT},
};
static_assert(std::size(kKindTexts) == CImportValueNotes::kKindCount);

// By fate, the kind a value noted for its letters is listed under and its words there (none for one
// stored, which is listed with what was stored).
struct SFateTexts
{
    CImportValueNotes::EKind m_nKind;
    UINT m_nAt;
};
constexpr SFateTexts kFates[] = {
    {CImportValueNotes::kLettersNotKept, 0},
    {CImportValueNotes::kLettersLeftOut, IDS_IMPORT_LETTERS_SET_ASIDE_AT},
    {CImportValueNotes::kLettersLeftOut, IDS_IMPORT_LETTERS_SKIPPED_AT},
    {CImportValueNotes::kLettersLeftOut, IDS_IMPORT_LETTERS_UNCHANGED_AT},
    {CImportValueNotes::kLettersLeftOut, IDS_IMPORT_NOT_LINKED_AT},
    {CImportValueNotes::kLettersLeftOut, IDS_IMPORT_LETTERS_NOT_WRITTEN_AT},
    {CImportValueNotes::kLettersKeptOut, IDS_IMPORT_UNREAD_AT},
};
static_assert(std::size(kFates) == CImportValueNotes::kKeptOut + 1);

std::string Listed(const std::string& text)
{
    return ShortenedUtf8(text, CImportValueNotes::kListedTextLength);
}

} // namespace

CString CImportValueNotes::Shortened(LPCTSTR text)
{
    CString shown = text ? text : "";
    if (shown.GetLength() > int(kListedTextLength)) shown = shown.Left(int(kListedTextLength)) + "...";
    return shown;
}

CImportValueNotes::CField* CImportValueNotes::Counted(std::vector<CField>& fields, EKind kind,
                                                      const CString& field)
{
    CField* entry = nullptr;
    for (CField& known : fields)
        if (known.m_nKind == kind && known.m_strName == field) entry = &known;
    if (!entry) {
        entry = &fields.emplace_back();
        entry->m_nKind = kind;
        entry->m_strName = field;
    }
    ++entry->m_nCount;
    return entry;
}

void CImportValueNotes::NoteBeside(EKind kind, const CString& field, int record, const std::string& fileText,
                                   const std::string& beside)
{
    // Why a link was refused is a sentence of the program's, told whole.
    const std::string besideText = kind == kLinkRefused ? beside : Listed(beside);
    Counted(m_fields, kind, field)
        ->m_listed.push_back(
            FormatUtf8(kKindTexts[kind].m_nAt, record, Listed(fileText).c_str(), besideText.c_str()));
}

void CImportValueNotes::Note(EKind kind, const CString& field, int record, const std::string& fileText,
                             const CString& stored)
{
    if (kind == kLettersNotKept) {
        NoteLetters(field, record, 0, fileText, stored);
        return;
    }
    CField* entry = Counted(m_fields, kind, field);
    if (kind == kNotWritten && fileText.empty())
        entry->m_listed.push_back(FormatUtf8(IDS_IMPORT_NOT_WRITTEN_UNNAMED_AT, record));
    else
        entry->m_listed.push_back(FormatUtf8(kKindTexts[kind].m_nAt, record, Listed(fileText).c_str()));
}

void CImportValueNotes::NoteLetters(const CString& field, int record, int linkId, const std::string& fileText,
                                    const CString& stored)
{
    m_lettersOf[{m_nPass, record}].push_back(m_letters.size());
    m_letters.push_back({m_nPass, record, linkId, field, fileText, stored, kStored});
}

void CImportValueNotes::SetFate(int record, int linkId, EFate fate, const CString& field)
{
    const auto noted = m_lettersOf.find({m_nPass, record});
    if (noted == m_lettersOf.end()) return;
    for (const size_t at : noted->second) {
        CLetters& letters = m_letters[at];
        if ((linkId < 0 || letters.m_nLinkId == linkId) && (field.IsEmpty() || letters.m_strField == field))
            letters.m_nFate = fate;
    }
}

void CImportValueNotes::SetFateOfStored(int record, int linkId, EFate fate)
{
    const auto noted = m_lettersOf.find({m_nPass, record});
    if (noted == m_lettersOf.end()) return;
    for (const size_t at : noted->second) {
        CLetters& letters = m_letters[at];
        if ((linkId < 0 || letters.m_nLinkId == linkId) && letters.m_nFate == kStored) letters.m_nFate = fate;
    }
}

std::vector<CImportValueNotes::CField> CImportValueNotes::AllFields() const
{
    std::vector<CField> fields = m_fields;
    for (const CLetters& letters : m_letters) {
        const std::string stored = Listed(letters.m_strStored.ToUtf8());
        // Where the reader could not tell the file's text, the stored one names the value.
        const std::string named = letters.m_strFileText.empty() ? stored : Listed(letters.m_strFileText);
        const SFateTexts& fate = kFates[letters.m_nFate];
        const std::string line =
            letters.m_nFate != kStored ? FormatUtf8(fate.m_nAt, letters.m_nRecord, named.c_str())
            : letters.m_strFileText.empty()
                ? FormatUtf8(IDS_IMPORT_UNREAD_AT, letters.m_nRecord, named.c_str())
                : FormatUtf8(IDS_IMPORT_STORED_AS, letters.m_nRecord, named.c_str(), stored.c_str());
        Counted(fields, fate.m_nKind, letters.m_strField)->m_listed.push_back(line);
    }
    return fields;
}

void CImportValueNotes::NoteChange(EKind kind, const CString& field, int record, const std::string& named,
                                   const std::string& stored, const std::string& written)
{
    CField* entry = Counted(m_fields, kind, field);
    if (kind == kKeptStored)
        entry->m_listed.push_back(FormatUtf8(kKindTexts[kind].m_nAt, record, Listed(written).c_str(),
                                             Listed(named).c_str(), Listed(stored).c_str()));
    else if (stored.empty())
        entry->m_listed.push_back(
            FormatUtf8(IDS_IMPORT_LINK_FILLED_AT, record, Listed(named).c_str(), Listed(written).c_str()));
    else
        entry->m_listed.push_back(FormatUtf8(kKindTexts[kind].m_nAt, record, Listed(named).c_str(),
                                             Listed(stored).c_str(), Listed(written).c_str()));
}

// The kind's line for the field with its list left out.
std::string CImportValueNotes::KindLine(const CField& field)
{
    const std::string name = field.m_strName.ToUtf8();
    if (field.m_nCount == 1) return FormatUtf8(kKindTexts[field.m_nKind].m_nOne, name.c_str(), "");
    return FormatUtf8(kKindTexts[field.m_nKind].m_nSeveral, field.m_nCount, name.c_str(), "");
}

std::string CImportValueNotes::Describe() const
{
    const std::vector<CField> fields = AllFields();
    std::string text;
    for (const CField* field : InSummaryOrder(fields)) {
        // Each kind's line ends in the colon its list follows.
        std::string line = KindLine(*field);
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        text += (text.empty() ? "" : "\n\n") + line;
        for (const std::string& one : field->m_listed)
            text += "\n  " + one;
    }
    return text;
}

std::vector<const CImportValueNotes::CField*>
CImportValueNotes::InSummaryOrder(const std::vector<CField>& fields)
{
    std::vector<const CField*> ordered;
    for (int kind = 0; kind < kKindCount; ++kind)
        for (const CField& field : fields)
            if (field.m_nKind == kind) ordered.push_back(&field);
    return ordered;
}

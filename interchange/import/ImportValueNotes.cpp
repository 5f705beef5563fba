#include "interchange/import/ImportValueNotes.h"

#include "resources/imports.h"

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
    {IDS_IMPORT_UNREAD_ONE, IDS_IMPORT_UNREAD, IDS_IMPORT_UNREAD_AT},
    {IDS_IMPORT_LETTERS_NOT_KEPT_ONE, IDS_IMPORT_LETTERS_NOT_KEPT, IDS_IMPORT_UNREAD_AT},
    {IDS_IMPORT_LOOKUP_LETTERS_ONE, IDS_IMPORT_LOOKUP_LETTERS, IDS_IMPORT_LOOKUP_LINE_AT},
    {IDS_IMPORT_LOOKUP_UNUSED_ONE, IDS_IMPORT_LOOKUP_UNUSED, IDS_IMPORT_LOOKUP_LINE_AT},
};

} // namespace

CString CImportValueNotes::Shortened(LPCTSTR text)
{
    CString shown = text ? text : "";
    if (shown.GetLength() > kListedTextLength) shown = shown.Left(kListedTextLength) + "...";
    return shown;
}

void CImportValueNotes::Note(EKind kind, const CString& field, int record, LPCTSTR text)
{
    CField* entry = nullptr;
    for (CField& known : m_fields)
        if (known.m_nKind == kind && known.m_strName == field) entry = &known;
    if (!entry) {
        entry = &m_fields.emplace_back();
        entry->m_nKind = kind;
        entry->m_strName = field;
    }
    ++entry->m_nCount;
    if (entry->m_listed.size() >= kListedPerField) return;
    CString listed;
    listed.Format(LoadedString(kKindTexts[kind].m_nAt), record, LPCTSTR(Shortened(text)));
    entry->m_listed.push_back(listed);
}

CString CImportValueNotes::Describe() const
{
    CString text;
    for (const EKind kind : {kLeftEmpty, kLettersNotKept, kLookupLettersNotKept, kLookupLineUnused}) {
        for (const CField& field : m_fields) {
            if (field.m_nKind != kind) continue;
            CString listed;
            for (const CString& one : field.m_listed)
                listed += (listed.IsEmpty() ? "" : ", ") + one;
            if (size_t(field.m_nCount) > field.m_listed.size()) listed += ", ...";
            CString line;
            if (field.m_nCount == 1)
                line.Format(LoadedString(kKindTexts[kind].m_nOne), LPCTSTR(field.m_strName), LPCTSTR(listed));
            else
                line.Format(LoadedString(kKindTexts[kind].m_nSeveral), field.m_nCount,
                            LPCTSTR(field.m_strName), LPCTSTR(listed));
            text += (text.IsEmpty() ? "" : "\n") + line;
        }
    }
    return text;
}

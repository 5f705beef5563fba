#include "interchange/import/ImportUnreadValues.h"

#include "resources/imports.h"

CString CImportUnreadValues::Shortened(LPCTSTR text)
{
    CString shown = text ? text : "";
    if (shown.GetLength() > kListedTextLength) shown = shown.Left(kListedTextLength) + "...";
    return shown;
}

void CImportUnreadValues::Note(const CString& field, int record, LPCTSTR text)
{
    CField* entry = nullptr;
    for (CField& known : m_fields)
        if (known.m_strName == field) entry = &known;
    if (!entry) {
        entry = &m_fields.emplace_back();
        entry->m_strName = field;
    }
    ++entry->m_nCount;
    if (entry->m_listed.size() >= kListedPerField) return;
    CString listed;
    listed.Format(LoadedString(IDS_IMPORT_UNREAD_AT), record, LPCTSTR(Shortened(text)));
    entry->m_listed.push_back(listed);
}

CString CImportUnreadValues::Describe() const
{
    CString text;
    for (const CField& field : m_fields) {
        CString listed;
        for (const CString& one : field.m_listed)
            listed += (listed.IsEmpty() ? "" : ", ") + one;
        if (size_t(field.m_nCount) > field.m_listed.size()) listed += ", ...";
        CString line;
        if (field.m_nCount == 1)
            line.Format(LoadedString(IDS_IMPORT_UNREAD_ONE), LPCTSTR(field.m_strName), LPCTSTR(listed));
        else
            line.Format(LoadedString(IDS_IMPORT_UNREAD), field.m_nCount, LPCTSTR(field.m_strName),
                        LPCTSTR(listed));
        text += (text.IsEmpty() ? "" : "\n") + line;
    }
    return text;
}

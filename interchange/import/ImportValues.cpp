// Collecting the values of one import record.

#include "interchange/import/ImportValues.h"

#include "interchange/import/ImportFileText.h"
#include "persist/IdArray.h"
#include "store/records/Record.h"
#include "store/schema/ReferenceField.h"
#include "store/schema/TextField.h"
#include "text/Fold.h"

#include <algorithm>

void CImportValues::Add(CFieldType* value, int linkId, BOOL removeAccents, const CImportFileText* file)
{
    std::unique_ptr<CFieldType> owned(value);
    if (!owned) return;
    if (removeAccents && !IsEmptyImportValue(owned.get()) && owned->IsKindOf(RUNTIME_CLASS(CTextFieldType))) {
        auto* text = static_cast<CTextFieldType*>(owned.get());
        CString plain = text->m_strText;
        MakePlainText(plain);
        text->SetText(plain);
    }
    CEntry entry;
    entry.m_value = std::move(owned);
    entry.m_nLink = linkId;
    if (file && !file->m_fit.IsExact()) {
        entry.m_bLostLetters = file->HasLostLetters();
        entry.m_bChangedLetters = TRUE;
        entry.m_fileText = file->m_text;
    } else if (file && !file->m_text.empty()) {
        // Letters that came through whole, but words the value spells otherwise.
        CString text;
        if (const auto* read = dynamic_cast<const CTextFieldType*>(entry.m_value.get()))
            text = read->m_strText;
        if (text.ToUtf8() != file->m_text) entry.m_writtenText = file->m_text;
    }
    for (CEntry& known : m_entries) {
        if (known.m_nLink == linkId && known.m_value->m_nFieldId == entry.m_value->m_nFieldId) {
            known = std::move(entry);
            return;
        }
    }
    m_entries.push_back(std::move(entry));
}

void CImportValues::Clear()
{
    m_entries.clear();
}

INT_PTR CImportValues::IndexOf(int fieldId, int linkId) const
{
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].m_nLink == linkId && m_entries[i].m_value->m_nFieldId == fieldId) return INT_PTR(i);
    return -1;
}

CFieldType* CImportValues::Find(int fieldId, int linkId) const
{
    const INT_PTR i = IndexOf(fieldId, linkId);
    return i < 0 ? nullptr : GetValue(i);
}

const std::string& CImportValues::GetWrittenText(INT_PTR i) const
{
    const CEntry& entry = m_entries[size_t(i)];
    return entry.m_fileText.empty() ? entry.m_writtenText : entry.m_fileText;
}

void CImportValues::Respell(INT_PTR i, const CString& text)
{
    CEntry& entry = m_entries[size_t(i)];
    auto* value = dynamic_cast<CTextFieldType*>(entry.m_value.get());
    if (!value) return;
    if (GetWrittenText(i).empty() && !value->OrdersAsEmpty() && value->m_strText != text)
        entry.m_writtenText = value->m_strText.ToUtf8();
    value->SetText(text);
}

void CImportValues::NameAsWritten(INT_PTR i, const std::string& text)
{
    if (GetWrittenText(i).empty()) m_entries[size_t(i)].m_writtenText = text;
}

INT_PTR CImportValues::FindLostLetters(const CIdArray& fields, int linkId) const
{
    return FindMarked(&CEntry::m_bLostLetters, fields, linkId);
}

INT_PTR CImportValues::FindChangedLetters(const CIdArray& fields, int linkId) const
{
    return FindMarked(&CEntry::m_bChangedLetters, fields, linkId);
}

INT_PTR CImportValues::FindMarked(BOOL CEntry::*mark, const CIdArray& fields, int linkId) const
{
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const CEntry& entry = m_entries[i];
        if (entry.*mark && entry.m_nLink == linkId && !IsEmptyImportValue(entry.m_value.get()) &&
            fields.Find(entry.m_value->m_nFieldId) >= 0)
            return INT_PTR(i);
    }
    return -1;
}

std::vector<int> CImportValues::GetLinkIds() const
{
    std::vector<int> ids;
    for (const CEntry& entry : m_entries)
        if (entry.m_nLink != 0 && std::find(ids.begin(), ids.end(), entry.m_nLink) == ids.end())
            ids.push_back(entry.m_nLink);
    return ids;
}

BOOL WriteImportValue(CRecord& record, const CFieldType& value, BOOL allowLink)
{
    if (!allowLink && value.IsKindOf(RUNTIME_CLASS(CReferenceFieldType))) return FALSE;
    const CFieldType* stored = record.PeekFieldValue(value.m_nFieldId, CFieldType::kCurrentValues);
    if (stored && !stored->m_bEmpty && stored->GetRuntimeClass() == value.GetRuntimeClass() &&
        stored->IsEqual(&value))
        return FALSE;
    CFieldType* written = record.GetFieldValueForEdit(value.m_nFieldId);
    if (!written || written->GetRuntimeClass() != value.GetRuntimeClass()) return FALSE;
    written->Assign(value);
    written->m_nFieldId = value.m_nFieldId;
    return TRUE;
}

BOOL WouldChange(const CFieldType& stored, const CFieldType& value)
{
    return stored.GetRuntimeClass() == value.GetRuntimeClass() && !stored.IsEqual(&value);
}

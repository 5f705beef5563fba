// Collecting the values of one import record.

#include "interchange/import/ImportValues.h"

#include "store/records/Record.h"
#include "store/schema/ReferenceField.h"
#include "store/schema/TextField.h"
#include "text/Fold.h"

#include <algorithm>

void CImportValues::Add(CFieldType* value, int linkId, BOOL removeAccents)
{
    std::unique_ptr<CFieldType> owned(value);
    if (!owned) return;
    if (removeAccents && !IsEmptyImportValue(owned.get()) && owned->IsKindOf(RUNTIME_CLASS(CTextFieldType))) {
        auto* text = static_cast<CTextFieldType*>(owned.get());
        CString plain = text->m_strText;
        MakePlainText(plain);
        text->SetText(plain);
    }
    for (size_t i = 0; i < m_values.size(); ++i) {
        if (m_links[i] == linkId && m_values[i]->m_nFieldId == owned->m_nFieldId) {
            m_values[i] = std::move(owned);
            return;
        }
    }
    m_values.push_back(std::move(owned));
    m_links.push_back(linkId);
}

void CImportValues::Clear()
{
    m_values.clear();
    m_links.clear();
}

CFieldType* CImportValues::Find(int fieldId, int linkId) const
{
    for (size_t i = 0; i < m_values.size(); ++i)
        if (m_links[i] == linkId && m_values[i]->m_nFieldId == fieldId) return m_values[i].get();
    return nullptr;
}

std::vector<int> CImportValues::GetLinkIds() const
{
    std::vector<int> ids;
    for (const int link : m_links)
        if (link != 0 && std::find(ids.begin(), ids.end(), link) == ids.end()) ids.push_back(link);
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

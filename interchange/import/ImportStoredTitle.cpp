#include "interchange/import/ImportStoredTitle.h"

#include "interchange/import/ImportValues.h"
#include "records/animals/AnimalFields.h"
#include "store/records/Record.h"

#include <utility>

namespace {

CString ValueText(const CFieldType* value, const CRecordSchema& schema)
{
    CString text;
    if (!IsEmptyImportValue(value)) value->GetText(text, schema);
    return text;
}

} // namespace

BOOL IsTitleField(int fieldId)
{
    using namespace animal_fields;
    return fieldId == kFullTitle || fieldId == kShortTitle || fieldId == kTitleHighlightStyle;
}

BOOL KeepsStoredTitle(const CRecord& record, const CFieldType* fullTitle, const CFieldType* shortTitle)
{
    using namespace animal_fields;
    for (const auto& [fieldId, given] :
         {std::pair{kFullTitle, fullTitle}, std::pair{kShortTitle, shortTitle}}) {
        const CString stored =
            ValueText(record.PeekFieldValue(fieldId, CFieldType::kCurrentValues), *record.m_pSchema);
        if (!stored.IsEmpty() && stored.CompareNoCase(ValueText(given, *record.m_pSchema)) != 0) return TRUE;
    }
    return FALSE;
}

CString StoredTitleText(const CRecord& record)
{
    using namespace animal_fields;
    const CString full =
        ValueText(record.PeekFieldValue(kFullTitle, CFieldType::kCurrentValues), *record.m_pSchema);
    return full.IsEmpty()
               ? ValueText(record.PeekFieldValue(kShortTitle, CFieldType::kCurrentValues), *record.m_pSchema)
               : full;
}

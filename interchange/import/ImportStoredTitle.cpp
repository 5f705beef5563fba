/*
 * Decides, field by field, whether a record's title, short title and style stay as stored or take
 * the file's values. Values are compared as display text, read from the record's current state, so
 * the answers can change while an import record is being written.
 */
#include "interchange/import/ImportStoredTitle.h"

#include "interchange/import/ImportValues.h"
#include "records/animals/AnimalFields.h"
#include "store/records/Record.h"
#include "store/schema/RecordSchema.h"

#include <utility>

namespace {

CString ValueText(const CFieldType* value, const CRecord& record)
{
    CString text;
    // A null or empty value yields an empty string, so a title the file does not give compares as
    // different from any stored one.
    if (!IsEmptyImportValue(value)) value->GetText(text, *record.m_pSchema);
    return text;
}

CString StoredText(const CRecord& record, int fieldId)
{
    return ValueText(record.PeekFieldValue(fieldId, CFieldType::kCurrentValues), record);
}

// Whether the record's title style is none: empty, or the word a new record's style starts with.
BOOL HoldsNoStyle(const CRecord& record)
{
    const CString style = StoredText(record, animal_fields::kTitleHighlightStyle);
    return style.IsEmpty() ||
           style.CompareNoCase(record.m_pSchema->GetDefaultText(animal_fields::kTitleHighlightStyle)) == 0;
}

} // namespace

BOOL HoldsTitle(const CRecord& record)
{
    return !StoredText(record, animal_fields::kFullTitle).IsEmpty() ||
           !StoredText(record, animal_fields::kShortTitle).IsEmpty();
}

BOOL KeepsStoredValue(const CRecord& record, int fieldId, BOOL storedEmpty, BOOL heldTitle,
                      const CFieldType* fullTitle, const CFieldType* shortTitle)
{
    using namespace animal_fields;
    const BOOL givesTitle = !IsEmptyImportValue(fullTitle) || !IsEmptyImportValue(shortTitle);
    // Must precede the storedEmpty test, since a start style counts as a stored value. The caller
    // passes heldTitle because the file's title may already be in the record by now.
    if (fieldId == kTitleHighlightStyle && !heldTitle && givesTitle && HoldsNoStyle(record)) return FALSE;
    if (!storedEmpty) return TRUE;
    if (fieldId != kFullTitle && fieldId != kShortTitle && fieldId != kTitleHighlightStyle) return FALSE;
    // With "Champion" stored as full title and no short one, a file giving "champion" and "CH"
    // lets the short title in; a file giving "Junior Champion", or no full title, keeps the field
    // empty.
    for (const auto& [titleField, given] :
         {std::pair{kFullTitle, fullTitle}, std::pair{kShortTitle, shortTitle}}) {
        const CString stored = StoredText(record, titleField);
        if (!stored.IsEmpty() && stored.CompareNoCase(ValueText(given, record)) != 0) return TRUE;
    }
    return FALSE;
}

CString StoredTitleText(const CRecord& record)
{
    const CString full = StoredText(record, animal_fields::kFullTitle);
    return full.IsEmpty() ? StoredText(record, animal_fields::kShortTitle) : full;
}

// The value objects a schema makes for its fields and the defaults it gives them.

#include "store/schema/BoolField.h"
#include "store/schema/CurrencyField.h"
#include "store/schema/DateField.h"
#include "store/schema/FieldFlags.h"
#include "store/schema/FieldValueSource.h"
#include "store/schema/IntField.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/ReferenceField.h"
#include "store/schema/TextField.h"
#include "store/schema/TimeField.h"

namespace {
// The caller owns the new value. It leaves here with its field id set, which a link value needs
// later to find its target type.
template <class Value> CFieldType* NewFieldValue(int id)
{
    auto* value = new Value;
    value->m_nFieldId = id;
    return value;
}
} // namespace

// An id that is in none of the lists gives null.
CFieldType* CRecordSchema::CreateFieldItem(int id) const
{
    // The first kind list that holds the id decides.
    if (m_textFields.IndexOf(id) >= 0) return NewFieldValue<CTextFieldType>(id);
    if (m_flagFields.IndexOf(id) >= 0) return NewFieldValue<CBoolFieldType>(id);
    if (m_dateFields.IndexOf(id) >= 0) return NewFieldValue<CDateFieldType>(id);
    if (m_linkFields.IndexOf(id) >= 0) return NewFieldValue<CReferenceFieldType>(id);
    if (m_currencyFields.IndexOf(id) >= 0) return NewFieldValue<CCurrencyFieldType>(id);
    if (m_timeFields.IndexOf(id) >= 0) return NewFieldValue<CTimeFieldType>(id);
    if (m_wholeNumberFields.IndexOf(id) >= 0) return NewFieldValue<CIntFieldType>(id);
    return nullptr;
}

// Fills stored fields that are missing or empty and returns TRUE when at least one was filled; a
// value already set is left alone. Only text and flag fields get defaults here.
BOOL CRecordSchema::ApplyDefaults(CFieldValueSource& record) const
{
    BOOL applied = FALSE;
    for (INT_PTR i = 0; i < m_storedFields.GetSize(); ++i) {
        const int id = int(m_storedFields[i]);
        const CFieldType* present = record.PeekFieldValue(id, CFieldType::kCurrentValues);
        if (present && !present->m_bEmpty) continue;
        // Text is tested before flags, in the order CreateFieldItem uses, so that an id is taken
        // for the same kind in both places, which the casts below rely on.
        if (m_textFields.IndexOf(id) >= 0) {
            const CString text = GetDefaultText(id);
            // Tested before GetFieldValueForEdit, so a field without default text is not asked for
            // an editable value.
            if (text.IsEmpty()) continue;
            static_cast<CTextFieldType*>(record.GetFieldValueForEdit(id))->SetText(text);
            applied = TRUE;
            continue;
        }
        if (m_flagFields.IndexOf(id) < 0) continue;
        const DWORD flags = m_fieldFlags[id];
        if (!(flags & (kFieldDefaultNo | kFieldDefaultYes))) continue;
        auto* flag = static_cast<CBoolFieldType*>(record.GetFieldValueForEdit(id));
        // With both bits set, the no bit wins and the flag becomes FALSE.
        flag->SetFlag((flags & kFieldDefaultNo) ? FALSE : TRUE);
        applied = TRUE;
    }
    return applied;
}

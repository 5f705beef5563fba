// The value objects a schema makes for its fields and the defaults it gives them.

#include "store/schema/BoolField.h"
#include "store/schema/FieldFlags.h"
#include "store/schema/FieldValueSource.h"
#include "store/schema/IntField.h"
#include "store/schema/RecordSchema.h"

CFieldType* CRecordSchema::CreateFieldItem(int id) const
{
    // The first kind list that holds the id decides; text, date, link, currency and time values
    // come with their families.
    if (m_textFields.IndexOf(id) >= 0) return nullptr;
    if (m_flagFields.IndexOf(id) >= 0) {
        auto* value = new CBoolFieldType;
        value->m_nFieldId = id;
        return value;
    }
    if (m_dateFields.IndexOf(id) >= 0 || m_linkFields.IndexOf(id) >= 0 || m_currencyFields.IndexOf(id) >= 0 ||
        m_timeFields.IndexOf(id) >= 0)
        return nullptr;
    if (m_wholeNumberFields.IndexOf(id) >= 0) {
        auto* value = new CIntFieldType;
        value->m_nFieldId = id;
        return value;
    }
    return nullptr;
}

BOOL CRecordSchema::ApplyDefaults(CFieldValueSource& record) const
{
    BOOL applied = FALSE;
    for (INT_PTR i = 0; i < m_storedFields.GetSize(); ++i) {
        const int id = int(m_storedFields[i]);
        const CFieldType* present = record.PeekFieldValue(id, CFieldType::kCurrentValues);
        if (present && !present->m_bEmpty) continue;
        // Text defaults come with the text family.
        if (m_flagFields.IndexOf(id) < 0) continue;
        const DWORD flags = m_fieldFlags[id];
        if (!(flags & (kFieldDefaultNo | kFieldDefaultYes))) continue;
        auto* flag = static_cast<CBoolFieldType*>(record.GetFieldValueForEdit(id));
        flag->SetFlag((flags & kFieldDefaultNo) ? FALSE : TRUE);
        applied = TRUE;
    }
    return applied;
}

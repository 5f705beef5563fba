#pragma once
// Test helpers of the field families: a schema with a No/Yes flag field (383) and a number field (393),
// and a stand-in record that holds values by field id.

#include "persist/ObjectOwnerArray.h"
#include "store/schema/FieldFlags.h"
#include "store/schema/FieldType.h"
#include "store/schema/FieldValueSource.h"
#include "store/schema/RecordSchema.h"

#include <map>
#include <memory>

namespace field_fixtures {

constexpr int kFlagField = 383;
constexpr int kNumberField = 393;

struct CFlagSchema
{
    CFlagSchema()
    {
        choices.Add("&No");
        choices.Add("&Yes");
        names.Add("N");
        names.Add("Y");
        schema.AddChoiceField(kFlagField, kFieldSortable | kFieldSelectable, "Flag\nFlag\nFlag\nUserFlag1\n4",
                              &choices, &names, -1, -1, -1);
        schema.AddCountField(kNumberField, kFieldSortable | kFieldSelectable,
                             "Count\nCount\nCount\nUserCount1\n4");
        schema.Finish();
    }
    CStringArray choices;
    CStringArray names;
    CRecordSchema schema;
};

// Values by field id, made empty through the schema when first asked for.
class CFakeRecord : public CFieldValueSource
{
public:
    explicit CFakeRecord(const CRecordSchema& schema) : m_schema(schema) {}
    CFieldType* GetTypedFieldValue(int fieldId, int valueSet) override
    {
        return GetFieldValueForEdit(fieldId);
    }
    CFieldType* PeekFieldValue(int fieldId, int valueSet) const override
    {
        auto found = m_values.find(fieldId);
        return found == m_values.end() ? nullptr : found->second.get();
    }
    CFieldType* GetFieldValueForEdit(int fieldId) override
    {
        auto& slot = m_values[fieldId];
        if (!slot) slot.reset(m_schema.CreateFieldItem(fieldId));
        return slot.get();
    }

private:
    const CRecordSchema& m_schema;
    std::map<int, std::unique_ptr<CFieldType>> m_values;
};

} // namespace field_fixtures

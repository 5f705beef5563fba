#include "store/records/Record.h"

#include "store/schema/BoolField.h"
#include "store/schema/FieldFlags.h"
#include "store/schema/IntField.h"
#include "store/schema/RecordSchema.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int kYesNoField = 383;
constexpr int kDefaultNoField = 384;
constexpr int kCountField = 393;

// A record type of three fields: a plain flag, a flag that starts as No, and a number.
struct CTestRecordSchema
{
    CTestRecordSchema()
    {
        choices.Add("&No");
        choices.Add("&Yes");
        schema.AddChoiceField(kYesNoField, kFieldSortable, "A\nA\nA\nA\n4", &choices, &choices, -1, -1, -1);
        schema.AddChoiceField(kDefaultNoField, kFieldSortable | kFieldDefaultNo, "B\nB\nB\nB\n4", &choices,
                              &choices, -1, -1, -1);
        schema.AddCountField(kCountField, kFieldSortable, "C\nC\nC\nC\n4");
        schema.Finish();
    }
    CStringArray choices;
    CRecordSchema schema;
};

const CRecordSchema& TestSchema()
{
    static CTestRecordSchema types;
    return types.schema;
}

class CTestRecord : public CRecord
{
public:
    CTestRecord()
    {
        m_pSchema = &TestSchema();
        SizeValueArrays();
    }
    CRecord* Clone() const override
    {
        auto* copy = new CTestRecord;
        copy->CopyFrom(*this);
        return copy;
    }
};

int NumberOf(CRecord& record, int valueSet)
{
    return static_cast<CIntFieldType*>(record.GetTypedFieldValue(kCountField, valueSet))->m_nNumber;
}

void SetNumber(CRecord& record, int number)
{
    static_cast<CIntFieldType*>(record.GetFieldValueForEdit(kCountField))->SetNumber(number);
}

TEST(Record, ANewRecordReadsEveryFieldEmpty)
{
    CTestRecord record;
    EXPECT_EQ(record.m_nRecordNumber, -1);
    for (int id : {kYesNoField, kDefaultNoField, kCountField}) {
        EXPECT_EQ(record.PeekFieldValue(id, 0), nullptr) << id;
        EXPECT_TRUE(record.IsFieldEmpty(id, 0)) << id;
        for (int valueSet : {0, 1, 2})
            EXPECT_TRUE(record.GetTypedFieldValue(id, valueSet)->m_bEmpty) << id;
        EXPECT_NE(record.PeekFieldValue(id, 0), nullptr) << "made on first use";
    }
}

TEST(Record, ValueSetsFallBackToTheCurrentValues)
{
    CTestRecord record;
    SetNumber(record, 5);
    EXPECT_EQ(NumberOf(record, 1), 5) << "no pre-edit copy";
    EXPECT_EQ(NumberOf(record, 2), 5) << "empty second value set";

    record.m_secondValues.SetSize(record.m_values.GetSize());
    EXPECT_TRUE(record.GetTypedFieldValue(kCountField, 2)->m_bEmpty)
        << "a second set with slots answers alone";
    EXPECT_EQ(NumberOf(record, 0), 5);
}

TEST(Record, TrackingKeepsTheValueFromBeforeTheFirstChange)
{
    CTestRecord record;
    SetNumber(record, 1);
    record.SetTracking(TRUE);
    SetNumber(record, 2);
    SetNumber(record, 3);
    EXPECT_EQ(record.GetPreEditCopyCount(), 1);
    EXPECT_EQ(NumberOf(record, 1), 1);
    EXPECT_EQ(NumberOf(record, 0), 3);

    record.ClearField(kYesNoField);
    EXPECT_EQ(record.GetPreEditCopyCount(), 1) << "clearing an empty field saves nothing";
    record.SetFieldFlag(kYesNoField, 7);
    EXPECT_EQ(static_cast<CBoolFieldType*>(record.GetTypedFieldValue(kYesNoField, 0))->m_nValue, 1);
    EXPECT_TRUE(record.GetTypedFieldValue(kYesNoField, 1)->m_bEmpty);
    record.ClearField(kYesNoField);
    EXPECT_TRUE(record.IsFieldEmpty(kYesNoField, 0));

    record.SetTracking(FALSE);
    EXPECT_EQ(record.GetPreEditCopyCount(), 0);
}

TEST(Record, ClearAllFieldsOnATrackedRecordSavesEveryField)
{
    CTestRecord record;
    SetNumber(record, 4);
    record.SetTracking(TRUE);
    record.ClearAllFields();
    EXPECT_EQ(record.GetPreEditCopyCount(), 3) << "already-empty fields too";
    EXPECT_TRUE(record.IsFieldEmpty(kCountField, 0));
    EXPECT_EQ(NumberOf(record, 1), 4);
}

TEST(Record, CopyFromGivesTheCopyItsOwnValues)
{
    CTestRecord source;
    source.m_nRecordNumber = 12;
    source.m_wAttributes = 0x8001;
    SetNumber(source, 7);
    std::unique_ptr<CRecord> copy(source.Clone());
    EXPECT_EQ(copy->m_nRecordNumber, 12);
    EXPECT_EQ(copy->m_wAttributes, 0x8001);
    EXPECT_EQ(NumberOf(*copy, 0), 7);
    SetNumber(*copy, 8);
    EXPECT_EQ(NumberOf(source, 0), 7);
}

TEST(Record, SchemaDefaultsFillOnlyEmptyFields)
{
    CTestRecord record;
    EXPECT_TRUE(record.ApplySchemaDefaults());
    EXPECT_FALSE(record.IsFieldEmpty(kDefaultNoField, 0));
    EXPECT_EQ(static_cast<CBoolFieldType*>(record.GetTypedFieldValue(kDefaultNoField, 0))->m_nValue, 0);
    EXPECT_TRUE(record.IsFieldEmpty(kYesNoField, 0));
    EXPECT_FALSE(record.ApplySchemaDefaults()) << "nothing left empty that has a default";
}

TEST(Record, XmlIdsOfTheCommonFields)
{
    CTestRecord record;
    CDWordArray xmlIds, list3, list4, list5;
    CIdArray fieldIds;
    record.GetXmlFieldIds(xmlIds, fieldIds, list3, list4, list5, TRUE);
    std::vector<DWORD> expectedXml, expectedFields;
    for (int group = 0; group < 5; ++group) {
        for (int n = 1; n <= 5; ++n)
            expectedXml.push_back(DWORD(group * 10 + n));
    }
    expectedXml.insert(expectedXml.end(), {101, 102, 104});
    EXPECT_EQ(std::vector<DWORD>(xmlIds.begin(), xmlIds.end()), expectedXml);
    EXPECT_EQ(fieldIds[0], 2u);
    EXPECT_EQ(fieldIds[3], 376u);
    EXPECT_EQ(fieldIds[10], 383u);
    EXPECT_EQ(fieldIds[25], 440u);
    EXPECT_EQ(list5.GetSize(), xmlIds.GetSize());

    record.GetXmlFieldIds(xmlIds, fieldIds, list3, list4, list5, FALSE);
    EXPECT_EQ(std::vector<DWORD>(xmlIds.begin(), xmlIds.end()), (std::vector<DWORD>{101, 102, 104}));

    CString text;
    record.GetXmlFieldInfo(text, kCountField, 0);
    EXPECT_EQ(text, "int");
}

// Keys read from records give the order of Compare on the same value set, empty values last both ways.
TEST(Record, KeySortsOfPreEditValuesAgreeWithCompare)
{
    const std::vector<int> before = {3, kNoWholeNumber, -2, kNoWholeNumber, 3, 0};
    std::vector<std::unique_ptr<CTestRecord>> records;
    for (int number : before) {
        records.push_back(std::make_unique<CTestRecord>());
        SetNumber(*records.back(), number);
        records.back()->SetTracking(TRUE);
        SetNumber(*records.back(), 42);
    }
    for (int ascending : {1, 0}) {
        CIntFieldItem item;
        item.m_nFieldId = kCountField;
        item.SetAscending(ascending);
        std::vector<int> byCompare(before.size()), byKeys;
        for (size_t i = 0; i < before.size(); ++i)
            byCompare[i] = int(i);
        byKeys = byCompare;
        auto value = [&](int i) { return records[size_t(i)]->GetTypedFieldValue(kCountField, 1); };
        std::stable_sort(byCompare.begin(), byCompare.end(), [&](int i, int j) {
            return value(i)->Compare(*value(j), TestSchema(), item, 1) < 0;
        });
        CSortKeyBuffer* keys = item.AllocKeys(int(before.size()));
        for (size_t i = 0; i < before.size(); ++i)
            item.LoadKey(*keys, int(i), *records[i], 1);
        std::stable_sort(byKeys.begin(), byKeys.end(),
                         [&](int i, int j) { return item.CompareKeys(*keys, i, j) < 0; });
        CFieldItem::FreeKeys(keys);
        EXPECT_EQ(byKeys, byCompare) << "ascending " << ascending;
        EXPECT_EQ(before[size_t(byKeys.back())], kNoWholeNumber) << "ascending " << ascending;
    }
}

} // namespace

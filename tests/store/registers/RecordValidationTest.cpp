/*
 * Checks how a record reports required fields that are still empty, both as a message and as a
 * list of field ids. The record class takes its fields from a schema built on first use, and that
 * schema names the class in turn, so a register attached to it makes the record under test. The
 * test then fills and clears fields of that one record, each step building on the values left by
 * the last.
 */
#include "persist/IdArray.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/FieldFlags.h"
#include "store/schema/RecordSchema.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr int kCheckedName = 2;
constexpr int kCheckedBorn = 378;
constexpr int kCheckedCount = 393;

// A type whose name and birth date must be given; its count may stay empty.
const CRecordSchema& RequiredFieldSchema();

class CRequiredFieldRecord : public CRecord
{
    DECLARE_DYNCREATE(CRequiredFieldRecord)
public:
    CRequiredFieldRecord()
    {
        m_pSchema = &RequiredFieldSchema();
        // SizeValueArrays() takes no argument, so the schema has to be set before it runs.
        SizeValueArrays();
    }
    CRecord* Clone() const override { return nullptr; }
};

IMPLEMENT_DYNCREATE(CRequiredFieldRecord, CRecord)

const CRecordSchema& RequiredFieldSchema()
{
    // Built once, on the first call, and never deleted, so the pointer each record keeps stays
    // valid.
    static CRecordSchema* schema = [] {
        auto* made = new CRecordSchema;
        made->AddTextField(kCheckedName, kFieldRequired, "Name\nName\nName\nName\n20", "");
        made->AddDateField(kCheckedBorn, kFieldRequired, "Date of birth\nBorn\nBorn\nBorn\n10");
        made->AddCountField(kCheckedCount, 0, "Count\nCount\nCount\nCnt\n4");
        made->Finish();
        made->m_pRecordClass = RUNTIME_CLASS(CRequiredFieldRecord);
        return made;
    }();
    return *schema;
}

std::vector<DWORD> IdsOf(const CIdArray& ids)
{
    return std::vector<DWORD>(ids.GetData(), ids.GetData() + ids.GetSize());
}

class RecordValidationTest : public ::testing::Test
{
protected:
    RecordValidationTest()
    {
        reg.Attach(table, RequiredFieldSchema());
        record.reset(reg.CreateRecordObject());
    }

    CRegisterTable table;
    CRegister reg;
    // Owned here and never placed in the register; being declared last, it is destroyed before the
    // register and the table.
    std::unique_ptr<CRecord> record;
};

TEST_F(RecordValidationTest, RequiredFieldMessageNamesEveryEmptyField)
{
    CString message;
    // Count is not required, so its id must be gone after the check.
    CIdArray missing({kCheckedCount});
    EXPECT_STREQ(record->CheckRequiredFields(message, &missing),
                 "The Name and Born fields must be specified.");
    EXPECT_STREQ(message, "The Name and Born fields must be specified.");
    EXPECT_EQ(IdsOf(missing), (std::vector<DWORD>{kCheckedName, kCheckedBorn}))
        << "emptied first, in the schema's order";

    record->SetFieldText(kCheckedName, "Bramble");
    EXPECT_STREQ(record->CheckRequiredFields(message, &missing), "The Born field must be specified.");
    EXPECT_EQ(IdsOf(missing), std::vector<DWORD>{kCheckedBorn});

    record->SetFieldDate(kCheckedBorn, CPartialDate(2024, 5, 1));
    EXPECT_STREQ(record->CheckRequiredFields(message, &missing), "");
    EXPECT_EQ(missing.GetSize(), 0);
    // Born is still set from the step above, which leaves Name as the one missing field.
    record->ClearField(kCheckedName);
    EXPECT_STREQ(record->CheckRequiredFields(message), "The Name field must be specified.")
        << "a value marked empty counts as missing";
}

} // namespace

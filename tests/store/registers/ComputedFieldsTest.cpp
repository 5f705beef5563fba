/*
 * Checks the computed text that names a record's set user flags. A small schema with user flag
 * fields serves a register that renames two of the flags, and the record that register creates
 * answers by field name.
 */
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/FieldTable.h"
#include "store/schema/RecordSchema.h"

#include <gtest/gtest.h>

namespace {

// Declared ahead because the constructor below needs the schema, while building the schema needs
// the finished class for RUNTIME_CLASS.
const CRecordSchema& FlagsSchema();

class CFlagsRecord : public CRecord
{
    DECLARE_DYNCREATE(CFlagsRecord)
public:
    CFlagsRecord()
    {
        m_pSchema = &FlagsSchema();
        SizeValueArrays();
    }
    CRecord* Clone() const override { return nullptr; }
};
IMPLEMENT_DYNCREATE(CFlagsRecord, CRecord)

const CRecordSchema& FlagsSchema()
{
    // Built on the first call and never deleted, so records can point to it until the program
    // ends.
    static CRecordSchema* schema = [] {
        auto* made = new CRecordSchema;
        made->AddUserFlagFields();
        made->SetNameFormat("Cavy");
        made->Finish();
        made->m_nRecordTag = 0x9B;
        made->m_nRecordVersion = 1;
        made->m_pRecordClass = RUNTIME_CLASS(CFlagsRecord);
        return made;
    }();
    return *schema;
}

TEST(ComputedFields, UserAttributesNamesTheSetUserFlagsAsTheRegisterNamesThem)
{
    CRegisterTable table;
    CRegister reg;
    reg.Attach(table, FlagsSchema());
    // The second line of the text is the one that shows in the result, without its question mark:
    // "Show quality?" is listed as "Show quality".
    reg.m_fieldTexts.SetAt(GetFieldNameById(384), "Show\nShow quality?\nShow\nShow\n0");
    reg.m_fieldTexts.SetAt(GetFieldNameById(386), "Pet\nPet?\nPet\nPet\n0");
    std::unique_ptr<CRecord> record(reg.CreateRecordObject());
    EXPECT_EQ(record->GetComputedFieldValue("UserAttributes", nullptr, 0), "");
    record->SetFieldFlag(383, FALSE);
    record->SetFieldFlag(384, TRUE);
    record->SetFieldFlag(386, TRUE);
    for (LPCTSTR name : {"UserAttributes", "userattributes", "USERATTRIBUTES"})
        EXPECT_EQ(record->GetComputedFieldValue(name, nullptr, 0), "Show quality, Pet") << name;
    // The register has no text for 387, so the name falls back to "User Flag 5".
    record->SetFieldFlag(387, TRUE);
    EXPECT_EQ(record->GetComputedFieldValue("UserAttributes", nullptr, 0), "Show quality, Pet, User Flag 5");
    // An unknown name comes back behind an exclamation mark, while an empty or null name gives
    // empty text.
    EXPECT_EQ(record->GetComputedFieldValue("Colour", nullptr, 0), "!Colour");
    EXPECT_EQ(record->GetComputedFieldValue("", nullptr, 0), "");
    EXPECT_EQ(record->GetComputedFieldValue(nullptr, nullptr, 0), "");
}

} // namespace

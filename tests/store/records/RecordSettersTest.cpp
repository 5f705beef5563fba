#include "store/records/Record.h"

#include "store/schema/CurrencyField.h"
#include "store/schema/DateField.h"
#include "store/schema/IntField.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/TextField.h"
#include "store/schema/TimeField.h"
#include "text/TermTable.h"
#include "values/Calendar.h"
#include "values/TimeOfDayValue.h"

#include <gtest/gtest.h>

namespace {

constexpr int kNameField = 2;
constexpr int kPriceField = 388;
constexpr int kLitterField = 393;
constexpr int kCreatedDate = 436;
constexpr int kCreatedTime = 437;
constexpr int kUpdatedDate = 438;
constexpr int kUpdatedTime = 439;

// A text field with a default, an amount and a number; with or without the administrative fields.
struct CSetterSchema
{
    explicit CSetterSchema(BOOL adminFields)
    {
        schema.AddTextField(kNameField, 0, "N\nN\nN\nN\n20", "Unnamed");
        schema.AddCurrencyField(kPriceField, 0, "P\nP\nP\nP\n8");
        schema.AddCountField(kLitterField, 0, "L\nL\nL\nL\n4");
        if (adminFields) schema.AddAdminFields();
        schema.Finish();
    }
    CRecordSchema schema;
};

const CRecordSchema& SetterSchema(BOOL adminFields)
{
    static CSetterSchema withAdmin(TRUE), without(FALSE);
    return adminFields ? withAdmin.schema : without.schema;
}

class CSetterRecord : public CRecord
{
public:
    explicit CSetterRecord(BOOL adminFields = TRUE) : m_bAdminFields(adminFields)
    {
        m_pSchema = &SetterSchema(adminFields);
        SizeValueArrays();
    }
    CRecord* Clone() const override
    {
        auto* copy = new CSetterRecord(m_bAdminFields);
        copy->CopyFrom(*this);
        return copy;
    }
    BOOL m_bAdminFields;
};

CCurrencyAmount SetAmount(DWORD packed)
{
    CCurrencyAmount amount;
    amount.m_nValue = packed;
    amount.m_bHasValue = TRUE;
    return amount;
}

} // namespace

TEST(RecordSetters, TextKeepsItsFirstValueWhileTracking)
{
    CSetterRecord record;
    record.SetTracking(TRUE);
    record.SetFieldText(kNameField, "Bramble");
    record.SetFieldText(kNameField, CString("Briar"));
    EXPECT_STREQ(record.GetFieldText(kNameField, 0), "Briar");
    EXPECT_STREQ(record.GetFieldText(kNameField, 1), "");
    EXPECT_TRUE(record.IsFieldEmpty(kNameField, 1));
    EXPECT_EQ(record.GetPreEditCopyCount(), 1);

    record.SetFieldText(kNameField, "");
    EXPECT_FALSE(record.IsFieldEmpty(kNameField, 0)) << "an empty text is set";
    record.SetFieldText(kNameField, nullptr);
    EXPECT_FALSE(record.IsFieldEmpty(kNameField, 0));
}

TEST(RecordSetters, PairReadsTheChosenValueSet)
{
    CSetterRecord record;
    EXPECT_FALSE(record.GetFieldPair(kPriceField, 0).m_bHasValue);
    static_cast<CCurrencyFieldType*>(record.GetFieldValueForEdit(kPriceField))->SetPair(SetAmount(500));
    record.SetTracking(TRUE);
    static_cast<CCurrencyFieldType*>(record.GetFieldValueForEdit(kPriceField))->SetPair(SetAmount(700));
    EXPECT_EQ(record.GetFieldPair(kPriceField, 0).m_nValue, 700u);
    EXPECT_EQ(record.GetFieldPair(kPriceField, 1).m_nValue, 500u);
    EXPECT_TRUE(record.GetFieldPair(kPriceField, 1).m_bHasValue);
}

TEST(RecordSetters, TermsAreSubstitutedIntoTheText)
{
    AddTerm("SetterTestPet", "Cavy", 0);
    CSetterRecord record;
    record.SetFieldTextWithTerms(kNameField, "My ~SetterTestPet~");
    EXPECT_STREQ(record.GetFieldText(kNameField, 0), "My Cavy");
    record.ClearField(kNameField);
    record.SetFieldTextWithTerms(kNameField, "");
    EXPECT_FALSE(record.IsFieldEmpty(kNameField, 0));
}

TEST(RecordSetters, StampsSetTodayAndNow)
{
    SetTodayForTests(2026, 12, 14);
    SetTimeOfDayForTests(13 * 60 + 5);
    CSetterRecord record;
    record.SetTracking(TRUE);
    record.StampCreated();
    SetTimeOfDayForTests(0);
    record.StampUpdated();
    SetTodayForTests(0, 0, 0);
    SetTimeOfDayForTests(NO_TIME);

    for (int id : {kCreatedDate, kUpdatedDate}) {
        const auto* date = static_cast<CDateFieldType*>(record.GetTypedFieldValue(id, 0));
        EXPECT_FALSE(date->m_bEmpty) << id;
        EXPECT_TRUE(date->m_date == CPartialDate(2026, 12, 14)) << id;
        EXPECT_TRUE(record.IsFieldEmpty(id, 1)) << "the change rule kept the value before";
    }
    EXPECT_EQ(static_cast<CTimeFieldType*>(record.GetTypedFieldValue(kCreatedTime, 0))->m_nMinutes, 785);
    const auto* midnight = static_cast<CTimeFieldType*>(record.GetTypedFieldValue(kUpdatedTime, 0));
    EXPECT_FALSE(midnight->m_bEmpty) << "midnight is a time";
    EXPECT_EQ(midnight->m_nMinutes, 0);

    CSetterRecord plain(FALSE);
    plain.StampCreated();
    plain.StampUpdated();
    EXPECT_EQ(plain.GetPreEditCopyCount(), 0);
}

TEST(RecordSetters, InitNewCopiesOnlySetPresetsOfTheFieldsKind)
{
    CObjectOwnerArray presets;
    auto* name = new CTextFieldType;
    name->m_nFieldId = kNameField;
    name->SetText("Clover");
    auto* emptyPrice = new CCurrencyFieldType;
    emptyPrice->m_nFieldId = kPriceField;
    auto* noNumber = new CIntFieldType;
    noNumber->m_nFieldId = kLitterField;
    // As a preset list may carry it: marked set, holding the number that stands for none.
    noNumber->m_nNumber = kNoWholeNumber;
    noNumber->m_bEmpty = 0;
    auto* wrongKind = new CTextFieldType;
    wrongKind->m_nFieldId = kPriceField;
    wrongKind->SetText("12");
    auto* foreign = new CTextFieldType;
    foreign->m_nFieldId = 3;
    foreign->SetText("no such field");
    CFieldType* const list[] = {name, emptyPrice, nullptr, noNumber, wrongKind, foreign};
    for (CFieldType* preset : list)
        presets.Add(preset);

    CSetterRecord record;
    record.SetTracking(TRUE);
    record.InitNew(presets, 0);
    EXPECT_STREQ(record.GetFieldText(kNameField, 0), "Clover");
    EXPECT_TRUE(record.IsFieldEmpty(kPriceField, 0));
    EXPECT_TRUE(record.IsFieldEmpty(kLitterField, 0)) << "the number that stands for none";
    EXPECT_EQ(record.GetPreEditCopyCount(), 2) << "only the fields that were set";
}

TEST(RecordSetters, TextDefaultsFillEmptyTexts)
{
    CSetterRecord record;
    EXPECT_TRUE(record.ApplySchemaDefaults());
    EXPECT_STREQ(record.GetFieldText(kNameField, 0), "Unnamed");
    record.SetFieldText(kNameField, "Bramble");
    EXPECT_FALSE(record.ApplySchemaDefaults());
    EXPECT_STREQ(record.GetFieldText(kNameField, 0), "Bramble");
}

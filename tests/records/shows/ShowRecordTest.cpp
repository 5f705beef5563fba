/*
 * Pins down the schema of show records and the behaviour their record class adds: a computed text
 * of awards, and follow-up flags that are reset in a copy. Most tests use a record on its own or
 * the schema; one attaches a register, because texts changed by the user are kept there. Expected
 * award names are taken from the schema through Label, so the tests do not depend on their
 * wording. The last tests cover the report and export layouts and the help texts.
 */
#include "records/shows/ShowFields.h"
#include "records/shows/ShowRecord.h"
#include "records/shows/ShowSchema.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/FieldFlags.h"
#include "store/schema/FieldTable.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

#include "tests/support/ReportLayoutLines.h"

#include <gtest/gtest.h>

#include <memory>

using namespace show_fields;

namespace {

TEST(ShowRecord, TheTypeIsTheNinthWithItsIdentityAndRequiredFields)
{
    const CRecordSchema& schema = ShowSchema();
    EXPECT_STREQ(schema.m_strTypeName, "Showing");
    // The index counts from 0, so the ninth type has 8.
    EXPECT_EQ(schema.m_nTypeIndex, 8);
    EXPECT_EQ(schema.m_nRecordTag, 150);
    EXPECT_EQ(schema.m_nRecordVersion, 10);
    EXPECT_EQ(schema.m_nLastPlainVersion, 7);
    EXPECT_EQ(schema.m_nPrincipalField, kShowName);
    EXPECT_STREQ(schema.m_strPluralName, "show records");

    // A record missing one of these is refused on saving.
    const CIdArray& required = schema.m_requiredFields;
    // The size is asserted first because the loop reads four elements. It compares them place by
    // place, so their order is fixed too.
    ASSERT_EQ(required.GetSize(), 4);
    const int expected[] = {kAnimal, kShowDate, kShowName, kClassName};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(int(required[i]), expected[i]);

    // The follow-up flags and the shadow points are for the program only.
    for (int id :
         {kHasAddedPrizeMoneyRecord, kHasAddedEntryFeeRecord, kHasAddedAppointmentRecord, kShadowPoints})
        EXPECT_TRUE(schema.m_fieldFlags[id] & 0x1) << id;
    // The names reached through the links: the animal's and each contact link's.
    for (LPCTSTR key : {"RavoName", "JudgeFullName", "BISJudgeFullName", "BOBJudgeFullName",
                        "ShowManagerFullName", "OrganisingBodyFullName", "Awards"})
        EXPECT_TRUE(schema.m_names.PLookup(key)) << key;
}

TEST(ShowRecord, ASexWithoutValueMeansBothSexes)
{
    CShowRecord record;
    EXPECT_TRUE(record.IsFieldEmpty(kSex, 0));
    // Sex is stored like a flag, with three states: empty, No and Yes.
    record.SetFieldFlag(kSex, TRUE);
    EXPECT_EQ(record.GetFieldInt(kSex, -1, 0), 1);
}

CString Label(int fieldId)
{
    return SubstitutedTerms(ShowSchema().GetDefinitionLine(fieldId, 1));
}

TEST(ShowRecord, AwardsListTheSetAwardsInRankThenTheOtherAwards)
{
    CShowRecord record;
    // The computed name is found whatever its case, and a record without awards gives an empty
    // text, not a missing-field mark.
    for (LPCTSTR name : {"Awards", "awards", "AWARDS"})
        EXPECT_EQ(record.GetComputedFieldValue(name, nullptr, 0), "") << name;

    // Guards the comparisons below: with empty labels or unreplaced terms on both sides they could
    // pass without showing anything.
    for (int id : {kBIS, kRBOB, kCC, kBOB}) {
        EXPECT_FALSE(Label(id).IsEmpty()) << id;
        EXPECT_LT(Label(id).Find('~'), 0) << id;
    }
    // Set out of rank order; a flag without value and a flag set to No count as not set.
    record.SetFieldFlag(kCC, TRUE);
    record.SetFieldFlag(kRBOB, TRUE);
    record.SetFieldFlag(kGCC, FALSE);
    record.SetFieldFlag(kBIS, TRUE);
    // The fields were set as CC, RBOB, BIS but are listed as BIS, RBOB, CC, and GCC, set to No, is
    // left out.
    EXPECT_EQ(record.GetComputedFieldValue("aWaRdS", nullptr, 0),
              Label(kBIS) + ", " + Label(kRBOB) + ", " + Label(kCC));
    record.SetFieldText(kOtherAwards, "Best Satin");
    EXPECT_EQ(record.GetComputedFieldValue("Awards", nullptr, 0),
              Label(kBIS) + ", " + Label(kRBOB) + ", " + Label(kCC) + ", Best Satin");

    // Without any flag set, the other awards stand alone, with no separator in front.
    CShowRecord onlyOther;
    onlyOther.SetFieldText(kOtherAwards, "Best Satin");
    EXPECT_EQ(onlyOther.GetComputedFieldValue("Awards", nullptr, 0), "Best Satin");
    // Other names go to every record's computed fields.
    EXPECT_EQ(onlyOther.GetComputedFieldValue("Prizes", nullptr, 0), "!Prizes");
}

TEST(ShowRecord, AwardsUseTheFieldNameTheUserGave)
{
    CRegisterTable table;
    CRegister reg;
    reg.Attach(table, ShowSchema());
    reg.m_fieldTexts.SetAt(GetFieldNameById(kBIS), "Supreme\nSupreme Exhibit\nSupreme\nBIS\n4");
    // The record must come from the register to see its field texts; a CShowRecord made directly
    // has no register to ask. The test owns the object, hence the unique_ptr.
    std::unique_ptr<CRecord> record(reg.CreateRecordObject());
    record->SetFieldFlag(kBOB, TRUE);
    record->SetFieldFlag(kBIS, TRUE);
    EXPECT_EQ(record->GetComputedFieldValue("Awards", nullptr, 0), "Supreme Exhibit, " + Label(kBOB));
}

TEST(ShowRecord, ACopyHasNoFollowUpsAddedAndKeepsTheRest)
{
    CShowRecord original;
    original.SetFieldText(kShowName, "Summer");
    original.SetFieldFlag(kBIS, TRUE);
    original.SetFieldFlag(kHasAddedPrizeMoneyRecord, TRUE);
    original.SetFieldFlag(kHasAddedEntryFeeRecord, TRUE);
    original.SetFieldFlag(kHasAddedAppointmentRecord, TRUE);
    std::unique_ptr<CRecord> copy(original.Clone());
    // The copy has to keep its derived class, or the flags particular to shows would not be reset.
    ASSERT_TRUE(dynamic_cast<CShowRecord*>(copy.get()));
    // Tracking is turned on before the reset so that the earlier values are saved; the loop below
    // reads them back.
    copy->SetTracking(TRUE);
    copy->ClearTransient();
    for (int id : {kHasAddedPrizeMoneyRecord, kHasAddedEntryFeeRecord, kHasAddedAppointmentRecord}) {
        // The flags are set to No rather than emptied, so the field is not empty and reads 0.
        EXPECT_FALSE(copy->IsFieldEmpty(id, 0)) << id;
        EXPECT_EQ(copy->GetFieldInt(id, -1, 0), 0) << id;
        // The earlier value stays for the history.
        EXPECT_EQ(copy->GetFieldInt(id, -1, 1), 1) << id;
    }
    EXPECT_EQ(copy->GetFieldText(kShowName, 0), "Summer");
    EXPECT_EQ(copy->GetFieldInt(kBIS, -1, 0), 1);
    // Resetting the copy leaves the original's flags as they were.
    EXPECT_EQ(original.GetFieldInt(kHasAddedAppointmentRecord, -1, 0), 1);
}

} // namespace

namespace {

TEST(ShowRecord, ReportLayoutsAreGroupedEachWayThenPlainAndExportLayoutsFollow)
{
    const CRecordSchema& schema = ShowSchema();
    const CStringArray& names = schema.m_reportLayouts.m_secondNames;
    // Six groupings of four layouts make 24, and the four plain ones follow from 24 to 27. A
    // position is four times the group plus the place within it: 15 is group 3, place 3, the user
    // fields grouped by show.
    ASSERT_EQ(names.GetSize(), 28);
    EXPECT_EQ(schema.m_reportLayouts.m_firstNames.GetSize(), 0) << "registered with the flags 1 and 0";
    const struct
    {
        int index;
        LPCTSTR name;
    } cases[] = {
        {0, "Main Details, grouped by animal"}, // the animal term, bare without a term table
        {1, "Results, grouped by animal"},
        {4, "Main Details, grouped by judge"},
        {8, "Main Details, grouped by entry fee"},
        {15, "User Fields, grouped by show"},
        {23, "User Fields, grouped by placing"},
        {24, "Main Details"},
        {27, "User Fields"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(names[c.index], c.name) << c.index;
    // A layout text: the page, the group column, then each column with its width in inches.
    const CString* grouped = schema.m_reportLayouts.m_items.PLookup("Notes, grouped by class");
    // Asserted, not just expected, because the pointer is dereferenced next.
    ASSERT_NE(grouped, nullptr);
    // The group column is not repeated among the columns.
    EXPECT_EQ(ReportLayoutLines(*grouped), "Default-Landscape\ngroup:ClassName=1\nRavoShortTitledName=1.2\n"
                                           "ShowName=0.75\nShowDate=0.75\nJudgeFullName=1.2\nNotes=4.5");
    EXPECT_EQ(schema.m_exportLayouts.m_firstNames.GetSize(), 0);
    ASSERT_EQ(schema.m_exportLayouts.m_secondNames.GetSize(), 1) << "CustomSample is listed in neither";
    EXPECT_EQ(schema.m_exportLayouts.m_secondNames[0], "Sample");
    // A layout can be looked up by its name without appearing in either list of names.
    EXPECT_NE(schema.m_exportLayouts.m_items.PLookup("CustomSample"), nullptr);
}

TEST(ShowRecord, TheTypesOwnFieldsHaveTheirTooltipsAndLinksAndAwardsNone)
{
    // An empty help text is the expected result for links and awards, not a gap in the table.
    const struct
    {
        int field;
        const char* help;
    } cases[] = {
        {kShowDate, "Specify the date of the show here. This field must be given."},
        {kClassNumber, "Enter any class/ring number here."},
        {kSex, "If the class/ring is for a specific sex, select the sex here."},
        {kStatus, "This is the overall status of the show - e.g. Championship, Sanction etc."},
        {kNumberEntered,
         "This should be the number of entries that were submitted for this class/ring.\r\n\r\n"
         "NOTE: There is a separate field for the number of entries that actually appeared on "
         "the day."},
        {kAnimal, ""},
        {kJudge, ""},
        {kOrganisingBody, ""},
        {kBIS, ""},
        {kRBOB, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetFieldHelpText(c.field), c.help) << c.field;
    // The user's terms reach them.
    EXPECT_EQ(GetFieldHelpText(kCatalogueNumber),
              SubstitutedTerms("Enter any ~catalogue~ number for this entry here."));
}

} // namespace

/*
 * Checks the schemas of the mating and the trial mating as they are built: their identity numbers,
 * required fields, output names, report layouts and the subjects their genetics reports use. Most
 * tests only read the shared objects that MatingSchema() and TrialMatingSchema() return. The
 * required-field test instead creates records in the registers of CMatingTestDatabase, one
 * transaction for each record. The last test changes the process-wide term table for a moment and
 * puts the old word back before it checks anything.
 */
#include "records/matings/MatingFields.h"
#include "records/matings/MatingRecord.h"
#include "records/matings/MatingSchema.h"
#include "records/matings/TrialMatingRecord.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

#include "tests/records/matings/MatingTestDatabase.h"

#include "tests/support/ReportLayoutLines.h"

#include <gtest/gtest.h>

using namespace mating_fields;

namespace {

TEST(MatingSchema, TheTwoTypesKeepTheirIdentities)
{
    const CRecordSchema& matings = MatingSchema();
    EXPECT_STREQ(matings.m_strTypeName, "Mating");
    EXPECT_EQ(matings.m_nTypeIndex, 2);
    EXPECT_EQ(matings.m_nRecordTag, 0x95);
    EXPECT_EQ(matings.m_nRecordVersion, 4);
    EXPECT_EQ(matings.m_nLastPlainVersion, 1);
    EXPECT_EQ(matings.m_nPrincipalField, kStartDate);
    EXPECT_STREQ(matings.m_strPluralName, "matings");

    const CRecordSchema& trials = TrialMatingSchema();
    EXPECT_STREQ(trials.m_strTypeName, "TrialMating");
    EXPECT_EQ(trials.m_nTypeIndex, 4);
    EXPECT_EQ(trials.m_nRecordTag, 0x9C);
    EXPECT_EQ(trials.m_nRecordVersion, 2);
    EXPECT_EQ(trials.m_nLastPlainVersion, 0);
    EXPECT_EQ(trials.m_nPrincipalField, 2);
    // The parent links of the two types carry four different ids, 18 and 19 here against 9 and 10
    // for the mating, so an id tells both the type and the parent.
    EXPECT_EQ(trials.m_linkIdByField[trial_mating_fields::kFather], 18);
    EXPECT_EQ(trials.m_linkIdByField[trial_mating_fields::kMother], 19);
    EXPECT_EQ(matings.m_linkIdByField[kFather], 9);
    EXPECT_EQ(matings.m_linkIdByField[kMother], 10);
}

// A mating is stored only with both parents and its first day.
using MatingRequiredFields = CMatingTestDatabase;
// Leaves out one required field at a time and then none. The refusal is read from
// CheckRequiredFields alone, and the incomplete record still goes through CommitNewRecord before
// its transaction ends.
TEST_F(MatingRequiredFields, AMatingWithoutAParentOrItsStartIsRefused)
{
    const CRecordSchema& schema = MatingSchema();
    ASSERT_EQ(schema.m_requiredFields.GetSize(), 3);
    // The list of required fields and bit 0x10 in the field flags state the same rule twice, so a
    // field made required must appear in both.
    for (int id : {kFather, kMother, kStartDate})
        EXPECT_TRUE(schema.m_fieldFlags[id] & 0x10) << id;
    EXPECT_TRUE(schema.m_fieldFlags[kHasAddedStudFeeRecord] & 0x1) << "internal";

    // AddAnimal opens and ends a transaction of its own, so both parents are in place before the
    // loop begins one.
    const int father = AddAnimal("Sire", 1);
    const int mother = AddAnimal("Dam", 0);
    const struct
    {
        bool father, mother, start;
    } cases[] = {{false, true, true}, {true, false, true}, {true, true, false}, {true, true, true}};
    for (const auto& c : cases) {
        BeginTableTransaction(table, 0);
        CRecord* mating = matings.CreateRecord(nullptr, nullptr, 0, nullptr);
        if (c.father) mating->SetFieldLink(kFather, father);
        if (c.mother) mating->SetFieldLink(kMother, mother);
        if (c.start) mating->SetFieldDate(kStartDate, CPartialDate(2024, 5, 1));
        CString message;
        CIdArray missing;
        mating->CheckRequiredFields(message, &missing);
        const bool complete = c.father && c.mother && c.start;
        // With only the father left out, missing holds one id and the message has text; with all
        // three set, both are empty.
        EXPECT_EQ(missing.GetSize(), complete ? 0 : 1);
        EXPECT_EQ(message.IsEmpty(), complete);
        matings.CommitNewRecord(mating);
        EndTableTransaction(table, FALSE, 0, FALSE);
    }
    BeginTableTransaction(table, 0);
    CRecord* trial = trialMatings.CreateRecord(nullptr, nullptr, 0, nullptr);
    CString message;
    CIdArray missing;
    trial->CheckRequiredFields(message, &missing);
    // Nothing was set on this record, so two missing fields show that a trial mating requires no
    // start date.
    EXPECT_EQ(missing.GetSize(), 2) << "the father and the mother";
    trialMatings.CommitNewRecord(trial);
    EndTableTransaction(table, FALSE, 0, FALSE);
}

TEST(MatingSchema, OutputKeysAndTheParentsFieldsAreNamed)
{
    const CRecordSchema& matings = MatingSchema();
    for (LPCTSTR key : {"ExpectedDateOfBirth", "MatingDates", "ReadyWhenPeriod", "ReadyWhenDate",
                        "ExpectedOffspring", "InbreedingCoefficient", "ReversePedigreeCompactDeduplicated",
                        "AssumedGenotype", "FatherShortTitledName", "MotherName"})
        EXPECT_TRUE(matings.m_names.PLookup(key)) << key;
    for (LPCTSTR key : {"InbreedingCoefficient", "ExpectedOffspring", "FatherShortTitledName"})
        EXPECT_TRUE(TrialMatingSchema().m_names.PLookup(key)) << key;
    EXPECT_FALSE(TrialMatingSchema().m_names.PLookup("ExpectedDateOfBirth")) << "a trial mating has no dates";
}

CString LayoutOf(const CRecordSchema& schema, LPCTSTR name)
{
    // A name without a layout gives a readable "(none)", so the comparison fails with a clear text
    // instead of reading through a null pointer.
    const CString* text = schema.m_reportLayouts.m_items.PLookup(name);
    return text ? ReportLayoutLines(*text) : CString("(none)");
}

TEST(MatingSchema, ReportLayoutsOfEveryColumnSetUnderEveryGrouping)
{
    const CRecordSchema& matings = MatingSchema();
    EXPECT_EQ(matings.m_reportLayouts.m_firstNames.GetSize(), 12);
    EXPECT_STREQ(matings.m_reportLayouts.m_firstNames[0], "Main Details, grouped by sire");
    EXPECT_STREQ(matings.m_reportLayouts.m_firstNames[11], "User Fields");
    // The group column stands first and is not repeated among the columns.
    EXPECT_STREQ(LayoutOf(matings, "Main Details, grouped by fee"),
                 "Default-Portrait\ngroup:Fee=1\nFatherShortTitledName=2\nMotherShortTitledName=2\n"
                 "StartDate=0.75\nDateOfBirth=0.75\nNumberLive=0.5");
    // Replace returns the number of replacements, so putting a newline in place of itself counts
    // the line breaks and changes nothing. Six breaks mean seven lines, as many as in the layout
    // grouped by fee above.
    EXPECT_EQ(LayoutOf(matings, "Main Details").Replace("\n", "\n"), 6);
    EXPECT_EQ(TrialMatingSchema().m_reportLayouts.m_firstNames.GetSize(), 9);
    EXPECT_TRUE(matings.m_exportLayouts.m_items.PLookup("CustomSample"));
    EXPECT_TRUE(TrialMatingSchema().m_exportLayouts.m_items.PLookup("Sample"));
}

} // namespace

namespace {

// Shows which subjects follow the user's own word for a trial mating and which keep the marker
// between tildes for later substitution.
TEST(MatingSchema, TheGeneticsReportsNameATrialMatingInTheUsersWordsButForThePolygenicAnalysis)
{
    // Holds the word in force at the start, because the term table outlives this test and other
    // tests may read it.
    const CString kept = SubstitutedTerms("~TrialMating~");
    AddTerm("TrialMating", "Test Pairing", 0);
    // Both subjects are taken while "Test Pairing" is in force and compared only after the old
    // word is back, so a failed check leaves no changed term behind.
    const CString predictions = TrialMatingGeneticsSubject(kPredictionsReport);
    const CString inheritance = TrialMatingGeneticsSubject(kGeneInheritanceReport);
    AddTerm("TrialMating", kept, 0);
    EXPECT_EQ(predictions, "Test Pairing");
    EXPECT_EQ(inheritance, "Test Pairing");
    // The marker comes back unsubstituted here, as it does for a mating in all three reports
    // below.
    EXPECT_EQ(TrialMatingGeneticsSubject(kPolygenicReport), "~TrialMating~");
    for (int report : {kPredictionsReport, kGeneInheritanceReport, kPolygenicReport})
        EXPECT_EQ(MatingGeneticsSubject(report), "~Mating~") << report;
    // A code on either side of the known reports gives an empty subject, not a default one.
    for (int other : {0, 4})
        EXPECT_TRUE(MatingGeneticsSubject(other).IsEmpty() && TrialMatingGeneticsSubject(other).IsEmpty())
            << other;
}

} // namespace

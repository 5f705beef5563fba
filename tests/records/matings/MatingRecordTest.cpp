/*
 * Checks what matings and trial matings do with their own fields when they are copied or filled
 * with sample data, and which hook the trial mating register carries. The copy test works on bare
 * records. The others use the test database, where sample records are added within one table
 * transaction and then read back by record number.
 */
#include "records/matings/MatingFields.h"
#include "records/matings/MatingRecord.h"
#include "records/matings/TrialMatingHook.h"
#include "records/matings/TrialMatingRecord.h"
#include "text/NamedStringMap.h"

#include "tests/records/matings/MatingTestDatabase.h"

#include <gtest/gtest.h>

#include <memory>

using namespace mating_fields;

namespace {

TEST(MatingRecord, ACopyOffersItsStudFeeRecordAgainAndTheChangeIsRecorded)
{
    CMatingRecord original;
    original.SetFieldFlag(kHasAddedStudFeeRecord, TRUE);
    original.SetFieldText(kTag, "2nd mating");
    std::unique_ptr<CRecord> copy(original.Clone());
    ASSERT_EQ(copy->GetFieldInt(kHasAddedStudFeeRecord, -1, 0), 1);
    // Tracking has to be on before the field is cleared, or the earlier value would not be
    // recorded. The last argument of the field getters picks the version: 0 is the current value,
    // 1 the one before.
    copy->SetTracking(TRUE);
    copy->ClearTransient();
    EXPECT_EQ(copy->GetFieldInt(kHasAddedStudFeeRecord, -1, 0), 0);
    // The flag is set to 0, not removed: the field still exists and reads as false.
    EXPECT_FALSE(copy->IsFieldEmpty(kHasAddedStudFeeRecord, 0));
    EXPECT_EQ(copy->GetFieldInt(kHasAddedStudFeeRecord, -1, 1), 1) << "the earlier value is kept";
    EXPECT_EQ(copy->GetFieldText(kTag, 0), "2nd mating");
}

CPartialDate MatingDate(CRecord& record, int fieldId)
{
    // A record without the field gives an empty date, which equals none of the expected dates.
    CPartialDate date;
    record.GetFieldTripleOrDefault(date, fieldId, CPartialDate(), 0);
    return date;
}

using MatingSamples = CMatingTestDatabase;
TEST_F(MatingSamples, ThreeMatingsAndFiveTrialMatingsOfTheSampleAnimals)
{
    // The sample data takes its years and animal names from these terms: Y1 as 2021 gives the
    // second mating a start of 1 February 2021.
    CNamedStringMap terms;
    terms.SetAt("Y1", "2021");
    terms.SetAt("pricemultiplier", "");
    terms.SetAt("animal8name", "Bramble");
    terms.SetAt("animal10name", "Clover");
    terms.SetAt("animal11name", "Acorn");
    terms.SetAt("animal15name", "Dusty");
    terms.SetAt("animal21name", "Fern");
    terms.SetAt("animal22name", "Gorse");
    BeginTableTransaction(table, 0);
    CMatingRecord().AddSampleData(matings, terms);
    CTrialMatingRecord().AddSampleData(trialMatings, terms);
    EndTableTransaction(table, TRUE, 0, FALSE);

    ASSERT_EQ(matings.m_allocated.GetCount(), 3);
    CRecord* second = matings.GetRecord(1);
    // Day first, whatever the user's date format.
    EXPECT_TRUE(MatingDate(*second, kStartDate) == CPartialDate(2021, 2, 1));
    EXPECT_TRUE(MatingDate(*second, kDateOfBirth) == CPartialDate(2021, 4, 7));
    EXPECT_EQ(second->GetFieldText(kTag, 0), "2nd mating");
    CRecord* third = matings.GetRecord(2);
    EXPECT_EQ(third->GetFieldText(kReasonForCosts, 0), "Boarding");
    EXPECT_EQ(third->GetFieldPair(kFee, 0).GetWholeUnits(), 120u);
    // The default of -1 marks a missing link, and is ruled out before it is used as a record
    // number.
    const int father = third->GetFieldInt(kFather, -1, 0);
    ASSERT_NE(father, -1);
    EXPECT_EQ(animals.GetRecord(father)->GetFieldText(animal_fields::kName, 0), "Acorn");

    // The first two trial matings are the same pair, and both are kept.
    ASSERT_EQ(trialMatings.m_allocated.GetCount(), 5);
    CRecord* first = trialMatings.GetRecord(0);
    CRecord* again = trialMatings.GetRecord(1);
    // The two defaults differ on purpose: with -1 on both sides, two missing links would compare
    // as equal and the test would pass without any pair.
    EXPECT_EQ(first->GetFieldInt(trial_mating_fields::kFather, -1, 0),
              again->GetFieldInt(trial_mating_fields::kFather, -2, 0));
    EXPECT_EQ(first->GetFieldInt(trial_mating_fields::kMother, -1, 0),
              again->GetFieldInt(trial_mating_fields::kMother, -2, 0));
}

} // namespace

namespace {

// Changes to trial matings have no follow-ups: their register's hook is the base's under its own type.
using TrialMatingRegister = CMatingTestDatabase;
TEST_F(TrialMatingRegister, HasTheTrialMatingHook)
{
    ASSERT_NE(trialMatings.GetHook(), nullptr);
    EXPECT_TRUE(trialMatings.GetHook()->IsKindOf(RUNTIME_CLASS(CTrialMatingHook)));
    // The hook of ordinary matings must be of another class, so the check above cannot pass merely
    // because both registers share one.
    EXPECT_FALSE(matings.GetHook()->IsKindOf(RUNTIME_CLASS(CTrialMatingHook)));
}

} // namespace

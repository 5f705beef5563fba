/*
 * Checks the values that matings and trial matings compute on request from a text key: due and
 * ready dates, mating dates, total charge, reports on the pair and coefficients of the offspring.
 * The tests store animals and matings in a test database, change fields on the stored record and
 * ask for the value again, so each answer has to follow the current fields. The report test
 * installs its own writer in place of a setting shared by the process and puts the previous one
 * back.
 */
#include "persist/PreferenceValues.h"
#include "records/matings/MatingFields.h"
#include "records/matings/MatingRecord.h"
#include "records/matings/PairReports.h"
#include "records/matings/TrialMatingRecord.h"
#include "values/CurrencyAmount.h"

#include "tests/records/matings/MatingTestDatabase.h"

#include <gtest/gtest.h>

using namespace mating_fields;

namespace {

struct MatingComputedFields : CMatingTestDatabase
{
    // Gives the stored record itself, so a field set through this reference shows in the next
    // Value call without a transaction.
    CMatingRecord& Mating(int r) { return *static_cast<CMatingRecord*>(matings.GetRecord(r)); }
    void SetGestation(int animal, LPCTSTR days)
    {
        // The order matters: the transaction opens first, the record is changed and committed
        // inside it, and the transaction ends last.
        BeginTableTransaction(table, 0);
        CRecord* record = animals.BeginUpdate(animal);
        record->SetFieldText(animal_fields::kGestationPeriod, days);
        animals.CommitUpdate(record);
        EndTableTransaction(table, TRUE, 0, FALSE);
    }
    CString Value(int r, LPCTSTR key, LPCTSTR arguments = "")
    {
        return Mating(r).GetComputedFieldValue(key, arguments, 0);
    }
};

// Worked by hand: from 31/12/2004, 31 days reach 31 January, 59 reach 28 February and 68 reach 9
// March. From 1 January 2005 the same 68 days end on 10 March. A gestation of 0 is a valid number
// and gives no due date, unlike text or a negative number, which fall back to the preference.
TEST_F(MatingComputedFields, TheDueDateCountsTheMothersGestationFromTheStart)
{
    const int sire = AddAnimal("Sire", 1), dam = AddAnimal("Dam", 0);
    const struct
    {
        LPCTSTR gestation;
        CPartialDate start;
        LPCTSTR due;
    } cases[] = {
        {"", CPartialDate(2004, 12, 31), "09/03/2005"},     // the preference's 68 days
        {"abc", CPartialDate(2004, 12, 31), "09/03/2005"},  // no whole number: the preference
        {" -5 ", CPartialDate(2004, 12, 31), "09/03/2005"}, // negative: the preference
        {"0", CPartialDate(2004, 12, 31), ""},
        {" 10 ", CPartialDate(2004, 12, 31), "10/01/2005"},
        {"", CPartialDate(2005, 0, 0), "10/03/2005"}, // a missing day and month count as the 1st
    };
    // The period belongs to the dam, so it is changed before each new mating is added and asked
    // for its date.
    for (const auto& c : cases) {
        SetGestation(dam, c.gestation);
        const int r = AddMating(sire, dam, c.start);
        // The key is in lower case here and in mixed case elsewhere; the lookup has to accept it
        // either way.
        EXPECT_EQ(Value(r, "expecteddateofbirth"), c.due) << c.gestation;
    }
    // Without a start there is no due date, nor a ready date counted from it.
    BeginTableTransaction(table, 0);
    // Created by hand so that it has no start date at all. The ready period is set, so the empty
    // ready date can only come from the missing start.
    CRecord* undated = matings.CreateRecord(nullptr, nullptr, 0, nullptr);
    const int r = undated->m_nRecordNumber;
    undated->SetFieldText(kReadyIn, "10");
    matings.CommitNewRecord(undated);
    EndTableTransaction(table, TRUE, 0, FALSE);
    EXPECT_EQ(Value(r, "ExpectedDateOfBirth"), "");
    EXPECT_EQ(Value(r, "ReadyWhenDate"), "");
}

TEST_F(MatingComputedFields, MatingDatesAndTheReadyDateAndPeriod)
{
    const int sire = AddAnimal("Sire", 1), dam = AddAnimal("Dam", 0);
    const int r = AddMating(sire, dam, CPartialDate(2024, 3, 1));
    EXPECT_EQ(Value(r, "MatingDates"), "01/03/2024");
    Mating(r).SetFieldDate(kEndDate, CPartialDate(2024, 3, 1));
    EXPECT_EQ(Value(r, "MatingDates"), "01/03/2024") << "an end on the start day";
    Mating(r).SetFieldDate(kEndDate, CPartialDate(2024, 3, 3));
    EXPECT_EQ(Value(r, "MatingDates"), "01/03/2024 to 03/03/2024");

    // Days are split into weeks and a remainder, and a part that is zero is left out: 10 is 1 week
    // and 3 days, 14 is just 2 weeks. Zero or text gives nothing.
    const struct
    {
        LPCTSTR readyIn;
        LPCTSTR period;
    } periods[] = {{"10", "1 week, 3 days"}, {"7", "1 week"}, {"14", "2 weeks"},
                   {"3", "3 days"},          {"0", ""},       {"x", ""}};
    for (const auto& p : periods) {
        Mating(r).SetFieldText(kReadyIn, p.readyIn);
        EXPECT_EQ(Value(r, "ReadyWhenPeriod"), p.period) << p.readyIn;
    }
    // From the due date (1 March + 68 days = 8 May), and from the birth once there is one.
    Mating(r).SetFieldText(kReadyIn, "7");
    // The 7 days are added to 8 May. Once a birth on 1 May is entered, they count from that date
    // and the due date no longer matters.
    EXPECT_EQ(Value(r, "ReadyWhenDate"), "15/05/2024");
    Mating(r).SetFieldDate(kDateOfBirth, CPartialDate(2024, 5, 1));
    EXPECT_EQ(Value(r, "ReadyWhenDate"), "08/05/2024");
    Mating(r).SetFieldText(kReadyIn, "");
    EXPECT_EQ(Value(r, "ReadyWhenDate"), "") << "no days and the preference at 0";
}

CCurrencyAmount Amount(LPCTSTR text)
{
    CCurrencyAmount amount;
    amount.Parse(text, "X.Y", "-X.Y", CCurrencySettings());
    return amount;
}

TEST_F(MatingComputedFields, TheTotalChargeAddsWholeHundredths)
{
    const int r = AddMating(AddAnimal("Sire", 1), AddAnimal("Dam", 0), CPartialDate(2024, 3, 1));
    CMatingRecord& mating = Mating(r);
    EXPECT_EQ(Value(r, "TotalCharge"), "") << "neither fee nor costs";
    mating.SetFieldCurrency(kCosts, Amount("2.50"));
    // The literal is split because a hex escape takes in every hex digit that follows; written as
    // one string, the 2 of 2.50 would become part of the character code.
    EXPECT_EQ(Value(r, "TotalCharge"), "\xA3"
                                       "2.50");
    mating.SetFieldCurrency(kFee, Amount("10.00"));
    EXPECT_EQ(Value(r, "TotalCharge"), "\xA3"
                                       "12.50");
    // In binary floating point 0.10 + 0.20 gives 0.30000000000000004, which is why the sum is kept
    // in whole hundredths.
    mating.SetFieldCurrency(kFee, Amount("0.10"));
    mating.SetFieldCurrency(kCosts, Amount("0.20"));
    EXPECT_EQ(Value(r, "TotalCharge"), "\xA3"
                                       "0.30")
        << "no floating-point drift";
    // Beyond what one amount holds, the sum is shown exactly.
    mating.SetFieldCurrency(kFee, Amount("9999999.99"));
    mating.SetFieldCurrency(kCosts, Amount("9999999.99"));
    EXPECT_EQ(Value(r, "TotalCharge"), "\xA3"
                                       "19,999,999.98");
}

// Holds what the fake writer was last given, so the test can look at the request after the call
// has returned.
CPairReportRequest lastRequest;
BOOL FakeReport(const CPairReportRequest& request, CString& text)
{
    lastRequest = request;
    // A bare line feed on purpose: the caller has to turn it into a carriage return and line feed.
    text = "first\nsecond";
    return TRUE;
}

TEST_F(MatingComputedFields, ReportsGoToTheInstalledWriterWithCarriageReturns)
{
    const int sire = AddAnimal("Sire", 1), dam = AddAnimal("Dam", 0);
    const int r = AddMating(sire, dam, CPartialDate(2024, 3, 1), CPartialDate(2024, 5, 8));
    EXPECT_EQ(Value(r, "CommonAncestors"), "") << "no report writer yet";
    // The writers are shared by the process, so the previous list is kept for restoring at the
    // end.
    const std::vector<CPairReportWriter> previous = SetPairReportWriters({FakeReport});
    EXPECT_EQ(Value(r, "AncestorsAnalysis", "5"), "first\r\nsecond");
    // The form's key has an extra s; the writer receives the name without it.
    EXPECT_EQ(lastRequest.key, "AncestorAnalysis");
    EXPECT_EQ(lastRequest.arguments, "5");
    EXPECT_EQ(lastRequest.father, sire);
    EXPECT_EQ(lastRequest.mother, dam);
    EXPECT_TRUE(lastRequest.born == CPartialDate(2024, 5, 8));
    // Offered on forms but not computed yet: nothing rather than an unknown key.
    for (LPCTSTR key :
         {"AllGenotypes", "Phenotype", "PhenotypeWithCarriedTraits", "CarriedTraits", "AssumedGenotype"})
        EXPECT_EQ(Value(r, key), "") << key;
    // Put back only after the loop above: with the fake writer still installed, an empty value
    // shows that those keys never reach it.
    SetPairReportWriters(previous);
}

TEST_F(MatingComputedFields, TheCoefficientsOfTheProspectiveOffspring)
{
    const int grandSire = AddAnimal("Old", 1), grandDam = AddAnimal("Nan", 0);
    const int sire = AddAnimal("Son", 1, grandSire, grandDam),
              dam = AddAnimal("Girl", 0, grandSire, grandDam);
    const int r = AddMating(sire, dam, CPartialDate(2024, 3, 1));
    // The parents share both grandparents. Each common ancestor adds one half to the third power,
    // so 1/8 + 1/8 = 25 %.
    EXPECT_EQ(Value(r, "InbreedingCoefficient", "0"), "25.0%") << "full siblings";
    EXPECT_EQ(Value(r, "RelationshipCoefficient", "0"), "50.0%");

    BeginTableTransaction(table, 0);
    CRecord* trial = trialMatings.CreateRecord(nullptr, nullptr, 0, nullptr);
    trial->SetFieldLink(trial_mating_fields::kFather, sire);
    trial->SetFieldLink(trial_mating_fields::kMother, dam);
    const int t = trial->m_nRecordNumber;
    trialMatings.CommitNewRecord(trial);
    EndTableTransaction(table, TRUE, 0, FALSE);
    // Fetched again by number after the commit, so the value comes from the stored record.
    CRecord* stored = trialMatings.GetRecord(t);
    EXPECT_EQ(stored->GetComputedFieldValue("InbreedingCoefficient", "0", 0), "25.0%");
    // A trial mating has no dates: the key goes to every record's own evaluation.
    EXPECT_EQ(stored->GetComputedFieldValue("ExpectedDateOfBirth", "", 0),
              stored->CRecord::GetComputedFieldValue("ExpectedDateOfBirth", "", 0));
}

} // namespace

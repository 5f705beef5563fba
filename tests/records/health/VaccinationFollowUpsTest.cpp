/*
 * Checks the questions put to the user after a vaccination is added or changed, and the vet record
 * made from the answer. A test queues the answers or sheet actions it needs, commits a record
 * through the fixture, then compares the messages shown, the sheets opened and the records left
 * behind.
 */
#include "records/health/VaccinationFields.h"
#include "records/health/VetFields.h"
#include "values/PartialDate.h"

#include "tests/records/FollowUpTestDatabase.h"

#include <gtest/gtest.h>

namespace {

using namespace follow_up_test;
namespace vcf = vaccination_fields;
namespace vtf = vet_fields;

const char* const kVetRecordQuestion = "Do you want to add a vet record for this vaccination?";
// Used in place of the plain question once kHasAddedVetRecord is set on the vaccination.
const char* const kVetRecordAgainQuestion =
    "Do you want to add a vet record for this vaccination?\n\nNote: you may not want to do this, as you "
    "appear to have already entered such an entry in the past. If, instead, you want to update that record, "
    "you should click No here, and then go and manually update that record.";

struct VaccinationFollowUps : CFollowUpDatabase
{
    VaccinationFollowUps()
    {
        vet = AddContact("Fairweather");
        animal = AddAnimal("Snowy");
        // Drops whatever the set-up showed, so that the tests count only their own messages.
        ui.m_messages.clear();
    }
    // The first text goes to set 1 and so on, so at most eight types fit; an empty list leaves
    // every set blank.
    int AddVaccination(std::vector<LPCTSTR> types)
    {
        return Add(Vaccinations(), [&](CRecord& jab) {
            jab.SetFieldLink(vcf::kAnimal, animal);
            jab.SetFieldLink(vcf::kVet, vet);
            jab.SetFieldDate(vcf::kDate, CPartialDate(2024, 3, 9));
            for (size_t n = 0; n < types.size(); ++n)
                jab.SetFieldText(vcf::TypeField(int(n) + 1), types[n]);
        });
    }

    int vet = 0;
    int animal = 0;
};

TEST_F(VaccinationFollowUps, TheUsualVetComesFirstThenTheVetRecordOfTheVisit)
{
    // Answers are used in the order asked: yes to the usual vet, yes to the vet record, no to the
    // appointment.
    ui.m_answers = {kYes, kYes, kNo};
    const int jab = AddVaccination({"Scurvy", "Ringworm"});
    // The new vet record's own follow-ups come in the next pass: the animal has its usual vet by then,
    // and the visit has no fee, so only its appointment is offered.
    ASSERT_EQ(ui.m_messages.size(), 3u);
    EXPECT_EQ(ui.m_messages[0].m_text.rfind("Snowy does not have its usual vet field set up.", 0), 0u);
    EXPECT_EQ(ui.m_messages[1].m_text, kVetRecordQuestion);
    EXPECT_EQ(ui.m_messages[2].m_text.rfind("Do you want to add a follow up appointment", 0), 0u);
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].typeIndex, kVetTypeIndex);
    EXPECT_EQ(sheets[0].entryFlags, 3);
    ASSERT_EQ(Records(Vets()).size(), 1u);
    CRecord& visit = Get(Vets(), Records(Vets())[0]);
    EXPECT_EQ(visit.GetFieldText(vtf::kSummary, 0), "Vaccination for Ringworm, Scurvy");
    EXPECT_EQ(visit.GetFieldInt(vtf::kAnimal, -1, 0), animal);
    EXPECT_EQ(visit.GetFieldInt(vtf::kVet, -1, 0), vet);
    CPartialDate date;
    visit.GetFieldTripleOrDefault(date, vtf::kVisitDate, CPartialDate(), 0);
    EXPECT_EQ(date, CPartialDate(2024, 3, 9));
    EXPECT_TRUE(Get(Vaccinations(), jab).GetFieldInt(vcf::kHasAddedVetRecord, 0, 0));

    ui.m_messages.clear();
    ui.m_answers = {kNo};
    // Changing the notes alone is enough to bring the question back, this time with No as the
    // default.
    Change(Vaccinations(), jab, [](CRecord& j) { j.SetFieldText(vcf::kNotes, "Booster due"); });
    ASSERT_EQ(ui.m_messages.size(), 1u);
    EXPECT_EQ(ui.m_messages[0].m_text, kVetRecordAgainQuestion);
    EXPECT_EQ(ui.m_messages[0].m_nStyle, kDefaultNoStyle);
}

TEST_F(VaccinationFollowUps, WithoutTypesTheSummaryIsTheWordAloneAndACancelKeepsTheFlagClear)
{
    // With the usual vet in place, only the vet record question is left to ask.
    Change(Animals(), animal, [&](CRecord& a) { a.SetFieldLink(animal_fields::kUsualVet, vet); });
    // Returning FALSE cancels the sheet. The summary has to be checked here, as the new visit does
    // not outlive the cancel.
    sheetActions = {[](CRecord& visit) {
        EXPECT_EQ(visit.GetFieldText(vtf::kSummary, 0), "Vaccination");
        return FALSE;
    }};
    const int jab = AddVaccination({});
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{kVetRecordQuestion}));
    EXPECT_TRUE(Records(Vets()).empty());
    EXPECT_FALSE(Get(Vaccinations(), jab).GetFieldInt(vcf::kHasAddedVetRecord, 0, 0));
}

TEST_F(VaccinationFollowUps, QuietUpdatesAskNothing)
{
    // The same links and date as in AddVaccination, which does bring questions; only the final 1
    // makes the update a quiet one.
    Add(
        Vaccinations(),
        [&](CRecord& jab) {
            jab.SetFieldLink(vcf::kAnimal, animal);
            jab.SetFieldLink(vcf::kVet, vet);
            jab.SetFieldDate(vcf::kDate, CPartialDate(2024, 3, 9));
        },
        1);
    EXPECT_TRUE(ui.m_messages.empty());
}

} // namespace

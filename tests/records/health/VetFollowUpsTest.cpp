/*
 * Checks the follow-ups to a vet visit: setting the animal's usual vet, booking the fee in the
 * accounts and adding an appointment to the diary. Adding or changing a visit through the fixture
 * brings up the questions in that order; answers come from a queue, and a scripted action can
 * keep, cancel or fail a sheet. The tests then compare the messages and sheets with the records
 * left in the other registers and with the two flags on the visit, which record what has already
 * been added and choose the wording next time.
 */
#include "records/accounting/AccountingFields.h"
#include "records/diary/DiaryFields.h"
#include "records/health/VetFields.h"
#include "values/Calendar.h"
#include "values/PartialDate.h"

#include "tests/records/FollowUpTestDatabase.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace follow_up_test;
namespace af = accounting_fields;
namespace df = diary_fields;
namespace vtf = vet_fields;

// Asked first, and only while the animal has no usual vet; a yes sets the link without opening a
// sheet.
const char* const kUsualVetQuestion =
    "Snowy does not have its usual vet field set up.\n\nIf Fairweather is the usual vet for this animal, you "
    "should set its usual vet field so that when you add future vet or vaccination records the vet field "
    "will "
    "be set automatically.\n\nDo you want Pellidor to do this for you now?";
const char* const kFeeQuestion = "Do you want to add an accounting record for this vet fee?";
// Replaces the plain question when the visit's accounting flag is already set and the fee has
// changed.
const char* const kFeeAgainQuestion =
    "Do you want to add an accounting record for this vet fee?\n\nNote: you may not want to do this, as you "
    "appear to have already entered such an accounting record in the past. If, instead, you want to update "
    "that accounting record, you should click No here, and then go and manually update that record.";
// Follows only a yes to the fee question; the answer decides whether the accounting record gets a
// payment date.
const char* const kPaidQuestion = "Have you paid this vet fee?";
const char* const kAppointmentQuestion =
    "Do you want to add a follow up appointment to the appointments/tasks diary for this vet record?";
// Shown for information when a fee already booked is cleared; the accounting record itself is left
// in place.
const char* const kFeeClearedMessage = "You have cleared the vet fee field, for which you added an "
                                       "accounting record in the past.\n\nYou may wish "
                                       "to manually remove that accounting record now.";

// Packs the whole units into the low 24 bits and the hundredths into the top byte, so Amount(12,
// 50) is 0x3200000C. The whole part must stay below 16777216 or it would run into the hundredths.
// Setting m_bHasValue makes Amount(0) a fee of zero instead of no fee.
CCurrencyAmount Amount(DWORD whole, DWORD hundredths = 0)
{
    CCurrencyAmount amount;
    amount.m_nValue = whole | (hundredths << 24);
    amount.m_bHasValue = TRUE;
    return amount;
}

struct VetFollowUps : CFollowUpDatabase
{
    VetFollowUps()
    {
        // A fixed day makes the payment date predictable, and being later than the visit's 2 May
        // it shows which of the two dates was used.
        SetTodayForTests(2024, 6, 15);
        vet = AddContact("Fairweather");
        animal = AddAnimal("Snowy");
        ui.m_messages.clear();
    }
    ~VetFollowUps() override { SetTodayForTests(0, 0, 0); }

    // Mode 0 is an ordinary update that asks its questions; 1 is a quiet one.
    int AddVisit(const CCurrencyAmount& fee, LPCTSTR summary, int mode = 0)
    {
        return Add(
            Vets(),
            [&](CRecord& visit) {
                visit.SetFieldLink(vtf::kAnimal, animal);
                visit.SetFieldLink(vtf::kVet, vet);
                visit.SetFieldDate(vtf::kVisitDate, CPartialDate(2024, 5, 2));
                visit.SetFieldCurrency(vtf::kFee, fee);
                visit.SetFieldText(vtf::kSummary, summary);
            },
            mode);
    }
    CCurrencyAmount NetExpense(int r) { return Get(Accounts(), r).GetFieldPair(af::kNetExpense, 0); }
    BOOL Flag(int r, int field) { return Get(Vets(), r).GetFieldInt(field, 0, 0); }

    int vet = 0;
    int animal = 0;
};

TEST_F(VetFollowUps, AVisitWithAFeeAsksInOrderAndBooksTheFeeAndTheAppointment)
{
    // One answer for each question: usual vet, fee, paid, appointment.
    ui.m_answers = {kYes, kYes, kYes, kYes};
    const int visit = AddVisit(Amount(25), "Claw clipping");

    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{kUsualVetQuestion, kFeeQuestion, kPaidQuestion,
                                                    kAppointmentQuestion}));
    // Four questions but two sheets: the usual vet is set directly, and the paid question only
    // fills in a date.
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0].typeIndex, kAccountingTypeIndex);
    EXPECT_EQ(sheets[0].title, "New Accounting Record");
    EXPECT_EQ(sheets[0].entryFlags, 0xB);
    EXPECT_EQ(sheets[1].typeIndex, kAppointmentTypeIndex);
    EXPECT_EQ(sheets[1].entryFlags, 3);

    EXPECT_EQ(Get(Animals(), animal).GetFieldInt(animal_fields::kUsualVet, -1, 0), vet);
    ASSERT_EQ(Records(Accounts()).size(), 1u);
    CRecord& booked = Get(Accounts(), Records(Accounts())[0]);
    CPartialDate date, paid;
    booked.GetFieldTripleOrDefault(date, af::kDate, CPartialDate(), 0);
    booked.GetFieldTripleOrDefault(paid, af::kDatePaid, CPartialDate(), 0);
    EXPECT_EQ(date, CPartialDate(2024, 5, 2));
    EXPECT_EQ(paid, CPartialDate(2024, 6, 15));
    EXPECT_EQ(booked.GetFieldInt(af::kContact, -1, 0), vet);
    EXPECT_EQ(booked.GetFieldInt(af::kAnimal, -1, 0), animal);
    EXPECT_EQ(booked.GetFieldText(af::kCategory, 0), "Vet Fee");
    EXPECT_EQ(booked.GetFieldText(af::kDescription, 0), "Claw clipping");
    EXPECT_EQ(NetExpense(Records(Accounts())[0]).Compare(Amount(25)), 0);
    EXPECT_TRUE(booked.IsFieldEmpty(af::kNetIncome, 0));

    ASSERT_EQ(Records(Diary()).size(), 1u);
    CRecord& appointment = Get(Diary(), Records(Diary())[0]);
    EXPECT_EQ(appointment.GetFieldText(df::kDescription, 0), "Follow up consultation (Claw clipping)");
    EXPECT_EQ(appointment.GetFieldInt(df::kAnimal, -1, 0), animal);
    EXPECT_EQ(appointment.GetFieldInt(df::kContact, -1, 0), vet);
    EXPECT_TRUE(Flag(visit, vtf::kHasAddedAccountingRecord));
    EXPECT_TRUE(Flag(visit, vtf::kHasAddedAppointmentRecord));
    EXPECT_EQ(host.m_nLocks, 0);
}

TEST_F(VetFollowUps, AnUnpaidFeeHasNoPaymentDateAndNoSummaryGivesThePlainAppointment)
{
    // No to the usual vet, yes to the fee, no to paid, yes to the appointment.
    ui.m_answers = {kNo, kYes, kNo, kYes};
    AddVisit(Amount(12, 50), "");
    ASSERT_EQ(Records(Accounts()).size(), 1u);
    CRecord& booked = Get(Accounts(), Records(Accounts())[0]);
    EXPECT_TRUE(booked.IsFieldEmpty(af::kDatePaid, 0));
    EXPECT_TRUE(booked.IsFieldEmpty(af::kDescription, 0));
    ASSERT_EQ(Records(Diary()).size(), 1u);
    EXPECT_EQ(Get(Diary(), Records(Diary())[0]).GetFieldText(df::kDescription, 0), "Follow up consultation");
    // No to the usual vet: the animal keeps none.
    EXPECT_TRUE(Get(Animals(), animal).IsFieldEmpty(animal_fields::kUsualVet, 0));
}

TEST_F(VetFollowUps, NoFeeOrAZeroFeeAsksOnlyForTheAppointment)
{
    Change(Animals(), animal, [&](CRecord& a) { a.SetFieldLink(animal_fields::kUsualVet, vet); });
    // An amount without a value and a value of zero must be treated alike.
    for (const CCurrencyAmount& fee : {CCurrencyAmount(), Amount(0)}) {
        ui.m_messages.clear();
        ui.m_answers = {kNo};
        AddVisit(fee, "Check up");
        EXPECT_EQ(ui.Texts(), (std::vector<std::string>{kAppointmentQuestion}));
    }
    EXPECT_TRUE(Records(Accounts()).empty());
}

TEST_F(VetFollowUps, ChangesAskAgainWithTheNoteOnlyWhereTheyShould)
{
    Change(Animals(), animal, [&](CRecord& a) { a.SetFieldLink(animal_fields::kUsualVet, vet); });
    // No answers or sheet actions are queued, so this relies on the defaults, a yes and a kept
    // sheet; the two assertions that follow stop the test if that did not happen.
    const int visit = AddVisit(Amount(25), "Claw clipping");
    ASSERT_TRUE(Flag(visit, vtf::kHasAddedAccountingRecord));
    ASSERT_TRUE(Flag(visit, vtf::kHasAddedAppointmentRecord));
    const std::string appointmentAgain =
        std::string(kAppointmentQuestion) +
        "\n\nNote: you may not want to do this, as you appear to have already "
        "entered such an entry in the past. If, instead, you want to update "
        "that record in the appointments/tasks diary, you should click No "
        "here, and then go and manually update that record.";
    // The cases run in order on the same visit, each starting from what the last one left: the fee
    // goes from 25 to 30 and is then cleared. The appointment is offered after each of them, the
    // fee question only when the fee is raised.
    struct
    {
        const char* name;
        std::function<void(CRecord&)> change;
        std::vector<std::string> texts;
        std::vector<UINT> styles;
    } cases[] = {
        {"summary only",
         [](CRecord& v) { v.SetFieldText(vtf::kSummary, "Claws"); },
         {appointmentAgain},
         {kDefaultNoStyle}},
        {"fee raised",
         [](CRecord& v) { v.SetFieldCurrency(vtf::kFee, Amount(30)); },
         {kFeeAgainQuestion, appointmentAgain},
         {kDefaultNoStyle, kDefaultNoStyle}},
        {"fee cleared",
         [](CRecord& v) { v.ClearField(vtf::kFee); },
         {kFeeClearedMessage, appointmentAgain},
         {kInformationStyle, kDefaultNoStyle}},
    };
    for (const auto& c : cases) {
        ui.m_messages.clear();
        ui.m_answers = {kNo, kNo};
        Change(Vets(), visit, c.change);
        EXPECT_EQ(ui.Texts(), c.texts) << c.name;
        std::vector<UINT> styles;
        for (const CShownMessage& message : ui.m_messages)
            styles.push_back(message.m_nStyle);
        EXPECT_EQ(styles, c.styles) << c.name;
    }
    EXPECT_EQ(Records(Accounts()).size(), 1u);
    EXPECT_EQ(Records(Diary()).size(), 1u);
}

TEST_F(VetFollowUps, ACancelledSheetLeavesTheFlagAndTheFeeIsOfferedAgainWhenItChanges)
{
    Change(Animals(), animal, [&](CRecord& a) { a.SetFieldLink(animal_fields::kUsualVet, vet); });
    sheetActions = {[](CRecord&) { return FALSE; }, [](CRecord&) { return FALSE; }};
    const int visit = AddVisit(Amount(25), "Claw clipping");
    EXPECT_FALSE(Flag(visit, vtf::kHasAddedAccountingRecord));
    EXPECT_FALSE(Flag(visit, vtf::kHasAddedAppointmentRecord));
    EXPECT_TRUE(Records(Accounts()).empty());
    EXPECT_TRUE(Records(Diary()).empty());

    ui.m_messages.clear();
    ui.m_answers = {kYes, kYes, kNo};
    // The flags are still clear, so the plain wording comes back. Both scripted cancels have been
    // used, so this time the sheet is kept and the flag is set.
    Change(Vets(), visit, [](CRecord& v) { v.SetFieldCurrency(vtf::kFee, Amount(26)); });
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{kFeeQuestion, kPaidQuestion, kAppointmentQuestion}));
    EXPECT_TRUE(Flag(visit, vtf::kHasAddedAccountingRecord));
}

TEST_F(VetFollowUps, QuietUpdatesAndIncompleteVisitsAskNothing)
{
    AddVisit(Amount(25), "Claw clipping", 1);
    // Each leaves out one of three fields: the animal, the vet, then the date. The loop gives all
    // three a fee, so it is the gap that keeps them silent.
    const std::function<void(CRecord&)> incomplete[] = {
        [&](CRecord& v) {
            v.SetFieldLink(vtf::kVet, vet), v.SetFieldDate(vtf::kVisitDate, {2024, 5, 2});
        },
        [&](CRecord& v) {
            v.SetFieldLink(vtf::kAnimal, animal), v.SetFieldDate(vtf::kVisitDate, {2024, 5, 2});
        },
        [&](CRecord& v) { v.SetFieldLink(vtf::kAnimal, animal), v.SetFieldLink(vtf::kVet, vet); },
    };
    for (const auto& fill : incomplete)
        Add(Vets(), [&](CRecord& v) {
            fill(v);
            v.SetFieldCurrency(vtf::kFee, Amount(25));
        });
    EXPECT_TRUE(ui.m_messages.empty());
    EXPECT_TRUE(sheets.empty());
}

TEST_F(VetFollowUps, AnErrorInsideASheetReleasesItsLockAndLeavesNoRecordOpen)
{
    const CSheetAction keep = [](CRecord&) { return TRUE; };
    // The return type is spelled out because a lambda that only throws would be taken as returning
    // void, which does not fit an action that returns BOOL.
    const CSheetAction fail = [](CRecord&) -> BOOL { throw std::runtime_error("sheet failed"); };
    // The accounting sheet fails; then the appointment's, after the accounting record was kept.
    const std::deque<CSheetAction> scripts[] = {{fail}, {keep, fail}};
    for (const auto& script : scripts) {
        sheetActions = script;
        EXPECT_THROW(AddVisit(Amount(25), "Claw clipping"), std::runtime_error);
        EXPECT_EQ(host.m_nLocks, 0) << script.size();
        // One less than the script's length: 0 records when the first sheet fails, 1 when it is
        // kept and the second fails.
        EXPECT_EQ(Records(Accounts()).size(), script.size() - 1);
        EXPECT_TRUE(Records(Diary()).empty());
        // A new record whose sheet failed must not stay in its register's list of open ones.
        EXPECT_TRUE(Accounts().m_openNew.GetCount() == 0 && Diary().m_openNew.GetCount() == 0);
        // The failed batch is left to the command's handler; the next one starts afresh.
        EndTableTransaction(table, FALSE, 0, FALSE);
    }
}

} // namespace

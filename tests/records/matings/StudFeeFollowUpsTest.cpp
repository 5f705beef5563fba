/*
 * Exercises what follows when a mating with stud fee charges is added or changed: contacts are
 * marked, questions asked and an accounting record offered and booked. The base CFollowUpDatabase
 * supplies the registers, records messages and opened sheets, and takes prepared answers and sheet
 * actions. A test therefore sets its answers and actions first, then adds or changes the mating,
 * and at the end reads the messages, the accounts and the contacts' flags. Today is fixed for the
 * whole fixture because booked records are dated by it.
 */
#include "records/accounting/AccountingFields.h"
#include "records/accounting/InvoiceOffer.h"
#include "records/contacts/ContactFields.h"
#include "records/matings/MatingFields.h"
#include "values/Calendar.h"
#include "values/PartialDate.h"

#include "tests/records/FollowUpTestDatabase.h"

#include <gtest/gtest.h>

namespace {

using namespace follow_up_test;
namespace af = accounting_fields;
namespace cf = contact_fields;
namespace mf = mating_fields;

// The whole part lies in the low 24 bits and the hundredths above it, so 40.10 is 40 | (10 << 24),
// or 0x0A000028. The whole part must stay below 16777216, and 99 hundredths still leave the top
// bit free.
CCurrencyAmount Amount(DWORD whole, DWORD hundredths = 0)
{
    CCurrencyAmount amount;
    amount.m_nValue = whole | (hundredths << 24);
    amount.m_bHasValue = TRUE;
    return amount;
}

// The top bit is the sign; setting it leaves the digits alone, and an amount already negative
// stays as it is.
CCurrencyAmount Negative(CCurrencyAmount amount)
{
    amount.m_nValue |= 0x80000000u;
    return amount;
}

const char* const kExpenseQuestion = "Do you want to add an accounting record for this stud fee expense?";

struct StudFeeFollowUps : CFollowUpDatabase
{
    StudFeeFollowUps()
    {
        SetTodayForTests(2024, 6, 15);
        user = AddContact("Self", TRUE);
        other = AddContact("Neighbour");
        // Drops what adding the contacts may have reported, so that a test counts only its own
        // messages.
        ui.m_messages.clear();
    }
    // Zeros take the fixed date away again, since it is set outside this fixture and would reach
    // later tests.
    ~StudFeeFollowUps() override { SetTodayForTests(0, 0, 0); }

    // The owners decide how the mating counts for the user, while the dates and animal names stay
    // the same. Each call makes new animals and overwrites sire and dam.
    int AddMating(int sireOwner, int damOwner, const CCurrencyAmount& fee, const CCurrencyAmount& costs,
                  LPCTSTR tag = "")
    {
        sire = AddAnimal("Bramble", sireOwner);
        dam = AddAnimal("Clover", damOwner);
        // Cleared after the animals are added, so ui.Texts() afterwards shows only what the mating
        // itself caused.
        ui.m_messages.clear();
        return Add(Matings(), [&](CRecord& mating) {
            mating.SetFieldLink(mf::kFather, sire);
            mating.SetFieldLink(mf::kMother, dam);
            mating.SetFieldDate(mf::kStartDate, CPartialDate(2024, 6, 1));
            mating.SetFieldCurrency(mf::kFee, fee);
            mating.SetFieldCurrency(mf::kCosts, costs);
            mating.SetFieldText(mf::kTag, tag);
        });
    }
    BOOL ContactFlag(int contact, int field) { return Get(Contacts(), contact).GetFieldInt(field, 0, 0); }
    // Gives null unless there is exactly one accounting record, so an unwanted second booking
    // fails a test just as a missing one does.
    CRecord* Booked()
    {
        const std::vector<int> records = Records(Accounts());
        return records.size() == 1 ? &Get(Accounts(), records[0]) : nullptr;
    }

    int user = 0;
    int other = 0;
    int sire = 0;
    int dam = 0;
};

TEST_F(StudFeeFollowUps, TheUsersDamWithAnotherSireBooksTheFeeAndCostsAsAnExpense)
{
    const int mating = AddMating(other, user, Amount(40, 10), Amount(5, 95), "litter A");
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{kExpenseQuestion, "Have you paid for this mating?"}));
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].entryFlags, 0xB);
    CRecord* booked = Booked();
    ASSERT_NE(booked, nullptr);
    // 40.10 + 5.95 in whole hundredths.
    EXPECT_EQ(booked->GetFieldPair(af::kNetExpense, 0).Compare(Amount(46, 5)), 0);
    // The description names the animal of the other side, here the sire, and adds the tag after a
    // semicolon. Without a tag the semicolon is absent too, as in "Mating with Clover" below.
    EXPECT_EQ(booked->GetFieldText(af::kDescription, 0), "Mating with Bramble; litter A");
    EXPECT_EQ(booked->GetFieldText(af::kCategory, 0), "Stud Fee Expense");
    EXPECT_EQ(booked->GetFieldInt(af::kContact, -1, 0), other);
    EXPECT_EQ(booked->GetFieldInt(af::kUserContact, -1, 0), user);
    EXPECT_EQ(booked->GetFieldInt(af::kAnimal, -1, 0), dam);
    CPartialDate date, paid;
    booked->GetFieldTripleOrDefault(date, af::kDate, CPartialDate(), 0);
    booked->GetFieldTripleOrDefault(paid, af::kDatePaid, CPartialDate(), 0);
    // The booking takes today's date, 15 June, and not the mating's start on 1 June.
    EXPECT_EQ(date, CPartialDate(2024, 6, 15));
    EXPECT_EQ(paid, CPartialDate(2024, 6, 15));
    EXPECT_TRUE(ContactFlag(other, cf::kUsedTheirStuds));
    EXPECT_FALSE(ContactFlag(other, cf::kUsedYourStuds));
    EXPECT_TRUE(Get(Matings(), mating).GetFieldInt(mf::kHasAddedStudFeeRecord, 0, 0));
}

TEST_F(StudFeeFollowUps, OwnersAndChargesDecideWhatIsMarkedAndAsked)
{
    // In each case usedYours is read from the dam's owner and usedTheirs from the sire's owner.
    // The marks depend on ownership alone, so they appear without charges too, while the questions
    // need charges whose sum is not zero: 10 and -10 ask nothing.
    struct
    {
        const char* name;
        bool sireUsers, damUsers;
        CCurrencyAmount fee, costs;
        std::vector<std::string> texts;
        bool usedYours, usedTheirs;
    } cases[] = {
        {"both the user's: income",
         true,
         true,
         Amount(30),
         CCurrencyAmount(),
         {"Do you want to add an accounting record for this stud fee income?",
          "Have you been paid for this mating?", "Do you want to print an invoice right now?"},
         true,
         true},
        {"neither the user's", false, false, Amount(30), CCurrencyAmount(), {}, false, false},
        {"no charges", false, true, CCurrencyAmount(), CCurrencyAmount(), {}, false, true},
        {"charges adding to zero", false, true, Amount(10), Negative(Amount(10)), {}, false, true},
    };
    for (const auto& c : cases) {
        // Yes books the record and No leaves it unpaid. The answers are set again for each case,
        // because the cases without questions use none of them.
        ui.m_answers = {kYes, kNo};
        // Each case its own contacts, so that no mark of an earlier case is seen; the user's own go by
        // names of their own.
        const int sireOwner = AddContact(CString("Sire Owner - ") + c.name, c.sireUsers);
        const int damOwner = AddContact(CString("Dam Owner - ") + c.name, c.damUsers);
        AddMating(sireOwner, damOwner, c.fee, c.costs);
        EXPECT_EQ(ui.Texts(), c.texts) << c.name;
        EXPECT_EQ(bool(ContactFlag(damOwner, cf::kUsedYourStuds)), c.usedYours) << c.name;
        EXPECT_EQ(bool(ContactFlag(sireOwner, cf::kUsedTheirStuds)), c.usedTheirs) << c.name;
    }
    // The income, the only one booked, was not paid.
    CRecord* booked = Booked();
    // Booked() looks over all four cases at once, so a result here also shows that the last three
    // booked nothing.
    ASSERT_NE(booked, nullptr);
    EXPECT_EQ(booked->GetFieldPair(af::kNetIncome, 0).Compare(Amount(30)), 0);
    EXPECT_EQ(booked->GetFieldText(af::kCategory, 0), "Stud Fee Income");
    EXPECT_EQ(booked->GetFieldText(af::kDescription, 0), "Mating with Clover");
    EXPECT_TRUE(booked->IsFieldEmpty(af::kDatePaid, 0));
}

// The print dialog stand-in: the record and form it was offered, ending with OK on the form offered.
struct CPrintOffer
{
    int record;
    std::string form;
};
std::vector<CPrintOffer> g_printOffers;

BOOL PrintStandIn(CWnd*, CRegister&, int record, const CString& preselected, CString& chosen)
{
    g_printOffers.push_back({record, std::string(preselected)});
    chosen = preselected;
    return TRUE;
}

TEST_F(StudFeeFollowUps, AKeptPaidIncomeOffersTheInvoiceAndTheReceiptAndAnExpenseNeither)
{
    g_printOffers.clear();
    const CPrintFormPrompt previous = SetPrintFormPrompt(PrintStandIn);
    // One answer for each of the four questions expected.
    ui.m_answers = {kYes, kYes, kYes, kYes};
    AddMating(user, other, Amount(30), CCurrencyAmount());
    EXPECT_EQ(ui.Texts(),
              (std::vector<std::string>{"Do you want to add an accounting record for this stud fee income?",
                                        "Have you been paid for this mating?",
                                        "Do you want to print an invoice right now?",
                                        "Do you want to print a receipt right now?"}));
    // Fetched before the later matings are added, since Booked() gives null as soon as there are
    // two accounting records.
    CRecord* booked = Booked();
    ASSERT_NE(booked, nullptr);
    ASSERT_EQ(g_printOffers.size(), 2u);
    for (const CPrintOffer& offer : g_printOffers)
        EXPECT_EQ(offer.record, booked->m_nRecordNumber);
    EXPECT_EQ(g_printOffers[1].form, "Invoice - Receipt");

    // A cancelled sheet offers nothing; so does an expense.
    g_printOffers.clear();
    // An action that returns FALSE stands for a sheet closed with Cancel.
    sheetActions = {[](CRecord&) { return FALSE; }};
    ui.m_answers = {kYes, kYes, kYes, kYes};
    AddMating(user, AddContact("Cancelled"), Amount(30), CCurrencyAmount());
    ui.m_answers = {kYes, kYes, kYes, kYes};
    AddMating(other, user, Amount(30), CCurrencyAmount());
    // AddMating clears the messages, so these are the expense's alone, whereas the empty offer
    // list covers the cancelled income as well.
    EXPECT_EQ(ui.Texts(), (std::vector<std::string>{kExpenseQuestion, "Have you paid for this mating?"}));
    EXPECT_TRUE(g_printOffers.empty());
    // The prompt is global, so the earlier one is put back for the tests that follow.
    SetPrintFormPrompt(previous);
}

// Follows one mating through four steps. The cancelled sheet leaves the flag unset, a change of
// costs asks again and books, a change of notes is silent, and a new fee asks once more with a
// note.
TEST_F(StudFeeFollowUps, ALaterChangeAsksOnlyWhenTheChargesChangeAndACancelKeepsTheFlag)
{
    // The single action serves the first sheet only; the sheet opened by the change of costs is
    // kept, and the flag is set then.
    sheetActions = {[](CRecord&) { return FALSE; }};
    const int mating = AddMating(other, user, Amount(40), CCurrencyAmount());
    EXPECT_FALSE(Get(Matings(), mating).GetFieldInt(mf::kHasAddedStudFeeRecord, 0, 0));
    Change(Matings(), mating, [](CRecord& m) { m.SetFieldCurrency(mf::kCosts, Amount(2)); });
    ASSERT_TRUE(Get(Matings(), mating).GetFieldInt(mf::kHasAddedStudFeeRecord, 0, 0));

    ui.m_messages.clear();
    Change(Matings(), mating, [](CRecord& m) { m.SetFieldText(mf::kNotes, "Quiet boar"); });
    EXPECT_TRUE(ui.m_messages.empty());

    ui.m_answers = {kNo};
    Change(Matings(), mating, [](CRecord& m) { m.SetFieldCurrency(mf::kFee, Amount(45)); });
    ASSERT_EQ(ui.m_messages.size(), 1u);
    // A search backwards from position 0 can only match at the start, so this checks how the text
    // begins and leaves the rest of the note open.
    EXPECT_EQ(ui.m_messages[0].m_text.rfind(std::string(kExpenseQuestion) + "\n\nNote: ", 0), 0u);
    EXPECT_EQ(ui.m_messages[0].m_nStyle, kDefaultNoStyle);
    // The answer was No, so the one record is still that of the change of costs.
    EXPECT_EQ(Records(Accounts()).size(), 1u);
}

// 9999999.99 and 1 are each valid amounts, but their sum of 10000000.99 is not. The message takes
// the place of the question, and no sheet opens.
TEST_F(StudFeeFollowUps, ChargesBeyondAnAmountAreReportedAndNothingIsBooked)
{
    AddMating(other, user, Amount(9999999, 99), Amount(1));
    ASSERT_EQ(ui.m_messages.size(), 1u);
    EXPECT_EQ(ui.m_messages[0].m_text.rfind("The amount is too large.", 0), 0u);
    EXPECT_TRUE(Records(Accounts()).empty());
    EXPECT_TRUE(sheets.empty());
}

// Ownership and fee are those of an expense, which would normally ask and mark the sire's owner.
// The final argument 1 to Add makes the update quiet, and AddMating has no such argument, so the
// mating is added directly.
TEST_F(StudFeeFollowUps, QuietUpdatesMarkAndAskNothing)
{
    sire = AddAnimal("Bramble", other);
    dam = AddAnimal("Clover", user);
    Add(
        Matings(),
        [&](CRecord& mating) {
            mating.SetFieldLink(mf::kFather, sire);
            mating.SetFieldLink(mf::kMother, dam);
            mating.SetFieldCurrency(mf::kFee, Amount(30));
        },
        1);
    EXPECT_TRUE(ui.m_messages.empty());
    EXPECT_FALSE(ContactFlag(other, cf::kUsedTheirStuds));
}

} // namespace

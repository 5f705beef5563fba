/*
 * Runs the purchase or sale of an animal from start to end and checks what it leaves in the
 * animal, contact and accounting registers. A scripted function takes the place of the dialog and
 * hands back the date, price and buyer held in a global script. Questions get their answers from a
 * prepared list, and a test can decide what happens in the sheet of the new accounting entry. So
 * each transfer test sets script and answers first, calls Run, and then reads the records and the
 * messages shown.
 */
#include "records/accounting/AnimalTransfer.h"

#include "platform/base/WinIni.h"
#include "records/accounting/AccountingFields.h"
#include "records/animals/AnimalRecord.h"
#include "text/RegionalSettings.h"
#include "text/TermTable.h"
#include "values/Calendar.h"

#include "tests/records/FollowUpTestDatabase.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace follow_up_test;
namespace af = accounting_fields;
namespace anf = animal_fields;
namespace cf = contact_fields;

// Packs an amount as the field stores it, with the whole units in the low 24 bits and the
// hundredths in the top byte. Price(120, 50) gives 0x32000078. whole has to stay below 16777216,
// or it would run into the hundredths.
CCurrencyAmount Price(DWORD whole, DWORD hundredths = 0)
{
    CCurrencyAmount amount;
    amount.m_nValue = whole | (hundredths << 24);
    amount.m_bHasValue = TRUE;
    return amount;
}

constexpr const char* kPurchaseQuestion = "Do you want to add an accounting record for this purchase?";
constexpr const char* kSaleQuestion = "Do you want to add an accounting record for this sale?";
constexpr const char* kInvoiceQuestion = "Do you want to print an invoice right now?";

// What the stood-in dialog does: its result, and on OK the date, price and buyer it hands back.
struct CDialogScript
{
    // 1 is the result that ScriptedDialog treats as OK; with another value, such as the 2 used for
    // cancelling, transfer stays as it was.
    int result = 1;
    CPartialDate date{2024, 6, 1};
    CCurrencyAmount price = Price(120);
    // By default no buyer is chosen, so a test that wants the transfer to go through sets one.
    int buyer = CRegister::kNoRecord;
    // Called while the dialog would be open, to imitate what a user does from inside it; left
    // empty, nothing is called.
    std::function<void()> during;
    // The buyer that the transfer proposed, noted before the script puts its own in place.
    int presetBuyer = -1;
};
// ScriptedDialog is a free function with no state of its own, so it takes its instructions from
// this global. The fixture's constructor resets it for each test.
CDialogScript g_script;

// The order matters: the proposed buyer is read first, then the action during the dialog runs, and
// only on OK are the script's values written to transfer.
int ScriptedDialog(CRegister&, int, CAnimalTransfer& transfer, CWnd*)
{
    g_script.presetBuyer = transfer.buyer;
    if (g_script.during) g_script.during();
    if (g_script.result == 1) {
        transfer.date = g_script.date;
        transfer.price = g_script.price;
        transfer.buyer = g_script.buyer;
    }
    return g_script.result;
}

struct AnimalTransfers : CFollowUpDatabase
{
    // Makes the tests independent of the machine they run on: home country, terms and today's date
    // are all fixed. The country is written before the regional settings are reset, so settings
    // read afterwards use it. 33 is the country code of France, which makes "France" the home
    // country in the tests below.
    AnimalTransfers()
    {
        ResetWinIniForTests();
        SetWinIniValueForTests("intl", "iCountry", "33");
        ResetRegionalSettingsForTests();
        // A full copy, taken before the terms below are added, from which the destructor restores
        // the global table.
        m_savedTerms = GetTermTable();
        AddTerm("Country_France", "France", 0);
        AddTerm("PurchaseOf", "Purchase of", 0);
        AddTerm("SaleOf", "Sale of", 0);
        AddTerm("Child", "Pup", 0);
        AddTerm("Animal", "Cavy", 0);
        AddTerm("animal", "cavy", 0);
        SetTodayForTests(2024, 6, 15);
        // The TRUE sets Self apart as the user's own contact. On this depends whether an animal
        // can be sold or purchased.
        self = AddContact("Self", TRUE);
        other = AddContact("Other");
        third = AddContact("Third");
        g_script = CDialogScript();
        ui.m_messages.clear();
    }
    // Today's date, terms and settings are global, so they are reset here and do not reach into
    // tests that run later.
    ~AnimalTransfers() override
    {
        SetTodayForTests(0, 0, 0);
        GetTermTable() = m_savedTerms;
        ResetWinIniForTests();
        ResetRegionalSettingsForTests();
    }

    void SetCountry(int contact, LPCTSTR country)
    {
        Change(Contacts(), contact, [&](CRecord& c) { c.SetFieldText(cf::kCountry, country); });
    }
    // A link that is not set reads as kNoRecord, so it can be compared like a record number.
    int Link(int r, int field) { return Get(Animals(), r).GetFieldInt(field, CRegister::kNoRecord, 0); }
    CString Text(CRegister& reg, int r, int field) { return Get(reg, r).GetFieldText(field, 0); }
    BOOL Empty(CRegister& reg, int r, int field) { return Get(reg, r).IsFieldEmpty(field, 0); }
    // Looks for the question as a part of each message, so other text around it does no harm. It
    // sees all messages since the list was last cleared.
    BOOL Asked(const char* question)
    {
        for (const std::string& text : ui.Texts())
            if (text.find(question) != std::string::npos) return TRUE;
        return FALSE;
    }
    void Run(int animal, BOOL sale)
    {
        RecordAnimalTransfer(Animals(), animal, sale, ScriptedDialog, nullptr);
    }

    int self, other, third;
    CNamedStringMap m_savedTerms;
};

TEST_F(AnimalTransfers, APurchaseMovesTheOwnershipMarksTheSellerAndOffersAnExpenseButNoInvoice)
{
    SetCountry(other, "Spain");
    const int animal = AddAnimal("Bramble", other);
    // Two additional owners are set beforehand, so that finding both fields empty afterwards shows
    // that the purchase cleared them.
    Change(Animals(), animal, [&](CRecord& a) {
        a.SetFieldLink(anf::kAdditionalOwner2, third);
        a.SetFieldLink(anf::kAdditionalOwner3, third);
    });
    g_script.buyer = self;
    // The first answer accepts the accounting record; the second says that no payment has been
    // made, which leaves the date paid empty.
    ui.m_answers = {kYes, kNo};

    Run(animal, FALSE);

    EXPECT_EQ(Link(animal, anf::kBoughtFrom), other);
    EXPECT_EQ(Link(animal, anf::kOwner), self);
    EXPECT_TRUE(Empty(Animals(), animal, anf::kAdditionalOwner2));
    EXPECT_TRUE(Empty(Animals(), animal, anf::kAdditionalOwner3));
    // The country comes from the seller, whose Spain differs from the home country France.
    EXPECT_EQ(Text(Animals(), animal, anf::kImportFromCountry), "Spain");
    CPartialDate bought;
    Get(Animals(), animal).GetFieldTripleOrDefault(bought, anf::kBoughtOnDate, CPartialDate(), 0);
    EXPECT_EQ(bought, CPartialDate(2024, 6, 1));
    CCurrencyAmount price;
    Get(Animals(), animal).GetFieldPairOrDefault(price, anf::kPurchasePrice, 0, FALSE, 0);
    EXPECT_TRUE(price.m_bHasValue);
    EXPECT_EQ(price.m_nValue, Price(120).m_nValue);
    // Only the flag for this direction is set on the seller; the one for contacts who bought from
    // the user stays off.
    EXPECT_TRUE(Get(Contacts(), other).GetFieldInt(cf::kBoughtFromThem, 0, 0));
    EXPECT_FALSE(Get(Contacts(), other).GetFieldInt(cf::kBoughtFromYou, 0, 0));

    ASSERT_EQ(Records(Accounts()).size(), 1u);
    const int entry = Records(Accounts())[0];
    EXPECT_EQ(Text(Accounts(), entry, af::kDescription), "Purchase of Bramble");
    EXPECT_EQ(Text(Accounts(), entry, af::kCategory), "Pup/Cavy Purchase");
    // kContact holds the other party and kUserContact the user. A sale fills them the same way,
    // although buyer and seller have changed places.
    EXPECT_EQ(Get(Accounts(), entry).GetFieldInt(af::kContact, -1, 0), other);
    EXPECT_EQ(Get(Accounts(), entry).GetFieldInt(af::kUserContact, -1, 0), self);
    EXPECT_EQ(Get(Accounts(), entry).GetFieldInt(af::kAnimal, -1, 0), animal);
    EXPECT_FALSE(Empty(Accounts(), entry, af::kNetExpense));
    EXPECT_TRUE(Empty(Accounts(), entry, af::kNetIncome));
    // "Has payment been made" answered No.
    EXPECT_TRUE(Empty(Accounts(), entry, af::kDatePaid));
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].entryFlags, kTransferAccountingEntryFlags);
    EXPECT_TRUE(Asked(kPurchaseQuestion));
    EXPECT_FALSE(Asked(kInvoiceQuestion));
    // Whatever the transfer locked has to be released again by the time it returns.
    EXPECT_EQ(host.m_nLocks, 0);
}

TEST_F(AnimalTransfers, ASaleWritesTheBuyersCountryUnlessItIsExactlyTheHomeCountry)
{
    struct Case
    {
        LPCTSTR country;
        const char* expected;
    };
    // The comparison with the home country is exact: "France" leaves the field empty, while
    // "france" differs in case and is written. A buyer without a country empties the field too.
    for (const Case& c :
         {Case{"France", ""}, Case{"france", "france"}, Case{"", ""}, Case{"Spain", "Spain"}}) {
        SetCountry(other, c.country);
        const int animal = AddAnimal("Clover", self);
        // An old value is put in first, so an empty field afterwards proves that the sale removed
        // it.
        Change(Animals(), animal, [&](CRecord& a) { a.SetFieldText(anf::kExportToCountry, "Italy"); });
        g_script.buyer = other;
        // The only answer declines the accounting record, which is why the register is still empty
        // after all four sales.
        ui.m_answers = {kNo};
        Run(animal, TRUE);
        if (*c.expected)
            EXPECT_EQ(Text(Animals(), animal, anf::kExportToCountry), c.expected) << c.country;
        else
            EXPECT_TRUE(Empty(Animals(), animal, anf::kExportToCountry)) << c.country;
        EXPECT_EQ(Link(animal, anf::kSoldTo), other);
        EXPECT_EQ(Link(animal, anf::kOwner), other);
        EXPECT_TRUE(Get(Contacts(), other).GetFieldInt(cf::kBoughtFromYou, 0, 0));
    }
    // Declined every time: no accounting record.
    EXPECT_TRUE(Records(Accounts()).empty());
}

TEST_F(AnimalTransfers, AStoredSaleRecordIsAnIncomeAndOffersTheInvoiceAKeptNameShowsItsPercentLiterally)
{
    // The %s in the name would be taken for a placeholder if the name were used as a format
    // string; the description must show it unchanged.
    const int animal = AddAnimal("Bramble 100%s", self);
    g_script.buyer = other;
    // The first answer accepts the record and the second says it has been paid, so the date paid
    // becomes the dialog's 1 June 2024. The remaining ones decline what is asked after that, the
    // invoice included.
    ui.m_answers = {kYes, kYes, kNo, kNo};

    Run(animal, TRUE);

    ASSERT_EQ(Records(Accounts()).size(), 1u);
    const int entry = Records(Accounts())[0];
    EXPECT_EQ(Text(Accounts(), entry, af::kDescription), "Sale of Bramble 100%s");
    EXPECT_EQ(Text(Accounts(), entry, af::kCategory), "Pup/Cavy Sale");
    EXPECT_EQ(Get(Accounts(), entry).GetFieldInt(af::kContact, -1, 0), other);
    EXPECT_EQ(Get(Accounts(), entry).GetFieldInt(af::kUserContact, -1, 0), self);
    EXPECT_FALSE(Empty(Accounts(), entry, af::kNetIncome));
    CPartialDate paid;
    Get(Accounts(), entry).GetFieldTripleOrDefault(paid, af::kDatePaid, CPartialDate(), 0);
    EXPECT_EQ(paid, CPartialDate(2024, 6, 1));
    EXPECT_TRUE(Asked(kSaleQuestion));
    EXPECT_TRUE(Asked(kInvoiceQuestion));
}

TEST_F(AnimalTransfers, NoInvoiceForADiscardedSaleRecordAndNoQuestionForAZeroPrice)
{
    const int first = AddAnimal("Bramble", self);
    g_script.buyer = other;
    // Returning FALSE from the sheet discards the new entry. Without an entry there is nothing to
    // invoice, so that question must not come up.
    sheetActions.push_back([](CRecord&) { return FALSE; });
    ui.m_answers = {kYes, kYes};
    Run(first, TRUE);
    EXPECT_TRUE(Records(Accounts()).empty());
    EXPECT_FALSE(Asked(kInvoiceQuestion));
    EXPECT_EQ(Link(first, anf::kOwner), other) << "the animal's change stays";

    // Cleared so that the check for the sale question sees only the messages of the second sale.
    ui.m_messages.clear();
    const int second = AddAnimal("Clover", self);
    // A price of zero is still a price, since m_bHasValue is set. So the missing question is due
    // to the amount and not to an empty field.
    g_script.price = Price(0);
    Run(second, TRUE);
    EXPECT_FALSE(Asked(kSaleQuestion));
    EXPECT_EQ(Link(second, anf::kOwner), other);
}

TEST_F(AnimalTransfers, CancelOrAnErrorInsideLeavesEveryRecordAsItWas)
{
    const int animal = AddAnimal("Bramble", other);
    g_script.buyer = self;
    // A contact made from the dialog's selector goes with the cancelled update.
    g_script.result = 2;
    // The contact is committed without a transaction of its own, so it belongs to the update that
    // is open around the dialog and has to vanish with it.
    g_script.during = [&] {
        CRecord* record = Contacts().CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldText(cf::kSurname, "Made In The Dialog");
        Contacts().CommitNewRecord(record);
    };
    Run(animal, FALSE);
    // Self, Other and Third from the fixture; the contact made in the dialog is gone.
    EXPECT_EQ(Records(Contacts()).size(), 3u);
    EXPECT_EQ(Link(animal, anf::kOwner), other);
    EXPECT_EQ(g_script.presetBuyer, CRegister::kNoRecord) << "no own-contacts index in this database";

    // A new script returns the result to OK and drops the action that made a contact.
    g_script = CDialogScript();
    g_script.buyer = self;
    // The error comes from the sheet of the accounting entry. The checks below demand that the
    // owner, the seller's flag and the entry are all undone, not just the entry.
    sheetActions.push_back([](CRecord&) -> BOOL { throw std::runtime_error("sheet failed"); });
    EXPECT_THROW(Run(animal, FALSE), std::runtime_error);
    EXPECT_EQ(Link(animal, anf::kOwner), other);
    EXPECT_TRUE(Empty(Animals(), animal, anf::kBoughtFrom));
    EXPECT_FALSE(Get(Contacts(), other).GetFieldInt(cf::kBoughtFromThem, 0, 0));
    EXPECT_TRUE(Records(Accounts()).empty());
    // The locks must be released on this way out too, after a cancel as well as after an
    // exception.
    EXPECT_EQ(host.m_nLocks, 0);
}

// Who owns the animal decides which of the two is offered. An animal without an owner gets
// neither, as there is no seller to buy from and it is not the user's to sell.
TEST_F(AnimalTransfers, PurchaseIsOfferedForAnotherOwnersAnimalAndSaleForTheUsers)
{
    const int own = AddAnimal("Mine", self);
    const int theirs = AddAnimal("Theirs", other);
    const int nobodys = AddAnimal("Stray");
    // Get returns the general record type, so the cast is needed to reach the methods that only an
    // animal has.
    auto animal = [&](int r) { return dynamic_cast<CAnimalRecord*>(&Get(Animals(), r)); };
    EXPECT_TRUE(animal(own)->CanRecordSale());
    EXPECT_FALSE(animal(own)->CanRecordPurchase());
    EXPECT_TRUE(animal(theirs)->CanRecordPurchase());
    EXPECT_FALSE(animal(theirs)->CanRecordSale());
    EXPECT_FALSE(animal(nobodys)->CanRecordPurchase());
    EXPECT_FALSE(animal(nobodys)->CanRecordSale());
}

} // namespace

/*
 * Opens the accounting entry sheet on a stored record, works its controls from code and checks
 * what reaches the record, the accounts settings and the message boxes. AddEntry stores a record;
 * Run opens it for update, shows the sheet modally and calls the test's `act`, which has to close
 * the sheet or DoModal does not return. `after` then reads the edited record before the edit is
 * undone, so one record can serve several runs. The invoice counter in `config` is not undone and
 * carries over from run to run within a test.
 */
#include "persist/AccountsConfig.h"
#include "persist/PreferenceValues.h"
#include "records/accounting/AccountingFields.h"
#include "records/accounting/AccountingMoney.h"
#include "records/accounting/AccountingSchema.h"
#include "records/accounting/gui/AccountingEntrySheet.h"
#include "records/animals/AnimalRegistration.h"
#include "records/contacts/ContactRegistration.h"
#include "resources/accounting_entry.h"
#include "store/namedlists/NamedItemType.h"
#include "store/namedlists/VatCodeKind.h"
#include "tests/records/OwnNamesForTests.h"
#include "tests/records/health/HealthTestRegisters.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "text/TermTable.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/drawing/SystemColours.h"
#include "ui/dialogs/MessageBoxButtons.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace af = accounting_fields;
using Page = CAccountingGeneralPage;

// Contacts, animals and an accounting register, the database's income and expense types, its VAT codes
// (the built-in four, "Standard" at 17.5%) and accounts settings with numbering on and VAT used.
struct AccountingEntrySheet : CHealthRegisters
{
    AccountingEntrySheet()
    {
        accounts.Attach(table, AccountingSchema());
        // The format is a global that other tests share, so the destructor puts the saved value
        // back.
        m_savedFormat = DataEntryDateFormat;
        DataEntryDateFormat = "dd/mm/yyyy";
        CreateButtonImages();
        RefreshSystemColours();
        CreateContactDefaultIndexes(contacts);
        CreateAnimalDefaultIndexes(animals);
        incomeTypes.SetItem("Misc Income", "", -1);
        incomeTypes.SetItem("Stud Fee", "", -1);
        expenseTypes.SetItem("Misc Expense", "", -1);
        expenseTypes.SetItem("Feed", "", -1);
        vatCodes.AddDefaults(0);
        config.m_bAutoInvoiceNumbers = TRUE;
        // The tests count from here: the first number issued is 41, and the counter then stands at
        // 42.
        config.m_nNextInvoiceNumber = 41;
        config.m_bVatEnabled = TRUE;
        // An ordinary contact, not one of the database's own: a new record still gets no default
        // user while this one exists. Tests that need a user have to set it themselves, as
        // FillIncome does.
        user = AddVet("Self");
        Answer(IDOK);
    }
    ~AccountingEntrySheet() override { DataEntryDateFormat = m_savedFormat; }

    // Message boxes answered with `answer` from here on and recorded anew, so that none waits for a user.
    CMessageRecorder& Answer(int answer)
    {
        // The old recorder has to be gone before the new one is constructed. make_unique alone
        // would build the second while the first is alive and destroy the first afterwards.
        // References returned by earlier calls dangle from here on.
        m_recorder.reset();
        m_recorder = std::make_unique<CMessageRecorder>(answer);
        return *m_recorder;
    }

    int AddEntry(const std::function<void(CRecord&)>& fill) { return Add(accounts, fill); }

    // Runs the sheet on record r opened for update, with `act` once it shows; `after` sees the edited
    // record before the edit is put back.
    INT_PTR Run(int r, BOOL isNew, int flags, const std::function<void(CRecordSheet&, Page&)>& act,
                const std::function<void(CRecord&)>& after = nullptr)
    {
        // The sheet gets pointers to the fixture's own objects, so a number it takes shows in
        // `config` after the run.
        CAccountingSheetSettings settings{&config, &incomeTypes, &expenseTypes, &vatCodes, 0};
        CRecord* pRecord = accounts.BeginUpdate(r);
        // Runs after the record is opened and before the sheet is built, so the sheet sees the
        // changes as the record's state. The function stays set for later runs of the same test
        // until it is replaced.
        if (m_prepare) m_prepare(*pRecord);
        CAccountingEntrySheet sheet(pRecord, isNew, flags, "Accounting Record", nullptr, settings);
        // Registered before DoModal, which blocks until the sheet is closed.
        WhenDialogShows([&](CDialog*) { act(sheet, sheet.m_general); });
        const INT_PTR result = sheet.DoModal();
        // Called whether the sheet ended with OK or Cancel. The edits are still in the open record
        // here, which is why the tests read current values.
        if (after) after(*accounts.GetRecord(r));
        // Undoes an OK as well, so the next run on r starts from the stored record again.
        accounts.CancelUpdate(accounts.GetRecord(r));
        return result;
    }
    static std::string Text(Page& page, UINT nId)
    {
        CString text;
        page.GetDlgItemText(int(nId), text);
        return LPCTSTR(text);
    }
    static bool Enabled(Page& page, UINT nId)
    {
        return page.GetDlgItem(int(nId))->IsWindowEnabled() != FALSE;
    }
    static bool Checked(Page& page, UINT nId) { return page.IsDlgButtonChecked(int(nId)) == BST_CHECKED; }
    // The amount as the page's edits show it.
    static std::string EntryText(std::int64_t hundredths)
    {
        CCurrencyAmount amount;
        AmountFromHundredths(hundredths, amount);
        return LPCTSTR(amount.Format(PositiveDataEntryCurrencyFormat, NegativeDataEntryCurrencyFormat,
                                     PreferredCurrencySettings()));
    }
    static std::int64_t Hundredths(CRecord& record, int fieldId)
    {
        // -1 stands for an empty field, which lets a test tell a cleared amount from a stored
        // zero: VAT of 0 after typing with VAT off, but -1 on the side that OK cleared.
        if (record.IsFieldEmpty(fieldId, CFieldType::kCurrentValues)) return -1;
        CCurrencyAmount amount;
        record.GetFieldPairOrDefault(amount, fieldId, 0, FALSE, CFieldType::kCurrentValues);
        return AmountHundredths(amount);
    }
    static void SetAmount(CRecord& record, int fieldId, std::int64_t hundredths)
    {
        CCurrencyAmount amount;
        AmountFromHundredths(hundredths, amount);
        record.SetFieldCurrency(fieldId, amount);
    }
    // An income record of the user (a stored record is income only with a net income) with a category,
    // saved without questions.
    void FillIncome(CRecord& record)
    {
        // 100 hundredths, so 1.00; tests that need another amount overwrite it. The invoice number
        // is left empty, so an OK with numbering on takes the next one.
        SetAmount(record, af::kNetIncome, 100);
        record.SetFieldLink(af::kUserContact, user);
        record.SetFieldLink(af::kContact, user);
        record.SetFieldText(af::kCategory, "Stud Fee");
        record.SetFieldDate(af::kDate, CPartialDate(2026, 3, 1));
    }

    CRegister accounts;
    CNamedItemType incomeTypes, expenseTypes;
    CVatCodeKind vatCodes;
    CAccountsConfig config;
    int user = -1;
    CString m_savedFormat;
    std::unique_ptr<CMessageRecorder> m_recorder;
    // Changes the record opened for update before the sheet shows, as a caller does with a new record.
    std::function<void(CRecord&)> m_prepare;
};

TEST_F(AccountingEntrySheet, ANewIncomeOpensWithItsDefaultsAndTakesTheNextInvoiceNumber)
{
    // Date, category and number are left out, so whatever `after` finds in them was filled in by
    // the sheet.
    const int r = AddEntry([&](CRecord& record) {
        record.SetFieldLink(af::kUserContact, user);
        record.SetFieldLink(af::kContact, user);
    });
    // The record has no net income yet, so its stored form does not count as income. The side is
    // therefore set on the opened record.
    m_prepare = [](CRecord& record) { record.SetFieldFlag(af::kIsExpense, FALSE); };
    CPartialDate today;
    today.SetToday();
    std::string income, vat, code, rate, number;
    // Each flag starts as the opposite of what is expected, so the checks fail if `act` never
    // runs.
    bool numberEnabled = true, vatAuto = false, numberAuto = false;
    CString stored;
    const INT_PTR result = Run(
        r, TRUE, 0,
        [&](CRecordSheet& sheet, Page& page) {
            income = LPCTSTR(page.m_incomeChooser.GetSelName());
            vat = LPCTSTR(page.m_vatChooser.GetSelName());
            code = Text(page, IDC_ACCOUNTING_VAT_CODE);
            rate = Text(page, IDC_ACCOUNTING_VAT_RATE);
            number = Text(page, IDC_ACCOUNTING_NUM);
            numberEnabled = Enabled(page, IDC_ACCOUNTING_NUM);
            vatAuto = Checked(page, IDC_ACCOUNTING_VAT_AUTO);
            numberAuto = Checked(page, IDC_ACCOUNTING_NUM_AUTO);
            // OK refuses a record without an amount, so one has to be typed before the sheet can
            // close.
            page.SetDlgItemText(IDC_ACCOUNTING_NET, "10.00");
            SaveShot(&sheet, "accounting_entry_sheet");
            ClickButton(&sheet, IDOK);
        },
        [&](CRecord& record) {
            stored = record.GetFieldTextOrDefault(af::kNum, "", CFieldType::kCurrentValues);
            CPartialDate date;
            record.GetFieldTripleOrDefault(date, af::kDate, CPartialDate(), CFieldType::kCurrentValues);
            EXPECT_TRUE(date == today);
            EXPECT_EQ(record.GetFieldTextOrDefault(af::kCategory, "", CFieldType::kCurrentValues),
                      "Misc Income");
        });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(income, "Misc Income");
    EXPECT_EQ(vat, "Standard");
    EXPECT_EQ(code, "S");
    EXPECT_EQ(rate, "17.5%");
    // The edit is empty and disabled while Auto is ticked, because the number is taken only on OK.
    // The stored text is then "41" and the counter moves to 42.
    EXPECT_EQ(number, "");
    EXPECT_FALSE(numberEnabled);
    EXPECT_TRUE(vatAuto);
    EXPECT_TRUE(numberAuto);
    EXPECT_EQ(stored, "41");
    EXPECT_EQ(config.m_nNextInvoiceNumber, 42u);
}

// A number taken by an OK that the user question then stops is used up: the page still shows no
// number, and the next OK takes a further one, so that no number is ever issued twice.
// A new record without a user takes the first of the user's own contacts in record-number order; an
// existing record, or a database without own contacts, keeps its empty user.
TEST_F(AccountingEntrySheet, ANewRecordTakesTheFirstOwnContactAsItsUser)
{
    const int r = AddEntry([&](CRecord& record) { record.SetFieldLink(af::kContact, user); });
    // Cancels each time, so the record keeps its empty user and the same r serves all three runs.
    auto userShown = [&](BOOL isNew) {
        int shown = -2;
        Run(r, isNew, 0, [&](CRecordSheet& sheet, Page& page) {
            shown = page.m_userSelector.m_nRecord;
            ClickButton(&sheet, IDCANCEL);
        });
        return shown;
    };
    // The contact in `user` exists already, but no own names are set, so there is nothing to take.
    EXPECT_EQ(userShown(TRUE), CRecordSelector::kNoRecord);
    const CScopedOwnNames names{"Own One", "Own Two"};
    const int own1 = AddVet("Own One"), own2 = AddVet("Own Two");
    // The rule goes by record number and not by name, hence the smaller of the two numbers
    // whichever contact got it.
    EXPECT_EQ(userShown(TRUE), std::min(own1, own2));
    // Own contacts exist by now, so only isNew being FALSE keeps the user empty.
    EXPECT_EQ(userShown(FALSE), CRecordSelector::kNoRecord);
}

// A save stopped by the question after the number was taken keeps the number for the next OK, and a
// Cancel then gives it back: a question answered No leaves no gap in the invoices.
TEST_F(AccountingEntrySheet, ASaveStoppedAfterTakingANumberKeepsItForTheNextOk)
{
    // Without a user each OK asks the question, and that comes after the number has been taken.
    const int r = AddEntry([&](CRecord& record) {
        FillIncome(record);
        record.ClearField(af::kUserContact);
    });
    std::string shownAfterStop = "?";
    CString stored;
    // The reference is kept so that the answer can be changed while the sheet is open. Another
    // call of Answer would destroy this recorder.
    CMessageRecorder& recorder = Answer(IDNO);
    Run(
        r, FALSE, 0,
        [&](CRecordSheet& sheet, Page& page) {
            // Three OKs share one number. The first takes 41 and is stopped by No, the second is
            // stopped too and must not take 42, and the third is answered Yes and stores 41. The
            // counter ends at 42 and not at 44.
            ClickButton(&sheet, IDOK);
            shownAfterStop = Text(page, IDC_ACCOUNTING_NUM);
            ClickButton(&sheet, IDOK);
            recorder.SetAnswer(IDYES);
            ClickButton(&sheet, IDOK);
        },
        [&](CRecord& record) {
            stored = record.GetFieldTextOrDefault(af::kNum, "", CFieldType::kCurrentValues);
        });
    EXPECT_EQ(shownAfterStop, "");
    EXPECT_EQ(stored, "41");
    EXPECT_EQ(config.m_nNextInvoiceNumber, 42u);

    // Stopped, then cancelled: the number goes back.
    recorder.SetAnswer(IDNO);
    const int cancelled = AddEntry([&](CRecord& record) {
        FillIncome(record);
        record.ClearField(af::kUserContact);
    });
    Run(cancelled, FALSE, 0, [&](CRecordSheet& sheet, Page&) {
        ClickButton(&sheet, IDOK);
        // A question raised by the Cancel would now get Yes, so it could not hold the sheet open.
        recorder.SetAnswer(IDYES);
        ClickButton(&sheet, IDCANCEL);
    });
    // The stopped OK took 42 and the Cancel returned it, so the counter is back where the first
    // half of the test left it.
    EXPECT_EQ(config.m_nNextInvoiceNumber, 42u);
}

TEST_F(AccountingEntrySheet, WithoutNumberingTheTypedNumberStaysAndTypingDisablesTheAutoBox)
{
    const int r = AddEntry([&](CRecord& record) { FillIncome(record); });
    // Numbering on: a typed number disables Auto, clearing it enables Auto and disables the edit again.
    bool autoWhileTyped = true, autoWhenCleared = false, editWhenCleared = true, autoFlag10 = true;
    // The flags start as the opposite of the expected values, so a run whose `act` is skipped
    // fails the checks.
    Run(r, FALSE, 0, [&](CRecordSheet& sheet, Page& page) {
        // Setting the text of an edit control sends EN_CHANGE just as typing does, so the page
        // reacts at once and the state can be read on the next line.
        page.SetDlgItemText(IDC_ACCOUNTING_NUM, "A7");
        autoWhileTyped = Enabled(page, IDC_ACCOUNTING_NUM_AUTO);
        page.SetDlgItemText(IDC_ACCOUNTING_NUM, "");
        autoWhenCleared = Enabled(page, IDC_ACCOUNTING_NUM_AUTO);
        editWhenCleared = Enabled(page, IDC_ACCOUNTING_NUM);
        ClickButton(&sheet, IDCANCEL);
    });
    EXPECT_FALSE(autoWhileTyped);
    EXPECT_TRUE(autoWhenCleared);
    EXPECT_FALSE(editWhenCleared);
    // Numbering is still on in `config`; the flag alone opens the page with Auto unticked.
    Run(r, FALSE, Page::kNoAutoNumber, [&](CRecordSheet& sheet, Page& page) {
        autoFlag10 = Checked(page, IDC_ACCOUNTING_NUM_AUTO);
        ClickButton(&sheet, IDCANCEL);
    });
    EXPECT_FALSE(autoFlag10);

    config.m_bAutoInvoiceNumbers = FALSE;
    // The first run's "A7" is undone by Run, so the second pass really shows that an empty number
    // is stored as empty and that none is issued in its place.
    for (LPCTSTR typed : {"A7", ""}) {
        bool autoEnabled = true;
        CString stored = "?";
        SetAmount(*accounts.GetRecord(r), af::kNetIncome, 500);
        Run(
            r, FALSE, 0,
            [&](CRecordSheet& sheet, Page& page) {
                autoEnabled = Enabled(page, IDC_ACCOUNTING_NUM_AUTO);
                page.SetDlgItemText(IDC_ACCOUNTING_NUM, typed);
                ClickButton(&sheet, IDOK);
            },
            [&](CRecord& record) {
                stored = record.GetFieldTextOrDefault(af::kNum, "", CFieldType::kCurrentValues);
            });
        EXPECT_FALSE(autoEnabled);
        EXPECT_EQ(stored, typed);
    }
    // No run of this test issued a number: those with numbering on were cancelled, and the others
    // ran with it off.
    EXPECT_EQ(config.m_nNextInvoiceNumber, 41u);
}

// The VAT follows the net amount at the rate while typing; OK stores the three amounts on the record's
// side and clears the other side's, on whichever side the radio buttons chose last.
TEST_F(AccountingEntrySheet, TheAmountsGoToTheRecordsSideWithTheVatOfTheRate)
{
    for (bool toExpense : {false, true}) {
        // Both sides start with amounts, income 1.00 and expense 9.99, so on either pass the other
        // side has something that OK must clear.
        const int r = AddEntry([&](CRecord& record) {
            FillIncome(record);
            SetAmount(record, af::kNetExpense, 999);
            SetAmount(record, af::kGrossExpense, 999);
        });
        std::string shownVat;
        Run(
            r, FALSE, 0,
            [&](CRecordSheet& sheet, Page& page) {
                // The rate is set first, so that the net typed next is multiplied by a known rate.
                page.SetDlgItemText(IDC_ACCOUNTING_VAT_RATE, "17.5%");
                page.SetDlgItemText(IDC_ACCOUNTING_NET, "100.00");
                // Read before OK, so this is the VAT worked out while typing.
                shownVat = Text(page, IDC_ACCOUNTING_VAT);
                if (toExpense) {
                    // CheckDlgButton sends no click, so the page gets no notice of the switch. The
                    // amounts must still land on the expense side, which shows that OK goes by the
                    // radio buttons themselves.
                    page.CheckDlgButton(IDC_ACCOUNTING_INCOME, BST_UNCHECKED);
                    page.CheckDlgButton(IDC_ACCOUNTING_EXPENSE, BST_CHECKED);
                }
                ClickButton(&sheet, IDOK);
            },
            [&](CRecord& record) {
                const int net = toExpense ? af::kNetExpense : af::kNetIncome;
                const int gross = toExpense ? af::kGrossExpense : af::kGrossIncome;
                const int vat = toExpense ? af::kVatExpense : af::kVatIncome;
                // In hundredths: 10000 at 17.5% gives 1750 of VAT, and 10000 + 1750 gives 11750
                // gross.
                EXPECT_EQ(Hundredths(record, net), 10000) << toExpense;
                EXPECT_EQ(Hundredths(record, vat), 1750) << toExpense;
                EXPECT_EQ(Hundredths(record, gross), 11750) << toExpense;
                // The three fields of the side not chosen must be empty, which Hundredths reports
                // as -1; a stored zero would fail here.
                for (int other :
                     toExpense
                         ? std::initializer_list<int>{af::kNetIncome, af::kGrossIncome, af::kVatIncome}
                         : std::initializer_list<int>{af::kNetExpense, af::kGrossExpense, af::kVatExpense})
                    EXPECT_EQ(Hundredths(record, other), -1) << toExpense << " " << other;
            });
        EXPECT_EQ(shownVat, EntryText(1750));
    }
}

TEST_F(AccountingEntrySheet, ATypedVatIsKeptWithAutoUnticked)
{
    const int r = AddEntry([&](CRecord& record) { FillIncome(record); });
    Run(
        r, FALSE, 0,
        [&](CRecordSheet& sheet, Page& page) {
            page.CheckDlgButton(IDC_ACCOUNTING_VAT_AUTO, BST_UNCHECKED);
            // CheckDlgButton changes the tick without telling the page, so the click is sent by
            // hand. Without it the page would not learn that Auto is off.
            page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ACCOUNTING_VAT_AUTO, BN_CLICKED),
                             LPARAM(page.GetDlgItem(IDC_ACCOUNTING_VAT_AUTO)->m_hWnd));
            // The VAT is typed before the net because a change of the net is what recalculates the
            // VAT under Auto. With Auto off, 3.00 has to survive it, and the gross becomes 100.00
            // + 3.00 = 103.00.
            page.SetDlgItemText(IDC_ACCOUNTING_VAT, "3.00");
            page.SetDlgItemText(IDC_ACCOUNTING_NET, "100.00");
            EXPECT_EQ(Text(page, IDC_ACCOUNTING_VAT), "3.00");
            ClickButton(&sheet, IDOK);
        },
        [&](CRecord& record) {
            EXPECT_EQ(Hundredths(record, af::kVatIncome), 300);
            EXPECT_EQ(Hundredths(record, af::kGrossIncome), 10300);
        });
}

// With VAT off the gross shows as the amount; a record only opened and confirmed keeps what it stores.
TEST_F(AccountingEntrySheet, WithVatOffOpeningARecordDoesNotRewriteItsAmounts)
{
    config.m_bVatEnabled = FALSE;
    const int r = AddEntry([&](CRecord& record) {
        FillIncome(record);
        // Net 40.00 and VAT 10.00 make the gross 50.00, which is the amount the page shows in its
        // net edit with VAT off.
        SetAmount(record, af::kNetIncome, 4000);
        SetAmount(record, af::kVatIncome, 1000);
        SetAmount(record, af::kGrossIncome, 5000);
    });
    // Null confirms the sheet untouched and must leave 40.00, 10.00 and 50.00 as they are. Writing
    // the shown 50.00 back would turn the net into 50.00. A typed 60.00 is a real change: net and
    // gross become 60.00 and the VAT 0.
    for (LPCTSTR typed : {(LPCTSTR) nullptr, "60.00"}) {
        std::string shown;
        bool vatEditEnabled = true;
        Run(
            r, FALSE, 0,
            [&](CRecordSheet& sheet, Page& page) {
                shown = Text(page, IDC_ACCOUNTING_NET);
                vatEditEnabled = Enabled(page, IDC_ACCOUNTING_VAT);
                if (typed) page.SetDlgItemText(IDC_ACCOUNTING_NET, typed);
                ClickButton(&sheet, IDOK);
            },
            [&](CRecord& record) {
                EXPECT_EQ(Hundredths(record, af::kNetIncome), typed ? 6000 : 4000);
                EXPECT_EQ(Hundredths(record, af::kVatIncome), typed ? 0 : 1000);
                EXPECT_EQ(Hundredths(record, af::kGrossIncome), typed ? 6000 : 5000);
            });
        EXPECT_EQ(shown, EntryText(5000));
        EXPECT_FALSE(vatEditEnabled);
    }
}

// Each check shows its message and keeps the sheet open; the user question has No as its default.
TEST_F(AccountingEntrySheet, SavingChecksTheAmountThePaymentDateAndTheUser)
{
    struct
    {
        const char* name;
        bool expense;
        bool withAmount;
        bool withUser;
        const char* message;
    } cases[] = {
        {"no amount", false, false, true, kAccountingNoAmountMessage},
        {"paid without date", false, true, true, kAccountingNoPaymentDateMessage},
        {"income without user", false, true, false, kAccountingNoUserIncomeQuestion},
        {"expense without user", true, true, false, kAccountingNoUserExpenseQuestion},
    };
    for (const auto& c : cases) {
        // Only this row opens as paid, and since FillIncome sets no payment date, the date check
        // is the one that stops it.
        const bool payment = c.message == kAccountingNoPaymentDateMessage;
        const int r = AddEntry([&](CRecord& record) {
            FillIncome(record);
            record.SetFieldFlag(af::kIsExpense, c.expense);
            // Removes the net that FillIncome put in. The next lines add an amount on the row's
            // own side, except in the row that tests for a missing one.
            record.ClearField(af::kNetIncome);
            if (c.expense) record.SetFieldText(af::kCategory, "Feed");
            if (c.withAmount) SetAmount(record, c.expense ? af::kNetExpense : af::kNetIncome, 100);
            if (!c.withUser) record.ClearField(af::kUserContact);
        });
        // A stored record is paid only with a payment date, and the side follows its amounts: both are
        // set on the opened record as a caller sets them.
        m_prepare = [&](CRecord& record) {
            record.SetFieldFlag(af::kPaid, payment);
            record.SetFieldFlag(af::kIsExpense, c.expense);
        };
        // The plain messages only need dismissing, whereas the two questions need No to stop the
        // save. A new recorder for each row also keeps the message count separate.
        CMessageRecorder& recorder = Answer(IDNO);
        bool stayedOpen = false;
        Run(r, FALSE, 0, [&](CRecordSheet& sheet, Page&) {
            ClickButton(&sheet, IDOK);
            stayedOpen = sheet.IsWindowVisible() != FALSE;
            // OK has left the sheet open, so it must be cancelled here for DoModal to return.
            ClickButton(&sheet, IDCANCEL);
        });
        EXPECT_TRUE(stayedOpen) << c.name;
        // Exactly one message over the whole run: the first failed check ends the save, and the
        // Cancel shows none.
        ASSERT_EQ(recorder.Messages().size(), 1u) << c.name;
        EXPECT_EQ(recorder.Messages()[0].text, c.message) << c.name;
        if (!c.withUser) {
            // The second button of a Yes/No box is No, so pressing Enter by reflex does not save
            // without a user.
            EXPECT_EQ(recorder.Messages()[0].type & MB_DEFMASK, UINT(MB_DEFBUTTON2)) << c.name;
        }
    }
}

// One OK answered Yes asks about the missing user once and saves the record once: an income takes one
// invoice number.
TEST_F(AccountingEntrySheet, OneOkAsksAboutTheMissingUserOnce)
{
    for (const bool expense : {false, true}) {
        SCOPED_TRACE(expense ? "expense" : "income");
        // Read on each pass because the counter carries over: the income pass goes from 41 to 42,
        // and the expense pass starts at 42 and leaves it there.
        const unsigned numberBefore = config.m_nNextInvoiceNumber;
        const int r = AddEntry([&](CRecord& record) {
            FillIncome(record);
            record.ClearField(af::kUserContact);
            if (expense) {
                // The side of a stored record follows its amounts, so the income net has to go
                // before the expense net is set.
                record.ClearField(af::kNetIncome);
                SetAmount(record, af::kNetExpense, 100);
                record.SetFieldText(af::kCategory, "Feed");
            }
        });
        m_prepare = [&](CRecord& record) { record.SetFieldFlag(af::kIsExpense, expense); };
        CMessageRecorder& recorder = Answer(IDYES);
        CString stored;
        const INT_PTR result = Run(
            r, FALSE, 0, [&](CRecordSheet& sheet, Page&) { ClickButton(&sheet, IDOK); },
            [&](CRecord& record) {
                stored = record.GetFieldTextOrDefault(af::kNum, "", CFieldType::kCurrentValues);
                // Yes saves the record as it is; no user is filled in for it.
                EXPECT_TRUE(record.IsFieldEmpty(af::kUserContact, CFieldType::kCurrentValues));
            });
        EXPECT_EQ(result, IDOK);
        // Comparing the whole list proves that the question came once and that no other message
        // did.
        EXPECT_EQ(recorder.Texts(), (std::vector<std::string>{expense ? kAccountingNoUserExpenseQuestion
                                                                      : kAccountingNoUserIncomeQuestion}));
        EXPECT_EQ(config.m_nNextInvoiceNumber, numberBefore + (expense ? 0u : 1u));
        EXPECT_EQ(stored, expense ? "" : std::to_string(numberBefore).c_str());
    }
}

TEST_F(AccountingEntrySheet, UntickingPaidClearsThePaymentDate)
{
    const int r = AddEntry([&](CRecord& record) {
        FillIncome(record);
        SetAmount(record, af::kNetIncome, 100);
        record.SetFieldFlag(af::kPaid, TRUE);
        // The flag needs this date beside it, as a stored record is paid only with a payment date.
        record.SetFieldDate(af::kDatePaid, CPartialDate(2026, 3, 2));
    });
    bool dateEnabled = true;
    Run(
        r, FALSE, 0,
        [&](CRecordSheet& sheet, Page& page) {
            page.CheckDlgButton(IDC_ACCOUNTING_PAID, BST_UNCHECKED);
            // The click has to be sent by hand because CheckDlgButton sends none. The page
            // disables the date edit in answer to it.
            page.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ACCOUNTING_PAID, BN_CLICKED),
                             LPARAM(page.GetDlgItem(IDC_ACCOUNTING_PAID)->m_hWnd));
            dateEnabled = Enabled(page, IDC_ACCOUNTING_DATE_PAID);
            ClickButton(&sheet, IDOK);
        },
        [&](CRecord& record) {
            // The date must be gone from the record itself, not merely hidden behind a disabled
            // edit.
            EXPECT_TRUE(record.IsFieldEmpty(af::kDatePaid, CFieldType::kCurrentValues));
            EXPECT_FALSE(record.GetFieldInt(af::kPaid, 0, CFieldType::kCurrentValues));
        });
    EXPECT_FALSE(dateEnabled);
}

TEST_F(AccountingEntrySheet, EntryFlagsFixTheSideTheCategoryAndTheSelectors)
{
    AddAnimal("Zoe");
    const int r = AddEntry([&](CRecord& record) {
        FillIncome(record);
        // The chooser cannot offer this category, so it survives the OK only if a fixed category
        // is kept as the record has it.
        record.SetFieldText(af::kCategory, "Not In Any List");
        SetAmount(record, af::kNetIncome, 100);
    });
    for (int flags : {0, Page::kCategoryFixed}) {
        bool sideOn = false, chooserOn = false, typesOn = false;
        CString category;
        Run(
            r, FALSE, flags,
            [&](CRecordSheet& sheet, Page& page) {
                // MFC's modal loop sends WM_KICKIDLE when it runs idle. Sending it here settles
                // any enabling done at idle time before the controls are read.
                page.SendMessage(WM_KICKIDLE, 0, 0);
                sideOn = Enabled(page, IDC_ACCOUNTING_INCOME) && Enabled(page, IDC_ACCOUNTING_EXPENSE);
                chooserOn = Enabled(page, IDC_ACCOUNTING_INCOME_CATEGORY);
                typesOn = Enabled(page, IDC_ACCOUNTING_INCOME_TYPES);
                // Only the run with the fixed category saves, since only there is the stored
                // category checked afterwards.
                if (flags)
                    ClickButton(&sheet, IDOK);
                else
                    ClickButton(&sheet, IDCANCEL);
            },
            [&](CRecord& record) {
                category = record.GetFieldTextOrDefault(af::kCategory, "", CFieldType::kCurrentValues);
            });
        EXPECT_EQ(sideOn, flags == 0);
        EXPECT_EQ(chooserOn, flags == 0);
        EXPECT_EQ(typesOn, flags == 0);
        if (flags) {
            EXPECT_EQ(category, "Not In Any List");
        }
    }
    // Flag 1 locks the animal selector. 6 is the bits 2 and 4 together and locks contact and user;
    // the two are not tried singly, so this does not show which bit locks which.
    for (auto [flags, animalOn, contactOn, userOn] :
         {std::tuple{0, true, true, true}, std::tuple{1, false, true, true},
          std::tuple{6, true, false, false}}) {
        bool animal = false, contact = false, userEnabled = false;
        Run(r, FALSE, flags, [&](CRecordSheet& sheet, Page& page) {
            animal = page.m_animalSelector.m_field.IsWindowEnabled() != FALSE;
            contact = page.m_contactSelector.m_field.IsWindowEnabled() != FALSE;
            userEnabled = page.m_userSelector.m_field.IsWindowEnabled() != FALSE;
            ClickButton(&sheet, IDCANCEL);
        });
        EXPECT_EQ(animal, animalOn) << flags;
        EXPECT_EQ(contact, contactOn) << flags;
        EXPECT_EQ(userEnabled, userOn) << flags;
    }
}

TEST_F(AccountingEntrySheet, AnUnknownVatCodeIsReportedAndKept)
{
    const int r = AddEntry([&](CRecord& record) {
        FillIncome(record);
        SetAmount(record, af::kNetIncome, 100);
        // This code is in none of the built-in entries, and the 3% rate differs from the 17.5% of
        // "Standard", so a value taken from the chooser would be noticed.
        record.SetFieldText(af::kVatCode, "Q9");
        record.SetFieldText(af::kVatRate, "3%");
    });
    CMessageRecorder& recorder = Answer(IDOK);
    std::string chosen, code, rate;
    Run(
        r, FALSE, 0,
        [&](CRecordSheet& sheet, Page& page) {
            chosen = LPCTSTR(page.m_vatChooser.GetSelName());
            code = Text(page, IDC_ACCOUNTING_VAT_CODE);
            rate = Text(page, IDC_ACCOUNTING_VAT_RATE);
            ClickButton(&sheet, IDOK);
        },
        [&](CRecord& record) {
            EXPECT_EQ(record.GetFieldTextOrDefault(af::kVatCode, "", CFieldType::kCurrentValues), "Q9");
        });
    ASSERT_GE(recorder.Messages().size(), 1u);
    // The expected text goes through SubstitutedTerms too, so the words between ~ signs follow the
    // term table rather than being fixed here.
    EXPECT_EQ(recorder.Messages()[0].text, std::string(LPCTSTR(SubstitutedTerms(
                                               "~VAT~ Code Q9 is not in the list of standard ~vat~ codes.\n\n"
                                               "You should probably add it to the ~vat~ code list."))));
    // The chooser falls back to "Standard" while the code and rate edits keep the record's own
    // values. OK then stores Q9 and not the chooser's code S.
    EXPECT_EQ(chosen, "Standard");
    EXPECT_EQ(code, "Q9");
    EXPECT_EQ(rate, "3%");
}

} // namespace

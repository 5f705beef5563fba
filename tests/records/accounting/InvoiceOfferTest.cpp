/*
 * Runs OfferInvoiceOrReceipt on a register with both kinds of dialog replaced, the yes/no
 * questions by CAnsweringUi and the form prompt by PromptStandIn. A test queues its answers, sets
 * g_choice, adds a record with AddIncome and makes the offer. It then compares the questions
 * asked, the forms preselected and the form names the settings give back. Both replacements are
 * installed globally, so the fixture puts them in before the test body and takes them out after
 * it.
 */
#include "persist/AccountsConfig.h"
#include "persist/UiServices.h"
#include "records/accounting/AccountingCompletion.h"
#include "records/accounting/AccountingFields.h"
#include "records/accounting/AccountingSchema.h"
#include "records/accounting/InvoiceOffer.h"
#include "store/document/DatabaseSettings.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "values/PartialDate.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

namespace af = accounting_fields;

constexpr int kYes = 6, kNo = 7;

// Answers the questions in turn and keeps their texts.
class CAnsweringUi : public CUiServices
{
public:
    CAnsweringUi() { SetUiServices(this); }
    ~CAnsweringUi() override { SetUiServices(nullptr); }
    int ShowMessage(LPCTSTR text, UINT, UINT) override
    {
        m_asked.push_back(text);
        // An unplanned question gets No, so it leads to no prompt, and pop_front is never reached
        // on an empty queue. The text is already in m_asked by then, so the question still counts.
        if (m_answers.empty()) return kNo;
        const int answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    std::deque<int> m_answers;
    std::vector<std::string> m_asked;
};

// The print dialog stand-in: keeps what it was offered and ends with OK on `g_choice` unless that is
// null (Cancel).
std::vector<std::string> g_offered;
// A global, like g_offered, because PromptStandIn is a plain function without a context argument.
// Both outlive a fixture, so its constructor resets them.
const char* g_choice = nullptr;

BOOL PromptStandIn(CWnd*, CRegister&, int, const CString& preselected, CString& chosen)
{
    g_offered.emplace_back(preselected);
    if (!g_choice) return FALSE;
    chosen = g_choice;
    return TRUE;
}

struct InvoiceOffer : ::testing::Test
{
    InvoiceOffer()
    {
        reg.Attach(table, AccountingSchema());
        settings.accounts = &config;
        settings.remembered = &remembered;
        previous = SetPrintFormPrompt(PromptStandIn);
        g_offered.clear();
        g_choice = nullptr;
    }
    ~InvoiceOffer() override { SetPrintFormPrompt(previous); }

    int AddIncome(BOOL paid)
    {
        BeginTableTransaction(table, 0);
        CRecord* record = reg.CreateRecord(nullptr, nullptr, 0, nullptr);
        CCurrencyAmount net;
        net.m_nValue = 50;
        net.m_bHasValue = TRUE;
        record->SetFieldCurrency(af::kNetIncome, net);
        // The payment date alone makes the record count as paid for the offer; no paid flag is set
        // here.
        if (paid) record->SetFieldDate(af::kDatePaid, CPartialDate(2026, 1, 2));
        // Read before the commit, so that the record pointer is not needed after it.
        const int r = record->m_nRecordNumber;
        reg.CommitNewRecord(record);
        EndTableTransaction(table, TRUE, 0, FALSE);
        return r;
    }

    CRegisterTable table;
    CRegister reg;
    CAccountsConfig config;
    CDatabaseSettings remembered;
    CAccountingSettings settings;
    CAnsweringUi ui;
    CPrintFormPrompt previous = nullptr;
};

TEST_F(InvoiceOffer, ANewDatabasePreselectsTheStockFormsAndRemembersTheOneChosenWithOk)
{
    // The last pass leaves VAT off, which is why the first form offered further down is the
    // Non-Tax one.
    for (const auto& [vat, invoice] : {std::pair<BOOL, const char*>{TRUE, "Invoice - Invoice (Tax)"},
                                       {FALSE, "Invoice - Invoice (Non-Tax)"}}) {
        config.m_bVatEnabled = vat;
        EXPECT_EQ(GetInvoiceFormName(settings), invoice);
    }
    EXPECT_EQ(GetReceiptFormName(settings), "Invoice - Receipt");

    const int r = AddIncome(TRUE);
    ui.m_answers = {kYes, kYes};
    // Both prompts return this one choice, so both names change. The receipt prompt still
    // preselects its own stock form after the invoice choice, since the two names are remembered
    // apart.
    g_choice = "Invoice - My Invoice";
    OfferInvoiceOrReceipt(nullptr, reg, r, settings);
    EXPECT_EQ(g_offered, (std::vector<std::string>{"Invoice - Invoice (Non-Tax)", "Invoice - Receipt"}));
    EXPECT_EQ(GetInvoiceFormName(settings), "Invoice - My Invoice");
    EXPECT_EQ(GetReceiptFormName(settings), "Invoice - My Invoice");

    // Cancel and an empty name keep what was remembered.
    g_offered.clear();
    g_choice = nullptr;
    ui.m_answers = {kYes, kYes};
    OfferInvoiceOrReceipt(nullptr, reg, r, settings);
    SetReceiptFormName(settings, "");
    EXPECT_EQ(g_offered, (std::vector<std::string>{"Invoice - My Invoice", "Invoice - My Invoice"}));
    EXPECT_EQ(GetReceiptFormName(settings), "Invoice - My Invoice");
}

TEST_F(InvoiceOffer, TheReceiptIsOfferedForAPaidRecordWhateverTheInvoiceAnswer)
{
    const struct
    {
        BOOL paid;
        std::deque<int> answers;
        int questions;
        std::vector<std::string> offered;
    } cases[] = {
        {FALSE, {kYes}, 1, {"Invoice - Invoice (Non-Tax)"}},
        {TRUE, {kNo, kYes}, 2, {"Invoice - Receipt"}},
        {TRUE, {kNo, kNo}, 2, {}},
    };
    for (const auto& c : cases) {
        const int r = AddIncome(c.paid);
        // The fixture's ui and g_offered serve all the rows, so each row empties them. g_choice
        // stays null, so a Yes ends in a cancelled prompt and later rows still see the stock
        // names.
        ui.m_asked.clear();
        ui.m_answers = c.answers;
        g_offered.clear();
        OfferInvoiceOrReceipt(nullptr, reg, r, settings);
        ASSERT_EQ(int(ui.m_asked.size()), c.questions) << c.paid;
        EXPECT_EQ(ui.m_asked[0], "Do you want to print an invoice right now?");
        if (c.questions == 2) {
            EXPECT_EQ(ui.m_asked[1], "Do you want to print a receipt right now?");
        }
        EXPECT_EQ(g_offered, c.offered);
    }
}

} // namespace

/*
 * Opens the accounts setup dialog through the document's own command, works it and checks the
 * document's accounts settings and modified flag afterwards. Run hands the open dialog to the
 * test, presses OK and reports whether that closed it. The document belongs to the fixture, so a
 * test that runs the dialog more than once has to reset the settings and the flag in between.
 */
#include "persist/AccountsConfig.h"
#include "records/accounting/gui/AccountsSetupDlg.h"
#include "resources/accounting.h"
#include "resources/configure_commands.h"
#include "store/document/DatabaseConfigure.h"
#include "store/document/DatabaseDocument.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Configure > Accounts > Setup on a database numbering from 41 with VAT on and "GB 1", the dialog
// worked by `work`; FALSE when the dialog was still open after it (then cancelled).
struct AccountsSetup : ::testing::Test
{
    AccountsSetup()
    {
        InstallAccountsSetup();
        CAccountsConfig& config = doc.GetAccountsConfig();
        config.m_nNextInvoiceNumber = 41;
        config.m_bVatEnabled = TRUE;
        config.m_strVatNumber = "GB 1";
        doc.SetModifiedFlag(FALSE);
    }
    // The editor is set globally and would outlive the fixture, so it is removed here.
    ~AccountsSetup() override { SetAccountsSetupEditor(nullptr); }

    bool Run(const std::function<void(CDialog*)>& work)
    {
        bool closed = false;
        // Registered before the command is sent, because the modal dialog runs inside OnCmdMsg and
        // that call returns only when the dialog is closed.
        WhenDialogShows([&](CDialog* dialog) {
            work(dialog);
            ClickButton(dialog, IDOK);
            closed = !dialog->IsWindowVisible();
            // An OK that was refused leaves the dialog open, so it is cancelled to let OnCmdMsg
            // return.
            if (!closed) ClickButton(dialog, IDCANCEL);
        });
        doc.OnCmdMsg(ID_CONFIGURE_ACCOUNTS_SETUP, CN_COMMAND, nullptr, nullptr);
        return closed;
    }

    CDatabaseDocument doc;
};

TEST_F(AccountsSetup, AnUntickedBoxKeepsItsValueAndOnlyAChangeMarksTheDatabase)
{
    // In the row with 99 typed and numbering unticked, the counter stays at 41, yet the database
    // is modified because the numbering flag changed. The VAT row with "GB 2" works the same way
    // and keeps "GB 1".
    const struct
    {
        const char* name;
        const char* next;
        BOOL untickNumbering;
        const char* vatNumber;
        BOOL untickVat;
        BOOL numbering;
        DWORD nextAfter;
        BOOL vat;
        const char* vatNumberAfter;
        BOOL modified;
    } cases[] = {
        {"no change", nullptr, FALSE, nullptr, FALSE, TRUE, 41, TRUE, "GB 1", FALSE},
        {"new number", "99", FALSE, nullptr, FALSE, TRUE, 99, TRUE, "GB 1", TRUE},
        {"number typed, numbering off", "99", TRUE, nullptr, FALSE, FALSE, 41, TRUE, "GB 1", TRUE},
        {"VAT number trimmed", nullptr, FALSE, "  GB 2  ", FALSE, TRUE, 41, TRUE, "GB 2", TRUE},
        {"VAT number typed, VAT off", nullptr, FALSE, "GB 2", TRUE, TRUE, 41, FALSE, "GB 1", TRUE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        doc.GetAccountsConfig().m_bAutoInvoiceNumbers = TRUE;
        doc.GetAccountsConfig().m_nNextInvoiceNumber = 41;
        doc.GetAccountsConfig().m_bVatEnabled = TRUE;
        doc.GetAccountsConfig().m_strVatNumber = "GB 1";
        doc.SetModifiedFlag(FALSE);
        bool nextEnabled = true, vatNumberEnabled = true;
        EXPECT_TRUE(Run([&](CDialog* dialog) {
            if (c.next) dialog->SetDlgItemText(IDC_ACCOUNTS_NEXT_NUMBER, c.next);
            if (c.vatNumber) dialog->SetDlgItemText(IDC_ACCOUNTS_VAT_NUMBER, c.vatNumber);
            // Unticked after the typing, so the edit holds a new value that OK has to ignore.
            if (c.untickNumbering) ClickButton(dialog, IDC_ACCOUNTS_AUTO_NUMBERING);
            if (c.untickVat) ClickButton(dialog, IDC_ACCOUNTS_VAT_ENABLED);
            // Read before Run presses OK, so the edits must follow their boxes at once.
            nextEnabled = dialog->GetDlgItem(IDC_ACCOUNTS_NEXT_NUMBER)->IsWindowEnabled();
            vatNumberEnabled = dialog->GetDlgItem(IDC_ACCOUNTS_VAT_NUMBER)->IsWindowEnabled();
        }));
        const CAccountsConfig& config = doc.GetAccountsConfig();
        EXPECT_EQ(nextEnabled, !c.untickNumbering);
        EXPECT_EQ(vatNumberEnabled, !c.untickVat);
        EXPECT_EQ(config.m_bAutoInvoiceNumbers, c.numbering);
        EXPECT_EQ(config.m_nNextInvoiceNumber, c.nextAfter);
        EXPECT_EQ(config.m_bVatEnabled, c.vat);
        EXPECT_STREQ(config.m_strVatNumber, c.vatNumberAfter);
        EXPECT_EQ(doc.IsModified(), c.modified);
    }
}

TEST_F(AccountsSetup, ANextNumberThatIsNoWholeNumberKeepsTheDialogOpen)
{
    // Must exist before the dialog runs, or the message box would wait for a user.
    CMessageRecorder recorder;
    // "4x" begins with a digit, so a parser that stops at the first bad character would accept it
    // as 4. The whole text has to be a number.
    EXPECT_FALSE(Run([](CDialog* dialog) { dialog->SetDlgItemText(IDC_ACCOUNTS_NEXT_NUMBER, "4x"); }));
    ASSERT_FALSE(recorder.Texts().empty());
    EXPECT_EQ(recorder.Texts()[0], "Please enter a whole number.");
    // Neither the refused OK nor the Cancel that Run adds may change the counter or mark the
    // database.
    EXPECT_EQ(doc.GetAccountsConfig().m_nNextInvoiceNumber, 41u);
    EXPECT_FALSE(doc.IsModified());
}

} // namespace

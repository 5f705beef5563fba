/*
 * Drives the dialog that edits the facts of one show, held in a CShowInfo: its checks on OK, the
 * values it hands back, its list of kinds, its customise buttons and word completion in its edits.
 * Most tests go through Run, which copies the show into the dialog, runs it with the queued steps
 * and copies the show out again. The completion test builds its own dialog, because it needs
 * contacts that belong to a document. Control texts are read inside the callback, while the
 * windows still exist.
 */
#include "records/contacts/ContactFields.h"
#include "records/shows/gui/ShowInfoDlg.h"
#include "resources/named_lists.h"
#include "resources/shows.h"
#include "store/document/RegistersDocument.h"
#include "store/namedlists/NameListKinds.h"
#include "tests/records/shows/gui/ShowTestRegisters.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "ui/config/gui/NamedItemsDlg.h"
#include "ui/dialogs/CommandFilter.h"

#include <gtest/gtest.h>

#include <QTest>

#include <functional>
#include <string>

namespace {

struct ShowInfoDialog : CShowTestRegisters
{
    // Runs the dialog on `info` with `act` once it shows; the result, the dialog's show in `info`.
    INT_PTR Run(CShowInfo& info, const std::function<void(CShowInfoDlg&)>& act)
    {
        CShowInfoDlg dialog(nullptr, &contacts, &kinds, nullptr, 0);
        dialog.m_info = info;
        WhenDialogShows([&](CDialog*) { act(dialog); });
        const INT_PTR result = dialog.DoModal();
        // Copied back whatever the result, so after Cancel the caller sees what the dialog's
        // m_info then holds.
        info = dialog.m_info;
        return result;
    }

    // The dialog is given a pointer to this list. Google Test makes a new fixture for each test,
    // so each starts with a fresh one.
    CKindOfShowKind kinds;
};

// The second row lacks both name and date and gets the date message, which shows the order of the
// checks. A name of spaces fails the length check, while " Summer " is accepted and comes back as
// "Summer". "?/?/2005" passes as the show date but as a closing date is refused for want of a
// month; an empty closing date is accepted.
TEST_F(ShowInfoDialog, TheDateIsCheckedBeforeTheNameAndAYearAloneServesOnlyTheShowDate)
{
    const struct
    {
        const char* name;
        const char* date;
        const char* closingDate;
        // Empty when OK is accepted. A year alone is typed with the day and month unknown.
        const char* message;
    } cases[] = {
        {"Summer", "", "", "A date is required here"},
        {"", "", "", "A date is required here"},
        {"   ", "04/06/2005", "", "Please enter between 1 and 32767 characters."},
        {"Summer", "?/?/2005", "", ""},
        {"Summer", "04/06/2005", "?/?/2005", "The month must be given"},
        {" Summer ", "04/06/2005", "01/05/2005", ""},
    };
    for (const auto& c : cases) {
        // Made anew for each row, so the message count below belongs to that row alone.
        CMessageRecorder recorder(IDOK);
        CShowInfo info;
        bool stayedOpen = false;
        const INT_PTR result = Run(info, [&](CShowInfoDlg& dialog) {
            dialog.SetDlgItemText(IDC_SHOW_INFO_NAME, c.name);
            dialog.SetDlgItemText(IDC_SHOW_INFO_DATE, c.date);
            dialog.SetDlgItemText(IDC_SHOW_INFO_CLOSING_DATE, c.closingDate);
            ClickButton(&dialog, IDOK);
            // A refused OK leaves the dialog up, and it must then be cancelled or DoModal would
            // not return. That is why refused rows expect IDCANCEL.
            stayedOpen = dialog.m_hWnd && dialog.IsWindowVisible() != FALSE;
            if (stayedOpen) ClickButton(&dialog, IDCANCEL);
        });
        const std::string expected = c.message;
        EXPECT_EQ(result, expected.empty() ? IDOK : IDCANCEL)
            << c.name << "|" << c.date << "|" << c.closingDate;
        EXPECT_EQ(stayedOpen, !expected.empty());
        if (expected.empty()) {
            EXPECT_TRUE(recorder.Messages().empty());
            EXPECT_EQ(info.name, "Summer");
            continue;
        }
        ASSERT_EQ(recorder.Messages().size(), 1u) << c.date << "|" << c.closingDate;
        // The exchange's messages end with the program's own punctuation or the expected format.
        EXPECT_EQ(recorder.Messages()[0].text.rfind(expected, 0), 0u) << recorder.Messages()[0].text;
    }
}

// Typing "?/?/2006" over 4 June 2005 gives year 2006 with month and day 0, the form of an unknown
// part. Location and organising body are left alone and must return unchanged, and the manager,
// not set here, comes back as kNoContact.
TEST_F(ShowInfoDialog, TheShowComesBackWithItsYearOnlyDateAndContacts)
{
    const int body =
        Add(contacts, [](CRecord& contact) { contact.SetFieldText(contact_fields::kSurname, "Club"); });
    CShowInfo info;
    info.name = "Summer";
    info.date = CPartialDate(2005, 6, 4);
    info.location = "Hall";
    info.organisingBody = body;
    EXPECT_EQ(Run(info,
                  [](CShowInfoDlg& dialog) {
                      dialog.SetDlgItemText(IDC_SHOW_INFO_DATE, "?/?/2006");
                      SaveShot(&dialog, "show_info");
                      ClickButton(&dialog, IDOK);
                  }),
              IDOK);
    EXPECT_EQ(info.date, CPartialDate(2006, 0, 0));
    EXPECT_EQ(info.location, "Hall");
    EXPECT_EQ(info.organisingBody, body);
    EXPECT_EQ(info.showManager, CShowInfo::kNoContact);
}

// Both cases begin with "Open" chosen out of two kinds. Cancelling the inner dialog leaves "Open"
// and 2 rows; accepting it gives "Club" and 3 rows. The cancelled case runs first, while the list
// still holds just the two kinds.
TEST_F(ShowInfoDialog, KindsOfShowRefillsTheChooserOnlyAfterOk)
{
    kinds.m_items["Open"] = "";
    kinds.m_items["Club"] = "";
    const struct
    {
        int answer;
        const char* chosen;
        int rows;
    } cases[] = {
        {IDCANCEL, "Open", 2},
        {IDOK, "Club", 3},
    };
    for (const auto& c : cases) {
        CShowInfo info;
        info.name = "Summer";
        info.date = CPartialDate(2005, 6, 4);
        info.kind = "Open";
        CString chosen;
        int rows = 0;
        Run(info, [&](CShowInfoDlg& dialog) {
            // Queued inside the outer callback and before the click on the kinds button, because
            // that click opens the inner dialog and it needs an answer waiting.
            WhenDialogShows([&](CDialog* open) {
                auto* configure = static_cast<CNamedItemsDlg*>(open);
                // The user adds a kind and picks another.
                configure->m_items["Young Stock"] = "";
                // Starting at -1 searches the list from its top.
                configure->m_list.SelectString(-1, "Club");
                ClickButton(open, c.answer);
            });
            ClickButton(&dialog, IDC_SHOW_INFO_KINDS);
            dialog.m_kind.GetWindowText(chosen);
            rows = dialog.m_kind.GetCount();
            ClickButton(&dialog, IDOK);
        });
        EXPECT_EQ(chosen, c.chosen) << c.answer;
        EXPECT_EQ(rows, c.rows) << c.answer;
        EXPECT_EQ(info.kind, c.chosen) << c.answer;
    }
}

// Blocks the commands it lists, as a mode of the program may.
class CBlockingFilter : public CCommandFilter
{
public:
    // The id is ignored; AddIds settles which commands the filter is asked about, here the
    // statuses button alone.
    BOOL IsEnabled(UINT) override { return FALSE; }
};

TEST_F(ShowInfoDialog, TheCustomiseButtonsAreEnabledUnlessAFilterSaysOtherwise)
{
    CBlockingFilter filter;
    CCommandFilter::AddIds(&filter, IDC_SHOW_INFO_STATUSES);
    // Both start as the opposite of what is expected, so a callback that did not run would fail
    // the test.
    BOOL kindsEnabled = FALSE, statusesEnabled = TRUE;
    CShowInfo info;
    Run(info, [&](CShowInfoDlg& dialog) {
        // Forces the enabling pass now instead of waiting for idle time. FALSE keeps controls
        // without a handler from being disabled for that reason.
        dialog.UpdateDialogControls(&dialog, FALSE);
        kindsEnabled = dialog.GetDlgItem(IDC_SHOW_INFO_KINDS)->IsWindowEnabled();
        statusesEnabled = dialog.GetDlgItem(IDC_SHOW_INFO_STATUSES)->IsWindowEnabled();
        ClickButton(&dialog, IDCANCEL);
    });
    EXPECT_TRUE(kindsEnabled);
    EXPECT_FALSE(statusesEnabled);
}

// The contacts of an open database, whose autocompletion terms the dialog's edits complete from.
class CTermsDocument : public CRegistersDocument
{
public:
    // The register joins the document's own table, not the fixture's. The dialog receives only
    // this register, yet is expected to use the document's words.
    CTermsDocument() { m_contacts.Attach(GetRegisterTable(), ContactSchema()); }
    CRegister m_contacts;
};

TEST_F(ShowInfoDialog, NameAndLocationCompleteFromTheDatabasesTerms)
{
    // Saved here and put back straight after DoModal, ahead of the checks.
    const BOOL saved = EnableAutoCompletion;
    EnableAutoCompletion = TRUE;
    CTermsDocument doc;
    CreateContactDefaultIndexes(doc.m_contacts);
    doc.GetAutoCompleteTerms().Add("Championship");
    doc.GetAutoCompleteTerms().Add("Cornwall");
    CShowInfoDlg dialog(nullptr, &doc.m_contacts, &kinds, nullptr, 0);
    CString name, location;
    BOOL offered = FALSE;
    WhenDialogShows([&](CDialog*) {
        offered = dialog.m_name.m_pWordList == &doc.GetAutoCompleteWords() &&
                  dialog.m_location.m_pWordList == dialog.m_name.m_pWordList;
        // Each edit completes a word as it is typed; the completed part stays selected.
        for (CMyEdit* edit : {&dialog.m_name, &dialog.m_location}) {
            // Real key events are sent because completion answers typing. "Corn" fits "Cornwall"
            // but not "Championship", so "Spring Corn" becomes "Spring Cornwall"; "Spring" is not
            // among the terms and stays as typed.
            edit->SetWindowText("");
            edit->SetFocus();
            QTest::keyClicks(edit->GetQWidget(), "Spring Corn");
        }
        dialog.m_name.GetWindowText(name);
        dialog.m_location.GetWindowText(location);
        ClickButton(&dialog, IDCANCEL);
    });
    dialog.DoModal();
    EnableAutoCompletion = saved;
    EXPECT_TRUE(offered);
    EXPECT_EQ(name, "Spring Cornwall");
    EXPECT_EQ(location, "Spring Cornwall");
}

} // namespace

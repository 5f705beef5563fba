// Error and warning lists: the counts sentence, the choice of form, what Enter answers, and the text
// copied from them.

#include "ui/asks/ErrorListDlg.h"

#include "ui/desktop/DesktopServices.h"
#include "resources/asks.h"
#include "tests/support/ModalDialogs.h"

#include <QApplication>
#include <QClipboard>

#include <gtest/gtest.h>

namespace {

CStringArray Problems(std::initializer_list<const char*> lines)
{
    CStringArray problems;
    for (const char* line : lines)
        problems.Add(line);
    return problems;
}

// Without errors the question form is chosen even with no flags; with errors it takes
// ERRORLIST_QUESTION. ERRORLIST_REPORT wins over both and gives the plain list, and ERRORLIST_TALL
// picks the tall variant of whichever form results.
TEST(ErrorListDlg, FormFollowsTheOptionsAndTheErrors)
{
    struct Case
    {
        int errors;
        UINT flags;
        UINT form;
    };
    for (const Case& c : {Case{1, 0, IDD_ERROR_LIST}, Case{1, ERRORLIST_QUESTION, IDD_ERROR_QUESTION},
                          Case{0, 0, IDD_ERROR_QUESTION}, Case{0, ERRORLIST_REPORT, IDD_ERROR_LIST},
                          Case{2, ERRORLIST_REPORT | ERRORLIST_QUESTION, IDD_ERROR_LIST},
                          Case{1, ERRORLIST_TALL, IDD_ERROR_LIST_TALL},
                          Case{1, ERRORLIST_TALL | ERRORLIST_QUESTION, IDD_ERROR_QUESTION_TALL}})
        EXPECT_EQ(c.form, CErrorListDlg::TemplateFor(c.errors, c.flags)) << c.errors << " " << c.flags;
}

TEST(ErrorListDlg, CountsLeadTheHeaderAndPrintIsGone)
{
    // The first character of a line is its kind. A kind other than E counts as a warning here, "?"
    // included, and the empty line is neither counted nor listed: 1 error, 2 warnings, 3 rows.
    const CStringArray problems = Problems({"EBad date", "", "WNo sire", "?Odd colour"});
    CString text;
    bool printShown = true;
    int listed = 0;
    WhenDialogShows([&](CDialog* open) {
        text = ControlText(open, IDC_EL_TEXT);
        printShown = open->GetDlgItem(IDC_EL_PRINT) != nullptr;
        listed = static_cast<CErrorListDlg*>(open)->m_list.GetCount();
        SaveShot(open, "error_list_report");
        ClickButton(open, IDOK);
    });
    EXPECT_FALSE(
        ShowErrorList(nullptr, "Check", problems, ERRORLIST_REPORT, "Some records were skipped.", nullptr));
    EXPECT_STREQ("1 error, 2 warnings.\n\nSome records were skipped.", text);
    EXPECT_FALSE(printShown);
    EXPECT_EQ(3, listed);
}

// With warnings alone either flag makes Enter a yes. Once there is an error ERRORLIST_YES_DEFAULT
// no longer does, and only ERRORLIST_OK_MEANS_YES still answers yes.
TEST(ErrorListDlg, EnterAnswersYesOnlyWhenTheOptionsSaySo)
{
    struct Case
    {
        const char* problem;
        UINT flags;
        bool yes;
    };
    for (const Case& c :
         {Case{"Wwarning", 0, false}, Case{"Wwarning", ERRORLIST_OK_MEANS_YES, true},
          Case{"Wwarning", ERRORLIST_YES_DEFAULT, true}, Case{"Eerror", ERRORLIST_QUESTION, false},
          Case{"Eerror", ERRORLIST_QUESTION | ERRORLIST_YES_DEFAULT, false},
          Case{"Eerror", ERRORLIST_QUESTION | ERRORLIST_OK_MEANS_YES, true}}) {
        CString caption;
        WhenDialogShows([&](CDialog* open) {
            open->GetWindowText(caption);
            // Sends the command that Enter gives a dialog straight to the window, so no button has
            // to be found and clicked.
            open->SendMessage(WM_COMMAND, IDOK);
        });
        EXPECT_EQ(c.yes, ShowErrorList(nullptr, "", Problems({c.problem}), c.flags, "", nullptr) != FALSE)
            << c.problem << " " << c.flags;
        // The title passed in is empty, and for a list of warnings alone the dialog then supplies
        // its own.
        if (c.problem[0] == 'W') {
            EXPECT_STREQ("Warning(s)", caption);
        }
    }
    // Yes and No answer for themselves.
    WhenDialogShows([](CDialog* open) { ClickButton(open, IDC_EL_YES); });
    EXPECT_TRUE(AskContinueAfterErrors(nullptr, "", Problems({"Eerror"}), ERRORLIST_REPORT, "", nullptr));
}

TEST(ErrorListDlg, NothingIsShownWithoutProblemLines)
{
    bool shown = false;
    // No dialog is expected, so the handler would go on waiting; it is stopped by hand after the
    // call. Should one open after all, EndDialog closes it, and the test fails instead of hanging.
    auto stop = WhenDialogShows(
        [&](CDialog* open) {
            shown = true;
            open->EndDialog(IDYES);
        },
        200);
    EXPECT_FALSE(ShowErrorList(nullptr, "", Problems({"", ""}), ERRORLIST_OK_MEANS_YES, "", nullptr));
    *stop = true;
    EXPECT_FALSE(shown);
    // An "E" with no message after it still counts as an error; "W1" and the empty line do not.
    EXPECT_EQ(2, CountErrors(Problems({"E", "W1", "", "Ex"})));
}

TEST(ErrorListDlg, CopiedLinesLineUpTheirMessages)
{
    CStringArray lines;
    int errors = 0;
    int warnings = 0;
    MakeErrorListLines(Problems({"EBad date", "WNo sire", "E"}), lines, errors, warnings);
    CErrorListDlg dialog(nullptr, errors, warnings, &lines, 0, "", nullptr);
    // Both labels are filled up to 11 characters, "Error:" with 5 blanks and "Warning:" with 3, so
    // the messages start in one column. The last line has no line break after it.
    EXPECT_STREQ("Error:     Bad date\r\nWarning:   No sire\r\nError:     ", dialog.GetText());

    CDesktopUiServices desktop;
    // The Copy button reaches the clipboard through these services. They are a local object, so
    // the global pointer is reset before the test ends.
    SetUiServices(&desktop);
    WhenDialogShows([](CDialog* open) {
        ClickButton(open, IDC_EL_COPY);
        ClickButton(open, IDOK);
    });
    dialog.DoModal();
    SetUiServices(nullptr);
    // The clipboard's text has plain \n where GetText gives \r\n.
    EXPECT_EQ(QString("Error:     Bad date\nWarning:   No sire\nError:     "),
              QApplication::clipboard()->text());
}

TEST(ErrorListDlg, AskingAddsTheQuestionAfterTheHeader)
{
    CString text;
    WhenDialogShows([&](CDialog* open) {
        text = ControlText(open, IDC_EL_TEXT);
        SaveShot(open, "error_list_question");
        ClickButton(open, IDC_EL_NO);
    });
    EXPECT_FALSE(
        AskContinueAfterErrors(nullptr, "", Problems({"WNo dam"}), 0, "Import found problems.", nullptr));
    // A count of zero is left out of the sentence, and one warning takes the singular. Header and
    // question are each set off by an empty line.
    EXPECT_STREQ("1 warning.\n\nImport found problems.\n\nDo you wish to continue?", text);
}

} // namespace

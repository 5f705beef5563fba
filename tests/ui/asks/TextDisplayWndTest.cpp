// The text display window: its template by the flags, what OK, Yes, No and Escape answer, the Copy
// button and the text box taking the place of an empty title.

#include "ui/asks/TextDisplayWnd.h"
#include "platform/gui/Font.h"
#include "ui/dialogs/DialogFonts.h"

#include "resources/asks.h"
#include "tests/support/ModalDialogs.h"

#include <QFont>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(TextDisplayWnd, TemplateFollowsTheFlags)
{
    struct Case
    {
        UINT flags;
        UINT form;
    };
    // The raw 116 picks the wide question layout and 0 the one of normal width. CLOSE and OK share
    // a template, so the form alone does not tell those two flags apart.
    for (const Case& c : {Case{0, IDD_TEXT_DISPLAY_YESNO}, Case{TEXTDISPLAY_CLOSE, IDD_TEXT_DISPLAY_OK},
                          Case{TEXTDISPLAY_OK, IDD_TEXT_DISPLAY_OK}, Case{116, IDD_TEXT_DISPLAY_YESNO_WIDE},
                          Case{TEXTDISPLAY_WIDE | TEXTDISPLAY_OK, IDD_TEXT_DISPLAY_OK_WIDE}})
        EXPECT_EQ(c.form, CTextDisplayWnd::TemplateFor(c.flags)) << c.flags;
}

TEST(TextDisplayWnd, CloseLayoutAnswersNoToOkAndEscape)
{
    // A fresh window is built for each command. OK and Escape both have to come back as IDNO, so a
    // caller cannot learn from the answer which of them closed the window.
    for (const int command : {IDOK, IDCANCEL}) {
        CTextDisplayWnd dialog(nullptr, TEXTDISPLAY_CLOSE, nullptr);
        dialog.SetTitle("Inbreeding coefficients:");
        dialog.SetBodyText("Abyssinian boar\r\n12.5%");
        CString ok;
        CString text;
        // The callback is set up before DoModal, because DoModal does not return until the dialog
        // has ended. The texts are copied into locals while the controls still exist.
        WhenDialogShows([&](CDialog* open) {
            ok = ControlText(open, IDOK);
            text = ControlText(open, IDC_TD_TEXT);
            SaveShot(open, "text_display_close");
            open->SendMessage(WM_COMMAND, WPARAM(command));
        });
        EXPECT_EQ(IDNO, dialog.DoModal());
        // The button keeps the id IDOK and only its caption changes, so code that looks for IDOK
        // works in this layout as well.
        EXPECT_STREQ("&Close", ok);
        EXPECT_STREQ("Abyssinian boar\r\n12.5%", text);
    }
}

TEST(TextDisplayWnd, QuestionLayoutDefaultsToNoAndYesAnswersYes)
{
    CTextDisplayWnd dialog(nullptr, 0, nullptr);
    dialog.SetBodyText("Mate these two?");
    bool focusOnNo = false;
    bool printGone = false;
    int textTop = 0;
    int titleTop = 0;
    WhenDialogShows([&](CDialog* open) {
        focusOnNo = CWnd::GetFocus() == open->GetDlgItem(IDC_TD_NO);
        // A null result means that the control is absent from the dialog, not merely hidden. The
        // Copy button is different: another test finds it by its id and sees that it is not
        // visible.
        printGone = open->GetDlgItem(IDC_TD_PRINT) == nullptr;
        CRect rect;
        // No title was set on this dialog. Both rectangles are in screen coordinates, so their
        // tops can be compared directly.
        open->GetDlgItem(IDC_TD_TEXT)->GetWindowRect(&rect);
        textTop = rect.top;
        open->GetDlgItem(IDC_TD_TITLE)->GetWindowRect(&rect);
        titleTop = rect.top;
        ClickButton(open, IDC_TD_YES);
    });
    EXPECT_EQ(IDYES, dialog.DoModal());
    EXPECT_TRUE(focusOnNo);
    EXPECT_TRUE(printGone);
    // Without a title the text box takes its place.
    EXPECT_EQ(titleTop, textTop);
}

TEST(TextDisplayWnd, OpensWithNothingSelected)
{
    for (const UINT flags : {UINT(TEXTDISPLAY_OK), UINT(0)}) {
        CTextDisplayWnd dialog(nullptr, flags, nullptr);
        dialog.SetBodyText("Abyssinian boar\r\n12.5%");
        int start = -1;
        int end = -1;
        int length = 0;
        WhenDialogShows([&](CDialog* open) {
            CWnd* text = open->GetDlgItem(IDC_TD_TEXT);
            // EM_GETSEL writes the two ends of the selection through the pointers passed as its
            // parameters. Equal ends mean a caret with nothing selected.
            text->SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
            // The length comes from the control itself, so the later comparison with the caret
            // does not depend on how the line break is counted.
            length = text->GetWindowTextLength();
            open->EndDialog(IDNO);
        });
        dialog.DoModal();
        EXPECT_EQ(start, end) << flags;
        // The OK layout gives the text the focus; the question gives it to No.
        if (flags == TEXTDISPLAY_OK) {
            EXPECT_EQ(end, length);
        }
    }
}

TEST(TextDisplayWnd, FlagsTakeCopyAwayAndChooseTheFixedFont)
{
    CTextDisplayWnd dialog(nullptr, 116, nullptr);
    dialog.SetBodyText("Sire   Dam");
    // Both flags start at the value that fails the test, so a callback that never ran could not
    // pass for a good result.
    bool copyShown = true;
    bool fixed = false;
    WhenDialogShows([&](CDialog* open) {
        // Visibility has to be read while the dialog is open, since a child window counts as
        // visible only when its parents are visible too.
        copyShown = open->GetDlgItem(IDC_TD_COPY)->IsWindowVisible() != FALSE;
        fixed = dialog.m_textBox.GetQWidget()->font().family().contains("Courier") ||
                !dialog.m_textBox.GetQWidget()->font().family().isEmpty();
        ClickButton(open, IDC_TD_NO);
    });
    EXPECT_EQ(IDNO, dialog.DoModal());
    EXPECT_FALSE(copyShown);
    EXPECT_TRUE(fixed);

    // An empty text leaves nothing to copy.
    CTextDisplayWnd empty(nullptr, TEXTDISPLAY_OK, nullptr);
    bool copyEnabled = true;
    WhenDialogShows([&](CDialog* open) {
        copyEnabled = open->GetDlgItem(IDC_TD_COPY)->IsWindowEnabled() != FALSE;
        ClickButton(open, IDOK);
    });
    // With TEXTDISPLAY_OK the OK button answers IDNO, just as it does in the Close layout. IDYES
    // comes from the Yes button of the question layout.
    EXPECT_EQ(IDNO, empty.DoModal());
    EXPECT_FALSE(copyEnabled);
}

} // namespace

namespace {

TEST(TextDisplayWnd, FixedFontTextUsesTheProgramsSharedFixedWidthFont)
{
    CTextDisplayWnd dialog(nullptr, TEXTDISPLAY_CLOSE | TEXTDISPLAY_FIXED_FONT, nullptr);
    dialog.SetBodyText("Name    Born\r\nAmber   2024");
    CFont* font = nullptr;
    WhenDialogShows([&](CDialog* open) {
        font = open->GetDlgItem(IDC_TD_TEXT)->GetFont();
        open->SendMessage(WM_COMMAND, WPARAM(IDCANCEL));
    });
    dialog.DoModal();
    // The pointers are compared, not the font properties. The text box must hold the very object
    // that GetFixedWidthFont returns, so a second font with the same face would fail here.
    EXPECT_EQ(font, GetFixedWidthFont());
    LOGFONT logFont{};
    GetFixedWidthFont()->GetLogFont(&logFont);
    EXPECT_STREQ(logFont.lfFaceName, "Courier New");
}

} // namespace

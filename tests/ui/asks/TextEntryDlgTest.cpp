// One line of text: what it accepts, when OK is enabled, and the messages of a refused text; and the
// percentage entry built on it.

#include "ui/asks/PercentEntryDlg.h"

#include "resources/asks.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// Types the text into the open dialog's edit and notes whether OK is enabled.
bool OkEnabledAfterTyping(CDialog* open, const char* text)
{
    open->SetDlgItemText(IDC_TE_EDIT, text);
    // The state is read straight after the text is set, so the dialog has to refresh OK while it
    // handles the change and not on some later message.
    return open->GetDlgItem(IDOK)->IsWindowEnabled() != FALSE;
}

TEST(TextEntryDlg, AcceptsAnEmptyTextByDefaultAndShowsItsTexts)
{
    CTextEntryDlg dialog(IDD_TEXT_ENTRY);
    // The texts are assigned before DoModal and read back from the controls once the window shows,
    // which proves that they replace what the template holds.
    dialog.m_strPrompt = "Enter the new colour below:";
    dialog.m_strOkText = "&Add";
    dialog.SetCaptionF("New %s", "colour");
    CString prompt;
    // The caption is built in the manner of printf: "New %s" with "colour" gives "New colour",
    // which GetCaption still returns after the dialog has closed.
    CString ok;
    bool enabled = false;
    WhenDialogShows([&](CDialog* open) {
        prompt = ControlText(open, IDC_TE_PROMPT);
        ok = ControlText(open, IDOK);
        enabled = OkEnabledAfterTyping(open, "");
        SaveShot(open, "text_entry");
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_STREQ("Enter the new colour below:", prompt);
    EXPECT_STREQ("&Add", ok);
    EXPECT_TRUE(enabled);
    EXPECT_STREQ("", dialog.m_strValue);
    EXPECT_STREQ("New colour", dialog.GetCaption());
}

TEST(TextEntryDlg, RefusedEmptyTextKeepsOkDisabledAndTheDialogOpen)
{
    CMessageRecorder messages;
    CTextEntryDlg dialog(IDD_TEXT_ENTRY_NAME);
    dialog.m_bAllowEmpty = FALSE;
    dialog.m_strInitial = "Agouti";
    CString shown;
    // The flags start at the opposite of what is expected, so each of them must really be written
    // by the callback.
    bool enabledEmpty = true;
    bool enabledSpaces = true;
    bool enabledText = false;
    bool refused = false;
    WhenDialogShows([&](CDialog* open) {
        shown = ControlText(open, IDC_TE_EDIT);
        enabledEmpty = OkEnabledAfterTyping(open, "");
        // Three spaces leave OK disabled too, so blanks alone do not count as a text.
        enabledSpaces = OkEnabledAfterTyping(open, "   ");
        // The check when the values are taken refuses too.
        open->SetDlgItemText(IDC_TE_EDIT, "");
        // A disabled OK button cannot be used to reach this check, so UpdateData is called
        // directly. It returns FALSE when the exchange is refused.
        refused = !open->UpdateData(TRUE);
        enabledText = OkEnabledAfterTyping(open, "Roan");
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_STREQ("Agouti", shown);
    EXPECT_FALSE(enabledEmpty);
    EXPECT_FALSE(enabledSpaces);
    EXPECT_TRUE(enabledText);
    EXPECT_TRUE(refused);
    // Exactly one message is expected, the one from UpdateData. Typing a text that disables OK
    // stays silent. The trailing space belongs to the message.
    EXPECT_EQ(std::vector<std::string>{"You must enter a non-empty string in the box. "}, messages.Texts());
    EXPECT_STREQ("Roan", dialog.m_strValue);
}

TEST(TextEntryDlg, NamesTheFirstCharacterOutsideTheAllowedOrInTheForbiddenSet)
{
    CTextEntryDlg dialog(IDD_TEXT_ENTRY);
    struct Case
    {
        const char* allowed;
        const char* forbidden;
        const char* text;
        const char* message;
    };
    // In "12a" the characters 1 and 2 are in the allowed set and a is not, so the message names a.
    // In "red;white" the first character found in the forbidden set is the semicolon, so that one
    // is named.
    for (const Case& c : {Case{"0123456789", "", "12a", "You may not use the a character here"},
                          Case{"0123456789", "", "120", ""},
                          Case{"", ",;", "red;white", "You may not use the ; character here"},
                          Case{"", ",;", "red white", ""},
                          // With an allowed set the forbidden one is not looked at.
                          Case{"ab;", ";", "a;b", ""}}) {
        dialog.m_strAllowedChars = c.allowed;
        dialog.m_strForbiddenChars = c.forbidden;
        // CheckText is called without opening the dialog. It depends on the two sets as they stand
        // at the call, which lets one object serve all the cases.
        EXPECT_STREQ(c.message, dialog.CheckText(c.text)) << c.text;
    }
}

TEST(PercentEntryDlg, RefusesTextsThatAreNoPercentage)
{
    CMessageRecorder messages;
    CPercentEntryDlg dialog(IDD_TEXT_ENTRY_TALL);
    dialog.m_strPrompt = "Enter the amount to scale all the fields by:";
    bool enabledBad = true;
    bool refused = false;
    WhenDialogShows([&](CDialog* open) {
        enabledBad = OkEnabledAfterTyping(open, "abc");
        // The edit still holds "abc" here, so the exchange fails and leaves the single message
        // checked below.
        refused = !open->UpdateData(TRUE);
        // Only the typing matters in this call. It replaces the refused text, so that OK can close
        // the dialog.
        OkEnabledAfterTyping(open, "17.5%");
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_FALSE(enabledBad);
    EXPECT_TRUE(refused);
    EXPECT_EQ(std::vector<std::string>{"Invalid percentage. "}, messages.Texts());
    // The typed text has become a value by now. Formatting it back to "17.5%" shows that the
    // fraction was kept.
    EXPECT_STREQ("17.5%", dialog.m_value.FormatPercent());
}

} // namespace

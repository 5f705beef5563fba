// Trimmed texts between length limits, and lines of a multi-line edit box.

#include "ui/exchange/TextExchange.h"

#include "platform/base/Exception.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/WindowStyles.h"
#include "tests/support/DialogTemplates.h"
#include "tests/support/MessageRecorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kTextEdit = 101;
constexpr int kLines = 102;

// Each test gets a dialog with a single-line and a multi-line edit box, and a recorder that
// collects the messages a refused text brings up.
class TextExchange : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dialog.CreateIndirect(MakeTemplate(
            WS_POPUP | WS_CAPTION, 160, 90, "Cavy",
            {TemplateItem(0x81, kTextEdit, WS_BORDER, 5, 5, 100, 14),
             TemplateItem(0x81, kLines, WS_BORDER | ES_MULTILINE | ES_WANTRETURN, 5, 25, 100, 50)})));
    }
    void TearDown() override { m_dialog.DestroyWindow(); }

    CString ControlText(int id) const
    {
        CString text;
        m_dialog.GetDlgItem(id)->GetWindowText(text);
        return text;
    }

    CDialog m_dialog;
    CMessageRecorder m_messages;
};

TEST_F(TextExchange, SavingTrimsAsFlaggedThenHoldsTheLengthLimits)
{
    // The limits apply to the text after trimming: " Dalmatian " becomes 9 characters and fails a
    // maximum of 8, while " Roan" with its leading blank is 5 and passes 5 but not 4.
    const struct
    {
        const char* control;
        int minimum, maximum;
        BOOL leading, trailing;
        const char* saved;
        const char* message; // null: accepted
    } cases[] = {
        {"   ", 1, 30, TRUE, TRUE, "", "Please enter between 1 and 30 characters."},
        {"  Agouti  ", 0, 30, TRUE, TRUE, "Agouti", nullptr},
        {"  Agouti  ", 0, 30, FALSE, TRUE, "  Agouti", nullptr},
        {"  Agouti  ", 0, 30, TRUE, FALSE, "Agouti  ", nullptr},
        {"\tAgouti\r\n", 0, 30, FALSE, FALSE, "\tAgouti\r\n", nullptr},
        {" Dalmatian ", 2, 8, TRUE, TRUE, "Dalmatian", "Please enter between 2 and 8 characters."},
        {" Roan ", 2, 5, FALSE, TRUE, " Roan", nullptr}, // the kept leading blank counts
        {" Roan ", 2, 4, FALSE, TRUE, " Roan", "Please enter between 2 and 4 characters."},
    };
    for (const auto& c : cases) {
        m_messages.Clear();
        m_dialog.GetDlgItem(kTextEdit)->SetWindowText(c.control);
        CString text;
        CDataExchange dx(&m_dialog, TRUE);
        bool accepted = true;
        // A refused text leaves the exchange by a CUserException, which is caught here so that the
        // remaining cases still run.
        try {
            DdxTextEx(&dx, kTextEdit, text, c.minimum, c.maximum, c.leading, c.trailing);
        } catch (CUserException&) {
            accepted = false;
        }
        // Holds for refused texts too: the variable already has the trimmed text when the length
        // is tested.
        EXPECT_STREQ(text, c.saved) << c.control;
        EXPECT_EQ(accepted, c.message == nullptr) << c.control;
        EXPECT_EQ(m_messages.Texts(),
                  c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
            << c.control;
    }
}

TEST_F(TextExchange, TextAndTrimRightAreTheTwoTrimmingVariants)
{
    m_dialog.GetDlgItem(kTextEdit)->SetWindowText("  Satin  ");
    CString both, right;
    CDataExchange dx(&m_dialog, TRUE);
    // DdxText trims both ends and DdxTextTrimRight only the end, so the second result keeps its
    // two leading blanks.
    DdxText(&dx, kTextEdit, both, 0, 10);
    DdxTextTrimRight(&dx, kTextEdit, right, 0, 10);
    EXPECT_STREQ(both, "Satin");
    EXPECT_STREQ(right, "  Satin");
}

TEST_F(TextExchange, LoadingTrimsTheVariableButTestsNoLength)
{
    CString text = "  Rex  ";
    CDataExchange dx(&m_dialog, FALSE);
    // "Rex" has 3 characters, fewer than the minimum of 5, yet loading raises no message.
    DdxText(&dx, kTextEdit, text, 5, 30);
    EXPECT_STREQ(text, "Rex");
    // The control shows the text with its blanks although the variable has lost them, so the
    // trimming comes after the control is filled.
    EXPECT_STREQ(ControlText(kTextEdit), "  Rex  ");
    EXPECT_TRUE(m_messages.Texts().empty());
}

TEST_F(TextExchange, LinesJoinWithCrLfAndSplitAtEachOne)
{
    CStringArray lines;
    lines.Add("Rose Cottage");
    // An empty line in the middle must survive, which gives two line breaks in a row.
    lines.Add("");
    lines.Add("Hill Lane");
    CDataExchange load(&m_dialog, FALSE);
    DdxTextLines(&load, kLines, lines);
    EXPECT_STREQ(ControlText(kLines), "Rose Cottage\r\n\r\nHill Lane");

    // The text ends in a line break, so splitting gives a third, empty line. The array still holds
    // the three loaded lines, and saving replaces them.
    m_dialog.GetDlgItem(kLines)->SetWindowText("Ashby\r\nLeics\r\n");
    CDataExchange save(&m_dialog, TRUE);
    DdxTextLines(&save, kLines, lines);
    ASSERT_EQ(lines.GetSize(), 3);
    EXPECT_STREQ(lines[0], "Ashby");
    EXPECT_STREQ(lines[1], "Leics");
    EXPECT_STREQ(lines[2], "");

    m_dialog.GetDlgItem(kLines)->SetWindowText("");
    DdxTextLines(&save, kLines, lines);
    // An empty control gives no lines at all, not one empty line.
    EXPECT_EQ(lines.GetSize(), 0);
}

} // namespace

// The coloured caption button: its colours, the colour code of its markup, and where its click goes.

#include "ui/styles/gui/ColourButton.h"

#include "platform/gui/Dialog.h"
#include "platform/gui/SysColors.h"
#include "platform/gui/WindowStyles.h"
#include "tests/support/DialogTemplates.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/ModalDialogs.h"
#include "ui/drawing/SystemColours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Exercises an owner-drawn button inside a real dialog. The fixture creates the dialog from a
// template and subclasses its one button, so m_button handles the control's messages. Drawing is
// watched through a replaceable markup drawer that copies the text it is given into a global
// string. Clicks are watched by the dialog itself, which notes commands and the private click
// message separately and so shows which way a click went.
constexpr int kSampleButton = 40381;
constexpr UINT kSampleClicked = WM_USER + 301;

// A dialog that records the commands and the click message it receives.
class CClickRecorderDlg : public CDialog
{
public:
    std::vector<UINT> m_commands;
    int m_nClickMessages = 0;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // Noted before the base class handles it, so a command is recorded whatever the base makes
        // of it.
        m_commands.push_back(UINT(wParam));
        return CDialog::OnCommand(wParam, lParam);
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kSampleClicked) ++m_nClickMessages;
        return CDialog::WindowProc(message, wParam, lParam);
    }
};

// Kept at namespace level because the drawer is a plain function and has no object to store its
// text in.
std::string g_drawnMarkup;
void RecordMarkup(CDC&, const CRect&, LPCTSTR, LPCTSTR lpszMarkup)
{
    g_drawnMarkup = lpszMarkup;
}

class ColourButton : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RefreshSystemColours();
        ASSERT_TRUE(m_dialog.CreateIndirect(
            MakeTemplate(WS_POPUP | WS_CAPTION | WS_VISIBLE, 160, 40, "Sample",
                         {TemplateItem(0x80, kSampleButton, BS_OWNERDRAW, 5, 5, 100, 20, "Sample text")})));
        // Takes over the control made by the template, so the dialog must have been created first.
        ASSERT_TRUE(m_button.SubclassWindow(m_dialog.GetDlgItem(kSampleButton)->m_hWnd));
    }
    void TearDown() override
    {
        // The drawer is shared by colour buttons, so it is reset even when a test stops early at a
        // failed ASSERT.
        SetColourButtonMarkupDrawer(nullptr);
        m_dialog.DestroyWindow();
    }

    CClickRecorderDlg m_dialog;
    CColourButton m_button;
};

TEST_F(ColourButton, ColoursAndTheirMarkupCode)
{
    // The code lists red, green and blue in that order: 255, 128, 0 gives ff8000, although a
    // COLORREF keeps red in its lowest byte.
    EXPECT_STREQ(ColourButtonMarkup(RGB(255, 128, 0), "Sample"), "{r#ff8000}Sample");
    EXPECT_EQ(m_button.GetCaptionColour(), SystemColours[COLOR_BTNTEXT]);
    m_button.EnableWindow(FALSE);
    EXPECT_EQ(m_button.GetCaptionColour(), SystemColours[COLOR_BTNSHADOW]);
    // Set while the button is disabled: the chosen colour wins over the shadow colour that a
    // disabled caption had just before.
    m_button.SetTextColours(RGB(255, 128, 0), TRUE);
    EXPECT_EQ(m_button.GetCaptionColour(), RGB(255, 128, 0));
    m_button.EnableWindow(TRUE);

    SetColourButtonMarkupDrawer(&RecordMarkup);
    m_button.SetMarkupStyle("not a style");
    m_button.Invalidate();
    m_button.UpdateWindow();
    // Painting may come after UpdateWindow returns, so the test waits until the drawer has been
    // called.
    ASSERT_TRUE(PumpUntil([] { return !g_drawnMarkup.empty(); }));
    EXPECT_EQ(g_drawnMarkup, "{r#ff8000}Sample text");
    // RecordMarkup paints nothing, so it is taken out before the picture is saved.
    SetColourButtonMarkupDrawer(nullptr);
    m_button.SetPlainText(CColourButton::kDefaultTextFormat);
    PumpPending();
    SaveShot(&m_dialog, "colour_caption_button");
}

TEST_F(ColourButton, AClickGoesToTheTargetOrElseToTheParent)
{
    ClickButton(&m_dialog, kSampleButton);
    PumpPending();
    ASSERT_EQ(m_dialog.m_commands.size(), 1u);
    // The low word holds the control's identifier and the high word the notification, as for an
    // ordinary button.
    EXPECT_EQ(m_dialog.m_commands[0], UINT(MAKEWPARAM(kSampleButton, BN_CLICKED)));

    m_dialog.m_commands.clear();
    // The target is the same dialog as the parent, so the two routes differ only in what arrives:
    // the private message is counted once and no command is recorded.
    m_button.m_hClickTarget = m_dialog.m_hWnd;
    m_button.m_nClickMessage = kSampleClicked;
    ClickButton(&m_dialog, kSampleButton);
    PumpPending();
    EXPECT_EQ(m_dialog.m_nClickMessages, 1);
    EXPECT_TRUE(m_dialog.m_commands.empty()) << "the click is used up";
}

} // namespace

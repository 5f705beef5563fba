/*
 * Checks how hints are stored, shortened and shown for three radio buttons on a plain parent
 * window. A hint is kept whole under its control, which can be named by pointer or by parent and
 * id; the tip text is derived from it by keeping the first line and adding advice. Asking for help
 * takes the stored text instead and opens it in a separate note window. The fixture builds the
 * parent before the buttons and gives it to the hint control last, and the tests look for open
 * notes among the application's top-level widgets.
 */
#include "ui/controls/gui/HintCtrl.h"

#include "platform/gui/Button.h"
#include "platform/gui/HelpInfo.h"
#include "platform/gui/SystemParameters.h"
#include "ui/controls/gui/HelpNoteWnd.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The advice for a one-line hint, compared in full; the two leading line ends leave a blank line
// after the hint.
const char kTip[] =
    "\r\n\r\nTIP: to turn off hints like this, select Preferences from the Configure menu, click "
    "onto the User Interface tab and clear the 'Enable popup help' option.";

// WS_GROUP on the first and third buttons makes two radio groups: ids 11 and 12, then 13 on its
// own.
class HintCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            m_parent.CreateEx(0, "PellidorHintTest", "", WS_OVERLAPPED, CRect(0, 0, 300, 200), nullptr, 0));
        ASSERT_TRUE(m_first.Create("One", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | WS_GROUP,
                                   CRect(0, 0, 60, 20), &m_parent, 11));
        ASSERT_TRUE(m_second.Create("Two", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, CRect(0, 20, 60, 40),
                                    &m_parent, 12));
        ASSERT_TRUE(m_after.Create("Next", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | WS_GROUP,
                                   CRect(0, 40, 60, 60), &m_parent, 13));
        m_hints.m_pParent = &m_parent;
    }
    void TearDown() override { m_parent.DestroyWindow(); }

    // The help note windows open now.
    static std::vector<CHelpNoteWnd*> OpenNotes()
    {
        std::vector<CHelpNoteWnd*> notes;
        // A widget can outlive its note's window, so a note counts only while it has a window
        // handle. A widget that is no help note fails the cast and is skipped.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* note = dynamic_cast<CHelpNoteWnd*>(CWnd::FromQWidget(widget)); note && note->m_hWnd)
                notes.push_back(note);
        }
        return notes;
    }
    // Builds the structure Windows sends with a help request, as if made for this control with the
    // mouse at the given point.
    HELPINFO HelpFor(CWnd& wnd, POINT at)
    {
        return HELPINFO{sizeof(HELPINFO), HELPINFO_WINDOW, wnd.GetDlgCtrlID(), wnd.m_hWnd, 0, at};
    }

    CWnd m_parent;
    CButton m_first, m_second, m_after;
    CHintCtrl m_hints;
};

} // namespace

TEST_F(HintCtrlTest, AdviceFollowsTheFirstLineAndTheStoredHintIsWhole)
{
    EXPECT_EQ(CHintCtrl::AddHintTips("Date of birth"), CString("Date of birth") + kTip);
    // A hint of several lines loses the rest in the tip and gets numbered "TIPS:" instead of the
    // single "TIP:". The 20 characters are 10 of text, 4 of line ends and "TIPS:\r".
    const CString shown = CHintCtrl::AddHintTips("First line\r\nSecond line");
    EXPECT_EQ(shown.Left(20), "First line\r\n\r\nTIPS:\r");
    EXPECT_EQ(shown.Find("Second"), -1);
    EXPECT_NE(shown.Find("(1) for further information"), -1);
    // A bare "\n" ends the first line too, and is replaced by "\r\n".
    EXPECT_EQ(CHintCtrl::AddHintTips("Only\nnewline").Left(10), "Only\r\n\r\nTI");

    EXPECT_FALSE(m_hints.HasHints());
    m_hints.AddHint(&m_first, "First line\r\nSecond line");
    EXPECT_TRUE(m_hints.HasHints());
    EXPECT_EQ(m_hints.GetHint(&m_first), "First line\r\nSecond line");
    EXPECT_EQ(m_hints.GetHintForItem(&m_parent, 12), "");
    // Made on the first hint: wraps at a third of the work area and stays 30 seconds.
    EXPECT_EQ(m_hints.GetMaxTipWidth(), GetWorkArea().Width() / 3);
    EXPECT_EQ(m_hints.GetDelayTime(TTDT_AUTOPOP), 30000);

    m_hints.RemoveHint(&m_first);
    EXPECT_FALSE(m_hints.HasHints());
    // An empty text stores no hint at all.
    m_hints.AddHint(&m_first, "");
    EXPECT_FALSE(m_hints.HasHints());
}

TEST_F(HintCtrlTest, AppendingAddsABlankLineOrMakesTheHint)
{
    m_hints.AppendHint(&m_second, "Press to choose");
    EXPECT_EQ(m_hints.GetHint(&m_second), "Press to choose");
    // Control 12 is m_second, so the parent-and-id form reaches the hint just made through the
    // pointer.
    m_hints.AppendHintForItem(&m_parent, 12, "or type");
    EXPECT_EQ(m_hints.GetHint(&m_second), "Press to choose\r\n\r\nor type");
}

TEST_F(HintCtrlTest, RadioGroupSharesTheHintUpToTheNextGroup)
{
    m_hints.AddHint(&m_first, "Sex of the animal");
    // Copying starts at id 11 and stops before 13, whose WS_GROUP opens the next group.
    m_hints.CopyHintToRadioGroup(&m_parent, 11);
    EXPECT_EQ(m_hints.GetHint(&m_second), "Sex of the animal");
    EXPECT_EQ(m_hints.GetHint(&m_after), "");
}

// The width is the larger of 390 and 30 percent: 1024 gives 307 and so 390, 1300 gives exactly
// 390, and 1600 gives 480.
TEST(HelpNote, WrapsAtThirtyPercentButNoNarrowerThan390)
{
    EXPECT_EQ(HelpNoteWrapWidth(1024), 390);
    EXPECT_EQ(HelpNoteWrapWidth(1300), 390);
    EXPECT_EQ(HelpNoteWrapWidth(1600), 480);
}

TEST_F(HintCtrlTest, HelpShowsTheWholeHintInANoteKeptOnScreen)
{
    m_hints.AddHint(&m_first, "First line\r\nSecond line");
    const CRect work = GetWorkArea();
    // The last pixel of the work area is the hardest place: a note opened right there would run
    // off the screen to the right and below, so it has to be shifted.
    HELPINFO help = HelpFor(m_first, CPoint(work.right - 1, work.bottom - 1));
    EXPECT_TRUE(m_hints.OnHelpInfo(&help));
    std::vector<CHelpNoteWnd*> notes = OpenNotes();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0]->m_strText, "First line\r\nSecond line");
    CRect window;
    notes[0]->GetWindowRect(&window);
    EXPECT_LE(window.right, work.right);
    EXPECT_LE(window.bottom, work.bottom);
    EXPECT_GE(window.left, work.left);
    // The OK button sits under the text, its right edge at the text's.
    EXPECT_GE(notes[0]->m_rcButton.top, notes[0]->m_rcText.bottom);
    EXPECT_GE(notes[0]->m_rcButton.right, notes[0]->m_rcText.right);
    notes[0]->Cancel();
    EXPECT_TRUE(OpenNotes().empty());

    // No hint: nothing opens (the program beeps).
    help = HelpFor(m_second, CPoint(10, 10));
    // The request counts as handled even when there is no hint to show.
    EXPECT_TRUE(m_hints.OnHelpInfo(&help));
    EXPECT_TRUE(OpenNotes().empty());
}

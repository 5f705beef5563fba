// The colour palette drop-down: its grid, the wide items, moving with the arrow keys, and the colour
// dialog behind "Other Colours...".

#include "ui/styles/gui/ColourPalettePopup.h"

#include "persist/SettingsGroups.h"
#include "platform/base/AppProfile.h"
#include "platform/gui/Keys.h"
#include "platform/gui/SystemMetrics.h"
#include "tests/platform/base/TempSettingsFolder.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/PopupOwner.h"
#include "text/ShellValues.h"
#include "ui/drawing/SystemColours.h"
#include "ui/styles/gui/ColourDialog.h"
#include "values/NamedColours.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Palette = CColourPalettePopup;

// The colour dialog of the tests: changes the first custom colour, then answers as told.
BOOL g_dialogAnswer = FALSE;
// Answers in place of the colour dialog. Both outputs are written before the answer is given, so a
// test can see that the custom colour is kept on FALSE while the chosen colour counts only on
// TRUE.
BOOL ChangeFirstCustomColour(CWnd*, COLORREF& colour, COLORREF* custom)
{
    custom[0] = RGB(1, 2, 3);
    colour = RGB(10, 20, 30);
    return g_dialogAnswer;
}

class ColourPalette : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RefreshSystemColours();
        // The custom colours are a shared table that one of the tests changes, so each test starts
        // from a reset one.
        ResetCustomColours();
        ASSERT_TRUE(m_owner.Open());
    }
    void TearDown() override
    {
        // The dialog function and the spelling preference are globals; both are put back here even
        // when a test ended at a failed ASSERT.
        SetColourDialogFunction(nullptr);
        AmericanEnglish = FALSE;
        m_owner.DestroyWindow();
        PumpPending();
    }
    Palette* Open(COLORREF colour, BOOL custom, LPCTSTR defaultText)
    {
        // The fixture never deletes the popup. A popup that closes may leave m_popup stale, so
        // later code asks about the window handle first.
        m_popup = new Palette(CPoint(60, 100), CPoint(60, 80), &m_owner, colour,
                              custom ? GetCustomColours() : nullptr, defaultText);
        // Saved while the popup is known to exist, so that IsOpen can work without touching
        // m_popup.
        m_hWndPopup = m_popup->m_hWnd;
        return m_popup;
    }
    bool IsOpen() const { return IsWindow(m_hWndPopup) != FALSE; }
    void Close()
    {
        // A popup that has already closed is left alone; calling Cancel through a stale pointer
        // would be an error.
        if (IsOpen()) m_popup->Cancel();
        PumpPending();
    }

    // Collects the messages the popup posts to its owner, in order, which is how the tests learn
    // the outcome.
    CPopupOwner m_owner;
    Palette* m_popup = nullptr;
    HWND m_hWndPopup = nullptr;
};

// Opens the popup three times, to check the grid's geometry and how the starting colour decides
// which item is marked.
TEST_F(ColourPalette, FortyFourCellsInFourRowsOfElevenWithTheCurrentColourMarked)
{
    Open(GetPaletteColour(12), TRUE, "Automatic");
    // Two edges plus 7 pixels, but at least 18. With an edge of 2 the sum is 11, so 18 is used; an
    // edge of 6 gives 19 and takes over.
    const int cx = std::max(2 * GetSystemMetrics(SM_CXEDGE) + 7, 18);
    const int cy = std::max(2 * GetSystemMetrics(SM_CYEDGE) + 7, 18);
    EXPECT_EQ(m_popup->GetCellRect(0).Size(), CSize(cx, cy));
    // Cell 43 is the last one: 43 = 3 * 11 + 10, so it lies ten columns right of cell 0 and three
    // rows below it.
    EXPECT_EQ(m_popup->GetCellRect(43).left - m_popup->GetCellRect(0).left, 10 * cx);
    EXPECT_EQ(m_popup->GetCellRect(43).top - m_popup->GetCellRect(0).top, 3 * cy);
    EXPECT_GE(m_popup->GetCellRect(0).top, m_popup->m_rcDefault.bottom) << "the grid under the default item";
    EXPECT_GE(m_popup->m_rcOther.top, m_popup->GetCellRect(43).bottom);
    // The marked item is the cell's index when the colour is found in the palette.
    EXPECT_EQ(m_popup->m_nCurrent, 12);
    EXPECT_STREQ(m_popup->m_strOther, "Other Colours...");
    m_popup->UpdateWindow();
    SaveShot(m_popup, "colour_palette");
    Close();

    // Set before the popup opens, since its item text is already made when the check below reads
    // it.
    AmericanEnglish = TRUE;
    Open(RGB(1, 2, 3), TRUE, nullptr);
    EXPECT_STREQ(m_popup->m_strOther, "Other Colors...");
    EXPECT_EQ(m_popup->m_nCurrent, Palette::itemOther) << "a colour the palette lacks";
    Close();
    Open(Palette::kAutomaticColour, FALSE, "Automatic");
    EXPECT_EQ(m_popup->m_nCurrent, Palette::itemDefault);
    Close();
}

// Checks the movement rule by itself in a table, then once with real keys in an open popup.
TEST_F(ColourPalette, ArrowKeysWrapBetweenCellsAndTheWideItems)
{
    const int D = Palette::itemDefault;
    const int O = Palette::itemOther;
    // Rightwards the ring runs 0 to 43, the other-colours item, the default item and back to 0;
    // leftwards it runs the opposite way. A missing wide item is skipped, so Left from 0 gives 43
    // when both are absent. Up and Down move by 11, as 14 to 3 or 24 to 35, and a step off the
    // grid goes to the wide item on that side: 3 up gives the default item, 35 down the
    // other-colours item.
    const struct
    {
        int from;
        UINT key;
        BOOL hasDefault;
        BOOL hasOther;
        int to;
    } cases[] = {
        {5, VK_LEFT, TRUE, TRUE, 4},    {11, VK_LEFT, TRUE, TRUE, 10},   {0, VK_LEFT, TRUE, TRUE, D},
        {0, VK_LEFT, FALSE, TRUE, O},   {0, VK_LEFT, FALSE, FALSE, 43},  {D, VK_LEFT, TRUE, TRUE, O},
        {D, VK_LEFT, TRUE, FALSE, 43},  {O, VK_LEFT, TRUE, TRUE, 43},    {3, VK_UP, TRUE, TRUE, D},
        {14, VK_UP, TRUE, TRUE, 3},     {10, VK_RIGHT, TRUE, TRUE, 11},  {43, VK_RIGHT, TRUE, TRUE, O},
        {43, VK_RIGHT, TRUE, FALSE, D}, {43, VK_RIGHT, FALSE, FALSE, 0}, {D, VK_RIGHT, TRUE, TRUE, 0},
        {O, VK_RIGHT, TRUE, TRUE, D},   {O, VK_DOWN, FALSE, TRUE, 0},    {35, VK_DOWN, TRUE, TRUE, O},
        {35, VK_DOWN, TRUE, FALSE, D},  {24, VK_DOWN, TRUE, TRUE, 35},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Palette::MoveItem(c.from, c.key, c.hasDefault, c.hasOther), c.to)
            << c.from << " key " << c.key << " default " << c.hasDefault << " other " << c.hasOther;

    // Keys choose the colour that Enter hands back.
    Open(GetPaletteColour(0), FALSE, nullptr);
    QTest::keyClick(m_popup->GetQWidget(), Qt::Key_Right);
    QTest::keyClick(m_popup->GetQWidget(), Qt::Key_Return);
    // The result arrives as a posted message after the key press, so it has to be waited for. Its
    // lParam carries the colour itself, not the cell's index.
    ASSERT_TRUE(PumpUntil([&] { return !m_owner.m_posted.empty(); }));
    EXPECT_EQ(m_owner.m_posted[0].message, WM_POPUPRESULT);
    EXPECT_EQ(COLORREF(m_owner.m_posted[0].lParam), GetPaletteColour(1));
}

// The settings group of the custom colours, as the preferences keep them.
int CustomColoursGroup(CObject*, int direction)
{
    const CString colours = CustomColoursToText();
    // Direction 0 is the saving one; in other directions the group leaves the settings alone.
    if (direction == 0) AfxGetAppProfile().WriteProfileString("Preferences", "Colours", colours);
    return 0;
}

// Changed custom colours are kept and saved at once, whatever the dialog's answer, not left for the exit.
TEST_F(ColourPalette, TheColourDialogCancelsThePopupYetKeepsAndSavesChangedCustomColours)
{
    // Declared first, so the temporary folder is still there for as long as the test writes and
    // reads settings.
    const CTempSettingsFolder settings;
    // The list of groups is shared; clearing it leaves CustomColoursGroup as the one group that
    // takes part. It is cleared again at the end so the group does not stay registered.
    ResetSettingsGroupsForTests();
    AfxGetAppProfile().SetRegistryKey("Quilbo Ltd");
    AfxGetAppProfile().SetProfileName("Test");
    RegisterSettingsGroup(CustomColoursGroup);
    SetColourDialogFunction(&ChangeFirstCustomColour);
    // Cleared first so that the check after the dialog means something: it must still be FALSE,
    // because the change was saved at once and nothing is left to save later.
    SettingsChanged = FALSE;
    g_dialogAnswer = FALSE;
    Open(GetPaletteColour(0), TRUE, nullptr);
    // Marks the other-colours item as if the user had moved to it, so that Accept opens the colour
    // dialog.
    m_popup->m_nHot = Palette::itemOther;
    m_popup->Accept();
    ASSERT_TRUE(PumpUntil([&] { return !m_owner.m_posted.empty(); }));
    // The dialog wrote a chosen colour but answered FALSE, so the owner hears of a cancel.
    EXPECT_EQ(m_owner.m_posted[0].message, WM_POPUPCANCEL);
    EXPECT_FALSE(SettingsChanged);
    EXPECT_EQ(GetCustomColours()[0], RGB(1, 2, 3));
    // Looks for the whole line in the settings file, which proves the colours were written and not
    // merely kept in memory.
    EXPECT_NE(settings.FileText().find("\"Colours\"=\"" + std::string(CustomColoursToText()) + "\"\n"),
              std::string::npos)
        << settings.FileText();

    // Without this the wait below would end at once, and m_posted[0] would still be the cancel of
    // the first round.
    m_owner.m_posted.clear();
    g_dialogAnswer = TRUE;
    Open(GetPaletteColour(0), TRUE, nullptr);
    m_popup->m_nHot = Palette::itemOther;
    m_popup->Accept();
    ASSERT_TRUE(PumpUntil([&] { return !m_owner.m_posted.empty(); }));
    EXPECT_EQ(m_owner.m_posted[0].message, WM_POPUPRESULT);
    EXPECT_EQ(COLORREF(m_owner.m_posted[0].lParam), RGB(10, 20, 30));
    SettingsChanged = FALSE;
    ResetSettingsGroupsForTests();
}

} // namespace

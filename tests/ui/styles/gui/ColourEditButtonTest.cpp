// The colour field: the edit shows the colour's name on that colour, the button opens the palette.

#include "ui/styles/gui/ColourEditButton.h"

#include "platform/gui/DataExchange.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/SysColors.h"
#include "platform/gui/WindowStyles.h"
#include "tests/support/DialogTemplates.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/ModalDialogs.h"
#include "ui/drawing/SystemColours.h"
#include "ui/styles/gui/ColourPalettePopup.h"
#include "values/NamedColours.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// Tests a colour field made of an edit, a button and a drop-down palette. The fixture builds the
// dialog and binds m_button to it through DDX_ColourButton; after that, colours go in and out
// through DDX_Colour on the edit's identifier. One test loads colours and checks the name,
// background and text colour of the edit. The other opens the palette with the button and works it
// by keyboard, taking the edit's enabled state as the sign that the palette has closed.
constexpr int kColourLabel = 40360;
constexpr int kColourEdit = 40361;
constexpr int kColourButton = 40362;
constexpr int kPlainEdit = 40363;

class ColourField : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RefreshSystemColours();
        ASSERT_TRUE(m_dialog.CreateIndirect(
            MakeTemplate(WS_POPUP | WS_CAPTION | WS_VISIBLE, 200, 60, "Colours",
                         {TemplateItem(0x82, kColourLabel, 0, 5, 7, 30, 8, "&Colour"),
                          TemplateItem(0x81, kColourEdit, WS_BORDER, 40, 5, 80, 14),
                          TemplateItem(0x80, kColourButton, BS_OWNERDRAW, 121, 5, 14, 14),
                          TemplateItem(0x81, kPlainEdit, WS_BORDER, 40, 25, 80, 14)})));
        // FALSE is the load direction, from variables to controls. This binding must come before
        // any DDX_Colour on the edit, which relies on it being a colour field.
        CDataExchange dx(&m_dialog, FALSE);
        DDX_ColourButton(&dx, kColourEdit, m_button, nullptr);
    }
    void TearDown() override
    {
        m_dialog.DestroyWindow();
        // Lets events still queued after the window is gone be handled before the next test
        // starts.
        PumpPending();
    }
    void Load(COLORREF colour)
    {
        CDataExchange dx(&m_dialog, FALSE);
        DDX_Colour(&dx, kColourEdit, colour);
    }
    // The edit is disabled while the palette is open, so the tests wait on this to learn that the
    // choice has been taken.
    bool FieldEnabled() const { return m_dialog.GetDlgItem(kColourEdit)->IsWindowEnabled() != FALSE; }

    CDialog m_dialog;
    CColourEditButton m_button;
};

TEST_F(ColourField, TheEditShowsTheColourByNameOnItself)
{
    // The automatic colour has no colour of its own to show: the edit reads "Default" on the
    // normal window background.
    Load(CColourPalettePopup::kAutomaticColour);
    EXPECT_STREQ(ControlText(&m_dialog, kColourEdit), "Default");
    EXPECT_EQ(m_button.m_edit.m_crBack, SystemColours[COLOR_WINDOW]);

    const COLORREF windowText = SystemColours[COLOR_WINDOWTEXT];
    Load(windowText);
    EXPECT_STREQ(ControlText(&m_dialog, kColourEdit), ColourName(windowText, FALSE));
    EXPECT_EQ(m_button.m_edit.m_crBack, windowText);

    // The name is written in black or white, whichever reads on the colour.
    const struct
    {
        // Dark navy, black and maroon need white text; yellow, light grey and pure green need
        // black. Green shows that one full channel can be enough for black text, while maroon's
        // half-strength red is not.
        COLORREF colour;
        COLORREF text;
    } readable[] = {{RGB(0, 0, 128), RGB(255, 255, 255)}, {RGB(0, 0, 0), RGB(255, 255, 255)},
                    {RGB(128, 0, 0), RGB(255, 255, 255)}, {RGB(255, 255, 0), RGB(0, 0, 0)},
                    {RGB(192, 192, 192), RGB(0, 0, 0)},   {RGB(0, 255, 0), RGB(0, 0, 0)}};
    for (const auto& c : readable) {
        Load(c.colour);
        EXPECT_EQ(m_button.m_edit.m_crText, c.text) << std::hex << c.colour;
    }

    Load(GetPaletteColour(5));
    EXPECT_STREQ(ControlText(&m_dialog, kColourEdit), GetPaletteColourName(5));
    COLORREF saved = 0;
    // TRUE is the save direction, so the next DDX_Colour reads the field back. Together with the
    // Load above it makes a round trip for palette colour 5.
    CDataExchange dx(&m_dialog, TRUE);
    DDX_Colour(&dx, kColourEdit, saved);
    EXPECT_EQ(saved, GetPaletteColour(5));
    SaveShot(&m_dialog, "colour_field");

    // An edit that is not the program's own has no colour.
    COLORREF untouched = RGB(1, 2, 3);
    // Saving from a plain edit leaves the variable as it was, so the odd value 1, 2, 3 must come
    // back unchanged.
    DDX_Colour(&dx, kPlainEdit, untouched);
    EXPECT_EQ(untouched, RGB(1, 2, 3));
}

// Opens the palette twice from colour 5: Escape must leave the colour alone, and then Right and
// Return must move it to colour 6.
TEST_F(ColourField, CancellingThePaletteKeepsTheColourAndEnablesTheField)
{
    Load(GetPaletteColour(5));
    ClickButton(&m_dialog, kColourButton);
    CColourPalettePopup* palette = nullptr;
    // The palette is created by the button, so the test finds it as the window that takes the
    // focus. The assignment inside the condition keeps the pointer, and a null keeps the wait
    // going.
    ASSERT_TRUE(PumpUntil([&] { return (palette = dynamic_cast<CColourPalettePopup*>(CWnd::GetFocus())); }));
    EXPECT_FALSE(FieldEnabled());
    QTest::keyClick(palette->GetQWidget(), Qt::Key_Escape);
    ASSERT_TRUE(PumpUntil([&] { return FieldEnabled(); }));
    EXPECT_EQ(m_button.m_crColour, GetPaletteColour(5));

    ClickButton(&m_dialog, kColourButton);
    // The pointer is fetched again because the first palette has closed and the old one must not
    // be used.
    ASSERT_TRUE(PumpUntil([&] { return (palette = dynamic_cast<CColourPalettePopup*>(CWnd::GetFocus())); }));
    // Starts at cell 5, the colour still held, so one step to the right lands on cell 6.
    QTest::keyClick(palette->GetQWidget(), Qt::Key_Right);
    QTest::keyClick(palette->GetQWidget(), Qt::Key_Return);
    ASSERT_TRUE(PumpUntil([&] { return FieldEnabled(); }));
    EXPECT_EQ(m_button.m_crColour, GetPaletteColour(6));
}

} // namespace

/*
 * Checks the arithmetic that turns dialog units into pixels, and the making of controls from
 * template items in a window that is not a dialog. The rounding of MulDiv is pinned by literal
 * numbers, and the mapping test then uses MulDiv to compute what it expects. That test sends a
 * plain window and a dialog through the same MapDialogUnits call, each with its own base units.
 * The last test hands items from MakeTemplate straight to CreateDialogItem. The fixture holds no
 * state, so each test builds its own windows and fonts.
 */
#include "DialogTestSupport.h"

#include "platform/gui/DialogItem.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/Edit.h"

#include <climits>

namespace {

class DialogUnitsTest : public ::testing::Test
{
};

TEST_F(DialogUnitsTest, MulDivRoundsHalvesAwayFromZero)
{
    struct Case
    {
        int number, numerator, denominator, expected;
    };
    // The last row covers sign and limits: 84 / -8 is -10.5 and gives -11, a zero denominator or a
    // result too big for int gives -1, and INT_MAX * 2 / 2 must survive a product wider than 32
    // bits.
    const Case cases[] = {
        {7, 6, 4, 11},   // 10.5
        {-7, 6, 4, -11}, // -10.5
        {5, 6, 4, 8},    // 7.5
        {3, 6, 4, 5},    // 4.5
        {1, 333, 52, 6}, // 6.4
        {1, 337, 52, 6}, // 6.48
        {1, 338, 52, 7}, // 6.5
        {9, 13, 8, 15},  // 14.625
        {7, 12, -8, -11}, {5, 3, 0, -1}, {INT_MAX, 4, 2, -1}, {INT_MAX, 2, 2, INT_MAX},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.expected)
            << c.number << "*" << c.numerator << "/" << c.denominator;
}

TEST_F(DialogUnitsTest, HostsThatAreNoDialogsMapThroughTheirFontsBaseUnits)
{
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, "PellidorTestHost", "Host", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr));
    // Without a font: the default dialog font's units.
    EXPECT_EQ(GetDialogTextExtent(&host), DWORD(GetDialogBaseUnits()));

    CFont font;
    LOGFONT logFont = GetDefaultDialogLogFont();
    logFont.lfHeight = -15;
    ASSERT_TRUE(font.CreateFontIndirect(&logFont));
    host.SetFont(&font);
    const CSize units = GetFontBaseUnits(font.GetQFont());
    // The width is packed in the low word and the height in the high word.
    EXPECT_EQ(GetDialogTextExtent(&host), MAKELONG(WORD(units.cx), WORD(units.cy)));

    // 4 by 8 dialog units make exactly one base unit, so this case has no remainder to round.
    RECT unit{0, 0, 4, 8};
    MapDialogUnits(&host, unit);
    EXPECT_EQ(CRect(unit), CRect(0, 0, units.cx, units.cy));

    // The host truncates where a dialog and DialogUnitsToPixels round.
    RECT odd{1, 1, 3, 7};
    // With a base width of 6, for example, 3 units are 4.5 pixels: 4 when truncated, 5 through
    // MulDiv.
    MapDialogUnits(&host, odd);
    EXPECT_EQ(CRect(odd), CRect(units.cx / 4, units.cy / 8, 3 * units.cx / 4, 7 * units.cy / 8));
    EXPECT_EQ(DialogUnitsToPixels(3, 7, &host), CSize(MulDiv(3, units.cx, 4), MulDiv(7, units.cy, 8)));

    CDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(MakeTemplate("Dialog", 100, 50, {})));
    RECT rounded{1, 1, 3, 7};
    MapDialogUnits(&dialog, rounded);
    // The dialog takes its units from its template's font, so the host's units do not apply here.
    const CSize dialogUnits = dialog.GetBaseUnits();
    EXPECT_EQ(CRect(rounded), CRect(MulDiv(1, dialogUnits.cx, 4), MulDiv(1, dialogUnits.cy, 8),
                                    MulDiv(3, dialogUnits.cx, 4), MulDiv(7, dialogUnits.cy, 8)));
}

TEST_F(DialogUnitsTest, ItemsBecomeControlsOfAnyWindow)
{
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, "PellidorTestHost", "Host", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr));
    CFont font;
    const LOGFONT logFont = GetDefaultDialogLogFont();
    ASSERT_TRUE(font.CreateFontIndirect(&logFont));
    const CDialogTemplate t = MakeTemplate("", 0, 0,
                                           {
                                               {0x82, "&Sire:", -1, 0, 0, 40, 8, SS_LEFT},
                                               {0x81, "Cinnamon", 300, 0, 0, 80, 14, ES_AUTOHSCROLL},
                                               {0x80, "Pick", 301, 0, 0, 40, 14, BS_PUSHBUTTON},
                                           });
    // The edit is created last, so only the label passed as its predecessor can put it before the
    // button.
    CWnd* label = CreateDialogItem(t.m_items[0], &host, CRect(10, 12, 60, 24), &font);
    CWnd* button = CreateDialogItem(t.m_items[2], &host, CRect(200, 10, 260, 30), &font);
    // An id of the caller's, extra styles, and a place in the z-order between the two.
    CWnd* edit = CreateDialogItem(t.m_items[1], &host, CRect(70, 10, 190, 30), &font, 500, WS_DISABLED,
                                  WS_EX_STATICEDGE, label);
    ASSERT_NE(label, nullptr);
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(edit->GetDlgCtrlID(), 500);
    EXPECT_TRUE(edit->IsKindOf(RUNTIME_CLASS(CEdit)));
    EXPECT_TRUE(edit->GetStyle() & WS_DISABLED);
    // Neither the item nor the call names WS_EX_CLIENTEDGE; CreateDialogItem adds it for an edit.
    EXPECT_EQ(edit->GetExStyle(), DWORD(WS_EX_CLIENTEDGE | WS_EX_STATICEDGE));
    EXPECT_EQ(edit->GetFont(), &font);
    CString text;
    edit->GetWindowText(text);
    EXPECT_EQ(text, "Cinnamon");
    // MakeTemplate stores the id -1 as 0xFFFFFFFF, of which the control reports the low 16 bits.
    EXPECT_EQ(label->GetDlgCtrlID(), 0xFFFF);
    EXPECT_EQ(host.GetWindow(GW_CHILD), label);
    EXPECT_EQ(label->GetWindow(GW_HWNDNEXT), edit);
    EXPECT_EQ(edit->GetWindow(GW_HWNDNEXT), button);
    CRect rect;
    edit->GetWindowRect(&rect);
    host.ScreenToClient(&rect);
    EXPECT_EQ(rect, CRect(70, 10, 190, 30));

    // A class ordinal that is not known yields no window and an empty class name.
    CDialogTemplateItem unknown = t.m_items[0];
    unknown.m_nClassOrdinal = 0x90;
    EXPECT_EQ(CreateDialogItem(unknown, &host, CRect(0, 0, 10, 10), &font), nullptr);
    EXPECT_EQ(GetDialogItemClassName(unknown), "");
}

} // namespace

// The style chooser: its pages from the option table's groups, the check boxes of exclusive runs and
// unavailable options, what OK saves into the style, the label entries, and the description box.

#include "ui/styles/gui/StyleDescBox.h"
#include "ui/styles/gui/StyleSheet.h"

#include "platform/gui/DataExchange.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/SystemMetrics.h"
#include "platform/gui/WindowStyles.h"
#include "tests/support/DialogTemplates.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "resources/value_entry.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/drawing/SystemColours.h"
#include "ui/controls/gui/DialogControlsInstall.h"
#include "values/StyleOptionTable.h"

#include <gtest/gtest.h>

namespace {

// Tests the style chooser from option table to saved style. Each test fills m_table, builds a
// CStyleSheet on it with a starting CStyleValue and, where the dialog is needed, lets RunSheet
// open it, run checks inside it and close it. The outcome is then read from the sheet's m_value.
// Label entries live in the value as texts in m_params and follow the check boxes. The last test
// leaves the sheet out and passes a style through the description box by data exchange.
constexpr int kStyleDesc = 40351;
constexpr int kStyleChange = 40352;

// An option of bit `bit` of group 1.
void AddStyleOption(CStyleOptionTable& table, LPCTSTR text, int bit, DWORD flags, LPCTSTR group = nullptr,
                    LPCTSTR label = nullptr)
{
    // The option occupies one bit in the first of four 64-bit masks: bit 3 gives 8. The shift
    // needs a bit from 0 to 63.
    const ULONGLONG masks[4] = {1ULL << bit, 0, 0, 0};
    // The label goes in the first extra text. A null there, as in most calls, gives an option
    // without a label entry.
    const LPCTSTR extra[CStyleOptionTable::kExtraTexts] = {label,   nullptr, nullptr,
                                                           nullptr, nullptr, nullptr};
    table.AddOption(text, group, nullptr, masks, flags, extra);
}

// Name, weight and colour in a run of three, then a date that takes a label, then an option that
// output kind 1 lacks.
void FillStyleTable(CStyleOptionTable& table)
{
    // The exclusive run is marked at its ends: it starts here, passes through Weight, which has no
    // flag, and ends at Colour. Bits 3 and 4 are therefore outside it.
    AddStyleOption(table, "Name", 0, STYLE_STARTS_GROUP | STYLE_STARTS_EXCLUSIVE);
    AddStyleOption(table, "Weight", 1, 0);
    AddStyleOption(table, "Colour", 2, STYLE_ENDS_EXCLUSIVE);
    AddStyleOption(table, "Birth date", 3, 0, nullptr, "Born");
    AddStyleOption(table, "Breeder", 4, STYLE_NOT_FOR_KIND1);
}

class StyleChooser : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // As the program starts: the alignment choices show their pictures.
        RefreshSystemColours();
        CreateButtonImages();
        InstallDialogControls();
    }
    // Opens the sheet, lets `act` work on it and closes it with `button`; the sheet's answer.
    INT_PTR RunSheet(CStyleSheet& sheet, const std::function<void(CStyleSheet&)>& act, int button = IDOK)
    {
        // Proves that the callback ran. Without it, a sheet that never opened would skip the
        // checks inside `act` unnoticed.
        bool acted = false;
        // Captures by reference, which holds because Run does not return until the sheet has
        // closed.
        WhenDialogShows([&](CDialog*) {
            acted = true;
            act(sheet);
            ClickButton(&sheet, button);
        });
        const INT_PTR result = sheet.Run();
        EXPECT_TRUE(acted);
        return result;
    }
    CStyleOptionsPage& Page(CStyleSheet& sheet, int n) { return *sheet.m_pages[size_t(n)]; }
    // The index is the option's place on the first page. With the table of FillStyleTable it
    // equals the option's bit.
    CButton& Box(CStyleSheet& sheet, int option) { return *Page(sheet, 0).m_options[size_t(option)]; }
    void Click(CStyleSheet& sheet, int option)
    {
        CButton& box = Box(sheet, option);
        // Setting the check sends no notification, so the command is sent to the page by hand
        // afterwards. The order matters: the page's handler must find the new state already in the
        // box.
        box.SetCheck(box.GetCheck() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
        Page(sheet, 0).SendMessage(WM_COMMAND, MAKEWPARAM(box.GetDlgCtrlID(), BN_CLICKED),
                                   LPARAM(box.m_hWnd));
    }

    CStyleOptionTable m_table;
    CMessageRecorder m_messages;
};

// The first option starts a group but has no group name, so its page takes the title "&Options".
TEST_F(StyleChooser, AFirstOptionWithoutAGroupNameGivesOnePageOfOptions)
{
    FillStyleTable(m_table);
    CStyleSheet sheet(nullptr, m_table, 0, nullptr, FALSE, CStyleValue());
    ASSERT_EQ(sheet.m_pages.size(), 1u);
    EXPECT_STREQ(sheet.m_pages[0]->GetTitle(), "&Options");
    // One page of options plus the advanced page, which is not held in m_pages.
    EXPECT_EQ(sheet.GetPageCount(), 2);
    EXPECT_STREQ(sheet.m_advanced.GetTitle(), "&Advanced");
}

// Runs the sheet for output kind 1 and checks the boxes while it is open, then the bits once OK
// has closed it.
TEST_F(StyleChooser, ExclusiveRunsAndUnavailableOptionsAsShownAreSaved)
{
    FillStyleTable(m_table);
    CStyleValue value;
    value.SetBit(0, TRUE);
    // Set although kind 1 lacks this option, to see whether the bit survives.
    value.SetBit(4, TRUE);
    CStyleSheet sheet(nullptr, m_table, 1, nullptr, FALSE, value);
    EXPECT_EQ(RunSheet(sheet,
                       [&](CStyleSheet& s) {
                           EXPECT_FALSE(Box(s, 4).IsWindowEnabled()) << "not for kind 1";
                           EXPECT_EQ(Box(s, 4).GetCheck(), BST_CHECKED);
                           // Bit 0 was checked at the start; checking bit 2 of the same run must
                           // clear it. The later click on option 3, outside the run, must clear
                           // nothing.
                           Click(s, 2);
                           EXPECT_EQ(Box(s, 0).GetCheck(), BST_UNCHECKED) << "the run keeps one";
                           EXPECT_EQ(Box(s, 2).GetCheck(), BST_CHECKED);
                           Click(s, 3);
                           EXPECT_EQ(Box(s, 2).GetCheck(), BST_CHECKED) << "outside the run";
                           // Lets pending layout work finish before any rectangle is measured.
                           PumpPending();
                           CRect page;
                           Page(s, 0).GetWindowRect(&page);
                           // Window rectangles are in screen coordinates, so they are converted
                           // before being compared with the client area.
                           s.ScreenToClient(&page);
                           EXPECT_GT(page.top, 0) << "the page lies inside the tab control";
                           // The boxes keep clear of the page's border.
                           CRect client;
                           Page(s, 0).GetClientRect(&client);
                           // Takes two edge widths off each side, to leave a margin along the
                           // page's border.
                           client.DeflateRect(2 * GetSystemMetrics(SM_CXEDGE),
                                              2 * GetSystemMetrics(SM_CYEDGE));
                           for (const auto& box : Page(s, 0).m_options) {
                               CRect rect;
                               box->GetWindowRect(&rect);
                               Page(s, 0).ScreenToClient(&rect);
                               CRect inside;
                               // A box lies wholly inside when cutting it to the client area
                               // changes nothing; a box that sticks out would come back smaller.
                               inside.IntersectRect(rect, client);
                               EXPECT_EQ(inside, rect);
                           }
                           SaveShot(&s, "style_chooser");
                       }),
              IDOK);
    EXPECT_FALSE(sheet.m_value.IsBitSet(0));
    EXPECT_TRUE(sheet.m_value.IsBitSet(2));
    EXPECT_TRUE(sheet.m_value.IsBitSet(3));
    EXPECT_TRUE(sheet.m_value.IsBitSet(4)) << "disabled, yet saved as shown";
}

// Unchecks an option that has a label entry, then checks it again: the old entry must go and a new
// one must take its place.
TEST_F(StyleChooser, LabelEntriesFollowTheirOptions)
{
    FillStyleTable(m_table);
    CStyleValue value;
    // The value's own alignment. The entry made later must take it over, which is checked at the
    // end.
    value.m_nAlign = 3;
    CStyleOptionParam param;
    param.m_nBit = 3;
    // Differs from the table's "Born", so an old entry that was kept by mistake would be
    // recognised.
    param.m_strLabel = "Born on";
    value.SetBit(3, TRUE);
    // Entries are stored as texts, hence ToText here and FromText when the result is read.
    value.m_params.Add(param.ToText());
    CStyleSheet sheet(nullptr, m_table, 0, nullptr, TRUE, value);
    RunSheet(sheet, [&](CStyleSheet& s) {
        Click(s, 3);
        // The entries are looked at after the change to the advanced page, with its list and
        // controls showing the state of the boxes.
        s.SetActivePage(&s.m_advanced);
        EXPECT_EQ(s.m_value.m_params.GetSize(), 0) << "unchecked: the entry goes";
        EXPECT_EQ(s.m_advanced.m_list.GetCount(), 0);
        EXPECT_FALSE(s.m_advanced.GetDlgItem(IDC_STYLE_USE_LABEL)->IsWindowEnabled());
        s.SetActivePage(0);
        // Checks the option again. The earlier label is not brought back, so the new entry starts
        // with an empty one.
        Click(s, 3);
        s.SetActivePage(&s.m_advanced);
        EXPECT_EQ(s.m_advanced.m_list.GetCount(), 1);
        SaveShot(&s, "style_chooser_advanced");
    });
    ASSERT_EQ(sheet.m_value.m_params.GetSize(), 1);
    CStyleOptionParam fresh;
    ASSERT_TRUE(fresh.FromText(sheet.m_value.m_params[0]));
    EXPECT_EQ(fresh.m_nBit, 3);
    EXPECT_STREQ(fresh.m_strLabel, "") << "a fresh entry";
    EXPECT_EQ(fresh.m_nAlign, 3) << "with the value's default alignment";
}

// Refusal happens in Run, not in the constructor: the sheet can be built, but Run gives a message
// and returns IDCANCEL.
TEST_F(StyleChooser, MoreGroupsThanPagesAreRefused)
{
    // One group more than the sheet has pages for. Each option starts its own named group; the
    // message reports 13, so the limit is 12.
    for (int i = 0; i < CStyleSheet::kMaxOptionPages + 1; ++i) {
        CString group;
        group.Format("Group %d", i + 1);
        AddStyleOption(m_table, "Option", i, STYLE_STARTS_GROUP, group);
    }
    CStyleSheet sheet(nullptr, m_table, 0, nullptr, FALSE, CStyleValue());
    // No callback is set, since no dialog is expected to wait for an answer.
    EXPECT_EQ(sheet.Run(), IDCANCEL);
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_EQ(m_messages.Texts()[0].rfind("Internal error: the style has 13 groups of options", 0), 0u);
}

TEST_F(StyleChooser, TheDescriptionBoxShowsAndGivesBackItsStyle)
{
    FillStyleTable(m_table);
    CDialog dialog;
    ASSERT_TRUE(
        dialog.CreateIndirect(MakeTemplate(WS_POPUP | WS_CAPTION, 200, 40, "Style",
                                           {TemplateItem(0x82, kStyleDesc, 0, 5, 5, 140, 20),
                                            TemplateItem(0x80, kStyleChange, 0, 150, 5, 40, 14, "Change")})));
    CStyleDescBox box;
    CStyleValue value;
    value.SetBit(1, TRUE);
    value.SetBit(3, TRUE);
    {
        // The block ends the load exchange, so that the save exchange below can use the same name.
        CDataExchange dx(&dialog, FALSE);
        // Attaches the box to its control first; DDX_StyleValue then reaches it through the
        // control's identifier alone.
        DDX_StyleDescBox(&dx, kStyleDesc, box, nullptr, &m_table, 0, nullptr);
        DDX_StyleValue(&dx, kStyleDesc, value);
    }
    ASSERT_NE(box.m_hWnd, nullptr);
    EXPECT_EQ(ImageIndexOfWord(box.m_layout.nImage), 31) << "the lettering picture";
    EXPECT_EQ(box.m_layout.nDisabledImage, box.m_layout.nImage);
    // The description joins the texts of the set options with commas: bits 1 and 3 give Weight and
    // Birth date.
    EXPECT_STREQ(ControlText(&dialog, kStyleDesc), "Weight, Birth date");
    CStyleValue saved;
    CDataExchange dx(&dialog, TRUE);
    DDX_StyleValue(&dx, kStyleDesc, saved);
    // Saving must give back an equal value, not one rebuilt from the text shown.
    EXPECT_TRUE(saved == value);
    dialog.DestroyWindow();
}

} // namespace

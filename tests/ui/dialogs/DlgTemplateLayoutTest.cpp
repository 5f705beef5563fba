// Windows assembled at run time from dialog templates: reading either layout, mapping to a host,
// moving and centring the block, creating the controls.

#include "tests/support/ModalDialogs.h"
#include "tests/support/DialogTemplates.h"

#include "platform/base/Resource.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/DialogStyles.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/Font.h"
#include "ui/dialogs/DlgTemplateLayout.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// One control of each class given by ordinal, the edit with a text given by ordinal too.
CDialogTemplate EveryClassTemplate()
{
    // The ordinals 0x80 to 0x85 stand for button, edit, static, list box, scroll bar and combo
    // box, in that order. The tests rely on this order when they address items by index.
    CDialogTemplate dlgTemplate =
        MakeTemplate(WS_POPUP | WS_CAPTION, 200, 120, "Prototypes",
                     {TemplateItem(0x80, 101, BS_PUSHBUTTON, 10, 10, 50, 14, "&Find"),
                      TemplateItem(0x81, 102, WS_BORDER, 10, 30, 80, 12),
                      TemplateItem(0x82, 103, SS_LEFT, 100, 30, 60, 8, "Sire:"),
                      TemplateItem(0x83, 104, LBS_NOTIFY, 10, 50, 80, 40),
                      TemplateItem(0x84, 105, SBS_HORZ, 100, 50, 80, 10),
                      TemplateItem(0x85, 106, CBS_DROPDOWNLIST, 100, 70, 80, 60)});
    // The edit's text becomes a resource number, which the layout must read past without loading
    // it.
    dlgTemplate.m_items[1].m_nTextOrdinal = 7;
    // Creation data of an odd length, to show that the bytes come back with their exact count.
    dlgTemplate.m_items[5].m_data = {1, 2, 3};
    return dlgTemplate;
}

// A copy of one item's fields by value, so that two layouts can be compared with ==. The mapped
// rectangle is left out, since it depends on the host and not on the template.
struct CItemView
{
    DWORD style, exStyle;
    short x, y, cx, cy;
    WORD id;
    CString cls, text;
    int classOrdinal, textOrdinal;
    std::vector<BYTE> data;
    bool operator==(const CItemView&) const = default;
};

std::vector<CItemView> Items(const CDlgTemplateLayout& layout)
{
    std::vector<CItemView> items;
    for (int i = 0; i < layout.GetItemCount(); ++i) {
        const CDlgTemplateItem* item = layout.GetItem(i);
        // The initialisers are matched by position, so they must keep the order in which CItemView
        // declares its members.
        items.push_back({item->m_dwStyle, item->m_dwExStyle, item->m_x, item->m_y, item->m_cx, item->m_cy,
                         item->m_nId, item->m_strClass, item->m_strText, item->m_nClassOrdinal,
                         item->m_nTextOrdinal, item->m_data});
    }
    return items;
}

// A window of the program's own (no dialog) with the dialog font, to place controls in.
std::unique_ptr<CWnd> MakeHost(CFont& font)
{
    // The font belongs to the caller and must outlive the window that uses it. The tests therefore
    // declare the font before the host, so that it is destroyed last.
    auto host = std::make_unique<CWnd>();
    host->CreateEx(0, "PellidorTestHost", "Host", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr);
    LOGFONT logFont = GetDefaultDialogLogFont();
    font.CreateFontIndirect(&logFont);
    host->SetFont(&font, FALSE);
    return host;
}

} // namespace

TEST(DlgTemplateLayout, ClassicAndExtendedTemplatesGiveTheSameItems)
{
    const CDialogTemplate source = EveryClassTemplate();
    const std::vector<BYTE> classic = source.Write(FALSE);
    const std::vector<BYTE> extended = source.Write(TRUE);
    CDlgTemplateLayout fromClassic, fromExtended;
    ASSERT_TRUE(fromClassic.LoadFromMemory(nullptr, classic.data(), classic.size()));
    ASSERT_TRUE(fromExtended.LoadFromMemory(nullptr, extended.data(), extended.size()));
    EXPECT_FALSE(fromClassic.m_bExtended);
    EXPECT_TRUE(fromExtended.m_bExtended);
    EXPECT_EQ(Items(fromClassic), Items(fromExtended));
    // An extended header has 26 fixed bytes and a classic one 18. Equal bytes mean that a classic
    // header is converted to the extended form on reading; m_bExtended alone still tells which one
    // it was.
    EXPECT_EQ(std::vector<BYTE>(fromClassic.m_header, fromClassic.m_header + 26),
              std::vector<BYTE>(fromExtended.m_header, fromExtended.m_header + 26));

    const std::vector<CItemView> items = Items(fromClassic);
    ASSERT_EQ(items.size(), 6u);
    const char* classes[] = {"BUTTON", "EDIT", "STATIC", "LISTBOX", "SCROLLBAR", "COMBOBOX"};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_STREQ(items[i].cls, classes[i]);
    EXPECT_EQ(items[1].exStyle & WS_EX_CLIENTEDGE, WS_EX_CLIENTEDGE) << "an edit by ordinal is sunken";
    // The sunken edge is added to the edit alone; the button, also given by ordinal, keeps its
    // style.
    EXPECT_EQ(items[0].exStyle & WS_EX_CLIENTEDGE, 0u);
    EXPECT_STREQ(items[1].text, "") << "a text by ordinal is not loaded";
    EXPECT_EQ(items[5].data, (std::vector<BYTE>{1, 2, 3}));
    EXPECT_EQ(fromClassic.m_nPointSize, 8);
    EXPECT_STREQ(fromClassic.m_strFontFace, "MS Sans Serif");
    EXPECT_STREQ(fromClassic.m_strTitle, "Prototypes");
    // Without a host the rectangles stay in dialog units.
    EXPECT_EQ(fromClassic.GetItem(0)->m_rect, CRect(10, 10, 60, 24));
}

TEST(DlgTemplateLayout, TemplateWithoutFontAndMalformedTemplates)
{
    CDialogTemplate plain = MakeTemplate(WS_POPUP, 50, 50, "", {TemplateItem(0x82, 1, 0, 0, 0, 10, 10, "x")});
    // DS_SETFONT says whether a point size and a face name follow the title. Without it the reader
    // must not look for them, and reports -1 and an empty name.
    plain.m_dwStyle &= ~DS_SETFONT;
    plain.m_nPointSize = -1;
    const std::vector<BYTE> bytes = plain.Write(FALSE);
    CDlgTemplateLayout layout;
    ASSERT_TRUE(layout.LoadFromMemory(nullptr, bytes.data(), bytes.size()));
    EXPECT_EQ(layout.m_nPointSize, -1);
    EXPECT_STREQ(layout.m_strFontFace, "");

    // Cut short in its second item: FALSE, the first item stays.
    const std::vector<BYTE> two = EveryClassTemplate().Write(FALSE);
    CDlgTemplateLayout cut;
    EXPECT_FALSE(cut.LoadFromMemory(nullptr, two.data(), 110));
    // A resource that cannot be found gives FALSE as well.
    EXPECT_FALSE(cut.LoadFromResource(nullptr, MAKEINTRESOURCE(64999)));
}

TEST(DlgTemplateLayout, FourByEightUnitsAreOneBaseUnitOnAHostThatIsNoDialog)
{
    CFont font;
    std::unique_ptr<CWnd> host = MakeHost(font);
    // The base units come packed in one value, the width in the low word and the height in the
    // high word.
    const DWORD units = GetDialogTextExtent(host.get());
    // Horizontal units are quarters of the base width and vertical ones eighths of the base
    // height. An item at (4, 8) of size 4 by 8 is therefore one base unit wide and high and starts
    // one base width from the left.
    CDialogTemplate source = MakeTemplate(WS_POPUP, 100, 100, "", {TemplateItem(0x82, 1, 0, 4, 8, 4, 8, "")});
    const std::vector<BYTE> bytes = source.Write(TRUE);
    CDlgTemplateLayout layout;
    // Passing a host is what turns the rectangles into pixels; with a null host they stay in
    // dialog units.
    ASSERT_TRUE(layout.LoadFromMemory(host.get(), bytes.data(), bytes.size()));
    const CRect rect = layout.GetItem(0)->m_rect;
    EXPECT_EQ(rect.Width(), int(LOWORD(units)));
    EXPECT_EQ(rect.Height(), int(HIWORD(units)));
    EXPECT_EQ(rect.left, int(LOWORD(units)));
    host->DestroyWindow();
}

TEST(DlgTemplateLayout, CreatedControlsHaveTheClassesOfTheirOrdinals)
{
    CFont font;
    std::unique_ptr<CWnd> host = MakeHost(font);
    const std::vector<BYTE> bytes = EveryClassTemplate().Write(FALSE);
    CDlgTemplateLayout layout;
    ASSERT_TRUE(layout.LoadFromMemory(host.get(), bytes.data(), bytes.size()));
    CControlGroup group;
    ASSERT_TRUE(layout.CreateControls(host.get(), &group));
    // One window for each of the six items, including the edit whose text is an ordinal.
    ASSERT_EQ(group.GetCount(), 6);
    CWnd* edit = host->GetDlgItem(102);
    ASSERT_TRUE(edit);
    EXPECT_STREQ(GetWindowClassNameText(edit), "EDIT");
    EXPECT_TRUE(edit->GetExStyle() & WS_EX_CLIENTEDGE);
    EXPECT_STREQ(GetWindowClassNameText(host->GetDlgItem(105)), "SCROLLBAR");
    // In template order, one after the other.
    EXPECT_EQ(host->GetDlgItem(101)->GetWindow(GW_HWNDNEXT), edit);
    // The group keeps the template's order too, so the second item has index 1.
    EXPECT_EQ(group.IndexOf(edit->m_hWnd), 1);

    // Taken before the move, so that the whole block can be compared with the same rectangle
    // shifted by 5 and 7.
    const CRect before = group.GetBoundingRect();
    group.OffsetAll(5, 7);
    CRect moved = before;
    moved.OffsetRect(5, 7);
    EXPECT_EQ(group.GetBoundingRect(), moved);
    group.EnableAll(FALSE);
    EXPECT_FALSE(edit->IsWindowEnabled());
    // Destroys the windows and empties the group, which is then used again for the next layout.
    // The edit pointer must not be used after this.
    group.DestroyAll();
    EXPECT_EQ(host->GetDlgItem(102), nullptr);
    EXPECT_EQ(group.GetCount(), 0);

    // An unknown class ordinal is skipped and reported.
    CDialogTemplate odd =
        MakeTemplate(WS_POPUP, 100, 100, "",
                     {TemplateItem(0x99, 201, 0, 0, 0, 10, 10), TemplateItem(0x82, 202, 0, 0, 0, 10, 10)});
    const std::vector<BYTE> oddBytes = odd.Write(FALSE);
    CDlgTemplateLayout oddLayout;
    // Loading accepts the unknown ordinal; it only matters once the controls are created.
    ASSERT_TRUE(oddLayout.LoadFromMemory(host.get(), oddBytes.data(), oddBytes.size()));
    // FALSE does not mean that nothing was created: control 202 exists and is in the group, so a
    // caller still has windows to clean up.
    EXPECT_FALSE(oddLayout.CreateControls(host.get(), &group));
    EXPECT_EQ(group.GetCount(), 1);
    host->DestroyWindow();
}

TEST(DlgTemplateLayout, BlockMovesAndCentresAsOne)
{
    CDialogTemplate source =
        MakeTemplate(WS_POPUP, 100, 100, "",
                     {TemplateItem(0x82, 1, 0, 10, 20, 30, 10), TemplateItem(0x82, 2, 0, 50, 40, 20, 10)});
    const std::vector<BYTE> bytes = source.Write(FALSE);
    CDlgTemplateLayout layout;
    ASSERT_TRUE(layout.LoadFromMemory(nullptr, bytes.data(), bytes.size()));
    // The union of (10,20)-(40,30) and (50,40)-(70,50).
    EXPECT_EQ(layout.GetBoundingRect(), CRect(10, 20, 70, 50));
    layout.MoveTo(0, 0);
    EXPECT_EQ(layout.GetBoundingRect(), CRect(0, 0, 60, 30));
    // The block is 60 by 30, so the margins are (100 - 60) / 2 = 20 and (50 - 30) / 2 = 10.
    layout.CentreIn(0, 0, 100, 50);
    EXPECT_EQ(layout.GetBoundingRect(), CRect(20, 10, 80, 40));
    // Wider than the range: it overhangs both sides alike.
    layout.CentreHorizontally(10, 30);
    // The middle of the range is 20, and half the block's width is 30: 20 - 30 = -10. The result
    // is not held at the range's left edge, and 20 units stick out on either side.
    EXPECT_EQ(layout.GetBoundingRect().left, -10);
    EXPECT_EQ(layout.FindItem(2), 1);
    // The argument is a control id and not an index: the item with id 1 goes, so a second call
    // finds nothing, and item 2 moves from index 1 to 0. Indices taken before a removal are no
    // longer valid.
    EXPECT_TRUE(layout.RemoveItem(1));
    EXPECT_FALSE(layout.RemoveItem(1));
    EXPECT_EQ(layout.FindItem(2), 0);
}

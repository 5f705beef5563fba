/*
 * Checks the helper that gives list boxes and combo boxes one interface. A helper is built on one
 * control, with null for the other kind, and its calls then work on that control's rows, pictures,
 * data and selection. Much depends on whether the control has its own store: without one, rows
 * have no pictures, and column widths are set as tab stops. The fixture and the functions that
 * make the controls are shared with other list tests.
 */
#include "tests/ui/controls/gui/ListTestSupport.h"

#include "platform/gui/DialogUnits.h"
#include "platform/gui/Font.h"
#include "platform/gui/PaintDC.h"
#include "text/NamedStringMap.h"
#include "ui/dialogs/DialogFonts.h"
#include "ui/controls/gui/ListCtrlHelper.h"

#include <string>

namespace {

using ListCtrlHelperTest = ListControlsTest;

CStringArray Strings(std::initializer_list<const char*> texts)
{
    CStringArray array;
    for (const char* text : texts)
        array.Add(text);
    return array;
}

CDWordArray Values(std::initializer_list<DWORD> values)
{
    CDWordArray array;
    for (const DWORD value : values)
        array.Add(value);
    return array;
}

// Reads through the helper, so it serves list boxes and combo boxes alike.
std::vector<DWORD_PTR> RowData(const CListCtrlHelper& helper)
{
    std::vector<DWORD_PTR> data;
    for (int row = 0; row < helper.GetCount(); ++row)
        data.push_back(helper.GetItemData(row));
    return data;
}

// Data are chosen by a text's index in the array, before sorting. With no data arrays the index
// itself is used: Agouti, Dutch, Rex give 1, 2, 0. With both arrays the second wins as far as it
// reaches: indexes 0 and 1 take 7 and 8, index 2 falls back to 30, so the sorted rows hold 8, 30,
// 7.
TEST_F(ListCtrlHelperTest, FillGivesEachRowItsDataFromTheArraysOrItsIndex)
{
    const CStringArray texts = Strings({"Rex", "Agouti", "Dutch"});
    const CDWordArray first = Values({10, 20, 30});
    const CDWordArray second = Values({7, 8});
    const CDWordArray images = Values({4, DWORD(-1), 6});
    struct Case
    {
        BOOL ownStore;
        const CDWordArray* first;
        const CDWordArray* second;
        std::vector<CString> rows;
        std::vector<DWORD_PTR> data;
    };
    // In a sorted list the data follow their texts.
    const Case cases[] = {
        {FALSE, nullptr, nullptr, {"Agouti", "Dutch", "Rex"}, {1, 2, 0}},
        {TRUE, nullptr, nullptr, {"Agouti", "Dutch", "Rex"}, {1, 2, 0}},
        {FALSE, &first, nullptr, {"Agouti", "Dutch", "Rex"}, {20, 30, 10}},
        {TRUE, &first, &second, {"Agouti", "Dutch", "Rex"}, {8, 30, 7}},
    };
    for (const Case& c : cases) {
        // The distance from the start of the array names the failing case by its index.
        SCOPED_TRACE(std::to_string(&c - cases));
        CMyListBox list;
        MakeList(list, LBS_SORT | LBS_NOTIFY, c.ownStore);
        CListCtrlHelper helper(&list, nullptr);
        EXPECT_EQ(helper.Fill(&texts, &images, nullptr, nullptr, c.first, c.second), 1);
        EXPECT_EQ(RowTexts(list), c.rows);
        EXPECT_EQ(RowData(helper), c.data);
        // Row 2 is Rex after sorting, and its picture 4 has moved with it. A list without its own
        // store reports -1, no picture.
        EXPECT_EQ(helper.GetItemImage(2), c.ownStore ? 4 : -1);
    }
}

TEST_F(ListCtrlHelperTest, FillFromNameMapTakesKeysInMapOrderAndPicturesFromTheImageMap)
{
    CNamedStringMap names;
    for (const char* name : {"Satin", "Teddy", "Texel", "Crested"})
        names.SetAt(name, "a1,1,a");
    CMap<CString, LPCTSTR, int, int> pictures;
    pictures.SetAt("Texel", 56);
    std::vector<CString> keys;
    CString key;
    CString value;
    // The expected order is read from the map itself, since a map promises no order of insertion.
    // GetNextAssoc moves pos on and leaves it null after the last pair.
    for (POSITION pos = names.GetStartPosition(); pos;) {
        names.GetNextAssoc(pos, key, value);
        keys.push_back(key);
    }

    CMyComboBox combo;
    MakeCombo(combo, CBS_DROPDOWNLIST, TRUE);
    CListCtrlHelper helper(nullptr, &combo);
    EXPECT_EQ(helper.Fill(nullptr, nullptr, &names, &pictures, nullptr, nullptr), 1);
    EXPECT_EQ(RowTexts(combo), keys);
    // A name missing from the picture map gets -1.
    for (int row = 0; row < helper.GetCount(); ++row)
        EXPECT_EQ(helper.GetItemImage(row), helper.GetText(row) == "Texel" ? 56 : -1);
    // Rows filled from a map carry 0 as data, not their index as rows from an array do.
    EXPECT_EQ(RowData(helper), std::vector<DWORD_PTR>(4, 0));
}

// Fill remembers the selected row by number, not by text. Row 1 of five stays 1; row 4 does not
// exist among two rows, so the last, 1, is taken; an empty list has no selection. If nothing was
// selected before, nothing is selected after.
TEST_F(ListCtrlHelperTest, FillSelectsTheRowSelectedBeforeOrTheLast)
{
    CMyComboBox combo;
    MakeCombo(combo, CBS_DROPDOWNLIST, FALSE);
    CListCtrlHelper helper(nullptr, &combo);
    const CStringArray five = Strings({"a", "b", "c", "d", "e"});
    const CStringArray two = Strings({"x", "y"});
    const CStringArray none;
    helper.Fill(&five, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(helper.GetCurSel(), -1);
    helper.SetCurSel(1);
    helper.Fill(&five, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(helper.GetCurSel(), 1);
    helper.SetCurSel(4);
    helper.Fill(&two, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(helper.GetCurSel(), 1);
    helper.Fill(&none, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(helper.GetCount(), 0);
    EXPECT_EQ(helper.GetCurSel(), -1);
}

// Pointers have an array of their own because a DWORD holds 32 bits and would cut a 64-bit
// address.
TEST_F(ListCtrlHelperTest, FillWithPointersKeepsWholePointers)
{
    int first = 0;
    int second = 0;
    CPtrArray pointers;
    pointers.Add(&first);
    pointers.Add(&second);
    const CStringArray texts = Strings({"first", "second"});
    CMyListBox list;
    MakeList(list, LBS_NOTIFY, TRUE);
    CListCtrlHelper helper(&list, nullptr);
    EXPECT_EQ(helper.FillWithPointers(&texts, nullptr, nullptr, nullptr, &pointers, nullptr), 1);
    EXPECT_EQ(reinterpret_cast<int*>(helper.GetItemData(1)), &second);
    EXPECT_EQ(helper.SelectByData(-1, reinterpret_cast<DWORD_PTR>(&second)), 1);
    // The argument is the value to return when no row is selected; here one is, so the 0 is not
    // used.
    EXPECT_EQ(helper.GetSelData(0), reinterpret_cast<DWORD_PTR>(&second));
}

// The width of a text in the list's font, as AutoSizeColumns measures it.
int TextWidth(CWnd* control, const char* text)
{
    CClientDC dc(control);
    // A new DC starts with the system font, so the control's font must be selected before
    // measuring.
    dc.SelectObject(control->GetFont());
    return dc.GetTextExtent(text).cx;
}

TEST_F(ListCtrlHelperTest, AutoSizeColumnsSetsAStopPastEachColumnsWidestText)
{
    CMyListBox list;
    // The middle column of the second row is empty: its later column counts as the second.
    MakeList(list, LBS_NOTIFY | LBS_USETABSTOPS | WS_HSCROLL, FALSE,
             {"Dutch\tAgouti", "Rex\t\tSelf Chocolate", " Satin  \t Cream "});
    list.SetFont(GetDialogFont());
    CListCtrlHelper helper(&list, nullptr);
    helper.AutoSizeColumns();

    // The low word is the horizontal base unit: that many pixels make 4 dialog units, the unit in
    // which list box tab stops are given.
    const int baseX = LOWORD(GetDialogTextExtent(&list));
    // Turns the widest text into dialog units and adds a gap of 4. With a base of 6, a text of 60
    // pixels gives 60 * 4 / 6 + 4 = 44. The texts are passed without the blanks around them, as
    // the helper is expected to trim each column.
    auto units = [&](std::initializer_list<const char*> texts) {
        int widest = 0;
        for (const char* text : texts)
            widest = std::max(widest, TextWidth(&list, text));
        return widest * 4 / baseX + 4;
    };
    const int first = units({"Dutch", "Rex", "Satin"});
    // Stops are counted from the left edge, so the second includes the first.
    const int second = first + units({"Agouti", "Self Chocolate", "Cream"});
    EXPECT_EQ(list.GetTabStops(), (std::vector<int>{first, second}));
    // The horizontal extent is in pixels, so the last stop is converted back, with 2 pixels to
    // spare.
    EXPECT_EQ(list.GetHorizontalExtent(), baseX * second / 4 + 2);

    // A list with its own store gets no stops, and room for the pictures.
    CMyListBox own;
    MakeList(own, LBS_NOTIFY, TRUE, {"Dutch\tAgouti"}, CRect(210, 10, 390, 200), IDC_LIST + 10);
    own.SetFont(GetDialogFont());
    CListCtrlHelper ownHelper(&own, nullptr);
    ownHelper.AutoSizeColumns();
    EXPECT_TRUE(own.GetTabStops().empty());
    // The width is reckoned as for a list with stops, gaps included; the extra 20 pixels are the
    // room for pictures.
    const int stop = units({"Dutch"}) + units({"Agouti"});
    EXPECT_EQ(own.GetHorizontalExtent(), baseX * stop / 4 + 2 + 20);
}

TEST_F(ListCtrlHelperTest, EnsureVisibleScrollsAsLittleAsItCan)
{
    CMyListBox list;
    MakeList(list, LBS_NOTIFY, FALSE);
    for (int i = 0; i < 40; ++i)
        list.AddString(std::to_string(i).c_str());
    CListCtrlHelper helper(&list, nullptr);
    CRect client;
    list.GetClientRect(&client);
    // Counts whole rows only. With 10 visible, row 9 needs no scrolling, row 10 makes row 1 the
    // top, and row 20 becomes the bottom row with 20 - 10 + 1 = 11 at the top.
    const int visible = client.Height() / helper.GetItemHeight(0);
    ASSERT_GT(visible, 2);
    ASSERT_EQ(helper.GetTopIndex(), 0);

    helper.EnsureVisible(visible - 1);
    EXPECT_EQ(helper.GetTopIndex(), 0);
    helper.EnsureVisible(visible);
    EXPECT_EQ(helper.GetTopIndex(), 1);
    helper.EnsureVisible(20);
    EXPECT_EQ(helper.GetTopIndex(), 21 - visible);
    // Row -1 is ignored and the list stays where it is.
    helper.EnsureVisible(-1);
    EXPECT_EQ(helper.GetTopIndex(), 21 - visible);
    // A row above the visible part becomes the top row.
    helper.EnsureVisible(3);
    EXPECT_EQ(helper.GetTopIndex(), 3);
}

TEST_F(ListCtrlHelperTest, MoveRowTakesTextPictureAndDataAlong)
{
    CMyListBox list;
    MakeList(list, LBS_NOTIFY, TRUE);
    CListCtrlHelper helper(&list, nullptr);
    EXPECT_EQ(helper.AddWithData("Dutch", 3, 30), 0);
    EXPECT_EQ(helper.AddWithData("Rex", 4, 40), 1);
    EXPECT_EQ(helper.InsertWithData(0, "Agouti", 5, 50), 0);

    // A move past either end is refused with -1 and changes nothing; otherwise the new row number
    // comes back.
    EXPECT_EQ(helper.MoveRow(0, -1, TRUE), -1);
    EXPECT_EQ(helper.MoveRow(2, 1, TRUE), -1);
    EXPECT_EQ(helper.MoveRow(0, 1, TRUE), 1);
    EXPECT_EQ(RowTexts(list), (std::vector<CString>{"Dutch", "Agouti", "Rex"}));
    EXPECT_EQ(helper.GetItemImage(1), 5);
    EXPECT_EQ(helper.GetItemData(1), 50u);
    EXPECT_EQ(helper.GetCurSel(), 1);
    // The last argument decides whether the row is selected after the move. With FALSE the
    // selection is gone, although this row had it before.
    EXPECT_EQ(helper.MoveRow(1, 1, FALSE), 2);
    EXPECT_EQ(helper.GetCurSel(), -1);
    EXPECT_EQ(helper.GetItemData(2), 50u);
}

TEST_F(ListCtrlHelperTest, SelectionOperationsOfSingleAndMultipleSelectionLists)
{
    CMyListBox single;
    MakeList(single, LBS_NOTIFY, FALSE, {"a", "b", "c", "d"});
    CMyListBox multi;
    MakeList(multi, LBS_NOTIFY | LBS_EXTENDEDSEL, FALSE, {"a", "b", "c", "d"}, CRect(210, 10, 390, 200),
             IDC_LIST + 1);
    CListCtrlHelper one(&single, nullptr);
    CListCtrlHelper many(&multi, nullptr);
    EXPECT_FALSE(one.IsMultiSel());
    EXPECT_TRUE(many.IsMultiSel());

    BOOL top = TRUE;
    BOOL bottom = TRUE;
    // The two flags tell whether the first and the last row are selected; both are overwritten, so
    // their starting TRUE must turn to FALSE here.
    many.GetSelectionBounds(top, bottom);
    EXPECT_FALSE(top);
    EXPECT_FALSE(bottom);
    // A null vector asks for the count alone.
    EXPECT_EQ(many.GetSelectedRows(nullptr), 0);

    // Selected as 0, 3, 2, the rows are reported in ascending order.
    many.Select(0);
    many.Select(3);
    many.Select(2);
    std::vector<int> rows;
    EXPECT_EQ(many.GetSelectedRows(&rows), 3);
    EXPECT_EQ(rows, (std::vector<int>{0, 2, 3}));
    many.GetSelectionBounds(top, bottom);
    EXPECT_TRUE(top);
    EXPECT_TRUE(bottom);
    many.Deselect(3);
    many.GetSelectionBounds(top, bottom);
    EXPECT_TRUE(top);
    EXPECT_FALSE(bottom);
    int two[2] = {};
    // Rows 0 and 2 are selected, but no more are written than the given maximum of 1.
    EXPECT_EQ(many.GetSelItems(1, two), 1);

    one.Select(2);
    // Selecting -1 is ignored and does not clear the selection. Row 2 stays, and it replaces the
    // three rows left in the vector from before.
    one.Select(-1);
    EXPECT_EQ(one.GetSelectedRows(&rows), 1);
    EXPECT_EQ(rows, std::vector<int>{2});
    EXPECT_EQ(one.GetSelItems(0, two), 0);
    // Deselecting a row that is not selected leaves the selection alone.
    one.Deselect(1);
    EXPECT_EQ(one.GetCurSel(), 2);
    one.Deselect(2);
    EXPECT_EQ(one.GetSelCount(), 0);
    // With nothing selected, the argument comes back as the result.
    EXPECT_EQ(one.GetSelData(99), 99u);
}

TEST_F(ListCtrlHelperTest, FindByDataSearchesAfterTheStartThenFromTheTop)
{
    CMyComboBox combo;
    MakeCombo(combo, CBS_DROPDOWNLIST, FALSE);
    CListCtrlHelper helper(nullptr, &combo);
    for (const DWORD_PTR data : {5, 6, 5, 7})
        helper.AddWithData("x", -1, data);
    struct Case
    {
        int start;
        DWORD_PTR data;
        int found;
    };
    // The data by row are 5, 6, 5, 7. From 0 the search for 5 begins at row 1 and finds 2; from 2
    // it runs off the end and finds 0. A start of -1, or one past the end such as 9, searches from
    // the top.
    const Case cases[] = {{-1, 5, 0}, {0, 5, 2}, {2, 5, 0}, {3, 6, 1}, {9, 7, 3}, {-1, 8, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " " + std::to_string(c.data));
        EXPECT_EQ(helper.FindByData(c.start, c.data), c.found);
    }
    EXPECT_EQ(helper.SelectByData(0, 5), 2);
    EXPECT_EQ(helper.GetCurSel(), 2);
    // A failed search returns -1 and keeps the earlier selection.
    EXPECT_EQ(helper.SelectByData(0, 8), -1);
    EXPECT_EQ(helper.GetCurSel(), 2);
}

TEST_F(ListCtrlHelperTest, TextsAndTheirKindOfControl)
{
    CMyListBox ownerDrawn;
    MakeList(ownerDrawn, LBS_OWNERDRAWFIXED, FALSE);
    CMyComboBox combo;
    MakeCombo(combo, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, FALSE);
    CListCtrlHelper list(&ownerDrawn, nullptr);
    CListCtrlHelper drop(nullptr, &combo);
    EXPECT_TRUE(list.IsOwnerDraw());
    EXPECT_FALSE(list.HasStrings());
    // An owner-drawn list without LBS_HASSTRINGS keeps no texts of its own; with the store
    // switched on, the helper reports that it has them.
    ownerDrawn.m_bOwnStore = TRUE;
    EXPECT_TRUE(list.HasStrings());
    EXPECT_TRUE(drop.IsOwnerDraw());
    EXPECT_TRUE(drop.HasStrings());
    EXPECT_FALSE(drop.IsMultiSel());

    // Texts come whole, whatever their length.
    const CString longText('x', 5000);
    drop.AddString(longText, -1);
    EXPECT_EQ(drop.GetText(0), longText);
    EXPECT_EQ(drop.GetTextLen(0), 5000);
    // A row past the end gives an empty text.
    EXPECT_EQ(drop.GetText(1), "");
}

} // namespace

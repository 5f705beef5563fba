/*
 * Exercises a list box that can either keep its items in a store of its own or leave everything to
 * the framework's list box. With its own store, a row's window data is an index into m_items, and
 * text, image and caller data are read through that index. The tests therefore compare three
 * views: the calls of CMyListBox, the base class calls that show the raw row, and the store
 * itself. Later tests cover searching, typed letters, lifetime and the pixels of owner-drawn rows.
 */
#include "tests/ui/controls/gui/ListTestSupport.h"

#include "platform/gui/DC.h"
#include "platform/gui/SysColors.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/drawing/SystemColours.h"
#include "ui/controls/gui/StandardItemHeight.h"

#include <QAbstractItemView>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <string>

namespace {

using MyListBoxTest = ListControlsTest;

// Banana and BANANA count as equal when sorted, so they must come out in the order they were
// added.
TEST_F(MyListBoxTest, OwnStoreSortsByTheProgramsCaseRulesAndKeepsEqualTextsInOrder)
{
    CMyListBox list;
    // œ (0x9C) comes before é (0xE9) in the code page, though not in Unicode.
    MakeList(list, LBS_SORT | LBS_OWNERDRAWFIXED, TRUE,
             {"cherry", "\xE9t\xE9", "Banana", "apple", "\x9Cuf", "BANANA"});
    EXPECT_EQ(RowTexts(list),
              (std::vector<CString>{"apple", "Banana", "BANANA", "cherry", "\x9Cuf", "\xE9t\xE9"}));
    // The rows keep their store indexes; their items the texts.
    EXPECT_EQ(list.CListBox::GetItemData(0), 3u);
    // Read through the base class too, the row answers with its text, although its data is only a
    // store index: apple was the fourth text given, hence 3 at row 0.
    CString shown;
    list.CListBox::GetText(0, shown);
    EXPECT_EQ(shown, "apple");
}

TEST_F(MyListBoxTest, DeletedRowLeavesItsItemAndTheNextRowTakesItsPlace)
{
    CMyListBox list;
    MakeList(list, LBS_OWNERDRAWFIXED, TRUE);
    EXPECT_EQ(list.AddString("Dutch", 7), 0);
    EXPECT_EQ(list.AddString("Rex", 12), 1);
    EXPECT_EQ(list.SetItemData(0, 100), 0);
    EXPECT_EQ(list.SetItemData(1, 200), 1);

    // The answer is the number of rows left, not the row that was deleted.
    EXPECT_EQ(list.DeleteString(0), 1);
    CString text;
    list.GetItemText(0, text);
    EXPECT_EQ(text, "Rex");
    EXPECT_EQ(list.GetItemData(0), 200u);
    EXPECT_EQ(list.GetItemImage(0), 12);
    EXPECT_EQ(list.GetTextLen(0), 3);
    char buffer[8];
    EXPECT_EQ(list.GetText(0, buffer), 3);
    EXPECT_STREQ(buffer, "Rex");
    // Only the row went; both items stay, so the index 1 that Rex's row carries still names Rex.
    EXPECT_EQ(list.m_items.GetCount(), 2);

    // Rows outside the list, or whose value names no item, have none.
    list.CListBox::SetItemData(0, 55);
    // Row 0 exists but names item 55 in a store of two, row 1 is past the one row left, and -1 is
    // before the first.
    for (int row : {0, 1, -1}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(list.GetItemData(row), DWORD_PTR(LB_ERR));
        EXPECT_EQ(list.SetItemData(row, 1), LB_ERR);
        EXPECT_EQ(list.GetItemImage(row), -1);
        EXPECT_EQ(list.GetTextLen(row), LB_ERR);
        EXPECT_EQ(list.GetText(row, buffer), LB_ERR);
        // On the first pass text still holds Rex from above, so an empty result shows that the
        // call clears its output instead of leaving it alone.
        list.GetItemText(row, text);
        EXPECT_EQ(text, "");
    }

    list.ResetContent();
    EXPECT_EQ(list.GetCount(), 0);
    // Emptying the list also drops the item whose row was deleted earlier.
    EXPECT_EQ(list.m_items.GetCount(), 0);
}

TEST_F(MyListBoxTest, FailedInsertLeavesListAndStoreAsTheyWere)
{
    CMyListBox list;
    MakeList(list, LBS_OWNERDRAWFIXED, TRUE, {"Satin"});
    // Row 5 does not exist in a list of one row. The store must not keep an item for the refused
    // row, which the count of 1 below shows.
    EXPECT_EQ(list.InsertString(5, "Texel", 3), LB_ERR);
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.m_items.GetCount(), 1);
    EXPECT_EQ(list.InsertString(0, "Texel", 3), 0);
    EXPECT_EQ(RowTexts(list), (std::vector<CString>{"Texel", "Satin"}));
    EXPECT_EQ(list.GetItemImage(0), 3);
}

// FindString matches beginnings and FindStringExact whole texts, both without regard to case. The
// search begins at the row after start, goes past the end to the top, and answers -1 when nothing
// fits.
TEST_F(MyListBoxTest, OwnSearchGoesRoundFromAfterTheStartRow)
{
    CMyListBox list;
    MakeList(list, LBS_OWNERDRAWFIXED, TRUE, {"abc", "xab", "ab", "abd"});
    struct Case
    {
        int start;
        const char* text;
        BOOL exact;
        int found;
    };
    // From row 2, "ab" finds abd in row 3; from row 3 it wraps to abc in row 0. Row 1, xab, never
    // matches "ab" because the text must stand at the front. A start beyond the end, 9, searches
    // from the top, and an empty or null text finds nothing.
    const Case cases[] = {
        {2, "ab", FALSE, 3}, {3, "ab", FALSE, 0}, {-1, "AB", TRUE, 2},    {2, "abcd", FALSE, -1},
        {9, "x", FALSE, 1},  {-1, "", FALSE, -1}, {0, nullptr, TRUE, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text ? c.text : "(null)") + " after " + std::to_string(c.start));
        EXPECT_EQ(c.exact ? list.FindStringExact(c.start, c.text) : list.FindString(c.start, c.text),
                  c.found);
    }
    EXPECT_EQ(list.SelectString(0, "AbD"), 3);
    EXPECT_EQ(list.GetSelText(), "abd");

    // A row that stands for no item ends the search.
    list.CListBox::SetItemData(1, 99);
    // From row 0 the next row is row 1, whose value 99 names no item, so ab and abd behind it are
    // not reached. From -1 row 0 is met first and matches.
    EXPECT_EQ(list.FindString(0, "ab"), -1);
    EXPECT_EQ(list.FindString(-1, "ab"), 0);
}

// The same calls on a list without its own store follow the framework's rules: SetItemData answers
// LB_OKAY instead of the row, there are no images, and m_items stays empty.
TEST_F(MyListBoxTest, WithoutOwnStoreTheFrameworkAnswers)
{
    CMyListBox list;
    MakeList(list, LBS_SORT, FALSE, {"Rex", "agouti"});
    EXPECT_EQ(list.AddString("Himalayan", 5), 1);
    EXPECT_EQ(list.GetItemImage(1), -1);
    EXPECT_EQ(list.SetItemData(1, 77), LB_OKAY);
    EXPECT_EQ(list.GetItemData(1), 77u);
    EXPECT_EQ(list.FindString(-1, "HIM"), 1);
    EXPECT_EQ(list.GetSelText(), "");
    list.SetCurSel(2);
    EXPECT_EQ(list.GetSelText(), "Rex");
    // -1 leaves the key to the list box's default handling, whereas a list with its own store
    // answers a row or -2.
    EXPECT_EQ(list.CharToItem('h', 0), -1);
    EXPECT_EQ(list.m_items.GetCount(), 0);
}

TEST_F(MyListBoxTest, TypedLetterGoesToTheNextRowWithItWithoutGoingRound)
{
    CMyListBox list;
    MakeList(list, LBS_OWNERDRAWFIXED, TRUE,
             {"apple", "banana", "", "blueberry",
              "\xE9"
              "clair",
              "cherry"});
    struct Case
    {
        UINT key;
        UINT caret;
        int answer;
    };
    // The search starts below the caret and stops at the end: b from row 1 passes the empty row
    // and finds blueberry in row 3, but b from row 3 gives -2 although banana is above. 0xC9 is
    // the capital of 0xE9, so case is ignored beyond ASCII too.
    const Case cases[] = {{'b', 0, 1}, {'B', 1, 3}, {'b', 3, -2}, {'a', 3, -2}, {0xC9, 0, 4}, {'C', 4, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.key) + " at " + std::to_string(c.caret));
        EXPECT_EQ(list.CharToItem(c.key, c.caret), c.answer);
    }

    // Typed into the list on the last row that begins with b: nothing moves.
    list.SetCurSel(3);
    // Sent through the widget, the key also shows that -2 stops the view's own search, which could
    // otherwise wrap round to banana.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
    QCoreApplication::sendEvent(list.GetQWidget(), &key);
    EXPECT_EQ(list.GetCurSel(), 3);
}

TEST_F(MyListBoxTest, ObjectWithAutoDeleteGoesWithItsWindow)
{
    auto* list = new CMyListBox;
    list->m_bAutoDelete = TRUE;
    ASSERT_TRUE(list->Create(WS_CHILD, CRect(0, 0, 50, 50), &m_parent, 7));
    // The handle is copied first because the object is gone once DestroyWindow returns.
    const HWND hWnd = list->m_hWnd;
    list->DestroyWindow();
    EXPECT_FALSE(IsWindow(hWnd));
    // A leak or a double delete shows under the sanitizers and valgrind.
}

} // namespace

TEST_F(MyListBoxTest, OwnerDrawnRowsShowTheirPictureAndGreyWhenDisabled)
{
    RefreshSystemColours();
    // Image 2 of the shared list is solid blue.
    QImage strip(BUTTON_IMAGE_WIDTH * 3, BUTTON_IMAGE_HEIGHT, QImage::Format_RGB32);
    strip.fill(qRgb(255, 0, 255));
    for (int y = 0; y < BUTTON_IMAGE_HEIGHT; ++y) {
        for (int x = 0; x < BUTTON_IMAGE_WIDTH; ++x)
            strip.setPixel(2 * BUTTON_IMAGE_WIDTH + x, y, qRgb(0, 0, 200));
    }
    ASSERT_TRUE(CreateButtonImages(strip));
    CMyListBox list;
    MakeList(list, LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, TRUE);
    list.AddString("Bramble", 2);
    list.AddString("Clover", -1);
    auto* view = qobject_cast<QAbstractItemView*>(list.GetQWidget());
    ASSERT_NE(view, nullptr);
    m_parent.ShowWindow(SW_SHOW);
    // Showing the parent and running the events lets the view lay out its rows before their
    // rectangles are read.
    QCoreApplication::processEvents();
    const QImage picture = view->viewport()->grab().toImage();
    const int rowHeight = GetStandardItemHeight();
    const QRect first = view->visualRect(view->model()->index(0, 0));
    EXPECT_EQ(first.height(), rowHeight);
    // The picture is centred in the height of the row; the samples are taken two pixels below its
    // top.
    const int imageTop = first.top() + (rowHeight - BUTTON_IMAGE_HEIGHT) / 2;
    // The picture starts 4 pixels in; the second row has none.
    EXPECT_EQ(QColor(picture.pixel(4, imageTop + 2)), QColor(0, 0, 200));
    EXPECT_NE(QColor(picture.pixel(3, imageTop + 2)), QColor(0, 0, 200));
    // QRect's bottom is the last pixel inside, so one more is the top of the second row, and 7
    // more lies well within it.
    EXPECT_NE(QColor(picture.pixel(4, first.bottom() + 1 + 7)), QColor(0, 0, 200));

    list.EnableWindow(FALSE);
    const QImage disabled = view->viewport()->grab().toImage();
    const COLORREF face = SystemColours[COLOR_BTNFACE];
    // The sample sits at the right end of the row, clear of picture and text, so it shows the
    // background alone.
    EXPECT_EQ(QColor(disabled.pixel(first.right() - 1, first.top())),
              QColor(GetRValue(face), GetGValue(face), GetBValue(face)));
    // The picture stays as it is.
    EXPECT_EQ(QColor(disabled.pixel(4, imageTop + 2)), QColor(0, 0, 200));
    // The list answers its colours itself while disabled (the parent never hears of them).
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    // The message is sent to the parent but must come back answered by the list: a brush and grey
    // text while disabled, 0 once enabled.
    EXPECT_EQ(m_parent.SendMessage(WM_CTLCOLORLISTBOX, WPARAM(dc.GetSafeHdc()), LPARAM(list.m_hWnd)),
              reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE)));
    EXPECT_EQ(dc.GetTextColor(), GetSysColor(COLOR_GRAYTEXT));
    list.EnableWindow(TRUE);
    EXPECT_EQ(m_parent.SendMessage(WM_CTLCOLORLISTBOX, WPARAM(dc.GetSafeHdc()), LPARAM(list.m_hWnd)), 0);
    // These image lists are global, so they are emptied here lest later tests find this strip.
    g_buttonImages.DeleteImageList();
    g_buttonImagesDisabled.DeleteImageList();
}

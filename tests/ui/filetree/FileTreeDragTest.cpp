// The file tree's drag and drop, label editing, icons and properties, over a scratch folder.

#include "ui/filetree/FileTreeCtrl.h"

#include "platform/gui/Capture.h"
#include "platform/base/CmdUI.h"
#include "platform/gui/Cursor.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/Keys.h"
#include "platform/gui/Menu.h"
#include "platform/gui/WindowStyles.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"

#include <QCursor>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <string>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// A frame with a file tree that allows every operation, rooted at a scratch folder, the branch
// Pictures/Cavies read and open.
struct DragTreeFixture
{
    // Declared first and so destroyed last: root is computed from it, and the scratch files
    // outlast the tree.
    QTemporaryDir dir;
    fs::path root{dir.path().toStdString()};
    CFrameWnd* frame = new CFrameWnd;
    CFileTreeCtrl tree;

    DragTreeFixture()
    {
        fs::create_directories(root / "Pictures/Cavies/Agouti");
        fs::create_directories(root / "Pictures/Shows/2025");
        std::ofstream(root / "Pictures/Cavies/Blaze.png") << "x";
        frame->Create(nullptr, "Files", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 400));
        // TVS_EDITLABELS is what lets the F2 test edit a name in place.
        const DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES |
                            TVS_LINESATROOT | TVS_EDITLABELS;
        tree.Create(nullptr, nullptr, style, CRect(0, 0, 380, 380), frame, 1);
        // The root and the permissions are set between Create and the pumping below, because the
        // first fill waits for the event loop.
        tree.m_strRoot = CString::FromUtf8(root.string());
        tree.m_bAllowDragDrop = TRUE;
        tree.m_bAllowRename = TRUE;
        tree.m_bAllowProperties = TRUE;
        frame->ShowWindow(SW_SHOW);
        PumpUntil([&] { return tree.m_bFilled != FALSE; });
        // Selecting an item three levels down reads and opens the folders above it, which gives
        // the tests their open branch.
        tree.SelectPath(Path("Pictures/Cavies/Agouti"), FALSE);
        PumpPending();
    }
    ~DragTreeFixture()
    {
        tree.DestroyWindow();
        frame->DestroyWindow();
    }
    CString Path(const std::string& relative) const { return CString::FromUtf8((root / relative).string()); }
    // Finds an item by selecting it, so the selection changes with every call, even in the middle
    // of a drag. The folders above it are opened, but the item's own children are not read. The
    // pending events are run so that row positions are up to date.
    HTREEITEM Item(const std::string& relative)
    {
        const HTREEITEM item = tree.SelectPath(Path(relative), FALSE);
        PumpPending();
        return item;
    }
    CPoint Centre(HTREEITEM item) const
    {
        CRect row;
        // TRUE asks for the rectangle of the text alone, so the centre falls on the label and not
        // on the empty part of the row.
        tree.GetItemRect(item, &row, TRUE);
        return row.CenterPoint();
    }
    // A Qt tree receives its mouse events at the viewport inside it, not at the widget itself.
    QWidget* Viewport() const { return static_cast<QTreeWidget*>(tree.GetQWidget())->viewport(); }
    // Drags the item with the mouse far enough for the tree to announce the drag.
    void StartDragging(HTREEITEM item)
    {
        const CPoint start = Centre(item);
        QTest::mousePress(Viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(start.x, start.y));
        // A move of 2 and 1 pixels is little more than a tremble of the hand; the next one, 30 and
        // 4 from the start, is what begins the drag.
        QTest::mouseMove(Viewport(), QPoint(start.x + 2, start.y + 1));
        QTest::mouseMove(Viewport(), QPoint(start.x + 30, start.y + 4));
    }
    void MoveOver(HTREEITEM item)
    {
        const CPoint point = Centre(item);
        CPoint screen = point;
        tree.ClientToScreen(&screen);
        // The cursor is moved as well as the message sent, because a timer tick carries no point:
        // during a tick the tree goes by where the cursor is.
        QCursor::setPos(screen.x, screen.y);
        tree.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
    }
    void Release(HTREEITEM item)
    {
        const CPoint point = Centre(item);
        // This message ends the drag in the tree. The Qt release after it undoes the press from
        // StartDragging, so that Qt does not think the button is still down.
        tree.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
        QTest::mouseRelease(Viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(point.x, point.y));
    }
};

TEST(FileTreeDrag, OntoItsOwnChildOrItsParentShowsNoDropAndDropsNothing)
{
    DragTreeFixture f;
    // All three items are looked up before the drag, since a lookup moves the selection.
    const HTREEITEM cavies = f.Item("Pictures/Cavies");
    const HTREEITEM agouti = f.Item("Pictures/Cavies/Agouti");
    const HTREEITEM pictures = f.Item("Pictures");
    f.StartDragging(cavies);
    ASSERT_TRUE(f.tree.IsDragging());
    // Pictures was selected last, so it is the start of the drag that selected the dragged item
    // again.
    EXPECT_EQ(f.tree.GetSelectedItem(), cavies);
    // With the mouse captured, the tree also gets the moves and the release that happen outside
    // it.
    EXPECT_EQ(::GetCapture(), f.tree.m_hWnd);

    // A folder cannot go into its own child, and dropping it on its parent would leave it where it
    // is. The row is highlighted all the same; the refusal shows in the cursor.
    for (HTREEITEM refused : {agouti, pictures}) {
        f.MoveOver(refused);
        EXPECT_EQ(f.tree.GetDropHilightItem(), refused);
        EXPECT_EQ(GetCursor(), LoadThemeCursor(ThemeCursor::NoDrop));
    }
    f.MoveOver(f.Item("Pictures/Shows"));
    EXPECT_EQ(GetCursor(), LoadThemeCursor(ThemeCursor::Arrow)) << "a folder beside it takes the drop";
    f.MoveOver(agouti);
    f.Release(agouti);
    EXPECT_FALSE(f.tree.IsDragging());
    EXPECT_EQ(f.tree.GetDropHilightItem(), nullptr);
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_TRUE(fs::is_directory(f.root / "Pictures/Cavies/Agouti"));
    // Where the folder would have landed if the drop had been carried out.
    EXPECT_FALSE(fs::exists(f.root / "Pictures/Cavies/Agouti/Cavies"));
}

TEST(FileTreeDrag, ACollapsedFolderUnderTheDragOpensOnTheFourthTick)
{
    DragTreeFixture f;
    const HTREEITEM shows = f.Item("Pictures/Shows");
    f.StartDragging(f.Item("Pictures/Cavies/Agouti"));
    ASSERT_TRUE(f.tree.IsDragging());
    f.MoveOver(shows);
    // The ticks are sent by hand, so the count does not depend on the clock: three leave the
    // folder closed and the fourth opens it.
    for (int tick = 1; tick <= 3; ++tick) {
        f.tree.SendMessage(WM_TIMER, CFileTreeCtrl::kDragTimerId);
        EXPECT_FALSE(f.tree.GetItemState(shows, TVIS_EXPANDED)) << tick;
    }
    f.tree.SendMessage(WM_TIMER, CFileTreeCtrl::kDragTimerId);
    EXPECT_TRUE(f.tree.GetItemState(shows, TVIS_EXPANDED));
    // The child appears with the opening, as Shows had been selected but not read before.
    EXPECT_STREQ(f.tree.GetItemText(f.tree.GetChildItem(shows)), "2025") << "read as it opens";
    SaveShot(f.frame, "file_tree_drag");

    // Dropped on the folder, the item moves there and the folder is shown.
    f.Release(shows);
    EXPECT_TRUE(fs::is_directory(f.root / "Pictures/Shows/Agouti"));
    EXPECT_FALSE(fs::exists(f.root / "Pictures/Cavies/Agouti"));
    EXPECT_STREQ(f.tree.GetSelectedPath(), f.Path("Pictures/Shows"));
    EXPECT_NE(f.tree.SelectPath(f.Path("Pictures/Shows/Agouti"), FALSE), nullptr);
    // The old item is gone from the tree, not just the folder from the disk.
    EXPECT_EQ(f.tree.SelectPath(f.Path("Pictures/Cavies/Agouti"), FALSE), nullptr);
}

// Lists what the tree holds, not the disk: a folder that has not been read gives an empty list.
std::vector<std::string> ChildTexts(CFileTreeCtrl& tree, HTREEITEM parent)
{
    std::vector<std::string> texts;
    for (HTREEITEM child = tree.GetChildItem(parent); child; child = tree.GetNextSiblingItem(child))
        texts.emplace_back(tree.GetItemText(child).GetString());
    return texts;
}

TEST(FileTreeDrag, ADroppedBranchKeepsItsShapeOrIsReadWithItsNewFolder)
{
    {
        // The target was read: the branch moves over as it was, open, with its items.
        DragTreeFixture f;
        const HTREEITEM shows = f.Item("Pictures/Shows");
        // Opening the folder reads it, which makes it a target with items of its own.
        f.tree.Expand(shows, TVE_EXPAND);
        PumpPending();
        ASSERT_NE(f.tree.GetChildItem(shows), nullptr);
        f.StartDragging(f.Item("Pictures/Cavies"));
        ASSERT_TRUE(f.tree.IsDragging());
        f.MoveOver(shows);
        f.Release(shows);
        EXPECT_TRUE(fs::is_directory(f.root / "Pictures/Shows/Cavies/Agouti"));
        // The moved branch is placed after the 2025 that was there.
        EXPECT_EQ(ChildTexts(f.tree, shows), (std::vector<std::string>{"2025", "Cavies"}));
        // The second child, which the line above has shown to be Cavies.
        const HTREEITEM moved = f.tree.GetNextSiblingItem(f.tree.GetChildItem(shows));
        EXPECT_TRUE(f.tree.GetItemState(moved, TVIS_EXPANDED));
        EXPECT_EQ(ChildTexts(f.tree, moved), (std::vector<std::string>{"Agouti", "Blaze.png"}));
    }
    {
        // The target was not read: it is read as it opens, so it shows all it holds.
        DragTreeFixture f;
        const HTREEITEM shows = f.Item("Pictures/Shows");
        // Selected but never opened, so it has no items yet. Adding just the dropped one would
        // leave 2025 out of the list.
        ASSERT_EQ(f.tree.GetChildItem(shows), nullptr);
        f.StartDragging(f.Item("Pictures/Cavies/Agouti"));
        f.MoveOver(shows);
        f.Release(shows);
        EXPECT_EQ(ChildTexts(f.tree, shows), (std::vector<std::string>{"2025", "Agouti"}));
        EXPECT_TRUE(f.tree.GetItemState(shows, TVIS_EXPANDED));
    }
}

TEST(FileTreeDrag, NearTheBottomEdgeTheTreeScrollsAndTheLastRowIsTheTarget)
{
    DragTreeFixture f;
    // With these forty and 2025 under it, an open Shows is longer than the 380 pixel high tree, so
    // there is something to scroll. Counting from 100 keeps the names at three digits, in the same
    // order by name and by number.
    for (int i = 0; i < 40; ++i)
        fs::create_directories(f.root / ("Pictures/Shows/Show " + std::to_string(100 + i)));
    f.tree.Refresh();
    const HTREEITEM shows = f.Item("Pictures/Shows");
    f.tree.Expand(shows, TVE_EXPAND);
    PumpPending();
    const HTREEITEM agouti = f.Item("Pictures/Cavies/Agouti");
    f.tree.EnsureVisible(agouti);
    PumpPending();
    // Taken after the last lookup and scroll, so a change seen later comes from the drag.
    const HTREEITEM firstBefore = f.tree.GetFirstVisibleItem();
    f.StartDragging(agouti);
    ASSERT_TRUE(f.tree.IsDragging());
    CRect client;
    f.tree.GetClientRect(&client);
    // Three pixels above the lower edge, close enough to make a tick scroll the tree.
    CPoint nearBottom(20, client.bottom - 3);
    f.tree.ClientToScreen(&nearBottom);
    QCursor::setPos(nearBottom.x, nearBottom.y);
    // No mouse move is sent: this one tick scrolls and picks the target from the cursor's
    // position.
    f.tree.SendMessage(WM_TIMER, CFileTreeCtrl::kDragTimerId);
    EXPECT_NE(f.tree.GetFirstVisibleItem(), firstBefore) << "scrolled one row";
    const HTREEITEM target = f.tree.GetDropHilightItem();
    ASSERT_NE(target, nullptr);
    CRect row;
    ASSERT_TRUE(f.tree.GetItemRect(target, &row, FALSE));
    EXPECT_LE(row.bottom, client.bottom);
    // Together the two limits allow one row. With rows of 20 pixels in a height of 370, say, its
    // lower edge must be above 330 and no more than 370, so the row is whole and no other whole
    // row fits below it.
    EXPECT_GT(row.bottom, client.bottom - 2 * row.Height()) << "the last whole row";
    // A release far below the tree cancels the drag, so the test ends without moving the folder.
    f.tree.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 1000));
    QTest::mouseRelease(f.Viewport(), Qt::LeftButton);
}

TEST(FileTreeDrag, EscapeOrAReleaseOutsideTheTreeCancels)
{
    DragTreeFixture f;
    const HTREEITEM shows = f.Item("Pictures/Shows");
    // Both ways use the same tree, so the second pass also shows that a new drag can start after a
    // cancelled one.
    for (bool escape : {true, false}) {
        f.StartDragging(f.Item("Pictures/Cavies/Agouti"));
        ASSERT_TRUE(f.tree.IsDragging());
        // Shows would accept the drop, so the folder staying in place is due to the cancelling and
        // not to a refused target.
        f.MoveOver(shows);
        if (escape) {
            MSG key{};
            key.hwnd = f.tree.m_hWnd;
            key.message = WM_KEYDOWN;
            key.wParam = VK_ESCAPE;
            EXPECT_TRUE(f.tree.PreTranslateMessage(&key));
            // Escape ended the tree's drag, but the button pressed through Qt is still down and
            // has to come up before the next press.
            QTest::mouseRelease(f.Viewport(), Qt::LeftButton);
        } else {
            // The point (5, 1000) is well below the 380 pixel high tree.
            f.tree.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 1000));
            QTest::mouseRelease(f.Viewport(), Qt::LeftButton);
        }
        EXPECT_FALSE(f.tree.IsDragging()) << escape;
        EXPECT_TRUE(fs::is_directory(f.root / "Pictures/Cavies/Agouti")) << escape;
    }
}

TEST(FileTreeLabels, F2EditsTheNameInPlaceAndItsEndRenames)
{
    DragTreeFixture f;
    CMessageRecorder messages;
    const HTREEITEM agouti = f.Item("Pictures/Cavies/Agouti");
    auto* view = static_cast<QTreeWidget*>(f.tree.GetQWidget());
    // Opens the editor with F2, replaces its text and ends it with the given key. If no editor is
    // visible, the assertion leaves this lambda and not the test, so the checks after the call
    // still run.
    const auto edit = [&](const char* text, Qt::Key key) {
        MSG f2{};
        f2.hwnd = f.tree.m_hWnd;
        f2.message = WM_KEYDOWN;
        f2.wParam = VK_F2;
        EXPECT_TRUE(f.tree.PreTranslateMessage(&f2));
        // A closed editor lingers hidden until deleted: the open one is the visible one.
        QLineEdit* editor = nullptr;
        for (QLineEdit* line : view->findChildren<QLineEdit*>()) {
            if (line->isVisible()) editor = line;
        }
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
        QTest::keyClick(editor, key);
        // Lets the editor close and its result be handled before the name is checked.
        PumpPending();
    };
    // Escape drops the typed text, so both the label and the folder keep the old name.
    edit("Agouti Sows", Qt::Key_Escape);
    EXPECT_STREQ(f.tree.GetItemText(agouti), "Agouti");
    EXPECT_TRUE(fs::is_directory(f.root / "Pictures/Cavies/Agouti"));

    edit("../Agouti", Qt::Key_Return);
    EXPECT_STREQ(f.tree.GetItemText(agouti), "Agouti") << "a name that would move the folder is refused";
    EXPECT_TRUE(fs::is_directory(f.root / "Pictures/Cavies/Agouti"));

    edit("Agouti Sows", Qt::Key_Return);
    // The same handle is still good after the rename: the item gets a new text and is not replaced
    // by another.
    EXPECT_STREQ(f.tree.GetItemText(agouti), "Agouti Sows");
    EXPECT_TRUE(fs::is_directory(f.root / "Pictures/Cavies/Agouti Sows"));
    EXPECT_STREQ(f.tree.GetSelectedPath(), f.Path("Pictures/Cavies/Agouti Sows"));
}

TEST(FileTreeIcons, ItemsCarryTheDesktopsIconsEachHeldOnce)
{
    DragTreeFixture f;
    // Starting from -1 makes an index that was never filled in fail the checks against 0.
    int agouti = -1, shows = -1, blaze = -1, selected = -1;
    ASSERT_TRUE(f.tree.GetItemImage(f.Item("Pictures/Cavies/Agouti"), agouti, selected));
    // The selected state has no picture of its own; both states use the same index.
    EXPECT_EQ(selected, agouti);
    f.tree.GetItemImage(f.Item("Pictures/Shows"), shows, selected);
    f.tree.GetItemImage(f.Item("Pictures/Cavies/Blaze.png"), blaze, selected);
    EXPECT_GE(agouti, 0);
    EXPECT_EQ(shows, agouti) << "one icon for every folder";
    EXPECT_GE(blaze, 0);
    EXPECT_EQ(f.tree.GetImageList(TVSIL_NORMAL), &f.tree.m_systemImages);
    // The tree shows more items than this, so the limit holds only if items of one kind share an
    // image.
    EXPECT_LE(f.tree.m_systemImages.GetImageCount(), 4);
    EXPECT_EQ(f.tree.m_systemImages.GetImageSize(), CSize(16, 16));
}

// Answers the update of one command of the tree's menus.
class CMenuAnsweringTree : public CFileTreeCtrl
{
public:
    // Two commands that differ in nothing but whether OnCmdMsg answers for them.
    static constexpr UINT kAnswered = 40101;
    static constexpr UINT kUnanswered = 40102;

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        // The code arrives as an int, while CN_UPDATE_COMMAND_UI is an unsigned value, so it is
        // converted before the comparison. For this code pExtra points to the CCmdUI of the menu
        // item.
        if (nID == kAnswered && UINT(nCode) == CN_UPDATE_COMMAND_UI) {
            static_cast<CCmdUI*>(pExtra)->Enable(TRUE);
            // TRUE says that the command was answered. The other id goes on to the base class,
            // finds no answer and ends up grey.
            return TRUE;
        }
        return CFileTreeCtrl::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }
};

TEST(FileTreeMenus, AMenuOfTheTreeTakesItsStatesFromTheTree)
{
    CFrameWnd* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "Files", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 200)));
    CMenuAnsweringTree tree;
    ASSERT_TRUE(tree.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 180, 180), frame, 1));
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, CMenuAnsweringTree::kAnswered, "Open");
    menu.AppendMenu(MF_STRING, CMenuAnsweringTree::kUnanswered, "Properties");
    // The message that precedes the opening of a menu is sent by hand, so the states are updated
    // without any menu on screen.
    tree.SendMessage(WM_INITMENUPOPUP, WPARAM(menu.m_hMenu), 0);
    EXPECT_FALSE(menu.GetMenuState(CMenuAnsweringTree::kAnswered, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(menu.GetMenuState(CMenuAnsweringTree::kUnanswered, MF_BYCOMMAND) & MF_GRAYED);
    menu.DestroyMenu();
    tree.DestroyWindow();
    frame->DestroyWindow();
}

// Notes the item and place of each menu asked for, and the selection at the time.
class CMenuNotingTree : public CFileTreeCtrl
{
public:
    struct Request
    {
        HTREEITEM item;
        // Read during the request, because the tree puts the former selection back afterwards.
        HTREEITEM selected;
        CPoint point;
    };
    std::vector<Request> m_requests;

    void OnItemContextMenu(HTREEITEM hItem, CPoint point) override
    {
        // The base class is not called, so the request is noted and nothing else is done with it.
        m_requests.push_back({hItem, GetSelectedItem(), point});
    }
};

TEST(FileTreeMenus, ARightClickAsksForTheItemsMenuAndKeepsTheSelection)
{
    QTemporaryDir dir;
    const fs::path root(dir.path().toStdString());
    fs::create_directories(root / "Cavies");
    fs::create_directories(root / "Shows");
    CFrameWnd* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "Files", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 200, 200)));
    CMenuNotingTree tree;
    ASSERT_TRUE(tree.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 180, 180), frame, 1));
    tree.m_strRoot = CString::FromUtf8(root.string());
    tree.Refresh();
    const HTREEITEM cavies = tree.SelectPath(CString::FromUtf8((root / "Cavies").string()), FALSE);
    const HTREEITEM shows = tree.SelectPath(CString::FromUtf8((root / "Shows").string()), FALSE);
    // Cavies is selected and the click goes to Shows, so the clicked item and the selected one can
    // be told apart.
    tree.SelectItem(cavies);
    CRect row;
    ASSERT_TRUE(tree.GetItemRect(shows, &row, TRUE));
    // The request is made while this message is handled, so it is already in the list on the next
    // line.
    tree.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(row.CenterPoint().x, row.CenterPoint().y));
    ASSERT_EQ(tree.m_requests.size(), 1u);
    EXPECT_EQ(tree.m_requests[0].item, shows);
    EXPECT_EQ(tree.m_requests[0].selected, shows) << "selected while its menu is asked for";
    EXPECT_EQ(tree.GetSelectedItem(), cavies);

    MSG key{};
    key.hwnd = tree.m_hWnd;
    key.message = WM_KEYDOWN;
    // The menu key has no mouse position: it asks for the selected item, and the point is the
    // centre of that item's label.
    key.wParam = VK_APPS;
    EXPECT_TRUE(tree.PreTranslateMessage(&key));
    ASSERT_EQ(tree.m_requests.size(), 2u);
    EXPECT_EQ(tree.m_requests[1].item, cavies);
    ASSERT_TRUE(tree.GetItemRect(cavies, &row, TRUE));
    CPoint centre = row.CenterPoint();
    // The point handed over is in screen coordinates, the row in those of the tree.
    tree.ClientToScreen(&centre);
    EXPECT_EQ(tree.m_requests[1].point, centre);
    tree.DestroyWindow();
    frame->DestroyWindow();
}

TEST(FileTreeIcons, PropertiesNeedTheirPermission)
{
    DragTreeFixture f;
    CMessageRecorder messages;
    // The lookup is used for its selection alone, since ShowProperties describes the selected
    // item.
    f.Item("Pictures/Cavies/Blaze.png");
    f.tree.m_bAllowProperties = FALSE;
    EXPECT_FALSE(f.tree.ShowProperties());
    f.tree.m_bAllowProperties = TRUE;
    EXPECT_TRUE(f.tree.ShowProperties());
    // One text after two calls: the refused call said nothing, and the permitted one showed a
    // single message.
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_NE(messages.Texts()[0].find("Type: File"), std::string::npos);
    EXPECT_NE(messages.Texts()[0].find("Blaze.png"), std::string::npos);
}

} // namespace

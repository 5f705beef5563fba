// Pictures of the owner-drawn buttons, rows, menus and help notes for a developer to look at: set
// PELLIDOR_SHOTS to a folder to have them saved there. The checks are what a picture would show
// first: nothing clipped.

#include "tests/support/GuiTestSupport.h"

#include "tests/support/ModalDialogs.h"
#include "tests/ui/controls/gui/ToolbarImageResources.h"

#include "platform/gui/FrameWnd.h"
#include "platform/gui/HelpInfo.h"
#include "platform/gui/QtText.h"
#include "platform/gui/SystemParameters.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/drawing/SystemColours.h"
#include "ui/controls/gui/HelpNoteWnd.h"
#include "ui/controls/gui/HintCtrl.h"
#include "ui/controls/gui/MenuImages.h"
#include "ui/controls/gui/MyButton.h"
#include "ui/controls/gui/MyComboBox.h"
#include "ui/controls/gui/MyListBox.h"
#include "ui/controls/gui/MyPopupMenu.h"
#include "platform/gui/SystemMetrics.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// An image word is the image number times 256: 7936 is 31 * 256, in the same form as the two
// below.
constexpr int kLookImageWord31 = 7936;
constexpr int kLookImageWordCalendar = 7 * 256;
constexpr int kLookImageWordBrowse = 120 * 256;

// Every owner-drawn item of the menu fits the width Qt gave the menu.
void ExpectMenuItemsFit(CMyMenu& menu)
{
    QMenu* qmenu = menu.GetQMenu();
    qmenu->adjustSize();
    for (int i = 0; i < menu.GetItemCount(); ++i) {
        MEASUREITEMSTRUCT measure{ODT_MENU, 0, 0,
                                  0,        0, reinterpret_cast<ULONG_PTR>(menu.GetItemRecord(UINT(i)))};
        menu.MeasureItem(&measure);
        EXPECT_LE(int(measure.itemWidth), qmenu->width()) << i;
    }
}

// Gives each test a parent window and freshly built button images. The parent is created hidden,
// and a test that wants its picture shows it.
class OwnerDrawnLook : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RefreshSystemColours();
        ASSERT_TRUE(CreateButtonImages());
        ASSERT_TRUE(m_parent.CreateEx(0, "PellidorLookParent", "Owner drawn", WS_OVERLAPPED | WS_CAPTION,
                                      CRect(0, 0, 460, 330), nullptr, 0));
    }
    void TearDown() override
    {
        m_parent.DestroyWindow();
        // The image lists are globals, so they are emptied here and the next SetUp builds them
        // anew.
        g_buttonImages.DeleteImageList();
        g_buttonImagesDisabled.DeleteImageList();
    }

    // The button is owned by m_buttons and the caller only borrows it. The pointer stays valid
    // when the vector grows, because the vector holds pointers and not the buttons. Ids start at
    // 101, as the size is read after the button was added.
    CMyButton* AddButton(const char* text, const CRect& rect, DWORD extraStyle = 0)
    {
        m_buttons.push_back(std::make_unique<CMyButton>());
        CMyButton* button = m_buttons.back().get();
        // EXPECT and not ASSERT: the fatal form returns without a value, which a function with a
        // result does not allow.
        EXPECT_TRUE(button->Create(text, WS_CHILD | WS_VISIBLE | BS_OWNERDRAW | extraStyle, rect, &m_parent,
                                   UINT(100 + m_buttons.size())));
        return button;
    }

    CWnd m_parent;
    std::vector<std::unique_ptr<CMyButton>> m_buttons;
};

TEST_F(OwnerDrawnLook, ButtonsAndRowsWithPictures)
{
    AddButton("OK", CRect(10, 10, 90, 34))->SetDefaultFrame(TRUE);
    AddButton("Cancel", CRect(100, 10, 180, 34));
    AddButton("Disabled", CRect(190, 10, 270, 34))->EnableWindow(FALSE);
    // One small button for each glyph, 20 pixels wide with a gap of 6: glyph 1 spans x = 10 to 30,
    // glyph 2 spans 36 to 56.
    for (int glyph = CMyButton::GlyphDownArrow; glyph <= CMyButton::GlyphCross; ++glyph)
        AddButton("", CRect(10 + 26 * (glyph - 1), 44, 30 + 26 * (glyph - 1), 64))->m_nGlyph = glyph;
    CMyButton* left = AddButton("Calendar", CRect(150, 40, 260, 66));
    left->SetImages(IDB_BUTTON_IMAGES, BUTTON_IMAGE_MASK, 16, 15, kLookImageWordCalendar,
                    kLookImageWordCalendar);
    CMyButton* right = AddButton("Browse", CRect(270, 40, 380, 66));
    right->SetImages(IDB_BUTTON_IMAGES, BUTTON_IMAGE_MASK, 16, 15, kLookImageWordBrowse,
                     kLookImageWordBrowse);
    right->SetImageSide(PlaceRight);
    CMyButton* flat = AddButton("Flat", CRect(10, 74, 90, 98));
    flat->m_bHotTrack = TRUE;
    CMyButton* raised = AddButton("Raised", CRect(100, 74, 180, 98));
    // Differs from the button before it only in m_bRaised, so the picture shows what that flag
    // adds to hot tracking.
    raised->m_bHotTrack = TRUE;
    raised->m_bRaised = TRUE;
    CMyButton* disabledImage = AddButton("Image", CRect(190, 74, 290, 98));
    disabledImage->SetImages(IDB_BUTTON_IMAGES, BUTTON_IMAGE_MASK, 16, 15, kLookImageWord31,
                             kLookImageWord31);
    disabledImage->EnableWindow(FALSE);

    CMyListBox list, greyList;
    CMyComboBox combo;
    // Both lists get the same rows and selection. Only the second is disabled later, which puts
    // the normal and the grey look side by side.
    for (CMyListBox* box : {&list, &greyList}) {
        box->m_bOwnStore = TRUE;
        ASSERT_TRUE(
            box->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_SORT,
                        box == &list ? CRect(10, 110, 200, 220) : CRect(210, 110, 400, 220), &m_parent,
                        box == &list ? 200 : 201));
        // The second argument is the plain image number: 7 and 120 are the pictures the Calendar
        // and Browse buttons use above, there multiplied by 256. A row without a picture passes
        // -1.
        box->AddString("Calendar", 7);
        box->AddString("Browse", 120);
        box->AddString("No picture", -1);
        box->AddString("Colour", 26);
        box->SetCurSel(0);
    }
    greyList.EnableWindow(FALSE);
    combo.m_bOwnStore = TRUE;
    // For a drop-down list the height of the rectangle includes the opened list, hence 100 pixels
    // for a control that shows one line.
    ASSERT_TRUE(
        combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(10, 230, 200, 330), &m_parent, 202));
    combo.AddString("Calculator", 25);
    combo.SetCurSel(0);
    m_parent.ShowWindow(SW_SHOW);
    // Qt shows and paints through its event queue, so the pending events run before the picture is
    // taken.
    QCoreApplication::processEvents();
    SaveWidgetShot(m_parent.GetQWidget(), "owner_drawn_controls");

    // Rows are the standard height whatever their picture.
    EXPECT_EQ(list.GetItemHeight(0), list.GetItemHeight(2));
}

TEST_F(OwnerDrawnLook, PopupMenuAndMenuBar)
{
    CTestResources resources;
    // Each command gets a colour of its own, so a picture beside the wrong item can be told at a
    // glance.
    AddTestToolbars(
        resources,
        {{3260, 1, {40600, 40601, 40602}, {RGB(200, 30, 40), RGB(30, 160, 60), RGB(40, 60, 210)}}});
    const HINSTANCE module = resources.Module();

    CMyPopupMenu menu;
    // The first three items name toolbar 3260 as the source of their picture, one each in the
    // normal, checked and greyed state. The later items have none, which shows the bare tick and
    // bullet.
    menu.AppendItem(0, 40600, "&Open...\tCtrl+O", 3260);
    menu.AppendItem(MF_CHECKED, 40601, "Show &grid", 3260);
    menu.AppendItem(MF_GRAYED, 40602, "&Print\tCtrl+P", 3260);
    menu.AppendSeparator();
    menu.AppendItem(MF_CHECKED, 40603, "&Ticked");
    menu.AppendItem(0, 40604, "&Bullet");
    // The group runs from 40604 to 40604, a single item. This marks it as a radio item, in
    // contrast to the ticked one above.
    menu.CheckMenuRadioItem(40604, 40604, 40604, MF_BYCOMMAND);
    menu.AppendItem(MF_GRAYED, 40605, "&Unavailable\tShift+F9");
    CMyMenu* sub = menu.CreateSubMenu();
    sub->AppendItem(0, 40606, "&Inner");
    menu.AppendPopup(0, sub, "&More");
    // The menu is not tracked in this test, so the images are resolved here, before the items are
    // measured and drawn.
    for (int i = 0; i < menu.GetItemCount(); ++i)
        ResolveItemImage(menu, *menu.GetItemRecord(UINT(i)), module);
    ExpectMenuItemsFit(menu);
    QMenu* qmenu = menu.GetQMenu();
    // Makes the first item active, so that the picture also shows the highlighted look.
    qmenu->setActiveAction(qmenu->actions().at(0));
    SaveWidgetShot(qmenu, "popup_menu");

    auto* frame = new CFrameWnd; // deletes itself with its window
    ASSERT_TRUE(frame->Create(nullptr, "Menu bar"));
    CMyMenu bar;
    ASSERT_TRUE(bar.CreateMenu());
    // Marks the menu as a bar, whose submenu items are measured without the extra width that popup
    // items get.
    bar.m_bMenuBar = TRUE;
    for (const char* title : {"&File", "&Edit", "&Records", "&Help"}) {
        CMyMenu* popup = bar.CreateSubMenu();
        popup->AppendItem(0, 40610, "&Item");
        bar.AppendPopup(0, popup, title);
    }
    ASSERT_TRUE(frame->SetMenu(&bar));
    // The bar can be pictured only if the frame's widget is a QMainWindow, since the picture is
    // taken of that window's menuBar.
    auto* window = qobject_cast<QMainWindow*>(frame->GetQWidget());
    ASSERT_NE(window, nullptr);
    window->resize(420, 120);
    window->show();
    QCoreApplication::processEvents();
    SaveWidgetShot(window->menuBar(), "menu_bar");
    EXPECT_GE(window->menuBar()->sizeHint().height(), 19);
    // The bar is a local object, so it is detached from the frame before the frame's window is
    // destroyed.
    frame->SetMenu(nullptr);
    frame->DestroyWindow();
}

TEST_F(OwnerDrawnLook, HelpNoteNearTheCorner)
{
    CButton target;
    ASSERT_TRUE(target.Create("Coat", WS_CHILD | WS_VISIBLE, CRect(10, 10, 90, 30), &m_parent, 300));
    CHintCtrl hints;
    hints.m_pParent = &m_parent;
    hints.AddHint(&target,
                  "The colour of the coat, as the breed standard names it.\r\nChoose it from the list "
                  "of colours of the ~breed~, or type a colour of your own.");
    const CRect work = GetWorkArea();
    // The reported position is 2 pixels inside the bottom right corner of the work area, where a
    // note opened down and to the right would not fit.
    HELPINFO help{
        sizeof(HELPINFO), HELPINFO_WINDOW, 300, target.m_hWnd, 0, POINT{work.right - 2, work.bottom - 2}};
    hints.OnHelpInfo(&help);
    CHelpNoteWnd* note = nullptr;
    // The hint control hands out no pointer to its note, so the note is looked up among Qt's
    // top-level widgets. The handle check passes over a note object that has no window.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* found = dynamic_cast<CHelpNoteWnd*>(CWnd::FromQWidget(widget)); found && found->m_hWnd)
            note = found;
    }
    ASSERT_NE(note, nullptr);
    SaveWidgetShot(note->GetQWidget(), "help_note");
    CRect client;
    note->GetClientRect(&client);
    // The button as it lies, with room between it and the border as on the text's side.
    CRect button;
    // The window rectangle is in screen coordinates and m_rcButton in client ones, so it is
    // converted before the two are compared.
    note->m_button.GetWindowRect(&button);
    note->ScreenToClient(&button);
    EXPECT_EQ(button, note->m_rcButton);
    // The text's left margin serves as the measure: the button must keep at least that distance
    // from the right and bottom edges.
    EXPECT_GE(client.right - button.right, note->m_rcText.left);
    EXPECT_GE(client.bottom - button.bottom, note->m_rcText.left);
    EXPECT_GT(note->m_rcText.left, GetSystemMetrics(SM_CXEDGE));
    EXPECT_LE(note->m_rcText.right, client.right);
    note->Cancel();
}

} // namespace

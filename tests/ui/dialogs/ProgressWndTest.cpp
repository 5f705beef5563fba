// The progress window of long operations: position, buttons and keys, its layout, and its owner.

#include "tests/support/ModalDialogs.h"

#include "platform/base/Resource.h"
#include "platform/gui/Button.h"
#include "platform/gui/PaintDC.h"
#include "resources/dialogs_framework.h"
#include "resources/progress.h"
#include "ui/dialogs/ProgressWnd.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <memory>
#include <thread>

namespace {

// A visible window to own progress windows; its destructor destroys the window only if one is
// still there.
class CProgressOwner : public CWnd
{
public:
    CProgressOwner()
    {
        CreateEx(0, "PellidorTestOwner", "Records", WS_POPUP | WS_VISIBLE, 100, 100, 400, 300, nullptr,
                 nullptr);
    }
    ~CProgressOwner() override
    {
        if (m_hWnd) DestroyWindow();
    }
};

// The client area leaves out the caption bar, so windows with and without a title can be compared.
CSize ClientSize(CWnd* wnd)
{
    CRect rect;
    wnd->GetClientRect(&rect);
    return rect.Size();
}

// The program's busy picture, as the picture subsystem hands it to progress windows.
void AddBusyPicture(CProgressWnd& progress)
{
    const HRSRC resource = FindResource(nullptr, MAKEINTRESOURCE(IDB_BUSY_PICTURE), RT_BITMAP);
    // An ASSERT in this helper leaves only the helper, not the calling test. The tests add the
    // picture before Create or Show, so that the layout can make room for it.
    ASSERT_TRUE(resource);
    progress.AddPicture(static_cast<const BYTE*>(LockResource(LoadResource(nullptr, resource))),
                        SizeofResource(nullptr, resource));
    ASSERT_FALSE(progress.m_panel.IsEmpty());
}

// Edges that just touch count as above. Both rectangles must be in the same coordinates.
bool Above(const CRect& upper, const CRect& lower)
{
    return upper.bottom <= lower.top;
}

} // namespace

TEST(ProgressWnd, PositionStaysWithinTheRange)
{
    CProgressWnd progress;
    ASSERT_TRUE(progress.Create(nullptr, 0, nullptr, "Checking the pedigrees", PW_PROGRESS));
    // SetPos returns the position after limiting it to the range, which is 0 to 100 until SetRange
    // is called: -5 becomes 0 and 500 becomes 100.
    EXPECT_EQ(progress.SetPos(-5), 0);
    EXPECT_EQ(progress.SetPos(500), 100);
    progress.SetRange(10, 20);
    EXPECT_EQ(progress.m_nUpper, 20);
    // A new range starts at its lower end. The old position of 100 is not merely limited, which
    // would have given 20.
    EXPECT_EQ(progress.m_nPos, 10);
    EXPECT_EQ(progress.m_progress.GetPos(), 10);

    // Sizes of files past 2 GB are scaled to the bar.
    progress.SetRange(LONGLONG(3) << 31, LONGLONG(4) << 31);
    // The bounds are 6442450944 and 8589934592, both too large for an int. The scaled upper bound
    // must stay positive, and the position, at the lower bound, must keep the proportion 3 to 4.
    EXPECT_GT(progress.m_nUpper, 0);
    EXPECT_NEAR(double(progress.m_nPos) / progress.m_nUpper, 0.75, 1e-6);
}

TEST(ProgressWnd, CancelButtonWorksWhileTheOwnerIsDisabled)
{
    CProgressOwner owner;
    CProgressWnd progress;
    ASSERT_TRUE(
        progress.Show(&owner, 0, "Export", "Writing the records", PW_BUTTON | PW_PROGRESS | PW_STATUS));
    progress.SetStatusF("%d of %d", 3, 120);
    // Show disables the owner while the operation runs, and Close enables it again.
    EXPECT_FALSE(owner.IsWindowEnabled());
    // WS_CAPTION consists of two style bits, so the masked value is compared with the whole
    // constant; a window with just a border would pass a test for non-zero.
    EXPECT_EQ(progress.GetStyle() & WS_CAPTION, WS_CAPTION);
    auto* button = qobject_cast<QAbstractButton*>(progress.m_button->GetQWidget());
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(progress.m_strButton, CString(" Cancel "));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "with a button there is no wait cursor";
    SaveShot(&progress, "progress_cancel");

    // The click goes to the Qt widget itself, so it also shows that the disabled owner does not
    // block the progress window.
    button->click();
    progress.PumpMessages();
    EXPECT_TRUE(progress.m_bCancelled);
    progress.Close();
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_FALSE(progress.m_hWnd);
}

TEST(ProgressWnd, EscCancelsOnlyWithAButton)
{
    CProgressWnd progress;
    ASSERT_TRUE(progress.Show(nullptr, 0, nullptr, "Sorting", PW_PROGRESS));
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr) << "without a button the wait cursor shows";
    EXPECT_NE(progress.GetStyle() & WS_CAPTION, WS_CAPTION) << "no title, no caption bar";
    // Without a button the operation cannot be cancelled, so the key must have no effect even
    // after the messages are pumped.
    PressKey(&progress, Qt::Key_Escape);
    progress.PumpMessages();
    EXPECT_FALSE(progress.m_bCancelled);
    progress.Close();
    // Close has to take the wait cursor away again, as an override cursor holds for the whole
    // application.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    CProgressWnd cancellable;
    ASSERT_TRUE(cancellable.Show(nullptr, 0, nullptr, "Sorting", PW_PROGRESS | PW_BUTTON));
    cancellable.PumpMessages();
    PressKey(&cancellable, Qt::Key_Escape);
    cancellable.PumpMessages();
    EXPECT_TRUE(cancellable.m_bCancelled);
}

TEST(ProgressWnd, OkButtonIsTheDefaultAndStillCancels)
{
    CProgressWnd progress;
    ASSERT_TRUE(progress.Show(nullptr, kProgramIconRequest, "Import", "All 12 records were read.",
                              PW_BUTTON | PW_OK));
    // The request value is replaced by the number of the program's icon, and PW_ICON is set
    // although the caller did not pass it.
    EXPECT_EQ(progress.m_nIconId, UINT(IDI_PROGRAM));
    EXPECT_TRUE(progress.m_nFlags & PW_ICON);
    EXPECT_TRUE(progress.m_iconCtrl.m_hWnd);
    EXPECT_EQ(progress.m_icon.m_nCtrlId, CProgressWnd::kIconId);
    EXPECT_EQ(progress.m_icon.m_nIconRes, UINT(IDI_PROGRAM));
    EXPECT_EQ(progress.m_strButton, CString(" OK "));
    // The low four bits of the style hold the button's type; the rest are other flags.
    EXPECT_EQ(progress.m_button->GetButtonStyle() & 0x0F, UINT(BS_DEFPUSHBUTTON));
    auto* button = qobject_cast<QPushButton*>(progress.m_button->GetQWidget());
    ASSERT_TRUE(button);
    button->click();
    // m_bCancelled tells that the button was pressed, whatever its text, so a caller waiting for
    // OK reads the same flag.
    EXPECT_TRUE(progress.m_bCancelled);
}

TEST(ProgressWnd, LongMessageWrapsAndTheWindowGrowsDownwards)
{
    CProgressWnd shortOne;
    ASSERT_TRUE(shortOne.Create(nullptr, 0, nullptr, "Saving", PW_PROGRESS | PW_BUTTON));
    CString text;
    // Twelve repeats make the text far too long for one line.
    for (int i = 0; i < 12; ++i)
        text += "Reading the litters of the breeders' register. ";
    CProgressWnd longOne;
    ASSERT_TRUE(longOne.Create(nullptr, 0, "Import", text, PW_PROGRESS | PW_BUTTON | PW_STATUS));
    longOne.SetStatusF("%s", "Litter 4 of 90");
    longOne.SetPos(40);
    SaveShot(&longOne, "progress_long");
    const CSize small = ClientSize(&shortOne);
    const CSize large = ClientSize(&longOne);
    // The width does not follow the text; a long message only adds height.
    EXPECT_EQ(large.cx, small.cx);
    EXPECT_GT(large.cy, small.cy + 40);
    // The bar and the button share their row without touching.
    CRect bar, button;
    // Both rectangles are in screen coordinates, so they can be compared without conversion.
    longOne.m_progress.GetWindowRect(&bar);
    longOne.m_button->GetWindowRect(&button);
    EXPECT_LT(bar.right, button.left);
    EXPECT_EQ(bar.top, button.top);
}

TEST(ProgressWnd, BusyPictureStandsLeftOfTheAnimationAndTheMessage)
{
    CProgressWnd progress;
    AddBusyPicture(progress);
    // The width is that of the whole window, frame included, and is set before Show.
    progress.SetWidth(550);
    ASSERT_TRUE(progress.Show(nullptr, IDR_DATABASE_ANIMATION, nullptr, "Opening Herd.cav...", PW_ICON));
    SaveShot(&progress, "progress_opening");
    CRect window;
    progress.GetWindowRect(&window);
    EXPECT_EQ(window.Width(), 550);
    EXPECT_TRUE(progress.m_animation.IsLoaded());
    EXPECT_FALSE(progress.m_iconCtrl.m_hWnd) << "the animation takes the icon's place";
    // The 300 dpi picture at its natural size on the screen, then the animation, then the message.
    const int dpi = CClientDC(&progress).GetDeviceCaps(LOGPIXELSY);
    EXPECT_EQ(progress.m_rcPanel.Size(),
              CProgressPanel::NaturalSize(CSize(240, 240), CSize(300, 300), CSize(dpi, dpi)));
    EXPECT_LT(progress.m_rcPanel.right, progress.m_rcAnimation.left);
    EXPECT_LT(progress.m_rcAnimation.right, progress.m_rcMessage.left);
    EXPECT_EQ(progress.m_rcAnimation.Size(), CSize(32, 32));
    // Beside the taller picture, the message stands within its height.
    EXPECT_GT(progress.m_rcMessage.top, progress.m_rcPanel.top);
    EXPECT_LT(progress.m_rcMessage.bottom, progress.m_rcPanel.bottom);
    CRect client;
    progress.GetClientRect(&client);
    EXPECT_LE(progress.m_rcMessage.right, client.right);
    // Some room is left below the picture, so it does not touch the lower edge.
    EXPECT_GT(client.bottom, progress.m_rcPanel.bottom);

    // The operation's pumping moves the animation on, a frame at most each tenth of a second.
    progress.PumpMessages();
    // Read after a first pump, which starts the animation's clock or takes a step already due.
    const int frame = progress.m_animation.GetFrame();
    // The 20 milliseconds on top make sure that a step is due. Sleeping longer does no harm, since
    // one pump moves one frame at most.
    std::this_thread::sleep_for(std::chrono::milliseconds(CProgressAnimation::kFrameMilliseconds + 20));
    progress.PumpMessages();
    // The remainder covers the wrap: after the last frame, the first one follows.
    EXPECT_EQ(progress.m_animation.GetFrame(), (frame + 1) % progress.m_animation.GetFrameCount());
}

TEST(ProgressWnd, LongFileNameWrapsInsideAWindowOfGivenWidth)
{
    CProgressWnd progress;
    AddBusyPicture(progress);
    // The given width holds even for this long name, so the message has to wrap in what the
    // picture and the animation leave free.
    progress.SetWidth(500);
    ASSERT_TRUE(progress.Show(nullptr, IDR_DATABASE_ANIMATION, nullptr,
                              "Opening Northern Counties Cavy Club - herd book, litters and show results of "
                              "2019 to 2026 (copy for the autumn show).cav...",
                              PW_ICON));
    SaveShot(&progress, "progress_opening_long");
    CRect window;
    progress.GetWindowRect(&window);
    EXPECT_EQ(window.Width(), 500);
    CRect client;
    progress.GetClientRect(&client);
    EXPECT_LE(progress.m_rcMessage.right, client.right);
    EXPECT_LE(progress.m_rcMessage.bottom, client.bottom);
    // Three lines of text stand higher than the animation.
    EXPECT_GT(progress.m_rcMessage.Height(), progress.m_rcAnimation.Height());
}

TEST(ProgressWnd, RepairWindowShowsPictureAnimationAndBar)
{
    CProgressWnd progress;
    AddBusyPicture(progress);
    // The range is set before the window exists and has to hold once the bar is created.
    progress.SetRange(0, 120);
    ASSERT_TRUE(progress.Show(nullptr, IDR_CHECK_ANIMATION, "", "Repairing Database...",
                              PW_ICON | PW_PROGRESS | PW_SMOOTH | PW_STATUS));
    progress.SetTitle("Checking references...");
    progress.SetPos(45);
    SaveShot(&progress, "progress_repair");
    EXPECT_TRUE(progress.m_animation.IsLoaded());
    CRect bar;
    progress.m_progress.GetWindowRect(&bar);
    // The bar is a window of its own and gives screen coordinates, while the message, status and
    // panel rectangles are in client coordinates.
    progress.ScreenToClient(&bar);
    EXPECT_GE(bar.left, progress.m_rcMessage.left);
    // From top to bottom come message, bar and status, all to the right of the picture.
    EXPECT_TRUE(Above(progress.m_rcMessage, bar));
    EXPECT_TRUE(Above(bar, progress.m_rcStatus));
    EXPECT_LT(progress.m_rcPanel.right, bar.left);
}

TEST(ProgressWnd, SavingWindowKeepsItsUsualWidthBesideThePicture)
{
    CProgressWnd plain;
    // The two windows differ only in the picture, so each difference in their layout comes from
    // the panel.
    ASSERT_TRUE(plain.Create(nullptr, IDR_DATABASE_ANIMATION, nullptr, "Saving Database...", PW_ICON));
    CProgressWnd pictured;
    AddBusyPicture(pictured);
    ASSERT_TRUE(pictured.Create(nullptr, IDR_DATABASE_ANIMATION, nullptr, "Saving Database...", PW_ICON));
    SaveShot(&pictured, "progress_saving");
    // Without a width of its own the message keeps its width; the panel widens the window.
    EXPECT_EQ(pictured.m_rcMessage.Width(), plain.m_rcMessage.Width());
    // The window gets wider by just as much as the message moves right: if the picture shifts it
    // by 90 pixels, the client area is 90 pixels wider.
    EXPECT_EQ(ClientSize(&pictured).cx - ClientSize(&plain).cx,
              pictured.m_rcMessage.left - plain.m_rcMessage.left);
}

TEST(ProgressWnd, IconNumberWithoutAnAnimationKeepsTheIcon)
{
    CProgressWnd progress;
    // This number has no animation, so Create falls back to the icon control.
    ASSERT_TRUE(progress.Create(nullptr, 1506, nullptr, "Loading herd.cav", PW_ICON | PW_PROGRESS));
    EXPECT_FALSE(progress.m_animation.IsLoaded());
    EXPECT_TRUE(progress.m_iconCtrl.m_hWnd);
    EXPECT_EQ(progress.m_icon.m_nIconRes, 1506u);
    // No space is set aside for an animation that was not loaded.
    EXPECT_TRUE(progress.m_rcAnimation.IsRectEmpty());
}

// The progress window of long operations: position, buttons and keys, its layout, and its owner.

#include "tests/support/ModalDialogs.h"

#include "platform/gui/Button.h"
#include "resources/dialogs_framework.h"
#include "ui/dialogs/ProgressWnd.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <climits>
#include <memory>

namespace {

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

CSize ClientSize(CWnd* wnd)
{
    CRect rect;
    wnd->GetClientRect(&rect);
    return rect.Size();
}

} // namespace

TEST(ProgressWnd, PositionStaysWithinTheRange)
{
    CProgressWnd progress;
    ASSERT_TRUE(progress.Create(nullptr, 0, nullptr, "Checking the pedigrees", PW_PROGRESS));
    EXPECT_EQ(progress.SetPos(-5), 0);
    EXPECT_EQ(progress.SetPos(500), 100);
    progress.SetRange(10, 20);
    EXPECT_EQ(progress.m_nUpper, 20);
    EXPECT_EQ(progress.m_nPos, 10);
    EXPECT_EQ(progress.m_progress.GetPos(), 10);

    // Sizes of files past 2 GB are scaled to the bar.
    progress.SetRange(LONGLONG(3) << 31, LONGLONG(4) << 31);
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
    EXPECT_FALSE(owner.IsWindowEnabled());
    EXPECT_EQ(progress.GetStyle() & WS_CAPTION, WS_CAPTION);
    auto* button = qobject_cast<QAbstractButton*>(progress.m_button->GetQWidget());
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(progress.m_strButton, CString(" Cancel "));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "with a button there is no wait cursor";
    SaveShot(&progress, "progress_cancel");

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
    PressKey(&progress, Qt::Key_Escape);
    progress.PumpMessages();
    EXPECT_FALSE(progress.m_bCancelled);
    progress.Close();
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
    EXPECT_EQ(progress.m_nIconId, UINT(IDI_PROGRAM));
    EXPECT_TRUE(progress.m_nFlags & PW_ICON);
    EXPECT_TRUE(progress.m_iconCtrl.m_hWnd);
    EXPECT_EQ(progress.m_icon.m_nCtrlId, CProgressWnd::kIconId);
    EXPECT_EQ(progress.m_icon.m_nIconRes, UINT(IDI_PROGRAM));
    EXPECT_EQ(progress.m_strButton, CString(" OK "));
    EXPECT_EQ(progress.m_button->GetButtonStyle() & 0x0F, UINT(BS_DEFPUSHBUTTON));
    auto* button = qobject_cast<QPushButton*>(progress.m_button->GetQWidget());
    ASSERT_TRUE(button);
    button->click();
    EXPECT_TRUE(progress.m_bCancelled);
}

TEST(ProgressWnd, LongMessageWrapsAndTheWindowGrowsDownwards)
{
    CProgressWnd shortOne;
    ASSERT_TRUE(shortOne.Create(nullptr, 0, nullptr, "Saving", PW_PROGRESS | PW_BUTTON));
    CString text;
    for (int i = 0; i < 12; ++i)
        text += "Reading the litters of the breeders' register. ";
    CProgressWnd longOne;
    ASSERT_TRUE(longOne.Create(nullptr, 0, "Import", text, PW_PROGRESS | PW_BUTTON | PW_STATUS));
    longOne.SetStatusF("%s", "Litter 4 of 90");
    longOne.SetPos(40);
    SaveShot(&longOne, "progress_long");
    const CSize small = ClientSize(&shortOne);
    const CSize large = ClientSize(&longOne);
    EXPECT_EQ(large.cx, small.cx);
    EXPECT_GT(large.cy, small.cy + 40);
    // The bar and the button share their row without touching.
    CRect bar, button;
    longOne.m_progress.GetWindowRect(&bar);
    longOne.m_button->GetWindowRect(&button);
    EXPECT_LT(bar.right, button.left);
    EXPECT_EQ(bar.top, button.top);
}

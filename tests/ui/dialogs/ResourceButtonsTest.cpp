// Every push button of the program's dialogs shows its whole caption with room round it.

#include "platform/base/DialogTemplate.h"
#include "platform/base/Resource.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/QtText.h"

#include <QFontMetrics>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The room a caption keeps from its button's edges on each side.
constexpr int kCaptionMargin = 6;
// Dialog numbers of the resources lie below this.
constexpr int kLastDialogId = 0x7FFF;

bool IsPushButton(CWnd* wnd)
{
    if (wnd->GetClassName().CompareNoCase("BUTTON") != 0) return false;
    const DWORD kind = wnd->GetStyle() & BS_TYPEMASK;
    return kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON;
}

TEST(ResourceButtons, EveryCaptionFitsItsButtonWithRoomToSpare)
{
    int dialogs = 0;
    for (int id = 1; id <= kLastDialogId; ++id) {
        if (!FindResource(nullptr, MAKEINTRESOURCE(id), RT_DIALOG)) continue;
        CDialog dialog{UINT(id)};
        CDialogTemplate dlgTemplate;
        ASSERT_TRUE(dialog.LoadTemplate(dlgTemplate)) << id;
        // A page is made as a window of its own.
        if (dlgTemplate.m_dwStyle & WS_CHILD)
            dlgTemplate.m_dwStyle =
                (dlgTemplate.m_dwStyle & ~(WS_CHILD | WS_DISABLED)) | WS_POPUP | WS_CAPTION;
        ASSERT_TRUE(dialog.CreateIndirect(dlgTemplate)) << id;
        ++dialogs;
        for (CWnd* child = dialog.GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
            if (!IsPushButton(child)) continue;
            CString caption;
            child->GetWindowText(caption);
            QString shown = ToQString(caption);
            shown.remove('&');
            QWidget* widget = child->GetQWidget();
            EXPECT_GE(widget->width(),
                      QFontMetrics(widget->font()).horizontalAdvance(shown) + 2 * kCaptionMargin)
                << "dialog " << id << ", button \"" << caption << "\"";
        }
        dialog.DestroyWindow();
    }
    EXPECT_GT(dialogs, 50);
}

} // namespace

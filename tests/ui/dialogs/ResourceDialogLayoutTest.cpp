// The layout of every dialog of the program's resources as the user sees it: push buttons show their
// whole caption with room round it, and controls keep clear of the bottom line of the group box they
// stand in.

#include "platform/base/DialogTemplate.h"
#include "platform/base/Resource.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/QtText.h"

#include <QFontMetrics>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>

namespace {

// The room a caption keeps from its button's edges on each side.
constexpr int kCaptionMargin = 6;
// The least room between a control and the bottom line of its group box.
constexpr int kGroupBottomRoom = 6;
// Dialog numbers of the resources lie below this.
constexpr int kLastDialogId = 0x7FFF;

bool IsButtonOfKind(CWnd* wnd, std::initializer_list<DWORD> kinds)
{
    if (wnd->GetClassName().CompareNoCase("BUTTON") != 0) return false;
    return std::find(kinds.begin(), kinds.end(), wnd->GetStyle() & BS_TYPEMASK) != kinds.end();
}

CRect RectIn(CWnd* dialog, CWnd* control)
{
    CRect rect;
    control->GetWindowRect(&rect);
    dialog->ScreenToClient(&rect);
    return rect;
}

// Makes every dialog of the resources in turn (a page as a window of its own) and hands it on.
int ForEachResourceDialog(const std::function<void(int, CDialog&)>& check)
{
    int dialogs = 0;
    for (int id = 1; id <= kLastDialogId; ++id) {
        if (!FindResource(nullptr, MAKEINTRESOURCE(id), RT_DIALOG)) continue;
        CDialog dialog{UINT(id)};
        CDialogTemplate dlgTemplate;
        EXPECT_TRUE(dialog.LoadTemplate(dlgTemplate)) << id;
        if (dlgTemplate.m_dwStyle & WS_CHILD)
            dlgTemplate.m_dwStyle =
                (dlgTemplate.m_dwStyle & ~(WS_CHILD | WS_DISABLED)) | WS_POPUP | WS_CAPTION;
        if (!dialog.CreateIndirect(dlgTemplate)) {
            ADD_FAILURE() << "dialog " << id << " cannot be made";
            continue;
        }
        ++dialogs;
        check(id, dialog);
        dialog.DestroyWindow();
    }
    return dialogs;
}

TEST(ResourceDialogLayout, EveryCaptionFitsItsButtonWithRoomToSpare)
{
    const int dialogs = ForEachResourceDialog([](int id, CDialog& dialog) {
        for (CWnd* child = dialog.GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
            if (!IsButtonOfKind(child, {BS_PUSHBUTTON, BS_DEFPUSHBUTTON})) continue;
            CString caption;
            child->GetWindowText(caption);
            QString shown = ToQString(caption);
            shown.remove('&');
            QWidget* widget = child->GetQWidget();
            EXPECT_GE(widget->width(),
                      QFontMetrics(widget->font()).horizontalAdvance(shown) + 2 * kCaptionMargin)
                << "dialog " << id << ", button \"" << caption << "\"";
        }
    });
    EXPECT_GT(dialogs, 50);
}

TEST(ResourceDialogLayout, ControlsKeepClearOfTheirGroupBoxsBottomLine)
{
    ForEachResourceDialog([](int id, CDialog& dialog) {
        for (CWnd* group = dialog.GetWindow(GW_CHILD); group; group = group->GetWindow(GW_HWNDNEXT)) {
            if (!IsButtonOfKind(group, {BS_GROUPBOX})) continue;
            const CRect frame = RectIn(&dialog, group);
            for (CWnd* child = dialog.GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
                const CRect rect = RectIn(&dialog, child);
                const bool inside = child != group && rect.left >= frame.left && rect.right <= frame.right &&
                                    rect.top > frame.top && rect.top < frame.bottom;
                if (!inside || !(child->GetStyle() & WS_VISIBLE)) continue;
                CString text;
                child->GetWindowText(text);
                EXPECT_LE(rect.bottom, frame.bottom - kGroupBottomRoom)
                    << "dialog " << id << ", control " << child->GetDlgCtrlID() << " \"" << text << "\"";
            }
        }
    });
}

} // namespace

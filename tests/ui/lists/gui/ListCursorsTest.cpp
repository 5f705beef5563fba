// The cursors the program draws itself: read from its resources with their hot spots, and shown by the
// windows that ask for them.

#include "ui/lists/gui/ListCursors.h"

#include "platform/gui/Capture.h"
#include "platform/gui/Cursor.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/WndRecord.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(ListCursors, TheDraggableAndLinkCursorsAreTheProgramsOwnPictures)
{
    CWnd window;
    ASSERT_TRUE(window.CreateEx(0, "PellidorCursorWindow", "Cursors", WS_OVERLAPPEDWINDOW,
                                CRect(100, 100, 300, 300), nullptr, 0));
    window.SetCapture();
    QWidget* client = FindRecord(window.m_hWnd)->client;
    const struct
    {
        UINT id;
        QPoint hotSpot;
    } cases[] = {{IDC_CAN_DRAG, {11, 10}}, {IDC_FOLLOW_LINK, {5, 1}}, {1208, {0, 0}}};
    for (const auto& c : cases) {
        const HCURSOR own = LoadResourceCursor(c.id);
        ASSERT_NE(own, nullptr) << c.id;
        if (c.id != 1208) EXPECT_EQ(LoadListCursor(c.id), own) << c.id;
        ::SetCursor(own);
        EXPECT_EQ(client->cursor().pixmap().size(), QSize(32, 32)) << c.id;
        EXPECT_EQ(client->cursor().hotSpot(), c.hotSpot) << c.id;
    }
    // A number the resources have no cursor of.
    EXPECT_EQ(LoadResourceCursor(1209), nullptr);
    ReleaseCapture();
}

} // namespace

// Where a drop-down popup opens against the edges of the desktop work area.

#include "ui/controls/gui/PlacePopupRect.h"

#include "platform/gui/SystemParameters.h"

#include <gtest/gtest.h>

namespace {

// yAbove is the popup's bottom edge when it opens upwards: with yAbove 580 and height 90 the top
// is 490.
struct Placement
{
    const char* what;
    int x, y, yAbove, cx, cy;
    CRect expected;
};

TEST(PlacePopupRect, StaysInsideTheWorkArea)
{
    // The area does not start at zero, so a placement that takes 0 for the left or top edge would
    // fail.
    SetWorkAreaForTests(CRect(100, 50, 900, 650));
    // Ending exactly on the edge still fits: 560 + 90 = 650. When 100 - 90 = 10 would lie above
    // the area, the top is held at 50.
    const Placement cases[] = {
        {"below the button", 200, 300, 280, 120, 90, CRect(200, 300, 320, 390)},
        {"shifted left at the right edge", 850, 300, 280, 120, 90, CRect(780, 300, 900, 390)},
        {"shifted right at the left edge", 60, 300, 280, 120, 90, CRect(100, 300, 220, 390)},
        {"above the button at the bottom", 200, 600, 580, 120, 90, CRect(200, 490, 320, 580)},
        {"above and shifted left in the corner", 850, 600, 580, 120, 90, CRect(780, 490, 900, 580)},
        {"just fitting at the bottom", 200, 560, 540, 120, 90, CRect(200, 560, 320, 650)},
        {"above, but the button is too high for that", 200, 600, 100, 120, 90, CRect(200, 50, 320, 140)},
        {"taller than the work area", 200, 300, 280, 120, 700, CRect(200, 50, 320, 750)},
    };
    for (const Placement& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PlacePopupRect(c.x, c.y, c.x + 20, c.yAbove, c.cx, c.cy), c.expected);
    }
    // Puts back the empty rectangle, so the made-up area does not reach later tests.
    SetWorkAreaForTests(CRect());
}

} // namespace

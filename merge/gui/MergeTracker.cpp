/*
 * Sizes, colours and draws the trackers over a merge box. DrawMergeTrackers paints the current
 * item's tracker first, then those of the selected ids, and last the one being dragged, which a
 * live CMergeTrackingScope makes known through g_tracking. The scopes form a stack through that
 * pointer and m_pOuter, so they must end in the reverse order of their making.
 */
#include "merge/gui/MergeTracker.h"

#include "merge/MergeFieldsBox.h"
#include "platform/gui/DC.h"
#include "platform/gui/PaintDC.h"

namespace {

constexpr COLORREF kTrackerBlue = RGB(0, 0, 139);
constexpr COLORREF kTrackerHatch = RGB(123, 123, 192);
constexpr COLORREF kTrackerWhite = RGB(255, 255, 255);
constexpr int kTrackerStyle =
    CRectTracker::solidLine | CRectTracker::hatchedBorder | CRectTracker::resizeInside;

CMergeTrackingScope* g_tracking = nullptr;

} // namespace

int MergeTrackerHandleSize(int pixelsPerInchX)
{
    // Whole-number division: 96 pixels per inch give 5, 72 give 4, and 60 would give 3 but are
    // raised to 4.
    const int size = pixelsPerInchX / 18;
    return size > 4 ? size : 4;
}

void SetupMergeTracker(CRectTracker& tracker, const CRect& rect, BOOL current, int pixelsPerInchX)
{
    tracker.m_nStyle = kTrackerStyle;
    tracker.m_rect = rect;
    tracker.m_nHandleSize = MergeTrackerHandleSize(pixelsPerInchX);
    tracker.m_lineColour = kTrackerBlue;
    tracker.m_hatchColour = kTrackerHatch;
    tracker.m_hatchBackground = kTrackerWhite;
    tracker.m_handleOutline = kTrackerBlue;
    tracker.m_handleFill = current ? kTrackerBlue : kTrackerWhite;
}

int MergeScreenPixelsPerInch()
{
    // A null window stands for the whole screen, so the handle size follows the screen and not the
    // dc being drawn on.
    CClientDC dc(nullptr);
    return dc.GetDeviceCaps(LOGPIXELSX);
}

void DrawMergeTrackers(CDC& dc, const CMergeFieldsBox& drawn)
{
    const int perInch = MergeScreenPixelsPerInch();
    // Boxes are compared by address: a different box drawn during the drag shows its own trackers
    // alone.
    const CMergeTrackingScope* tracking = g_tracking && &g_tracking->m_drawn == &drawn ? g_tracking : nullptr;
    CRectTracker tracker;
    if (const CMergeItem* current = drawn.GetCurrentItem();
        current && !(tracking && tracking->m_bReplacesCurrent)) {
        SetupMergeTracker(tracker, current->m_windowRect, TRUE, perInch);
        tracker.Draw(&dc);
    }
    const CMergeItemList& items = drawn.GetActiveItems();
    for (INT_PTR i = 0; i < items.m_selection.GetSize(); ++i) {
        const CMergeItem* item = items.FindById(items.m_selection[i]);
        // The selection holds ids, and one that finds no item is passed over.
        if (!item) continue;
        SetupMergeTracker(tracker, item->m_windowRect, FALSE, perInch);
        tracker.Draw(&dc);
    }
    if (tracking) tracking->m_tracker.Draw(&dc);
}

CMergeTrackingScope::CMergeTrackingScope(const CMergeFieldsBox& drawn, const CRectTracker& tracker,
                                         BOOL replacesCurrent)
    : m_drawn(drawn), m_tracker(tracker), m_bReplacesCurrent(replacesCurrent), m_pOuter(g_tracking)
{
    g_tracking = this;
}

CMergeTrackingScope::~CMergeTrackingScope()
{
    g_tracking = m_pOuter;
}

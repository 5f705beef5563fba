#pragma once
// The trackers of merge items in design mode: the rectangle tracker in the designer's colours, the
// current item's handles filled and a further selected item's hollow, and their drawing over the box.

#include "platform/gui/RectTracker.h"

class CDC;
class CMergeFieldsBox;

// The handles' size on a screen of that many pixels per inch across: an eighteenth of an inch, never
// under 4.
int MergeTrackerHandleSize(int pixelsPerInchX);
// Solid line, hatched border and handles inside, in the current item's or another selected item's
// colours. An item is never tracked smaller than twice the handle size.
void SetupMergeTracker(CRectTracker& tracker, const CRect& rect, BOOL current, int pixelsPerInchX);
// The screen's pixels per inch across, as the trackers are sized by.
int MergeScreenPixelsPerInch();

// The trackers of the drawn box's current and further selected items at their rectangles of the last
// drawing, and a tracker being dragged over the box where it is now.
void DrawMergeTrackers(CDC& dc, const CMergeFieldsBox& drawn);

// While a tracker is dragged over a drawn box its drawing shows it; when it moves the current item, in
// place of the current item's own tracker.
class CMergeTrackingScope
{
public:
    CMergeTrackingScope(const CMergeFieldsBox& drawn, const CRectTracker& tracker, BOOL replacesCurrent);
    ~CMergeTrackingScope();
    CMergeTrackingScope(const CMergeTrackingScope&) = delete;
    CMergeTrackingScope& operator=(const CMergeTrackingScope&) = delete;

    const CMergeFieldsBox& m_drawn;
    const CRectTracker& m_tracker;
    const BOOL m_bReplacesCurrent;
    CMergeTrackingScope* m_pOuter;
};

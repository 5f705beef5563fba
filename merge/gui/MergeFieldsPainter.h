#pragma once
// The merge-fields box drawn on a device: each item's rectangle scaled from inches, filled white when
// opaque and framed when asked, its value drawn through its rendition. On screen an item whose value is
// asked for at print time shows a pink "?" in its place; while the form is designed every item is
// tinted (pink when hidden), outlined and labelled with its Id, and a hidden item shows nothing more.

#include "merge/MergeBoxScale.h"
#include "forms/render/gui/BoxDrawing.h"

class CMergeFieldsBox;
class CMergeItem;

// The item's rectangle on the device, relative to the box's top left: its edges in inches scaled and
// rounded half up.
CRect MergeItemRect(const CMergeItem& item, const SMergeBoxScale& scale);
// Draws the item into its device rectangle (box drawing flags; `designing` while the form is designed).
void DrawMergeItem(CDC& dc, const CMergeItem& item, const CRect& rect, const SMergeBoxScale& scale, int flags,
                   BOOL designing);

class CMergeFieldsPainter : public CBoxPainter
{
public:
    void DrawContents(CDC& dc, const CFormBox& box, CPoint offset, const CRect& inner, const CRect& visible,
                      int flags) override;
};

// Makes the form model create merge-fields boxes, every road drawing forms draw them with this painter,
// the printing window put their questions on its pages and the form view's design mode edit them in
// place; once at start-up.
void InstallMergeFieldsBoxDrawing();

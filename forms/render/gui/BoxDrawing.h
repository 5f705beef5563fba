#pragma once
// A laid-out box of a document form drawn into a device rectangle: its placeholder when the form is
// designed without record data, else its frame, its background and its contents. What a box kind draws
// for itself comes from its painter.

#include "platform/base/Geometry.h"
#include "platform/base/Types.h"

class CDC;
class CFormBox;

// Box drawing flags: the form view sets kBoxDrawPlaceholders when it shows no record data and
// kBoxDrawScreen always (the pictures and PDF files saved from a form do not); printing sets
// kBoxDrawPrinting, which always draws the contents.
inline constexpr int kBoxDrawPlaceholders = 2;
inline constexpr int kBoxDrawScreen = 4;
inline constexpr int kBoxDrawPrinting = 8;

// The colours of messages drawn in a box's place: the placeholder and a chart's "Too Small To Show".
inline constexpr COLORREF kPlaceholderLine = 0x7F7F7F;
inline constexpr COLORREF kPlaceholderBackground = 0xFFFFFF;

class CBoxPainter
{
public:
    virtual ~CBoxPainter() = default;
    // The hatched rectangle with the box's name.
    virtual void DrawPlaceholder(CDC& dc, const CFormBox& box, CPoint offset, const CRect& device,
                                 const CRect& visible, int flags);
    // The contents in the room the frame leaves; nothing for a kind that has none to draw here.
    virtual void DrawContents(CDC& dc, const CFormBox& box, CPoint offset, const CRect& inner,
                              const CRect& visible, int flags)
    {
    }
};

// Draws the box, placed by the last layout, in the device rectangle (its layout rectangle scaled to the
// output), where it meets the clip rectangle.
void DrawFormBox(CDC& dc, const CFormBox& box, CPoint offset, const CRect& device, const CRect& clip,
                 int flags, CBoxPainter& painter);

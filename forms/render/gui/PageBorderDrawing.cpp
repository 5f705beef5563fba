/*
 * Draws a form's page border at any display size by scaling the laid-out margins and resolution to
 * the page's device rectangle.
 */
#include "forms/model/DocForm.h"
#include "forms/render/gui/FrameDrawing.h"
#include "platform/gui/DialogUnits.h"

CFrameDrawPlace PageBorderPlace(const CDocForm& form, CPoint origin, const CRect& page)
{
    const CFormLayoutResults& layout = form.m_layout;
    const int width = page.Width(), height = page.Height();
    CFrameDrawPlace place;
    place.box = page;
    place.clip = page;
    place.origin = origin;
    // The insets are widths in from each edge, not coordinates: a margin of 300 on a layout 2550
    // wide becomes 100 on a page 850 wide.
    place.insets = CRect(MulDiv(layout.margins.left, width, layout.pageWidth),
                         MulDiv(layout.margins.top, height, layout.pageHeight),
                         MulDiv(layout.margins.right, width, layout.pageWidth),
                         MulDiv(layout.margins.bottom, height, layout.pageHeight));
    place.xResolution = double(layout.xResolution) * width / layout.pageWidth;
    place.yResolution = double(layout.yResolution) * height / layout.pageHeight;
    return place;
}

void DrawPageBorder(CDC& dc, const CDocForm& form, CPoint origin, const CRect& page)
{
    // The scaling divides by both extents, so a form without a laid-out page size gets no border.
    if (form.m_layout.pageWidth <= 0 || form.m_layout.pageHeight <= 0) return;
    DrawFrame(dc, form.m_settings.m_pageBorder, PageBorderPlace(form, origin, page));
}

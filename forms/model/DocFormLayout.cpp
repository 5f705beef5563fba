// Laying a document form out on an output, and the check that every box can be placed.
#include "forms/model/DocForm.h"
#include "resources/form_geometry.h"

#include <algorithm>
#include <climits>

// Places boxes that may depend on one another by stepping through the list again and again,
// instead of sorting them by dependency first. Layout measures the page, resets the boxes, runs
// the passes and then lays out the contents in the final sizes; the circularity check runs the
// same passes with a step that needs no device. Both build the id index for the passes and drop it
// afterwards.
bool CDocForm::RunPlacementPasses(const std::function<BOOL(CFormBox&)>& step)
{
    // Every pass that goes on fixes at least one part of some box, so there are at most four passes
    // a box and one more.
    int complete = 0;
    while (complete < GetBoxCount()) {
        bool fixedAny = false;
        for (const auto& box : m_boxes) {
            // Only boxes finished in these passes are counted, so callers must reset every box
            // first: one that is already complete would be skipped and the total never reached. A
            // box waiting for a later one gets its turn in the next pass.
            if (box->m_layoutKnown == kLayoutKnownAll || !step(*box)) continue;
            fixedAny = true;
            if (box->m_layoutKnown == kLayoutKnownAll) ++complete;
        }
        if (!fixedAny) break;
    }
    return complete == GetBoxCount();
}

BOOL CDocForm::Layout(LPARAM context, CLayoutDevice& device, int pageWidth, int pageHeight, int flags)
{
    CFormLayoutResults& layout = m_layout;
    layout.layoutValid = FALSE;
    layout.xResolution = device.GetXResolution();
    layout.yResolution = device.GetYResolution();
    layout.pageWidth = pageWidth;
    layout.pageHeight = pageHeight;
    const CFrameInsets margins = m_settings.m_pageBorder.GetInsets(layout.xResolution, layout.yResolution);
    layout.margins = CRect(margins.left, margins.top, margins.right, margins.bottom);
    // Worked out in long long so that large margins cannot overflow; the test below uses these
    // values, not the clamped ones.
    const long long printableWidth = (long long)pageWidth - margins.left - margins.right;
    const long long printableHeight = (long long)pageHeight - margins.top - margins.bottom;
    layout.printableWidth = int(std::clamp<long long>(printableWidth, INT_MIN, INT_MAX));
    layout.printableHeight = int(std::clamp<long long>(printableHeight, INT_MIN, INT_MAX));
    if (layout.xResolution <= 0 || layout.yResolution <= 0 || printableWidth <= 0 || printableHeight <= 0)
        return FALSE;

    layout.extentX = layout.extentY = 0;
    for (const auto& box : m_boxes)
        box->ResetLayout();
    BuildIdIndex();
    const bool placed = RunPlacementPasses(
        [&](CFormBox& box) { return box.ResolveLayoutStep(context, *this, device, flags); });
    DropIdIndex();
    if (!placed) return FALSE;

    for (const auto& box : m_boxes) {
        const CRect& rect = box->m_layoutRect;
        layout.extentX = std::max(layout.extentX, int(rect.right));
        layout.extentY = std::max(layout.extentY, int(rect.bottom));
        CFrameInsets insets;
        if (box->HasFrameInsets())
            insets = box->m_geometry.m_frame.GetInsets(layout.xResolution, layout.yResolution);
        box->m_frameInsets = CRect(insets.left, insets.top, insets.right, insets.bottom);
        // The height left on the page where the box starts. With a page of 1000, a top of 2300, a
        // bottom margin of 50 and frame insets of 10 above and below, it is 1000 - 300 - 50 - 20 =
        // 630.
        const long long room =
            (long long)pageHeight - rect.top % pageHeight - margins.bottom - insets.top - insets.bottom;
        box->LayoutContents(context, *this, device, box->m_layoutWidth - insets.left - insets.right,
                            box->m_layoutHeight - insets.top - insets.bottom,
                            int(std::clamp<long long>(room, INT_MIN, INT_MAX)),
                            layout.printableHeight - insets.top - insets.bottom);
    }
    // Rounds up to whole pages: on pages of 1000, an extent of 2000 gives 2, 2001 gives 3, and a
    // form without boxes gives 0.
    layout.pageCount = int(((long long)layout.extentY + pageHeight - 1) / pageHeight);
    layout.layoutValid = TRUE;
    return TRUE;
}

CString CDocForm::CheckCircularDependencies()
{
    for (const auto& box : m_boxes)
        box->ResetLayout();
    BuildIdIndex();
    RunPlacementPasses([this](CFormBox& box) { return box.CheckLayoutStep(*this); });
    DropIdIndex();
    for (const auto& box : m_boxes)
        if (box->m_layoutKnown != kLayoutKnownAll) {
            CString format, message;
            format.LoadString(IDS_FORM_CIRCULAR_DEPENDENCY);
            message.Format(format, LPCTSTR(box->m_geometry.m_name));
            return message;
        }
    return CString();
}

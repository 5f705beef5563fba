/*
 * Lays out boxes by relative settings instead of coordinates: widths, gaps and heights are
 * percentages, and positions refer to the page or to a box already in the form. AddBox returns the
 * id that later boxes refer to, so a box must be added before anything is placed against it.
 */
#include "forms/model/BoxRow.h"

#include "forms/model/DocForm.h"

namespace {

constexpr double kThinFrameLine = 0.005;
constexpr double kThinFramePadding = 0.02;

} // namespace

int AddBoxRow(CDocForm& form, std::vector<CRowBox> boxes, double height)
{
    int first = 0;
    int previous = 0;
    for (CRowBox& row : boxes) {
        CBoxGeometry& geometry = row.box->m_geometry;
        geometry.m_width = PercentOfPage(row.width);
        // `first` stays 0 until the first box has its id, so it also tells whether the row has
        // begun.
        if (!first) {
            geometry.m_x.Set(kAnchorPageStart, PercentOfPage(0), 0);
            geometry.m_y.Set(kAnchorPageStart, PercentOfPage(0), 0);
            geometry.m_height = PercentOfPage(height);
        } else {
            if (row.fromRightMargin)
                geometry.m_x.Set(kAnchorPageEnd, PercentOfPage(0), 0);
            else
                geometry.m_x.Set(kAnchorAfterBox, PercentOfPage(row.gap), previous);
            geometry.m_y.Set(kAnchorAlignStart, PercentOfPage(0), first);
            // Top and height refer to the first box, not the previous one, so changing that box's
            // height changes the whole row.
            geometry.m_height = PercentOfBox(first, 100);
        }
        previous = form.AddBox(std::move(row.box));
        if (!first) first = previous;
    }
    return first;
}

int AddBoxBelow(CDocForm& form, std::unique_ptr<CFormBox> box, int above, double gap, double height,
                double width, bool fromRightMargin)
{
    CBoxGeometry& geometry = box->m_geometry;
    geometry.m_x.Set(fromRightMargin ? kAnchorPageEnd : kAnchorPageStart, PercentOfPage(0), 0);
    geometry.m_width = PercentOfPage(width);
    if (above)
        geometry.m_y.Set(kAnchorAfterBox, PercentOfPage(gap), above);
    else
        geometry.m_y.Set(kAnchorPageStart, PercentOfPage(0), 0);
    geometry.m_height = PercentOfPage(height);
    return form.AddBox(std::move(box));
}

void SetThinFrame(CFormBox& box)
{
    box.m_geometry.m_frame.SetSimple(kThinFrameLine, kThinFramePadding, 0);
}

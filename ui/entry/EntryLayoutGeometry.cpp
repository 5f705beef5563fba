/*
 * Turns the measured boxes of an entry window's fields into positions, group boxes, separator
 * lines and button places. LayOutEntryFields walks the fields in list order, and AlignRun gives
 * the fields of a run common columns before the flow is told their widths. A plain field goes
 * straight into the outer flow, while PlaceGroup lays a group out in a flow of its own and then
 * puts it into the outer flow as a single item. Stretched widths, separator lengths, buttons and
 * client size come last, because they depend on the finished extent.
 */
#include "ui/entry/EntryLayoutGeometry.h"

#include "text/FlowLayout.h"

#include <algorithm>

namespace {

enum : int
{
    kColumnFirst = 0, // the flow layout's rows outermost: a column stacks its fields downward
    kRowFirst = 1,
};

// True when at least one of the bits is set, not all of them: callers pass masks such as
// kEntryNewBand | kEntryNewColumn.
BOOL Has(const SEntryFieldBox& field, DWORD bits)
{
    return (field.flags & bits) != 0;
}

// A stretchable field fills the shared control column, any other keeps its own control width. With
// columns of 60 and 100, a control 40 wide makes the field 160 wide if stretchable, else 100.
void SetColumns(SEntryFieldBox& field, int labelColumn, int controlColumn)
{
    field.labelColumn = labelColumn;
    field.width = labelColumn + (field.stretchable ? controlColumn : field.controlWidth);
}

// Gives the run of fields that starts at `first` one label column and one control column.
void AlignRun(std::vector<SEntryFieldBox>& fields, size_t first)
{
    // A field that closes a group is still the last of its run, since the loop looks for that flag
    // on the field before `end`. A field that opens a group, band or column is left to the next
    // run. The run holds at least the field at `first`.
    size_t end = first + 1;
    while (end < fields.size() && !Has(fields[end - 1], kEntryClosesGroup) &&
           !Has(fields[end], kEntryOpensGroup | kEntryNewBand | kEntryNewColumn))
        ++end;
    int labelColumn = 0, controlColumn = 0;
    for (size_t i = first; i < end; ++i) {
        labelColumn = std::max(labelColumn, fields[i].labelWidth);
        controlColumn = std::max(controlColumn, fields[i].controlWidth);
    }
    for (size_t i = first; i < end; ++i)
        SetColumns(fields[i], labelColumn, controlColumn);
}

// The flow layout with the separators the entry layout draws. The flow layout records, for a new outer
// band, where the band it closes began; a line between the bands goes where the room it left for the
// separator is, so that is recorded here instead.
class CEntryFlow
{
public:
    // The thickness allowed for a separator line, subtracted below when a line's position is
    // worked out from the band after it.
    static constexpr int separatorSize = 2;

    CEntryFlow(const CRect& margins, int baseUnit, BOOL columnFirst) : m_bRowsOutermost(columnFirst)
    {
        m_flow.SetMargins(margins.left, margins.top, margins.right, margins.bottom);
        m_flow.m_nHorzGap = baseUnit;
        m_flow.m_nVertGap = baseUnit / 2;
        m_flow.m_nDirection = columnFirst ? kColumnFirst : kRowFirst;
    }

    // The line's position is counted back from the new band: with a base unit of 8 the vertical
    // gap is 4, so a band placed at y = 50 has its line at 50 - 4 - 2 = 44. The first item placed
    // has no band before it, so its separator flag records no outer line.
    CPoint Place(const SEntryFieldBox& field, int width, int height)
    {
        const BOOL newOuter = Has(field, m_bRowsOutermost ? kEntryNewBand : kEntryNewColumn);
        const BOOL separator = Has(field, kEntrySeparator);
        const CPoint place =
            m_flow.Place(width, height, Has(field, kEntryNewBand), Has(field, kEntryNewColumn), separator);
        if (m_bPlaced && newOuter && separator)
            m_outerSeparators.push_back(m_bRowsOutermost ? place.y - m_flow.m_nVertGap - separatorSize
                                                         : place.x - m_flow.m_nHorzGap - separatorSize);
        m_bPlaced = TRUE;
        return place;
    }
    CSize GetExtent() const { return m_flow.GetExtent(); }
    // With rows outermost, the columns lie inside a band and the flow layout's own record of them
    // holds; otherwise they are the outer bands and the positions noted in Place are used.
    // RowSeparators chooses the other way round.
    std::vector<int> ColumnSeparators() const
    {
        return m_bRowsOutermost ? Positions(m_flow.m_arrColumnSeparators) : m_outerSeparators;
    }
    std::vector<int> RowSeparators() const
    {
        return m_bRowsOutermost ? m_outerSeparators : Positions(m_flow.m_arrRowSeparators);
    }

private:
    static std::vector<int> Positions(const CArray<int, int>& array)
    {
        std::vector<int> positions;
        for (int i = 0; i < array.GetSize(); ++i)
            positions.push_back(array[i]);
        return positions;
    }

    CFlowLayout m_flow;
    BOOL m_bRowsOutermost;
    BOOL m_bPlaced = FALSE;
    std::vector<int> m_outerSeparators;
};

// Places the group that opens at `first` in the outer flow; returns the field after it.
size_t PlaceGroup(std::vector<SEntryFieldBox>& fields, size_t first, CEntryFlow& outer, int baseUnit,
                  const CRect& insets, SEntryLayoutGeometry& geometry)
{
    // New band and new column flags do not end a group, they only divide it. A group that is never
    // closed runs to the next opening field or to the end of the list.
    size_t end = first + 1;
    while (end < fields.size() && !Has(fields[end - 1], kEntryClosesGroup) &&
           !Has(fields[end], kEntryOpensGroup))
        ++end;
    const BOOL columnFirst = !Has(fields[first], kEntryGroupRowFirst);
    CEntryFlow inner(insets, baseUnit, columnFirst);
    std::vector<CPoint> places;
    for (size_t i = first; i < end; ++i) {
        if (columnFirst && (i == first || Has(fields[i], kEntryNewBand | kEntryNewColumn)))
            AlignRun(fields, i);
        places.push_back(inner.Place(fields[i], fields[i].width, fields[i].height));
    }
    const CSize size = inner.GetExtent();
    // The opening field's flags count twice: for itself inside the group, and here for the whole
    // box, which starts a new band or column of the window when they say so.
    const CPoint group = outer.Place(fields[first], size.cx, size.cy);
    // The inner flow counts from the group's corner: a field at (6, 12) in a group at (8, 30) ends
    // up at (14, 42).
    for (size_t i = first; i < end; ++i)
        fields[i].origin = CPoint(group.x + places[i - first].x, group.y + places[i - first].y);
    geometry.groupBoxes.push_back(
        {int(first), CRect(group.x, group.y, group.x + size.cx, group.y + size.cy)});
    // Lines inside a group stop at its insets: in a box 100 high with insets of 12 above and 6
    // below, a vertical line is 82 long.
    for (int x : inner.ColumnSeparators())
        geometry.verticalSeparators.push_back(
            {CPoint(group.x + x, group.y + insets.top), int(size.cy - insets.top - insets.bottom)});
    for (int y : inner.RowSeparators())
        geometry.horizontalSeparators.push_back(
            {CPoint(group.x + insets.left, group.y + y), int(size.cx - insets.left - insets.right)});
    return end;
}

} // namespace

SEntryLayoutGeometry LayOutEntryFields(std::vector<SEntryFieldBox>& fields, int baseUnit,
                                       const CRect& groupInsets, BOOL isPage, CSize buttonSize)
{
    SEntryLayoutGeometry geometry;
    if (fields.empty()) return geometry;
    const int halfUnit = baseUnit / 2;
    // Gives each field its own widths first; a field that no aligned run covers keeps them.
    for (SEntryFieldBox& field : fields)
        SetColumns(field, field.labelWidth, field.controlWidth);

    const BOOL columnFirst = !Has(fields.front(), kEntryRowFirst);
    CEntryFlow outer(CRect(baseUnit, halfUnit, baseUnit, halfUnit), baseUnit, columnFirst);
    for (size_t i = 0; i < fields.size();) {
        if (columnFirst && (i == 0 || Has(fields[i], kEntryNewBand | kEntryNewColumn))) AlignRun(fields, i);
        if (Has(fields[i], kEntryOpensGroup)) {
            // PlaceGroup has placed all fields of the group and answers the one after it, so the
            // index must not be advanced again.
            i = PlaceGroup(fields, i, outer, baseUnit, groupInsets, geometry);
            continue;
        }
        fields[i].origin = outer.Place(fields[i], fields[i].width, fields[i].height);
        ++i;
    }

    // The right edge is known only once every field is placed, grouped ones included. If it is
    // 208, a stretched field at x = 40 becomes 168 wide; it can't shrink, as its own edge was
    // counted too.
    int rightmost = 0;
    for (const SEntryFieldBox& field : fields)
        rightmost = std::max(rightmost, int(field.origin.x) + field.width);
    for (SEntryFieldBox& field : fields)
        if (Has(field, kEntryStretch)) field.width = rightmost - field.origin.x;

    const CSize content = outer.GetExtent();
    for (int x : outer.ColumnSeparators())
        geometry.verticalSeparators.push_back({CPoint(x, halfUnit), int(content.cy - 2 * halfUnit)});
    // A band's line starts half a unit in from the left edge and ends a whole unit short of the right.
    for (int y : outer.RowSeparators())
        geometry.horizontalSeparators.push_back({CPoint(halfUnit, y), int(content.cx - 2 * baseUnit)});

    if (isPage) {
        geometry.client = content;
    } else {
        // The buttons are aligned right, under content widened if needed to hold both. With a base
        // unit of 8, buttons 75 wide and content 150 wide, the width becomes 166: Cancel spans 91
        // to 166 and OK 8 to 83.
        const int w = buttonSize.cx, h = buttonSize.cy;
        const int width = std::max(int(content.cx), 2 * w + 2 * baseUnit);
        const int top = content.cy + halfUnit;
        geometry.cancelButton = CRect(width - w, top, width, top + h);
        geometry.okButton = CRect(width - w - baseUnit - w, top, width - baseUnit - w, top + h);
        geometry.client = CSize(width, top + h);
    }
    // Added after the buttons are placed, so that Cancel keeps a base unit of room at its right: a
    // width of 166 gives a client width of 174.
    geometry.client.cx += baseUnit;
    geometry.client.cy += halfUnit;
    return geometry;
}

/*
 * Divides a rectangle into the columns and nested bands of an ancestor chart. Layout clears the
 * object, checks the generation count, sizes the per-slot vectors and starts a pass that writes
 * straight into the layout's members. The pass settles line thicknesses, column widths, gaps,
 * title band and band heights in that order, because later figures are taken from earlier ones.
 * Only then does a recursion place the cells, the father's band above the mother's. Lines, frames
 * and brackets all end up as rectangles stored through AddLine.
 */
#include "pedigree/charts/AncestorLayout.h"

#include "pedigree/charts/AncestorSlots.h"
#include "pedigree/charts/GenerationTextTable3.h"

#include <algorithm>

namespace {

// The thinnest line and the smallest cell a layout allows.
constexpr int kMinThickness = 1;

int Round(double x)
{
    // The cast drops the fraction, so adding a half rounds to nearest only for values that are not
    // negative: 2.5 gives 3.
    return int(x + 0.5);
}

// A colour of the settings, else the box's background, else none.
COLORREF FillColour(DWORD colour, COLORREF boxBackground)
{
    if (colour != CGenerationTextTable2::kAutomaticColour) return colour;
    if (boxBackground != CGenerationTextTable2::kAutomaticColour) return boxBackground;
    return kNoFill;
}

// One layout pass: what the steps share.
class CAncestorLayoutPass
{
public:
    CAncestorLayoutPass(CAncestorLayout& layout, const CGenerationTextTable3& style,
                        const CAncestorLayoutRequest& request)
        : m_layout(layout), m_style(style), m_request(request), m_n(style.m_nGenerations)
    {
    }

    BOOL Run();

private:
    BOOL LayoutAncestor(int generation, int index, int top, const CString& prefix);
    void AddBracket(const CRect& cell, int nextColumn);

    CAncestorLayout& m_layout;
    const CGenerationTextTable3& m_style;
    const CAncestorLayoutRequest& m_request;
    const int m_n;
    CRect m_chart;
    // The width of upright lines (m_L) and the height of level ones (m_M), in layout units; Run
    // doubles both for brackets.
    int m_L = 0;
    int m_M = 0;
    bool m_boxes = false;
    bool m_bracketed = false;
    COLORREF m_fatherColour = kNoFill;
    COLORREF m_motherColour = kNoFill;
};

BOOL CAncestorLayoutPass::Run()
{
    CAncestorLayout& out = m_layout;
    const CAncestorLayoutRequest& r = m_request;
    int width = r.width, height = r.height;
    // The unit sizes are divisors just below, so zero has to be refused before the scales are
    // formed.
    if (width < 1 || height < 1 || r.unitWidth < 1 || r.unitHeight < 1) return FALSE;
    out.m_laidOutWidth = width;
    out.m_laidOutHeight = height;
    m_chart = CRect(0, 0, width, height);

    const double sx = double(width) / r.unitWidth, sy = double(height) / r.unitHeight;
    const int tx = std::max(r.thicknessX, kMinThickness), ty = std::max(r.thicknessY, kMinThickness);
    // The lines at least a unit thick; the gaps, many lines wide, from the thickness before rounding,
    // so that a chart drawn at another size has its cells in proportion to the prepared ones, in which
    // the texts were fitted.
    double exactL = tx * sx, exactM = ty * sy;
    m_L = std::max(kMinThickness, Round(exactL));
    m_M = std::max(kMinThickness, Round(exactM));

    const int grid = m_style.m_gridStyle;
    m_boxes = grid == kGridBoxes || grid == kGridBracketed;
    m_bracketed = grid == kGridBracketed;
    const bool table = grid == kGridTable || grid == kGridVariableTable;
    // Both forms are doubled, the rounded one after rounding: a thickness of 1.5 becomes a line of
    // 4 but an exact value of 3, from which the gaps are derived.
    if (m_bracketed) {
        m_L *= 2;
        m_M *= 2;
        exactL *= 2;
        exactM *= 2;
    }
    const int L = m_L, M = m_M;
    // The outer frame takes its thickness off all four sides first, so the percentages and bands
    // below share out only the inside. The end of Run adds it back.
    if (table) {
        m_chart.DeflateRect(L, M);
        width -= 2 * L;
        height -= 2 * M;
    }

    // Runs from the outermost generation inwards because the variable table compares each line
    // with the one of generation g + 1. The box grids leave these sizes at 0 and part their cells
    // by gaps.
    for (int g = m_n - 1; g >= 0; --g) {
        if (grid == kGridTable) {
            out.m_lineWidth[g] = L;
            out.m_lineHeight[g] = M;
        } else if (grid == kGridVariableTable) {
            // Lines thicken towards the subject: with four generations and L = 2 the widths for g
            // = 0 to 3 are 8, 6, 4 and 2.
            out.m_lineWidth[g] = std::max((m_n - g) * L, kMinThickness);
            out.m_lineHeight[g] = std::max((m_n - g) * M, kMinThickness);
            if (g < m_n - 1) {
                out.m_lineWidth[g] = std::max(out.m_lineWidth[g], kMinThickness + out.m_lineWidth[g + 1]);
                out.m_lineHeight[g] = std::max(out.m_lineHeight[g], kMinThickness + out.m_lineHeight[g + 1]);
            }
        }
    }

    int others = 0;
    for (int g = 0; g < m_n - 1; ++g) {
        out.m_columnWidth[g] = int(m_style.m_widths[g].ToDouble() * width / 100.0);
        if (out.m_columnWidth[g] < 1) return FALSE;
        others += out.m_columnWidth[g];
    }
    // The last column takes what the others leave, including the fractions they dropped: at width
    // 1000, two columns of 33.35 percent get 333 each and the last gets 334.
    out.m_columnWidth[m_n - 1] = width - others;
    // Each column gives up the room for the line on its left, so the percentages cover line and
    // column together. Column 0 has no such line.
    for (int g = 1; g < m_n; ++g) {
        out.m_columnWidth[g] -= out.m_lineWidth[g];
        if (out.m_columnWidth[g] < 1) return FALSE;
    }
    out.m_columnX[0] = m_chart.left;
    for (int g = 1; g < m_n; ++g)
        out.m_columnX[g] = out.m_columnX[g - 1] + out.m_columnWidth[g - 1] + out.m_lineWidth[g];
    out.m_columnWidth[m_n - 1] = m_chart.right - out.m_columnX[m_n - 1];

    if (m_boxes) {
        // Fewer generations leave more room between the boxes.
        const int k = std::max(1, 8 - std::max(m_n, 4));
        // The factor k is 4 for up to four generations, then 3, 2 and 1. Brackets need a gap four
        // times as wide to be drawn in: five generations with a doubled exactL of 3 give 3 * 3 * 4
        // = 36.
        out.m_gapX = Round(exactL * k * (m_bracketed ? 4 : 1));
        out.m_gapY = Round(exactM * k);
    }

    const bool titles = m_style.m_nGenerationLabels != 0;
    int titleRow = 0, band = 0;
    // The title row gets a quarter more than the text height, plus both frame edges for boxes: a
    // scaled height of 40 with M = 1 gives 52. The band adds the gap or line below it, and the
    // cells start under that.
    if (titles) {
        titleRow = Round(r.titleHeight * sy);
        titleRow += titleRow / 4;
        if (m_boxes) titleRow += 2 * M;
        band = titleRow + (m_boxes ? out.m_gapY : M);
    }

    // Generation g has 2^(g+1) ancestors in pairs, so 2^g dividing lines, one inside each pair.
    int lines = 0;
    for (int g = 0; g < m_n; ++g)
        lines += (1 << g) * out.m_lineHeight[g];
    // The outermost column holds 2^n cells, which share equally what lines and title leave. With n
    // = 3, lines of 1, no title and an inner height of 500, this is (500 - 7) / 8 = 61.
    out.m_subtreeHeight[m_n - 1] = (height - lines - band) / (1 << m_n);
    if (out.m_subtreeHeight[m_n - 1] < 1) return FALSE;
    // Working inwards, a band is its two parents' bands and the line between them: 61 gives 123,
    // then 247.
    for (int g = m_n - 2; g >= 0; --g)
        out.m_subtreeHeight[g] = out.m_lineHeight[g + 1] + 2 * out.m_subtreeHeight[g + 1];
    // Drops the remainder of the division, so the chart ends exactly at its last cell: 8 * 61 + 7
    // = 495 instead of 500. This must precede the upright lines, which run to the bottom.
    m_chart.bottom = m_chart.top + band + (out.m_subtreeHeight[m_n - 1] << m_n) + lines;

    if (r.drawLines && titles && !m_boxes)
        out.AddLine(CRect(m_chart.left, m_chart.top + titleRow, m_chart.right, m_chart.top + titleRow + M),
                    r.lineColour);
    if (r.drawLines && !m_boxes) {
        for (int g = 1; g < m_n; ++g)
            out.AddLine(
                CRect(out.m_columnX[g] - out.m_lineWidth[g], m_chart.top, out.m_columnX[g], m_chart.bottom),
                r.lineColour);
    }

    if (titles) {
        out.m_titleRects.resize(size_t(m_n));
        out.m_titleColours.assign(size_t(m_n), FillColour(m_style.m_labelBackground, r.boxBackground));
        for (int g = 0; g < m_n; ++g) {
            CRect title(out.m_columnX[g], m_chart.top, out.m_columnX[g] + out.m_columnWidth[g],
                        m_chart.top + titleRow);
            if (g > 0) title.left += out.m_gapX;
            if (g < m_n - 1) title.right -= out.m_gapX;
            if (m_boxes) {
                // Bracketed charts draw no frame, but the title is inset all the same, since the
                // row's height included both edges.
                if (r.drawLines && !m_bracketed) out.AddFrame(title, L, M, r.lineColour);
                title.DeflateRect(L, M);
            }
            out.m_titleRects[size_t(g)] = title;
        }
    }

    const bool coded = m_style.m_nGenderCoded != 0;
    m_fatherColour =
        FillColour(coded ? m_style.m_maleBackground : m_style.m_ancestorBackground, r.boxBackground);
    m_motherColour =
        FillColour(coded ? m_style.m_femaleBackground : m_style.m_ancestorBackground, r.boxBackground);

    // The two trees are stacked with generation 0's line between them, using the same band heights
    // the recursion divides further.
    int top = m_chart.top + band;
    if (!LayoutAncestor(0, 0, top, r.fatherPrefix)) return FALSE;
    top += out.m_subtreeHeight[0];
    if (r.drawLines && !m_boxes)
        out.AddLine(CRect(out.m_columnX[0], top, m_chart.right, top + out.m_lineHeight[0]), r.lineColour);
    top += out.m_lineHeight[0];
    if (!LayoutAncestor(0, 1, top, r.motherPrefix)) return FALSE;

    if (table) {
        m_chart.InflateRect(L, M);
        width += 2 * L;
        if (r.drawLines) out.AddFrame(m_chart, L, M, r.lineColour);
    }
    // The width is used in full, while the height may be less than was asked for because of the
    // dropped remainder.
    out.m_usedWidth = width;
    out.m_usedHeight = m_chart.Height();
    return TRUE;
}

// Places one ancestor at the top of its band, then its father in the upper part of that band and
// its mother in the lower, as indexes 2 * index and 2 * index + 1 of the next generation. A FALSE
// from any depth ends the whole layout, leaving what was already stored.
BOOL CAncestorLayoutPass::LayoutAncestor(int generation, int index, int top, const CString& prefix)
{
    if (generation >= m_n) return TRUE;
    CAncestorLayout& out = m_layout;
    const int g = generation;
    // A cell is as high as the whole band of its ancestors less the gaps, so it stands beside all
    // of them.
    CRect cell(out.m_columnX[g], top + out.m_gapY, out.m_columnX[g] + out.m_columnWidth[g],
               top + out.m_subtreeHeight[g] - out.m_gapY);
    if (g > 0) cell.left += out.m_gapX;
    if (g < m_n - 1) cell.right -= out.m_gapX;
    if (m_boxes && !m_bracketed) {
        if (m_request.drawLines) out.AddFrame(cell, m_L, m_M, m_request.lineColour);
        cell.DeflateRect(m_L, m_M);
    }
    // Gaps and frame edges can exceed the column or band and turn the cell inside out; a size of
    // exactly 0 still passes.
    if (cell.Width() < 0 || cell.Height() < 0) return FALSE;

    const int slot = AncestorSlot(g, index);
    const bool mother = IsMotherSlot(slot);
    // Each generation adds a word to the key of its child, so the prefix X leads to XFather and
    // then XFatherMother.
    const CString key = prefix + (mother ? "Mother" : "Father");
    out.m_cellRects[size_t(slot)] = cell;
    out.m_cellColours[size_t(slot)] = mother ? m_motherColour : m_fatherColour;
    out.m_cellKeys[size_t(slot)] = key;

    if (!LayoutAncestor(g + 1, 2 * index, top, key)) return FALSE;
    // Must come before the reads at g + 1, which has no column when g is the last generation.
    if (g + 1 >= m_n) return TRUE;
    // The father's band starts at the same top as this one; the dividing line begins where it
    // ends, and the mother's band follows below the line.
    const int motherTop = top + out.m_subtreeHeight[g + 1];
    if (m_request.drawLines) {
        if (!m_boxes)
            out.AddLine(
                CRect(out.m_columnX[g + 1], motherTop, m_chart.right, motherTop + out.m_lineHeight[g + 1]),
                m_request.lineColour);
        if (m_bracketed) AddBracket(cell, g + 1);
    }
    return LayoutAncestor(g + 1, 2 * index + 1, motherTop + out.m_lineHeight[g + 1], key);
}

// A bracket from the cell's right edge to its parents' column: a stub from the cell's middle to a
// spine as high as the cell, with arms at its top and bottom reaching towards the parents.
void CAncestorLayoutPass::AddBracket(const CRect& cell, int nextColumn)
{
    CAncestorLayout& out = m_layout;
    const COLORREF colour = m_request.lineColour;
    // From the cell's edge a to the parents' edge b, 15 percent stays clear at each end. With b -
    // a = 72 and m_L = 4, d is 10, the stub starts at a + 10, the spine at a + 34, and the arms
    // end at a + 62.
    const int a = cell.right, b = out.m_columnX[nextColumn] + out.m_gapX;
    const int d = (b - a) * 15 / 100;
    const int from = a + d, to = b - d;
    const int mid = from + (to - from - m_L) / 2;
    const int middleY = cell.top + (cell.Height() - m_M) / 2;
    out.AddLine(CRect(from, middleY, mid, middleY + m_M), colour);
    out.AddLine(CRect(mid + m_L, cell.top, to, cell.top + m_M), colour);
    out.AddLine(CRect(mid + m_L, cell.bottom - m_M, to, cell.bottom), colour);
    out.AddLine(CRect(mid, cell.top, mid + m_L, cell.bottom), colour);
}

} // namespace

void CAncestorLayout::Empty()
{
    *this = CAncestorLayout();
}

BOOL CAncestorLayout::Layout(const CGenerationTextTable3& style, const CAncestorLayoutRequest& request)
{
    // Gaps and line sizes are set only for some grids and AddLine appends, so values of an earlier
    // layout would otherwise carry over.
    Empty();
    const int n = style.m_nGenerations;
    // Stored settings are outside data: a count beyond the arrays is never laid out.
    if (n < CGenerationTextTable3::kMinTreeGenerations || n > CGenerationTextTable3::kMaxTreeGenerations)
        return FALSE;
    // The recursion stores by slot without a bounds check, so these vectors must have their full
    // size before the pass runs.
    const size_t slots = size_t(AncestorSlotCount(n));
    m_cellRects.resize(slots);
    m_cellColours.assign(slots, kNoFill);
    m_cellKeys.resize(slots);
    CAncestorLayoutPass pass(*this, style, request);
    m_valid = pass.Run();
    return m_valid;
}

void CAncestorLayout::AddFrame(const CRect& rect, int tx, int ty, COLORREF colour)
{
    // The sides take the full height and the other two edges fit between them, so corners are not
    // covered twice.
    AddLine(CRect(rect.left, rect.top, rect.left + tx, rect.bottom), colour);
    AddLine(CRect(rect.right - tx, rect.top, rect.right, rect.bottom), colour);
    AddLine(CRect(rect.left + tx, rect.top, rect.right - tx, rect.top + ty), colour);
    AddLine(CRect(rect.left + tx, rect.bottom - ty, rect.right - tx, rect.bottom), colour);
}

void CAncestorLayout::AddLine(const CRect& rect, COLORREF colour)
{
    if (rect.Width() <= 0 || rect.Height() <= 0) return;
    // Rectangle and colour belong together by index, so the two vectors must grow in step.
    m_lineRects.push_back(rect);
    m_lineColours.push_back(colour);
}

int CAncestorLayout::FindCell(CPoint point) const
{
    // Only cells are searched, so a point in a gap, on a line or in the title row gives -1.
    for (size_t slot = 0; slot < m_cellRects.size(); ++slot) {
        if (m_cellRects[slot].PtInRect(point)) return int(slot);
    }
    return -1;
}

/*
 * Draws text into an item's rectangle, placed by its anchor. Both drawing functions hold a
 * CMergeTextState, which selects the zoomed font and colours and restores the device when it goes
 * out of scope. Line bands, wrapping and cells are computed by the layout functions; here each
 * piece is placed in its own rectangle, after the guides when a form is being designed.
 */
#include "merge/gui/MergeTextDrawing.h"

#include "forms/gui/TextPlacement.h"
#include "merge/MergeTextLayout.h"
#include "platform/gui/Brush.h"
#include "platform/gui/DC.h"
#include "platform/gui/DCTypes.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/Font.h"
#include "ui/lists/gui/RecordListWnd.h"

#include <vector>

namespace {
// DT_NOPREFIX draws an ampersand as it stands instead of underlining the next character.
constexpr UINT kMergeTextFlags = DT_WORDBREAK | DT_NOPREFIX;
constexpr COLORREF kGuideOutside = RGB(255, 0, 0);
constexpr COLORREF kGuideInside = RGB(40, 40, 40);

// Selects the item's font, a hollow brush, its colour and a transparent background for the drawing's
// lifetime, and puts the device back as it was.
class CMergeTextState
{
public:
    explicit CMergeTextState(const SMergeDrawInputs& in) : m_dc(*in.pDC)
    {
        // The result is either m_font or the stock system font, so m_font has to live as long as
        // the selection does.
        CFont* pFont = CreateZoomedFont(in.pFont, in.fontWidth, in.fontHeight, m_font, in.zoomNumX,
                                        in.zoomNumY, in.zoomDenX, in.zoomDenY);
        m_pOldFont = m_dc.SelectObject(pFont);
        m_pOldBrush = m_dc.SelectStockObject(HOLLOW_BRUSH);
        m_oldColour = m_dc.SetTextColor(in.colour);
        m_oldMode = m_dc.SetBkMode(TRANSPARENT);
    }
    // Runs before the members are destroyed, so m_font is no longer selected when it is deleted.
    ~CMergeTextState()
    {
        m_dc.SelectObject(m_pOldFont);
        m_dc.SelectObject(m_pOldBrush);
        m_dc.SetTextColor(m_oldColour);
        m_dc.SetBkMode(m_oldMode);
    }
    // A copy would restore the device a second time.
    CMergeTextState(const CMergeTextState&) = delete;
    CMergeTextState& operator=(const CMergeTextState&) = delete;

private:
    CDC& m_dc;
    CFont m_font;
    CFont* m_pOldFont = nullptr;
    CGdiObject* m_pOldBrush = nullptr;
    COLORREF m_oldColour = 0;
    int m_oldMode = 0;
};

// The designer's guides, one pixel wide and kept inside the item.
void OutlineGuides(CDC& dc, const CRect& rect, const std::vector<SMergeGuide>& guides)
{
    // Saving the device is what allows the narrowed clip region to be undone afterwards.
    const int saved = dc.SaveDC();
    dc.IntersectClipRect(&rect);
    CBrush outside(kGuideOutside), inside(kGuideInside);
    for (const SMergeGuide& guide : guides)
        dc.FrameRect(&guide.rect, guide.outside ? &outside : &inside);
    dc.RestoreDC(saved);
}
} // namespace

CFont* CreateZoomedFont(const LOGFONT* pLogFont, int width, int height, CFont& font, int zoomNumX,
                        int zoomNumY, int zoomDenX, int zoomDenY)
{
    if (pLogFont) {
        LOGFONT zoomed = *pLogFont;
        // A width of 0 stays 0, which lets GDI choose the width to suit the height. The height
        // keeps its sign: -50 at 960/4800 becomes -10.
        zoomed.lfWidth = MulDiv(width, zoomNumX, zoomDenX);
        zoomed.lfHeight = MulDiv(height, zoomNumY, zoomDenY);
        if (font.CreateFontIndirect(&zoomed)) return &font;
    }
    return static_cast<CFont*>(CGdiObject::FromHandle(GetStockObject(SYSTEM_FONT)));
}

void DrawMergeText(const SMergeDrawInputs& in, LPCTSTR text, double lineHeight, double lineGap, int options)
{
    CDC& dc = *in.pDC;
    // Must come before the wrapping below, which measures each line with the font now selected.
    CMergeTextState state(in);
    if (!(options & kMergeTextLineByLine)) {
        DrawTextPlaced(&dc, in.rect, text, in.anchor, kMergeTextFlags);
        return;
    }
    const std::vector<SMergeGuide> bands = LayOutLineBands(in.rect, lineHeight, lineGap);
    if (IsFormBeingDesigned()) OutlineGuides(dc, in.rect, bands);
    CStringArray lines;
    WrapMergeTextLines(
        text, in.rect.right - in.rect.left,
        [&dc](const CString& line) { return int(dc.GetTextExtent(line).cx); }, lines);
    // Stops at whichever runs out first, lines or bands.
    for (INT_PTR i = 0; i < lines.GetSize() && size_t(i) < bands.size(); ++i)
        DrawTextPlaced(&dc, bands[size_t(i)].rect, lines[i], in.anchor, kMergeTextFlags);
}

void DrawMergeTextCells(const SMergeDrawInputs& in, LPCTSTR text, double cellWidth, double cellHeight,
                        double gapX, double gapY, int options, LPCTSTR joinText)
{
    const std::vector<SMergeCell> cells =
        LayOutMergeTextCells(text, in.rect, cellWidth, cellHeight, gapX, gapY, options, joinText);
    const std::vector<SMergeGuide> grid = LayOutCellGrid(in.rect, cellWidth, cellHeight, gapX, gapY, options);
    // With no cells to fill, returns before the device is touched. The layout needs no font
    // selected, since cells have given sizes and text is not measured.
    if (grid.empty()) return;
    CDC& dc = *in.pDC;
    CMergeTextState state(in);
    if (IsFormBeingDesigned()) OutlineGuides(dc, in.rect, grid);
    for (const SMergeCell& cell : cells)
        DrawTextPlaced(&dc, cell.rect, CString(cell.ch, 1), in.anchor, kMergeTextFlags);
}

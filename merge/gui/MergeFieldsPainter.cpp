/*
 * Turns inches into device pixels and paints a merge-fields box. DrawContents builds one scale
 * from the laid-out size and the target rectangle, and every item's rectangle, frame and font is
 * derived from it, so they grow and shrink together. For each item it stores the rectangles, then
 * DrawMergeItem paints from the back forwards: white fill, frame, design marks, value. The value
 * goes through the item's rendition, which receives the font at layout resolution together with
 * the zoom. Design trackers come last, over all the items.
 */
#include "merge/gui/MergeFieldsPainter.h"

#include "merge/MergeFieldsBox.h"
#include "merge/MergeKinds.h"
#include "merge/gui/MergeBoxDesigner.h"
#include "merge/gui/MergeEntryQuestions.h"
#include "merge/gui/MergeTextDrawing.h"
#include "merge/gui/MergeTracker.h"
#include "merge/gui/RenditionDrawing.h"
#include "forms/render/gui/FormBoxPainter.h"
#include "forms/render/gui/LayoutFonts.h"
#include "platform/gui/Brush.h"
#include "platform/gui/DC.h"
#include "platform/gui/Font.h"
#include "ui/drawing/SystemColours.h"
#include "ui/lists/gui/RecordListWnd.h"
#include "ui/styles/gui/PrintTextColour.h"

#include <cmath>
#include <cstring>

namespace {

// Text colour of the "?", while kHiddenTint is a wash over a whole rectangle; the two are equal
// but used independently.
constexpr COLORREF kPlaceholderColour = RGB(255, 192, 203);
constexpr COLORREF kHiddenTint = RGB(255, 192, 203);
constexpr COLORREF kShownTint = RGB(255, 255, 224);
constexpr COLORREF kColourOutline = RGB(0, 128, 128);
constexpr COLORREF kMonochromeOutline = RGB(192, 192, 192);
// Frames of framed items are a sixtieth of an inch.
constexpr int kFramesPerInch = 60;
// The renditions' options: the flag graphic drawn, or only its placeholder.
constexpr int kDrawValue = 3;
constexpr int kDrawPlaceholderOnly = 1;

// Multiplies before dividing, in double because `inches` comes first, so the integer factors
// cannot overflow. For example 0.33 inches at 600 per inch, zoomed 960/4800, gives 39.6 and so 40
// pixels.
int Scaled(double inches, int pixelsPerInch, int zoomNum, int zoomDen)
{
    return int(inches * pixelsPerInch * zoomNum / zoomDen + 0.5);
}

// The font of the style at the layout's resolution; the renditions zoom it to the device.
LOGFONT StyleLogFont(const CTextStyle& style, int yResolution)
{
    // Zeroing the structure also ends the face name: the copy below writes at most LF_FACESIZE - 1
    // characters and leaves the last one zero.
    LOGFONT font{};
    font.lfHeight = GetStyleFontHeight(style, yResolution, 1.0);
    const WORD styleFlags = style.m_style.m_flags;
    font.lfWeight = (styleFlags & CStyleFlags::kBold) ? FW_BOLD : FW_NORMAL;
    font.lfItalic = (styleFlags & CStyleFlags::kItalic) ? 1 : 0;
    font.lfUnderline = (styleFlags & CStyleFlags::kUnderline) ? 1 : 0;
    font.lfCharSet = ANSI_CHARSET;
    std::strncpy(font.lfFaceName, style.m_face.Left(LF_FACESIZE - 1), LF_FACESIZE - 1);
    return font;
}

// The design label's font: the GUI font at nine tenths of its height, bold.
LOGFONT DesignLabelFont()
{
    LOGFONT font{};
    CFont::FromHandle(HFONT(GetStockObject(DEFAULT_GUI_FONT)))->GetLogFont(&font);
    // Integer arithmetic keeps the sign of the height, so -11 becomes -9. The box's zoom plays no
    // part, so labels keep their size when the form is zoomed.
    font.lfHeight = font.lfHeight * 9 / 10;
    font.lfWeight = FW_BOLD;
    return font;
}

// The frame of a framed item, `fx` wide at the sides and `fy` at the top and bottom, along the inside.
void DrawItemFrame(CDC& dc, const CRect& rect, int fx, int fy)
{
    // A stock brush, so there is nothing to delete afterwards. The four strips overlap at the
    // corners, which does no harm with solid black.
    CBrush* black = static_cast<CBrush*>(CGdiObject::FromHandle(GetStockObject(BLACK_BRUSH)));
    const CRect sides[] = {{rect.left, rect.top, rect.right, rect.top + fy},
                           {rect.left, rect.bottom - fy, rect.right, rect.bottom},
                           {rect.left, rect.top, rect.left + fx, rect.bottom},
                           {rect.right - fx, rect.top, rect.right, rect.bottom}};
    for (const CRect& side : sides)
        dc.FillRect(&side, black);
}

// The designer's view of the item: tinted by what lies beneath, outlined, labelled with its Id.
void DrawDesignMarks(CDC& dc, const CMergeItem& item, const CRect& rect, int flags)
{
    CBrush tint;
    CBrush* brush = &tint;
    // When the tint cannot be created a stock brush stands in, so the PatBlt still has a valid
    // brush.
    if (!tint.CreateSolidBrush(item.IsHidden() ? kHiddenTint : kShownTint)) brush = GetStockColourBrush(15);
    CBrush* oldBrush = dc.SelectObject(brush);
    dc.PatBlt(rect.left, rect.top, rect.Width(), rect.Height(), PATAND);
    // The tint must leave the device before its destructor deletes it at the end of the function.
    dc.SelectObject(oldBrush);

    // One plane of one bit means a monochrome device. Drawing for the screen takes the coloured
    // outline whatever the device reports.
    const bool colourDevice = dc.GetDeviceCaps(PLANES) * dc.GetDeviceCaps(BITSPIXEL) > 1;
    const COLORREF outline = (flags & kBoxDrawScreen) || colourDevice ? kColourOutline : kMonochromeOutline;
    CBrush outlineBrush(outline);
    dc.FrameRect(&rect, &outlineBrush);

    const LOGFONT labelFont = DesignLabelFont();
    CFont font;
    // If the font cannot be created oldFont stays null: the label is drawn in the device's current
    // font and nothing is restored below.
    CFont* oldFont = font.CreateFontIndirect(&labelFont) ? dc.SelectObject(&font) : nullptr;
    const COLORREF oldText = dc.SetTextColor(outline);
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    CRect label = rect;
    dc.DrawText(item.m_strId, &label, DT_RIGHT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    dc.SetBkMode(oldMode);
    dc.SetTextColor(oldText);
    if (oldFont) dc.SelectObject(oldFont);
}

} // namespace

// Width and height are rounded on their own rather than as the difference of two edges, so items
// of equal size stay equal wherever they lie. At 120 pixels per inch, x and w of 0.33 each give 40
// and a right edge of 80, though 0.66 inches alone would round to 79.
CRect MergeItemRect(const CMergeItem& item, const SMergeBoxScale& scale)
{
    const int left = Scaled(item.m_x.ToDouble(), scale.pixelsPerInchX, scale.zoomNumX, scale.zoomDenX);
    const int top = Scaled(item.m_y.ToDouble(), scale.pixelsPerInchY, scale.zoomNumY, scale.zoomDenY);
    const int width = Scaled(item.m_w.ToDouble(), scale.pixelsPerInchX, scale.zoomNumX, scale.zoomDenX);
    const int height = Scaled(item.m_h.ToDouble(), scale.pixelsPerInchY, scale.zoomNumY, scale.zoomDenY);
    return CRect(left, top, left + width, top + height);
}

void DrawMergeItem(CDC& dc, const CMergeItem& item, const CRect& rect, const SMergeBoxScale& scale, int flags,
                   BOOL designing)
{
    const BOOL printing = (flags & kBoxDrawPrinting) != 0;
    // On screen every item starts as a placeholder; the test after the hidden check clears this
    // for items that can show their value. Items of a type below kMergeCustomText therefore keep
    // the "?" on screen.
    BOOL placeholder = (flags & kBoxDrawScreen) != 0;
    const COLORREF colour = item.m_style.m_style.IsAutomaticColour() ? GetDefaultPrintTextColour(&dc)
                                                                     : item.m_style.m_style.m_colour;
    CRect r = rect;
    if (!item.IsHidden()) {
        if (item.m_nFlags & kMergeItemOpaque)
            dc.FillRect(&r, static_cast<CBrush*>(CGdiObject::FromHandle(GetStockObject(WHITE_BRUSH))));
        if (item.m_nFlags & kMergeItemFramed) {
            // At 120 device pixels per inch this gives 2 pixels. Below 30 per inch it rounds to 0
            // and no frame appears.
            const int fx =
                int(double(scale.pixelsPerInchX) * scale.zoomNumX / (scale.zoomDenX * kFramesPerInch) + 0.5);
            const int fy =
                int(double(scale.pixelsPerInchY) * scale.zoomNumY / (scale.zoomDenY * kFramesPerInch) + 0.5);
            DrawItemFrame(dc, r, fx, fy);
            // Shrinking the rectangle keeps the design marks and the value inside the frame.
            r.DeflateRect(fx, fy);
        }
    }
    // Marks come before the hidden check, so a hidden item can still be seen while designing, and
    // before the value, so the tint does not cover it.
    if (designing) DrawDesignMarks(dc, item, r, flags);
    if (item.IsHidden()) return;

    // Custom and field items show their values on screen unless a question at print time gives them.
    if (item.m_nMergeType >= kMergeCustomText && (printing || !(item.IsAsk() || item.UsesAlternateRecord())))
        placeholder = FALSE;

    const LOGFONT font = StyleLogFont(item.m_style, scale.pixelsPerInchY);
    SMergeDrawInputs in;
    // Points at a local, so the inputs are good only for the duration of this call.
    in.pFont = &font;
    in.fontHeight = font.lfHeight;
    in.anchor = item.m_nAnchor;
    in.pDC = &dc;
    in.rect = r;
    in.pixelsPerInchX = scale.pixelsPerInchX;
    in.pixelsPerInchY = scale.pixelsPerInchY;
    in.zoomNumX = scale.zoomNumX;
    in.zoomNumY = scale.zoomNumY;
    in.zoomDenX = scale.zoomDenX;
    in.zoomDenY = scale.zoomDenY;
    in.colour = placeholder ? kPlaceholderColour : colour;
    switch (item.m_nRendition) {
    case kRenditionFlagGraphic:
        // This rendition takes the device and colour directly instead of the inputs, so the "?"
        // has to be drawn separately on top, as one block with the line sizes unused.
        DrawRendition(item.m_flagRendition, item.m_nFlagValue, &dc, r, colour,
                      placeholder ? kDrawPlaceholderOnly : kDrawValue);
        if (placeholder) DrawMergeText(in, "?", 0, 0, 0);
        break;
    case kRenditionText:
        // The "?" passes through the same rendition as the value would, so it follows that
        // rendition's layout.
        DrawRendition(item.m_textRendition, placeholder ? "?" : LPCTSTR(item.m_strValueText), in);
        break;
    case kRenditionMultiText:
        DrawRendition(item.m_multiTextRendition, placeholder ? "?" : LPCTSTR(item.m_strValueText), in);
        break;
    default:
        break;
    }
}

void CMergeFieldsPainter::DrawContents(CDC& dc, const CFormBox& formBox, CPoint offset, const CRect& inner,
                                       const CRect& visible, int flags)
{
    const auto* box = dynamic_cast<const CMergeFieldsBox*>(&formBox);
    // The layout sizes become the zoom's divisors, so a box not yet laid out draws nothing.
    if (!box || formBox.m_layoutWidth <= 0 || formBox.m_layoutHeight <= 0) return;
    CRect placed = inner, clip = visible;
    placed.OffsetRect(offset);
    clip.OffsetRect(offset);
    // The layout's inches, scaled as the box's laid-out size is to the device rectangle.
    SMergeBoxScale scale;
    scale.origin = placed.TopLeft();
    scale.pixelsPerInchX = formBox.m_layoutXRes;
    scale.pixelsPerInchY = formBox.m_layoutYRes;
    // At least 1, so an empty rectangle does not make the zoom zero. A layout 4800 wide at 600 per
    // inch is 8 inches; drawn 960 pixels wide, each inch takes 120 pixels.
    scale.zoomNumX = std::max(placed.Width(), 1);
    scale.zoomNumY = std::max(placed.Height(), 1);
    scale.zoomDenX = formBox.m_layoutWidth;
    scale.zoomDenY = formBox.m_layoutHeight;
    const BOOL designing = (flags & kBoxDrawScreen) && IsFormBeingDesigned();
    // The rectangles of the last drawing are the designer's to hit-test; they belong to no stored state.
    auto* drawn = const_cast<CMergeFieldsBox*>(box);
    CMergeItemList& items = drawn->m_items;
    if (flags & kBoxDrawScreen) drawn->m_drawnScale = scale;
    for (int i = 0; i < items.GetCount(); ++i) {
        CMergeItem& item = *items.GetAt(i);
        // Set for every item, even one outside the clip, so that hit-testing does not depend on
        // which part was last repainted. m_itemRect is relative to the box, m_windowRect includes
        // the box's origin.
        item.m_itemRect = MergeItemRect(item, scale);
        item.m_windowRect = item.m_itemRect;
        item.m_windowRect.OffsetRect(scale.origin);
        CRect meets;
        // An item with an empty rectangle meets nothing and is skipped. Later items in the list
        // paint over earlier ones.
        if (meets.IntersectRect(item.m_windowRect, clip))
            DrawMergeItem(dc, item, item.m_windowRect, scale, flags, designing);
    }
    if (designing) DrawMergeTrackers(dc, *drawn);
}

void InstallMergeFieldsBoxDrawing()
{
    // Static because its address is handed over for use long after this function returns.
    static CMergeFieldsPainter painter;
    InstallMergeFieldsBox();
    InstallMergeBoxDesigner();
    InstallBoxKindPainter('z', &painter);
    SetMergeQuestionsMaker([](CEntryLayout& page) -> std::unique_ptr<CMergeQuestionList> {
        return std::make_unique<CMergeEntryQuestions>(page);
    });
}

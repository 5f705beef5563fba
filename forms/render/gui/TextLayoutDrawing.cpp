#include "forms/render/gui/TextLayoutDrawing.h"

#include "forms/render/AdvanceSpread.h"
#include "forms/render/BraceMarkup.h"
#include "forms/render/TextLayout.h"
#include "forms/render/gui/InlinePictures.h"
#include "forms/render/gui/LayoutFonts.h"
#include "pictures/PictureObject.h"
#include "pictures/SharedPictureCache.h"
#include "platform/gui/DC.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/Font.h"
#include "ui/dialogs/RectPlacement.h"
#include "ui/styles/gui/PrintTextColour.h"
#include "ui/values/gui/PictureScaling.h"

#include <cstring>
#include <memory>
#include <optional>

namespace {

constexpr LPCTSTR kEllipsis = "...";
constexpr int kUprightEscapement = 900; // tenths of a degree: sideways text reads upwards

// The state of one drawing of a layout: the box it is mapped onto, the font made for drawing and the
// outline being captured. The DC's font is restored and an open outline ended when it goes.
class CLayoutDrawing
{
public:
    CLayoutDrawing(const CTextLayout& layout, CDC& dc, const CRect& box, CSize scale,
                   CCapturedOutlines* outlines)
        : m_layout(layout), m_dc(dc), m_box(box), m_scale(scale), m_outlines(outlines),
          m_givenColour(dc.GetTextColor())
    {
        m_oldAlign = m_dc.SetTextAlign(TA_LEFT | TA_TOP);
    }
    ~CLayoutDrawing()
    {
        if (m_fontSelected) m_dc.SelectObject(m_previousFont);
        if (m_capturing) EndOutline();
        m_dc.SetTextAlign(m_oldAlign);
    }
    CLayoutDrawing(const CLayoutDrawing&) = delete;
    CLayoutDrawing& operator=(const CLayoutDrawing&) = delete;

    int ScaleX(int x) const { return MulDiv(x, m_scale.cx, m_layout.m_extentWidth); }
    int ScaleY(int y) const { return MulDiv(y, m_scale.cy, m_layout.m_extentHeight); }
    // The device rectangle of a scaled rectangle, with the text's corners there.
    CRect Turn(const CRect& rect, POINT corners[3]) const
    {
        return RotateLayoutRect(rect, m_layout.m_rotated, m_box, corners);
    }

    void DrawLine(const CTextLine& line, const CRect& lineRect, const CRect& clip, int flags);

private:
    void DrawRun(const CTextRun& run, CRect runRect, const CRect& clip, int baseline, int flags);
    // A picture item of the text, standing on the line's baseline as tall as it measured.
    void DrawPicture(const CTextRun& run, const CRect& runRect, const CRect& clip, int baseline);
    // The error text, black on red, in the room of a picture that does not load.
    void DrawMissingPicture(const CString& name, const CRect& room);
    void SelectDrawFont(int font, int flags);
    // The font of the index for this box; null when it cannot be made.
    CFont* MakeDrawFont(int font);
    void BeginOutline();
    void EndOutline();
    // The text's width, with the advances of its characters when the device gives one per character.
    int MeasureAdvances(const CString& text);
    // The advances last measured, widened or narrowed so that the text is `extra` wider; null when the
    // device did not give them.
    const int* SpreadAdvances(const CString& text, int extra);

    const CTextLayout& m_layout;
    CDC& m_dc;
    CRect m_box;
    CSize m_scale;
    CCapturedOutlines* m_outlines;
    COLORREF m_givenColour; // the DC's text colour before the drawing, for kTextDrawInTextColour
    UINT m_oldAlign = 0;
    bool m_capturing = false;
    std::vector<std::unique_ptr<CFont>> m_fonts; // by font index, made when first drawn
    CFont* m_previousFont = nullptr;             // the DC's font before the first one selected here
    bool m_fontSelected = false;
    int m_fontIndex = -1;
    TEXTMETRIC m_metrics{};
    std::vector<int> m_advances;
    bool m_haveAdvances = false;
};

void CLayoutDrawing::DrawLine(const CTextLine& line, const CRect& lineRect, const CRect& clip, int flags)
{
    if (clip.IsRectEmpty() || lineRect.IsRectEmpty()) return;
    const bool rotated = m_layout.m_rotated;
    const int baseline = ScaleY(line.m_maxAscent);
    int x = line.m_firstRunOffset;
    for (size_t k = 0; k < line.m_runs.size(); ++k) {
        const CTextRun& run = line.m_runs[k];
        CRect runRect(lineRect.left + ScaleX(x), lineRect.top, 0, lineRect.bottom);
        runRect.right = runRect.left + ScaleX(run.width);
        x += run.width;
        POINT corners[3];
        const CRect turned = Turn(runRect, corners);
        CRect meets;
        if (!meets.IntersectRect(turned, clip)) continue;
        int runFlags = flags;
        const bool last = k + 1 == line.m_runs.size();
        const bool pastClip = rotated ? clip.top >= turned.top : turned.right >= clip.right;
        if ((flags & kTextDrawLineOverflows) && (last || pastClip)) runFlags |= kTextDrawRunEllipsis;
        DrawRun(run, runRect, clip, baseline, runFlags);
    }
}

void CLayoutDrawing::DrawPicture(const CTextRun& run, const CRect& runRect, const CRect& clip, int baseline)
{
    if (run.item < 0 || size_t(run.item) >= m_layout.m_items.size()) return;
    const CInlineItem& item = m_layout.m_items[size_t(run.item)];
    if (item.m_kind != EInlineItemKind::kPicture) return;
    const CRect place(runRect.left, runRect.top + baseline - ScaleY(run.ascent), runRect.right,
                      runRect.top + baseline);
    POINT corners[3];
    // Sideways text puts the picture in the turned room, upright.
    const CRect room = Turn(place, corners);
    CRect visible;
    if (room.IsRectEmpty() || !visible.IntersectRect(room, clip)) return;
    CSharedGdiCache handle;
    const CPictureObject* picture = LoadInlinePicture(handle, item.m_pictureName);
    if (!picture) {
        CString shown = item.m_pictureName;
        TakeRecordPictureMark(shown);
        DrawMissingPicture(shown, room);
        return;
    }
    // The picture keeps its proportions within its room, placed at its anchor.
    const CSize fitted = ScaleToDevice(&m_dc, room.Width(), room.Height(), picture->GetWidthInches(),
                                       picture->GetHeightInches());
    const CRect placed = PlaceRectInRect(fitted.cx, fitted.cy, room.left, room.top, room.right, room.bottom,
                                         0, 0, item.m_anchor);
    picture->Draw(&m_dc, placed, visible, CPoint(0, 0));
}

void CLayoutDrawing::DrawMissingPicture(const CString& name, const CRect& room)
{
    CString text;
    text.Format("** error: unable to display %s", LPCTSTR(name));
    const COLORREF oldText = m_dc.SetTextColor(RGB(0, 0, 0));
    const COLORREF oldBack = m_dc.SetBkColor(RGB(255, 0, 0));
    const int oldMode = m_dc.SetBkMode(OPAQUE);
    auto* oldFont = static_cast<CFont*>(m_dc.SelectStockObject(DEFAULT_GUI_FONT));
    m_dc.FillSolidRect(&room, RGB(255, 0, 0));
    CRect area = room;
    m_dc.DrawText(text, &area, DT_WORDBREAK | DT_NOPREFIX);
    m_dc.SelectObject(oldFont);
    m_dc.SetBkMode(oldMode);
    m_dc.SetBkColor(oldBack);
    m_dc.SetTextColor(oldText);
}

void CLayoutDrawing::DrawRun(const CTextRun& run, CRect runRect, const CRect& clip, int baseline, int flags)
{
    if (clip.IsRectEmpty() || runRect.IsRectEmpty()) return;
    // Tabs and indents are room only; pictures have no outline to capture.
    if (run.item != kNoInlineItem) {
        if (!m_outlines) DrawPicture(run, runRect, clip, baseline);
        return;
    }
    SelectDrawFont(run.font, flags);
    CString text = run.text;
    // The device's own advances give the text's width too; they are drawn as they are when the width
    // is already the run's, and spread otherwise.
    int textWidth = MeasureAdvances(text);

    if (flags & kTextDrawRunEllipsis) {
        // Measured as drawn, so that the shortened text ends where it was measured to.
        const int ellipsis = MeasureAdvances(kEllipsis);
        POINT corners[3];
        const CRect turned = Turn(runRect, corners);
        // The room from the run's start to the clip's edge, along the text.
        const int room = m_layout.m_rotated ? turned.bottom - clip.top : clip.right - runRect.left;
        const int before = textWidth;
        while (!text.IsEmpty() && room < textWidth + ellipsis) {
            text = text.Left(text.GetLength() - 1);
            textWidth = MeasureAdvances(text);
        }
        text += kEllipsis;
        textWidth = MeasureAdvances(text);
        // The run keeps what the device's text lacked of its width, but never reaches past the clip.
        runRect.right =
            std::min<LONG>(runRect.right + textWidth - before, runRect.left + std::max(room, textWidth));
    }

    const int* advances = SpreadAdvances(text, runRect.Width() - textWidth);
    if (m_outlines && !m_capturing) BeginOutline();
    POINT corners[3];
    // Clipping costs each run; a run well inside the clip, its ink's reach included, needs none.
    CRect reach = m_layout.m_rotated ? Turn(runRect, corners) : runRect;
    reach.InflateRect(m_metrics.tmMaxCharWidth, m_metrics.tmMaxCharWidth);
    CRect inside;
    inside.IntersectRect(reach, clip);
    const UINT options = m_capturing || inside == reach ? 0 : ETO_CLIPPED;
    const int down = baseline - m_metrics.tmAscent;
    if (!m_layout.m_rotated) {
        m_dc.ExtTextOut(runRect.left, runRect.top + down, options, &clip, text, advances);
        return;
    }
    // Turned through the font's escapement about the text's top-left corner; "down" in the text is to
    // the right on the device.
    m_dc.ExtTextOut(corners[0].x + down, corners[0].y, options, &clip, text, advances);
}

int CLayoutDrawing::MeasureAdvances(const CString& text)
{
    const int count = text.GetLength();
    m_advances.assign(size_t(count), 0);
    GCP_RESULTS results;
    results.lpDx = m_advances.data();
    const DWORD size = count > 0 ? m_dc.GetCharacterPlacement(text, count, 0, &results, 0) : 0;
    m_haveAdvances = size != 0 && results.nGlyphs == UINT(count);
    if (m_haveAdvances) return LOWORD(size);
    return m_dc.GetTextExtent(text).cx;
}

const int* CLayoutDrawing::SpreadAdvances(const CString& text, int extra)
{
    const int count = text.GetLength();
    if (!m_haveAdvances || count == 0) return nullptr;
    SpreadExtraWidth(m_advances.data(), count, extra);
    return m_advances.data();
}

CFont* CLayoutDrawing::MakeDrawFont(int font)
{
    const CTextStyle& style = m_layout.m_fontStyles[size_t(font)];
    const CLayoutFontMetrics& laidOut = m_layout.m_fontMetrics[size_t(font)];
    // The font measured for the layout, stretched or squeezed both ways as the box is to the extents.
    // Its character height is scaled rather than its cell's, since faces here are matched to a cell in
    // whole pixels: a box the size of the extents then draws with the very font that was measured.
    LOGFONT logFont{};
    logFont.lfHeight = -std::max(ScaleY(-GetStyleFontHeight(style, m_layout.m_yResolution, 1.0)), 1);
    logFont.lfWidth = std::max(ScaleX(laidOut.fontWidth), 1);
    logFont.lfEscapement = logFont.lfOrientation = m_layout.m_rotated ? kUprightEscapement : 0;
    const WORD styleFlags = style.m_style.m_flags;
    logFont.lfWeight = (styleFlags & CStyleFlags::kBold) ? FW_BOLD : FW_NORMAL;
    logFont.lfItalic = (styleFlags & CStyleFlags::kItalic) ? 1 : 0;
    logFont.lfUnderline = (styleFlags & CStyleFlags::kUnderline) ? 1 : 0;
    logFont.lfCharSet = ANSI_CHARSET;
    std::strncpy(logFont.lfFaceName, style.m_face.Left(LF_FACESIZE - 1), LF_FACESIZE - 1);
    auto made = std::make_unique<CFont>();
    if (!made->CreateFontIndirect(&logFont)) return nullptr;
    m_fonts[size_t(font)] = std::move(made);
    return m_fonts[size_t(font)].get();
}

void CLayoutDrawing::SelectDrawFont(int font, int flags)
{
    if (font == m_fontIndex) return;
    m_fontIndex = font;
    // Each font is made once per drawing, when its run is first drawn.
    if (m_fonts.size() < m_layout.m_fontStyles.size()) m_fonts.resize(m_layout.m_fontStyles.size());
    CFont* drawFont = m_fonts[size_t(font)] ? m_fonts[size_t(font)].get() : MakeDrawFont(font);
    CFont* previous =
        drawFont ? m_dc.SelectObject(drawFont) : static_cast<CFont*>(m_dc.SelectStockObject(SYSTEM_FONT));
    if (!m_fontSelected) m_previousFont = previous;
    m_fontSelected = true;
    m_dc.GetTextMetrics(&m_metrics);

    const CStyleFlags& look = m_layout.m_fontStyles[size_t(font)].m_style;
    COLORREF colour = look.IsAutomaticColour() ? GetDefaultPrintTextColour(&m_dc) : look.m_colour;
    if (flags & kTextDrawBlack) colour = RGB(0, 0, 0);
    if (flags & kTextDrawInTextColour) colour = m_givenColour;
    // Each outline has one colour: a change ends it, and the next run begins another.
    if (m_capturing && colour != m_dc.GetTextColor()) EndOutline();
    m_dc.SetTextColor(colour);
}

void CLayoutDrawing::BeginOutline()
{
    CCapturedOutline outline;
    outline.colour = m_dc.GetTextColor();
    m_outlines->push_back(std::move(outline));
    m_capturing = true;
    m_dc.BeginPath();
}

void CLayoutDrawing::EndOutline()
{
    m_capturing = false;
    m_dc.EndPath();
    m_dc.TakePath(m_outlines->back().path);
}

} // namespace

CRect RotateLayoutRect(const CRect& rect, bool rotated, const CRect& box, POINT corners[3])
{
    if (!rotated) {
        corners[0] = {rect.left, rect.top};
        corners[1] = {rect.right, rect.top};
        corners[2] = {rect.left, rect.bottom};
        return rect;
    }
    CRect turned;
    turned.left = box.left + (rect.top - box.top);
    turned.top = box.bottom - (rect.right - box.left);
    turned.right = turned.left + rect.Height();
    turned.bottom = turned.top + rect.Width();
    corners[0] = {turned.left, turned.bottom};
    corners[1] = {turned.left, turned.top};
    corners[2] = {turned.right, turned.bottom};
    return turned;
}

void DrawTextLayout(const CTextLayout& layout, CDC& dc, const CRect& box, const CRect& clip,
                    CCapturedOutlines* outlines, int flags, int lineCount)
{
    if (clip.IsRectEmpty() || box.IsRectEmpty() || layout.m_extentWidth <= 0 || layout.m_extentHeight <= 0)
        return;
    CSize scale(box.Width(), box.Height());
    if (layout.m_rotated) std::swap(scale.cx, scale.cy);
    const int count =
        lineCount < 0 ? int(layout.m_lines.size()) : std::min(lineCount, int(layout.m_lines.size()));

    std::optional<CLayoutDrawing> drawing;
    std::optional<int> oldBkMode;
    for (int i = 0; i < count; ++i) {
        const CTextLine& line = layout.m_lines[size_t(i)];
        if (!drawing) drawing.emplace(layout, dc, box, scale, outlines);
        CRect lineRect(drawing->ScaleX(line.m_left + layout.m_leftOverhang), drawing->ScaleY(line.m_top),
                       drawing->ScaleX(line.m_right + layout.m_leftOverhang), drawing->ScaleY(line.m_bottom));
        lineRect.OffsetRect(box.left, box.top);
        POINT corners[3];
        const CRect turned = drawing->Turn(lineRect, corners);
        CRect meets;
        if (!meets.IntersectRect(turned, clip)) continue;
        if (!oldBkMode) oldBkMode = dc.SetBkMode(TRANSPARENT);
        int lineFlags = flags;
        const bool last = i == count - 1;
        const bool pastClip = layout.m_rotated ? turned.top < clip.top : turned.right > clip.right;
        if (last && (flags & kTextDrawMarkLastLine)) lineFlags |= kTextDrawLineOverflows;
        if (last && (flags & kTextDrawMarkClippedLastLine) && pastClip) lineFlags |= kTextDrawLineOverflows;
        drawing->DrawLine(line, lineRect, clip, lineFlags);
    }
    drawing.reset();
    if (oldBkMode) dc.SetBkMode(*oldBkMode);
}

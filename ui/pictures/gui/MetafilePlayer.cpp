// Playing Windows metafiles: the records behind the 18-byte header, each bounded by its own size.

#include "ui/pictures/gui/MetafilePlayer.h"

#include "platform/gui/DibSection.h"
#include "ui/pictures/gui/MetafileCanvas.h"
#include "platform/gui/DC.h"
#include "ui/values/gui/PictureScaling.h"

#include <algorithm>
#include <vector>

namespace {

constexpr size_t kWmfRecordHeadBytes = 6;
constexpr size_t kFaceOffsetWords = 9;  // a font record's face name behind its 18 bytes of metrics
constexpr size_t kRegionScansWord = 11; // a region's scans behind its 22 bytes of header and bounds
// A pattern brush's device-dependent bitmap: its 14-byte header, 18 spare bytes, then its rows.
constexpr size_t kBitmap16RowsWord = 16;
constexpr WORD kPatternStyle = 3; // BS_PATTERN

class CWindowsMetafilePlay
{
public:
    CWindowsMetafilePlay(CMetafileCanvas& canvas) : m_canvas(canvas), m_dc(canvas.GetDC()) {}

    void Play(const std::vector<BYTE>& bits)
    {
        for (size_t at = kMetaHeaderBytes; bits.size() - at >= kWmfRecordHeadBytes;) {
            const uint64_t recordBytes = uint64_t(ReadMetaDword(&bits[at])) * 2;
            if (recordBytes < kWmfRecordHeadBytes || recordBytes > bits.size() - at) return;
            const WORD function = ReadMetaWord(&bits[at + 4]);
            if (function == 0) return; // the end record
            m_pParameters = &bits[at + kWmfRecordHeadBytes];
            m_nWords = size_t(recordBytes - kWmfRecordHeadBytes) / 2;
            PlayRecord(function);
            at += size_t(recordBytes);
        }
    }

private:
    short Word(size_t index) const
    {
        return index < m_nWords ? short(ReadMetaWord(m_pParameters + 2 * index)) : 0;
    }
    COLORREF Colour(size_t index) const
    {
        return (WORD(Word(index)) | (DWORD(WORD(Word(index + 1))) << 16)) & 0xFFFFFF;
    }
    // The point whose x is at `index` + 1 and y at `index`, as most records store it.
    bool PointYX(size_t index, POINT& out) const { return m_canvas.Map(Word(index + 1), Word(index), out); }
    // A box stored bottom, right, top, left from `index`.
    bool Box(size_t index, CRect& out) const
    {
        POINT a, b;
        if (!m_canvas.Map(Word(index + 3), Word(index + 2), a) ||
            !m_canvas.Map(Word(index + 1), Word(index), b))
            return false;
        out = CRect(a.x, a.y, b.x, b.y);
        return true;
    }

    void PlayRecord(WORD function);
    void PlayState(WORD function);
    void PlayShape(WORD function);
    void PlayPoints(bool polygon);
    void PlayPolyPolygon();
    void PlayText();
    void PlayExtText();
    void PlayDib(WORD function);
    void PlayDibToDevice();
    void PlayClip(WORD function);
    void Create(WORD function);
    void CreateRegion(size_t slot);
    CBrushSpec PatternBrush(WORD function) const;
    // The rectangle stored bottom, right, top, left from `index`, unmapped.
    RECT LogicalBox(size_t index) const
    {
        return RECT{Word(index + 3), Word(index + 2), Word(index + 1), Word(index)};
    }

    CMetafileCanvas& m_canvas;
    CDC& m_dc;
    const BYTE* m_pParameters = nullptr;
    size_t m_nWords = 0;
};

void CWindowsMetafilePlay::PlayRecord(WORD function)
{
    switch (function) {
    case 0x0213: // line to: y, x
    case 0x0214: // move to
    case 0x041B: // rectangle: bottom, right, top, left
    case 0x0418: // ellipse
    case 0x061C: // round rectangle: corner height, width, then the box
    case 0x0817: // arc: end y, x, start y, x, then the box
    case 0x081A: // pie
    case 0x0830: // chord
    case 0x041F: // pixel: colour, y, x
        PlayShape(function);
        return;
    case 0x0324: // polygon: count, then x, y pairs
    case 0x0325: // polyline
        PlayPoints(function == 0x0324);
        return;
    case 0x0538: // poly-polygon: polygons, their counts, then the points
        PlayPolyPolygon();
        return;
    case 0x0521: // text: length, the text, y, x
        PlayText();
        return;
    case 0x0A32: // extended text: y, x, length, options, [rectangle], the text
        PlayExtText();
        return;
    case 0x0940: // DIB bit-blit
    case 0x0B41: // DIB stretch-blit
    case 0x0F43: // stretched DIB
        PlayDib(function);
        return;
    case 0x0D33: // DIB bits to the device
        PlayDibToDevice();
        return;
    case 0x0416: // clip: intersect a rectangle, bottom, right, top, left
    case 0x0415: // exclude one
    case 0x0220: // move the clipping: y, x
    case 0x012C: // a region as the clipping
    case 0x012B: // paint a region with the brush: region
    case 0x0228: // fill one: region, brush
    case 0x0429: // frame one: region, brush, height, width
    case 0x012A: // invert one: region
        PlayClip(function);
        return;
    case 0x00F7: // palette
    case 0x01F9: // pattern brush
    case 0x0142: // pattern brush from a DIB
    case 0x02FA: // pen
    case 0x02FB: // font
    case 0x02FC: // brush
    case 0x06FF: // region
        Create(function);
        return;
    default:
        PlayState(function);
        return;
    }
}

void CWindowsMetafilePlay::PlayState(WORD function)
{
    CMetafileMapping& mapping = m_canvas.Mapping();
    switch (function) {
    case 0x0201: // background colour
        if (m_nWords >= 2) m_canvas.SetBackColour(Colour(0));
        return;
    case 0x0209: // text colour
        if (m_nWords >= 2) m_canvas.SetTextColour(Colour(0));
        return;
    case 0x0102: // background mode
        if (m_nWords >= 1) m_canvas.SetBackMode(Word(0));
        return;
    case 0x0106: // polygon fill mode
        if (m_nWords >= 1) m_canvas.SetFillMode(Word(0));
        return;
    case 0x012E: // text alignment
        if (m_nWords >= 1) m_canvas.SetTextAlign(WORD(Word(0)));
        return;
    case 0x020B: // window origin: y, x
        if (m_nWords >= 2) mapping.m_windowOrgX = Word(1), mapping.m_windowOrgY = Word(0);
        return;
    case 0x020F: // window origin moved: y, x
        if (m_nWords >= 2) mapping.m_windowOrgX += Word(1), mapping.m_windowOrgY += Word(0);
        return;
    case 0x020C: // window extent: y, x; an extent of 0 would map everything to one point
        if (m_nWords >= 2 && Word(0) != 0 && Word(1) != 0)
            mapping.m_windowExtX = Word(1), mapping.m_windowExtY = Word(0);
        return;
    case 0x0410: // window extent scaled: y denominator, y numerator, x denominator, x numerator
        if (m_nWords >= 4 && Word(0) != 0 && Word(1) != 0 && Word(2) != 0 && Word(3) != 0) {
            mapping.m_windowExtX = mapping.m_windowExtX * Word(3) / Word(2);
            mapping.m_windowExtY = mapping.m_windowExtY * Word(1) / Word(0);
        }
        return;
    // The viewport is in the DC's units: the player starts it as the fitted destination, and a metafile
    // that sets its own places itself there instead, as on the device it was made for. Differs from
    // Windows: its origin counts from the DC's logical origin, not from the device's.
    case 0x020D: // viewport origin: y, x
        if (m_nWords >= 2) mapping.m_viewportOrgX = Word(1), mapping.m_viewportOrgY = Word(0);
        return;
    case 0x0211: // viewport origin moved: y, x
        if (m_nWords >= 2) mapping.m_viewportOrgX += Word(1), mapping.m_viewportOrgY += Word(0);
        return;
    case 0x020E: // viewport extent: y, x
        if (m_nWords >= 2 && Word(0) != 0 && Word(1) != 0)
            mapping.m_viewportExtX = Word(1), mapping.m_viewportExtY = Word(0);
        return;
    case 0x0412: // viewport extent scaled: y denominator, y numerator, x denominator, x numerator
        if (m_nWords >= 4 && Word(0) != 0 && Word(1) != 0 && Word(2) != 0 && Word(3) != 0) {
            mapping.m_viewportExtX = mapping.m_viewportExtX * Word(3) / Word(2);
            mapping.m_viewportExtY = mapping.m_viewportExtY * Word(1) / Word(0);
        }
        return;
    case 0x0103: // mapping mode
        if (m_nWords >= 1 && Word(0) >= MM_TEXT && Word(0) <= MM_ANISOTROPIC) mapping.m_nMapMode = Word(0);
        return;
    case 0x001E: // save
        m_canvas.Save();
        return;
    case 0x0127: // restore
        if (m_nWords >= 1) m_canvas.Restore(Word(0));
        return;
    case 0x012D: // select object
        if (m_nWords >= 1) m_canvas.Select(WORD(Word(0)));
        return;
    case 0x01F0: // delete object
        if (m_nWords >= 1) m_canvas.Delete(WORD(Word(0)));
        return;
    default:
        // Other records (palettes, escapes, drawing modes) are skipped.
        return;
    }
}

void CWindowsMetafilePlay::PlayShape(WORD function)
{
    POINT point;
    CRect box;
    switch (function) {
    case 0x0213:
        if (m_nWords >= 2 && PointYX(0, point)) m_dc.LineTo(point.x, point.y);
        return;
    case 0x0214:
        if (m_nWords >= 2 && PointYX(0, point)) m_dc.MoveTo(point.x, point.y);
        return;
    case 0x041B:
        if (m_nWords >= 4 && Box(0, box)) m_dc.Rectangle(box.left, box.top, box.right, box.bottom);
        return;
    case 0x0418:
        if (m_nWords >= 4 && Box(0, box)) m_dc.Ellipse(box.left, box.top, box.right, box.bottom);
        return;
    case 0x061C:
        if (m_nWords >= 6 && Box(2, box))
            m_dc.RoundRect(box.left, box.top, box.right, box.bottom, m_canvas.MapLength(Word(1), false),
                           m_canvas.MapLength(Word(0), true));
        return;
    case 0x041F:
        if (m_nWords >= 4 && PointYX(2, point)) m_dc.SetPixel(point.x, point.y, Colour(0));
        return;
    default: {
        POINT start, end;
        if (m_nWords < 8 || !Box(4, box) || !PointYX(2, start) || !PointYX(0, end)) return;
        if (function == 0x0817)
            m_dc.Arc(box.left, box.top, box.right, box.bottom, start.x, start.y, end.x, end.y);
        else if (function == 0x081A)
            m_dc.Pie(box.left, box.top, box.right, box.bottom, start.x, start.y, end.x, end.y);
        else
            m_dc.Chord(box.left, box.top, box.right, box.bottom, start.x, start.y, end.x, end.y);
        return;
    }
    }
}

void CWindowsMetafilePlay::PlayPoints(bool polygon)
{
    if (m_nWords < 1) return;
    const size_t count = std::min<size_t>(WORD(Word(0)), (m_nWords - 1) / 2);
    if (count < 2) return;
    std::vector<POINT> points(count);
    for (size_t i = 0; i < count; ++i)
        if (!m_canvas.Map(Word(1 + 2 * i), Word(2 + 2 * i), points[i])) return;
    if (polygon)
        m_dc.Polygon(points.data(), int(count));
    else
        m_dc.Polyline(points.data(), int(count));
}

void CWindowsMetafilePlay::PlayPolyPolygon()
{
    if (m_nWords < 1) return;
    const size_t count = WORD(Word(0));
    if (count > m_nWords - 1) return;
    std::vector<std::vector<POINT>> polygons(count);
    size_t next = 1 + count;
    for (size_t p = 0; p < count; ++p) {
        const size_t points = WORD(Word(1 + p));
        if (points > (m_nWords - next) / 2) return;
        polygons[p].resize(points);
        for (size_t i = 0; i < points; ++i)
            if (!m_canvas.Map(Word(next + 2 * i), Word(next + 2 * i + 1), polygons[p][i])) return;
        next += 2 * points;
    }
    m_canvas.PolyPolygon(polygons, false);
}

void CWindowsMetafilePlay::PlayText()
{
    if (m_nWords < 1) return;
    const size_t length = WORD(Word(0));
    const size_t textWords = (length + 1) / 2;
    POINT point;
    if (m_nWords < 1 + textWords + 2 || !PointYX(1 + textWords, point)) return;
    m_dc.TextOut(point.x, point.y, reinterpret_cast<LPCTSTR>(m_pParameters + 2), int(length));
}

void CWindowsMetafilePlay::PlayExtText()
{
    if (m_nWords < 4) return;
    POINT point;
    if (!PointYX(0, point)) return;
    const size_t length = WORD(Word(2));
    const UINT options = WORD(Word(3));
    const size_t textAt = 4 + ((options & (ETO_OPAQUE | ETO_CLIPPED)) ? 4 : 0);
    if (m_nWords < textAt + (length + 1) / 2) return;
    m_dc.TextOut(point.x, point.y, reinterpret_cast<LPCTSTR>(m_pParameters + 2 * textAt), int(length));
}

// A blit without a bitmap (its record only as long as its fixed fields and a spare word) is skipped.
void CWindowsMetafilePlay::PlayDib(WORD function)
{
    // Fixed words before the bitmap: rop (2), then the function's rectangles.
    const size_t fixed = function == 0x0940 ? 8 : function == 0x0B41 ? 10 : 11;
    if (m_nWords <= fixed + 1) return;
    const DWORD rop = WORD(Word(0)) | (DWORD(WORD(Word(1))) << 16);
    const BYTE* dib = m_pParameters + 2 * fixed;
    const size_t dibBytes = 2 * (m_nWords - fixed);
    // From the end: destination x, y, then width and height (or the source's size for a bit-blit).
    const short x = Word(fixed - 1), y = Word(fixed - 2);
    short width, height, sourceX, sourceY, sourceWidth, sourceHeight;
    if (function == 0x0940) {
        width = sourceWidth = Word(fixed - 3);
        height = sourceHeight = Word(fixed - 4);
        sourceX = Word(fixed - 5);
        sourceY = Word(fixed - 6);
    } else {
        width = Word(fixed - 3);
        height = Word(fixed - 4);
        sourceX = Word(fixed - 5);
        sourceY = Word(fixed - 6);
        sourceWidth = Word(fixed - 7);
        sourceHeight = Word(fixed - 8);
    }
    m_canvas.DrawDib(CDibBlock::FromPacked(dib, dibBytes), x, y, width, height, sourceX, sourceY, sourceWidth,
                     sourceHeight, rop, function == 0x0F43);
}

// Colour use, scans, first scan, source y (from the bottom) and x, height, width, destination y and x, then
// the DIB. Palette indexes in place of colours cannot be told apart on a true-colour surface: skipped.
void CWindowsMetafilePlay::PlayDibToDevice()
{
    constexpr size_t fixed = 9;
    if (m_nWords <= fixed + 1 || Word(0) != DIB_RGB_COLORS) return;
    m_canvas.DrawDibScans(CDibBlock::FromPacked(m_pParameters + 2 * fixed, 2 * (m_nWords - fixed)), Word(8),
                          Word(7), Word(4), Word(3), Word(6), Word(5), WORD(Word(2)), WORD(Word(1)));
}

void CWindowsMetafilePlay::PlayClip(WORD function)
{
    using EPaint = CMetafileCanvas::ERegionPaint;
    switch (function) {
    case 0x0416:
        if (m_nWords >= 4) m_canvas.IntersectClip(LogicalBox(0));
        return;
    case 0x0415:
        if (m_nWords >= 4) m_canvas.ExcludeClip(LogicalBox(0));
        return;
    case 0x0220:
        if (m_nWords >= 2) m_canvas.OffsetClip(Word(1), Word(0));
        return;
    case 0x012C:
        if (m_nWords >= 1) m_canvas.SelectClipRegion(WORD(Word(0)));
        return;
    case 0x012B:
        if (m_nWords >= 1) m_canvas.PaintRegion(WORD(Word(0)), EPaint::Paint);
        return;
    case 0x012A:
        if (m_nWords >= 1) m_canvas.PaintRegion(WORD(Word(0)), EPaint::Invert);
        return;
    case 0x0228:
        if (m_nWords >= 2) m_canvas.PaintRegion(WORD(Word(0)), EPaint::Fill, WORD(Word(1)));
        return;
    default: // 0x0429
        if (m_nWords >= 4)
            m_canvas.PaintRegion(WORD(Word(0)), EPaint::Frame, WORD(Word(1)), Word(3), Word(2));
        return;
    }
}

// A new object takes the first free slot of the table; with none free it is not kept.
void CWindowsMetafilePlay::Create(WORD function)
{
    const size_t slot = m_canvas.FirstFreeSlot();
    if (function == 0x02FA && m_nWords >= 5) {
        m_canvas.SetPen(slot, CPenSpec{WORD(Word(0)), double(Word(1)), Colour(3)});
    } else if (function == 0x02FC && m_nWords >= 3) {
        m_canvas.SetBrush(slot, CBrushSpec{UINT(WORD(Word(0))), Colour(1), int(WORD(Word(3))), nullptr});
    } else if (function == 0x01F9 || function == 0x0142) {
        m_canvas.SetBrush(slot, PatternBrush(function));
    } else if (function == 0x06FF) {
        CreateRegion(slot);
    } else if (function == 0x02FB && m_nWords >= kFaceOffsetWords) {
        LOGFONT font{};
        font.lfHeight = Word(0);
        font.lfWidth = Word(1);
        font.lfEscapement = Word(2);
        font.lfOrientation = Word(3);
        font.lfWeight = Word(4);
        const BYTE* flags = m_pParameters + 10;
        font.lfItalic = flags[0];
        font.lfUnderline = flags[1];
        font.lfStrikeOut = flags[2];
        font.lfCharSet = flags[3];
        font.lfPitchAndFamily = flags[7];
        const size_t faceBytes = std::min<size_t>(LF_FACESIZE - 1, 2 * (m_nWords - kFaceOffsetWords));
        std::memcpy(font.lfFaceName, m_pParameters + 2 * kFaceOffsetWords, faceBytes);
        m_canvas.SetFont(slot, font);
    } else {
        m_canvas.SetOther(slot);
    }
}

// A pattern brush: from a device-dependent monochrome bitmap (0x01F9), or from a DIB behind the style and
// the colour use (0x0142), monochrome for the pattern style.
CBrushSpec CWindowsMetafilePlay::PatternBrush(WORD function) const
{
    if (function == 0x01F9) {
        if (m_nWords <= kBitmap16RowsWord) return CBrushSpec{BS_NULL, 0, 0, nullptr};
        const BYTE* depth = m_pParameters + 8; // planes, then bits a pixel
        if (depth[0] != 1 || depth[1] != 1) return CBrushSpec{BS_NULL, 0, 0, nullptr};
        return CMetafileCanvas::MakeMonochromePatternBrush(m_pParameters + 2 * kBitmap16RowsWord,
                                                           2 * (m_nWords - kBitmap16RowsWord), Word(1),
                                                           Word(2), WORD(Word(3)));
    }
    if (m_nWords <= 2 || Word(1) != DIB_RGB_COLORS) return CBrushSpec{BS_NULL, 0, 0, nullptr};
    return CMetafileCanvas::MakePatternBrush(CDibBlock::FromPacked(m_pParameters + 4, 2 * (m_nWords - 2)),
                                             Word(0) == kPatternStyle);
}

// A region's scans, each its count of x values, top, bottom, that many left and right values and its count
// again: every pair a rectangle. A scan that does not fit ends the region.
void CWindowsMetafilePlay::CreateRegion(size_t slot)
{
    std::vector<RECT> rects;
    const size_t scans = m_nWords > kRegionScansWord ? WORD(Word(5)) : 0;
    size_t at = kRegionScansWord;
    for (size_t scan = 0; scan < scans; ++scan) {
        if (m_nWords - at < 3) break;
        const size_t count = WORD(Word(at));
        if (count % 2 != 0 || count + 4 > m_nWords - at) break;
        const short top = Word(at + 1), bottom = Word(at + 2);
        for (size_t i = 0; i < count; i += 2)
            rects.push_back(RECT{Word(at + 3 + i), top, Word(at + 4 + i), bottom});
        at += count + 4;
    }
    m_canvas.SetRegion(slot, std::move(rects));
}

} // namespace

BOOL PlayWindowsMetafile(CDC& dc, const CMetafilePicture& picture, const CRect& destination,
                         const CRect& clip)
{
    if (!picture.IsLoaded() || destination.Width() <= 0 || destination.Height() <= 0) return FALSE;
    CRect visible;
    if (!visible.IntersectRect(destination, clip)) return TRUE;
    const CPlaceableHeader& box = picture.GetPlaceableHeader();
    const int boxWidth = box.m_right - box.m_left, boxHeight = box.m_bottom - box.m_top;
    const CSize fitted = FitSizeToDevice(&dc, destination.Width(), destination.Height(), boxWidth, boxHeight);
    {
        CMetafileCanvas canvas(dc, picture.GetMetaHeader().m_objects);
        canvas.ClipTo(visible);
        canvas.SetViewportUnitsPerMillimetre(dc.GetDeviceCaps(LOGPIXELSX) / 25.4,
                                             dc.GetDeviceCaps(LOGPIXELSY) / 25.4);
        CMetafileMapping& mapping = canvas.Mapping();
        mapping.m_nMapMode = MM_ANISOTROPIC;
        mapping.m_windowOrgX = box.m_left;
        mapping.m_windowOrgY = box.m_top;
        mapping.m_windowExtX = boxWidth;
        mapping.m_windowExtY = boxHeight;
        mapping.m_viewportOrgX = destination.left + (destination.Width() - fitted.cx) / 2;
        mapping.m_viewportOrgY = destination.top + (destination.Height() - fitted.cy) / 2;
        mapping.m_viewportExtX = fitted.cx;
        mapping.m_viewportExtY = fitted.cy;
        CWindowsMetafilePlay(canvas).Play(picture.GetBits());
    }
    return TRUE;
}

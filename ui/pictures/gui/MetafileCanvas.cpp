/*
 * Keeps the drawing state of a metafile being played and turns its logical coordinates, objects
 * and clipping into calls on one CDC. Object setters only fill slots; selecting a slot copies its
 * contents into m_state and makes the real pen, brush or font, sized by the mapping in force. Save
 * and Restore work on copies of m_state, and Realise brings the DC back in line with it. Clipping
 * is kept as QRegions in the DC's device pixels and needs ClipTo first, since clip changes do
 * nothing without a visible area. DIB blocks have their sizes checked before their pixels are
 * read.
 */
#include "ui/pictures/gui/MetafileCanvas.h"

#include "pictures/AlignedDibInfo.h"
#include "pictures/DibLimits.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/Brush.h"
#include "platform/gui/DC.h"
#include "platform/gui/DibSection.h"
#include "platform/gui/Font.h"
#include "platform/gui/Pen.h"
#include "platform/gui/Rgn.h"

#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Device coordinates beyond this are the mark of a hostile or broken mapping: what maps there is skipped.
constexpr double kMaxDeviceCoordinate = 1 << 20;
// Text taller and pens wider than this many device units are drawn this size: glyphs or strokes of
// millions of pixels would take the painter minutes.
constexpr int kMaxStrokeSize = 2048;
// Saved states beyond this depth are not kept, so a metafile of saves alone cannot grow memory without end.
constexpr size_t kMaxSavedStates = 256;
// The low four bits of a pen style choose the line pattern; the bits above them, for caps, joins
// and pen type, are dropped.
constexpr int kPenStyleMask = 0x0F;
constexpr int kPenInsideFrame = 6;
constexpr int kLastHatch = 5; // the diagonal cross
// A blit is scaled whole before it is clipped, so a destination of more pixels than this (a full page at
// 600 dots per inch has 35 million) is not drawn: a hostile one would ask for gigabytes.
constexpr int64_t kMaxBlitPixels = int64_t(1) << 26;

// Pattern tiles of more pixels than this (256 x 256) are not made: each brush realised copies its tile.
constexpr int64_t kMaxPatternPixels = int64_t(1) << 16;
// Regions of more rectangles than this keep the first ones, and clipping that would take more is not
// changed: every operation on a region costs its rectangles, and each record may ask for one.
constexpr size_t kMaxRegionRects = 1024;
// Higher than the limit for one region, because a clip grows by combining many. CombineClip goes
// back to the clip it started from when the result would pass this.
constexpr int kMaxClipRects = 1 << 15;

// The information header of a DIB block whose sizes hold, with its rows' byte count.
bool ReadDibHeader(const CDibBlock& dib, BITMAPINFOHEADER& header, int64_t& imageBytes)
{
    // The header is copied out before it is read, so the block may start at any address.
    if (!dib.m_pInfo || dib.m_nInfoBytes < sizeof header) return false;
    std::memcpy(&header, dib.m_pInfo, sizeof header);
    if (header.biSize < sizeof header || !DibHeaderAcceptable(header)) return false;
    imageBytes = DibStride(header.biWidth, DibBitsPerPixel(header)) * DibRows(header);
    // Two separate sizes must hold: the header part has to reach the pixels' offset, and the bits
    // have to cover every row. Extra bytes in either are accepted.
    return int64_t(dib.m_nInfoBytes) >= DibPixelsOffset(header) && dib.m_pBits &&
           int64_t(dib.m_nBitsBytes) >= imageBytes;
}

// A DIB section holding the block's pixels in its own colours; null when the block does not hold.
std::shared_ptr<CBitmap> MakeDibSection(const CDibBlock& dib)
{
    BITMAPINFOHEADER header;
    int64_t imageBytes = 0;
    if (!ReadDibHeader(dib, header, imageBytes)) return nullptr;
    void* pixels = nullptr;
    const CAlignedDibInfo info(header, dib.m_pInfo, dib.m_nInfoBytes);
    const HBITMAP section = CreateDIBSection(nullptr, info.Get(), DIB_RGB_COLORS, &pixels, nullptr, 0);
    // No CBitmap owns the handle until Attach below, so a section without pixels has to be deleted
    // here.
    if (!section || !pixels) {
        if (section) ::DeleteObject(section);
        return nullptr;
    }
    // The length is the one worked out from the header, not m_nBitsBytes: a block may carry more
    // bytes than its rows need, and the section has room for the rows only.
    std::memcpy(pixels, dib.m_pBits, size_t(imageBytes));
    auto bitmap = std::make_shared<CBitmap>();
    bitmap->Attach(section);
    return bitmap;
}

// Logical units a millimetre of the fixed mapping modes; 0 for the others.
double UnitsPerMillimetre(int mode)
{
    switch (mode) {
    case MM_LOMETRIC:
        return 10;
    case MM_HIMETRIC:
        return 100;
    case MM_LOENGLISH:
        // An inch is 25.4 millimetres, so 100 units an inch make about 3.94 a millimetre; the two
        // modes below follow the same way.
        return 100 / 25.4;
    case MM_HIENGLISH:
        return 1000 / 25.4;
    case MM_TWIPS:
        return 1440 / 25.4;
    default:
        return 0;
    }
}

// A zero extent gives a scale of 1, so no infinity or NaN from a division by zero enters the
// mapping.
double Ratio(double numerator, double denominator)
{
    return denominator == 0 ? 1 : numerator / denominator;
}

} // namespace

void CAffine::Apply(double& x, double& y) const
{
    // The new x waits in a temporary because the y line still needs the old one.
    const double tx = m11 * x + m21 * y + dx;
    y = m12 * x + m22 * y + dy;
    x = tx;
}

// The result applies this map first and next second; swapping them gives another map. The offsets
// pass through next's matrix as well: a shift by 10 followed by a doubling is a shift by 20.
CAffine CAffine::Then(const CAffine& next) const
{
    CAffine r;
    r.m11 = m11 * next.m11 + m12 * next.m21;
    r.m12 = m11 * next.m12 + m12 * next.m22;
    r.m21 = m21 * next.m11 + m22 * next.m21;
    r.m22 = m21 * next.m12 + m22 * next.m22;
    r.dx = dx * next.m11 + dy * next.m21 + next.dx;
    r.dy = dx * next.m12 + dy * next.m22 + next.dy;
    return r;
}

// The DC's state is saved before anything is selected, then the default state is realised so that
// the DC and m_state agree before the first record.
CMetafileCanvas::CMetafileCanvas(CDC& dc, size_t objectSlots) : m_dc(dc), m_slots(objectSlots)
{
    m_nSavedDC = m_dc.SaveDC();
    Realise();
}

// This runs before the members are destroyed, so the DC has its earlier objects back by the time
// m_pen, m_brush and m_font are deleted.
CMetafileCanvas::~CMetafileCanvas()
{
    if (m_nSavedDC) m_dc.RestoreDC(m_nSavedDC);
}

// Applies the world transform, then the window and viewport mapping, then m_device. With a window
// extent of 1000 and origin 100, and a viewport extent of 500 and origin 20, an x of 300 becomes
// (300 - 100) * 0.5 + 20 = 120 before m_device. In modes that set no scale, only the origins
// count.
void CMetafileCanvas::Transform(double& x, double& y) const
{
    const CMetafileMapping& m = m_state.m_mapping;
    m.m_world.Apply(x, y);
    double scaleX = 1, scaleY = 1;
    if (m.m_nMapMode == MM_ANISOTROPIC || m.m_nMapMode == MM_ISOTROPIC) {
        scaleX = Ratio(m.m_viewportExtX, m.m_windowExtX);
        scaleY = Ratio(m.m_viewportExtY, m.m_windowExtY);
        if (m.m_nMapMode == MM_ISOTROPIC) {
            // Both axes take the smaller scale, but each keeps its own direction: 2 and -0.5
            // become 0.5 and -0.5.
            const double scale = std::min(std::fabs(scaleX), std::fabs(scaleY));
            scaleX = std::copysign(scale, scaleX);
            scaleY = std::copysign(scale, scaleY);
        }
    } else if (const double units = UnitsPerMillimetre(m.m_nMapMode); units > 0) {
        // Device units a millimetre over logical units a millimetre: 4 over the 10 of MM_LOMETRIC
        // gives 0.4.
        scaleX = m_unitsPerMmX / units;
        // The fixed metric and English modes count y upwards, hence the minus sign.
        scaleY = -m_unitsPerMmY / units;
    }
    x = (x - m.m_windowOrgX) * scaleX + m.m_viewportOrgX;
    y = (y - m.m_windowOrgY) * scaleY + m.m_viewportOrgY;
    m_device.Apply(x, y);
}

bool CMetafileCanvas::Map(double x, double y, POINT& out) const
{
    Transform(x, y);
    // Written as a negated "within limits" so that NaN, which fails every comparison, is refused
    // too. The check must come before lround, whose result for a huge value would not fit a LONG;
    // out is left unchanged on failure.
    if (!(std::fabs(x) <= kMaxDeviceCoordinate && std::fabs(y) <= kMaxDeviceCoordinate)) return false;
    out = POINT{LONG(std::lround(x)), LONG(std::lround(y))};
    return true;
}

// Maps both ends of a segment starting at the origin and measures between them, so offsets cancel
// out and a rotation does not change the length.
int CMetafileCanvas::MapLength(double length, bool vertical) const
{
    double x0 = 0, y0 = 0, x1 = vertical ? 0 : length, y1 = vertical ? length : 0;
    Transform(x0, y0);
    Transform(x1, y1);
    const double mapped = std::hypot(x1 - x0, y1 - y0);
    // A length of 0 stays 0, which pens and fonts use to ask for a default size. A NaN or too
    // large result gives 0 as well.
    if (!(mapped <= kMaxDeviceCoordinate) || length == 0) return 0;
    // A length that was not zero never vanishes: one that maps to 0.3 is drawn as 1.
    return std::max(1, int(std::lround(mapped)));
}

// Returns the number of slots when none is free; the setters ignore such an index, so the result
// can be passed on unchecked.
size_t CMetafileCanvas::FirstFreeSlot() const
{
    const auto free = std::find_if(m_slots.begin(), m_slots.end(),
                                   [](const CSlot& slot) { return slot.m_kind == ESlot::Free; });
    return size_t(free - m_slots.begin());
}

// The whole slot is replaced, so nothing of an earlier object stays behind, such as a cached
// device region. A pen already selected is not affected, since m_state holds its own copy.
void CMetafileCanvas::SetPen(size_t slot, const CPenSpec& pen)
{
    if (slot >= m_slots.size()) return;
    m_slots[slot] = CSlot{ESlot::Pen, pen, {}, {}, {}, {}, {}};
}

void CMetafileCanvas::SetBrush(size_t slot, const CBrushSpec& brush)
{
    if (slot >= m_slots.size()) return;
    m_slots[slot] = CSlot{ESlot::Brush, {}, brush, {}, {}, {}, {}};
}

void CMetafileCanvas::SetFont(size_t slot, const LOGFONT& font)
{
    if (slot >= m_slots.size()) return;
    m_slots[slot] = CSlot{ESlot::Font, {}, {}, font, {}, {}, {}};
    // The face is text from the file: it ends within its field whatever the file says.
    m_slots[slot].m_font.lfFaceName[LF_FACESIZE - 1] = 0;
}

// Holds the place of an object that is not drawn with, so FirstFreeSlot passes over it and later
// objects get the numbers the metafile expects. Selecting it does nothing.
void CMetafileCanvas::SetOther(size_t slot)
{
    if (slot >= m_slots.size()) return;
    m_slots[slot] = CSlot{ESlot::Other, {}, {}, {}, {}, {}, {}};
}

void CMetafileCanvas::Select(size_t slot)
{
    if (slot >= m_slots.size()) return;
    const CSlot& object = m_slots[slot];
    switch (object.m_kind) {
    case ESlot::Pen:
        SelectPen(object.m_pen);
        return;
    case ESlot::Brush:
        SelectBrush(object.m_brush);
        return;
    case ESlot::Font:
        m_state.m_font = object.m_font;
        RealiseFont();
        return;
    // Unlike the other kinds, a region is not kept as a current object: selecting it replaces the
    // clip.
    case ESlot::Region:
        SelectClipRegion(slot);
        return;
    default:
        return;
    }
}

void CMetafileCanvas::SelectPen(const CPenSpec& pen)
{
    m_state.m_pen = pen;
    RealisePen();
}

void CMetafileCanvas::SelectBrush(const CBrushSpec& brush)
{
    m_state.m_brush = brush;
    RealiseBrush();
}

void CMetafileCanvas::SelectDefaultFont()
{
    m_state.m_font = LOGFONT{};
    RealiseFont();
}

// An object may be deleted while selected: drawing goes on with the copy in m_state and the
// realised GDI object.
void CMetafileCanvas::Delete(size_t slot)
{
    if (slot < m_slots.size()) m_slots[slot] = CSlot();
}

// The top byte of a COLORREF can hold palette flags; only red, green and blue are kept.
void CMetafileCanvas::SetTextColour(COLORREF colour)
{
    m_state.m_textColour = colour & 0xFFFFFF;
    m_dc.SetTextColor(m_state.m_textColour);
}

void CMetafileCanvas::SetBackColour(COLORREF colour)
{
    m_state.m_backColour = colour & 0xFFFFFF;
    m_dc.SetBkColor(m_state.m_backColour);
}

void CMetafileCanvas::SetBackMode(int mode)
{
    if (mode != TRANSPARENT && mode != OPAQUE) return;
    m_state.m_nBackMode = mode;
    m_dc.SetBkMode(mode);
}

// TA_CENTER (6) includes the bit of TA_RIGHT (2) and TA_BASELINE (24) that of TA_BOTTOM (8), so
// this mask keeps every horizontal and vertical alignment.
void CMetafileCanvas::SetTextAlign(UINT align)
{
    // Updating the current position is left out: texts are placed at their own reference points.
    m_state.m_nTextAlign = align & (TA_CENTER | TA_BASELINE);
    m_dc.SetTextAlign(m_state.m_nTextAlign);
}

void CMetafileCanvas::SetFillMode(int mode)
{
    if (mode != ALTERNATE && mode != WINDING) return;
    m_state.m_nFillMode = mode;
    m_dc.SetPolyFillMode(mode);
}

void CMetafileCanvas::Save()
{
    if (m_saved.size() < kMaxSavedStates) m_saved.push_back(m_state);
}

void CMetafileCanvas::Restore(int level)
{
    const int64_t depth = int64_t(m_saved.size());
    // A positive level n is the state the n-th save kept.
    const int64_t keep = level < 0 ? depth + level : int64_t(level) - 1;
    // With three states saved, -1 gives index 2, the newest, and 1 gives index 0, the oldest.
    // Level 0 gives -1 and is ignored, like any level beyond the stack.
    if (keep < 0 || keep >= depth) return;
    m_state = m_saved[size_t(keep)];
    // The restored state leaves the stack together with those saved after it, as with RestoreDC.
    m_saved.resize(size_t(keep));
    Realise();
}

// Restoring a state can change the mapping, and pen widths and font sizes depend on it, so the
// objects are made anew rather than just selected again.
void CMetafileCanvas::Realise()
{
    RealisePen();
    RealiseBrush();
    RealiseFont();
    m_dc.SetTextColor(m_state.m_textColour);
    m_dc.SetBkColor(m_state.m_backColour);
    m_dc.SetBkMode(m_state.m_nBackMode);
    m_dc.SetTextAlign(m_state.m_nTextAlign);
    m_dc.SetPolyFillMode(m_state.m_nFillMode);
    ApplyClip();
}

// Each realised object is selected before the one it replaces goes, so the DC never holds a deleted one.
void CMetafileCanvas::RealisePen()
{
    const CPenSpec& spec = m_state.m_pen;
    int style = spec.m_nStyle & kPenStyleMask;
    // PS_NULL is 5, so styles 0 to 5 pass through and 6 to 15 become solid lines.
    if (style == kPenInsideFrame || style > PS_NULL) style = PS_SOLID;
    // The width is measured along x only; a width of 0 stays 0, GDI's pen of one pixel.
    auto pen = std::make_unique<CPen>(style, std::min(MapLength(spec.m_width, false), kMaxStrokeSize),
                                      spec.m_colour & 0xFFFFFF);
    m_dc.SelectObject(pen.get());
    m_pen = std::move(pen);
}

// Styles not handled here, a hatch out of range and a pattern without its bitmap all give a hollow
// brush, so such a fill leaves the background as it is.
std::unique_ptr<CBrush> CMetafileCanvas::MakeBrush(const CBrushSpec& spec)
{
    auto brush = std::make_unique<CBrush>();
    const COLORREF colour = spec.m_colour & 0xFFFFFF;
    if (spec.m_nStyle == BS_SOLID) {
        brush->CreateSolidBrush(colour);
    } else if (spec.m_nStyle == BS_HATCHED && spec.m_nHatch >= HS_HORIZONTAL && spec.m_nHatch <= kLastHatch) {
        brush->CreateHatchBrush(spec.m_nHatch, colour);
    } else if (spec.m_nStyle == BS_PATTERN && spec.m_pattern) {
        brush->CreatePatternBrush(spec.m_pattern.get());
    } else {
        LOGBRUSH hollow{BS_NULL, 0, 0};
        brush->CreateBrushIndirect(&hollow);
    }
    return brush;
}

void CMetafileCanvas::RealiseBrush()
{
    std::unique_ptr<CBrush> brush = MakeBrush(m_state.m_brush);
    m_dc.SelectObject(brush.get());
    m_brush = std::move(brush);
}

CBrushSpec CMetafileCanvas::MakePatternBrush(const CDibBlock& dib, bool monochrome)
{
    const CBrushSpec hollow{BS_NULL, 0, 0, nullptr};
    BITMAPINFOHEADER header;
    int64_t imageBytes = 0;
    if (!ReadDibHeader(dib, header, imageBytes) ||
        int64_t(header.biWidth) * DibRows(header) > kMaxPatternPixels)
        return hollow;
    // Only a one-bit DIB asked for as monochrome goes on below, to a bitmap that GDI paints in the
    // DC's text and background colours. Any other keeps the colours of its own table.
    if (!monochrome || DibBitsPerPixel(header) != 1) {
        std::shared_ptr<CBitmap> tile = MakeDibSection(dib);
        return tile ? CBrushSpec{BS_PATTERN, 0, 0, std::move(tile)} : hollow;
    }
    // The rows turned top down, each padded to 2 bytes as a device-dependent bitmap's.
    const int width = header.biWidth, height = int(DibRows(header));
    // DIB rows are padded to 4 bytes, these to 2: a row of 10 pixels takes 4 bytes in the DIB but
    // (10 + 15) / 16 * 2 = 2 here.
    const size_t stride = size_t(DibStride(width, 1)), rowBytes = size_t(width + 15) / 16 * 2;
    std::vector<BYTE> rows(rowBytes * size_t(height));
    for (int y = 0; y < height; ++y) {
        // A positive height means the bottom row is stored first: of 8 rows, the top one is read
        // from index 7.
        const int from = header.biHeight > 0 ? height - 1 - y : y;
        std::memcpy(&rows[rowBytes * size_t(y)], dib.m_pBits + stride * size_t(from), size_t(width + 7) / 8);
    }
    return MakeMonochromePatternBrush(rows.data(), rows.size(), width, height, rowBytes);
}

CBrushSpec CMetafileCanvas::MakeMonochromePatternBrush(const BYTE* rows, size_t bytes, int width, int height,
                                                       size_t rowBytes)
{
    const CBrushSpec hollow{BS_NULL, 0, 0, nullptr};
    // The order matters: width and height must be known to be positive before the casts and the
    // division. Dividing bytes by the height, instead of multiplying rowBytes by it, cannot
    // overflow.
    if (!rows || width <= 0 || height <= 0 || int64_t(width) * height > kMaxPatternPixels ||
        rowBytes < size_t(width + 7) / 8 || rowBytes > bytes / size_t(height))
        return hollow;
    const size_t packed = size_t(width + 15) / 16 * 2;
    // Rows are repacked to the 2-byte padding CreateBitmap expects. The tile starts zeroed, so a
    // 5-pixel row given in 1 byte gets a zero second byte, while a 10-pixel row given in 4 loses
    // its last 2.
    std::vector<BYTE> tile(packed * size_t(height));
    for (int y = 0; y < height; ++y)
        std::memcpy(&tile[packed * size_t(y)], rows + rowBytes * size_t(y), std::min(packed, rowBytes));
    auto bitmap = std::make_shared<CBitmap>();
    if (!bitmap->CreateBitmap(width, height, 1, 1, tile.data())) return hollow;
    return CBrushSpec{BS_PATTERN, 0, 0, std::move(bitmap)};
}

// Narrows the DC's clip, then reads the outcome back, so that m_visible also reflects any clip the
// DC had before. It has to come before the records that change clipping.
void CMetafileCanvas::ClipTo(const CRect& visible)
{
    m_dc.IntersectClipRect(&visible);
    CRgn region;
    region.CreateRectRgn(0, 0, 0, 0);
    // A return of 1 means the DC has a clip region; otherwise m_visible is left as it was.
    if (m_dc.GetClipRgn(&region) == 1) m_visible = region.GetQRegion();
}

// No value means that some corner maps too far away, and callers then change or paint nothing. An
// empty region is a real result and is combined like any other. With viewportUnits the rectangles
// are past the window and viewport mapping already, so only m_device is applied.
std::optional<QRegion> CMetafileCanvas::DeviceRegion(const std::vector<RECT>& rects, bool viewportUnits) const
{
    std::vector<QRegion> parts;
    for (const RECT& rect : rects) {
        if (parts.size() >= kMaxRegionRects) break;
        const double corners[4][2] = {{double(rect.left), double(rect.top)},
                                      {double(rect.right), double(rect.top)},
                                      {double(rect.right), double(rect.bottom)},
                                      {double(rect.left), double(rect.bottom)}};
        POINT points[4];
        for (size_t i = 0; i < 4; ++i) {
            double x = corners[i][0], y = corners[i][1];
            if (viewportUnits)
                m_device.Apply(x, y);
            else
                Transform(x, y);
            if (!(std::fabs(x) <= kMaxDeviceCoordinate && std::fabs(y) <= kMaxDeviceCoordinate)) return {};
            points[i] = POINT{LONG(std::lround(x)), LONG(std::lround(y))};
        }
        // The DC may have a mapping of its own, while regions are in its device pixels.
        m_dc.LPtoDP(points, 4);
        // Compared after rounding, so a turn too small to move a corner by a pixel still takes the
        // cheap rectangle path.
        const bool upright = points[0].y == points[1].y && points[1].x == points[2].x;
        if (upright) {
            // A mirrored mapping swaps the corners: edges at 50 and 10 give a left of 10 and a
            // width of 40.
            const LONG left = std::min(points[0].x, points[2].x), top = std::min(points[0].y, points[2].y);
            parts.emplace_back(QRect(int(left), int(top), int(std::labs(points[2].x - points[0].x)),
                                     int(std::labs(points[2].y - points[0].y))));
        } else if (m_visible) {
            // Turned by a world transform: only what can be seen is kept.
            QPainterPath turned;
            turned.addPolygon(
                QPolygonF({QPointF(points[0].x, points[0].y), QPointF(points[1].x, points[1].y),
                           QPointF(points[2].x, points[2].y), QPointF(points[3].x, points[3].y)}));
            turned.closeSubpath();
            parts.push_back(FilledArea(turned, m_visible->boundingRect()));
        }
    }
    // United in pairs, so that each rectangle is merged into a few regions, not into one growing one.
    for (size_t step = 1; step < parts.size(); step *= 2)
        for (size_t i = 0; i + step < parts.size(); i += 2 * step)
            parts[i] = parts[i].united(parts[i + step]);
    // The union has gathered in the first part. Of five parts, 0 takes 1 and 2 takes 3, then 0
    // takes 2, and last 0 takes 4.
    return parts.empty() ? QRegion() : parts.front();
}

void CMetafileCanvas::CombineClip(const QRegion& region, int mode)
{
    if (!m_visible) return;
    // Without clipping of its own the metafile may draw anywhere it can be seen.
    const QRegion current = m_state.m_clip ? *m_state.m_clip : *m_visible;
    switch (mode) {
    case RGN_AND:
        m_state.m_clip = current.intersected(region);
        break;
    case RGN_OR:
        m_state.m_clip = current.united(region);
        break;
    case RGN_XOR:
        m_state.m_clip = current.xored(region);
        break;
    case RGN_DIFF:
        m_state.m_clip = current.subtracted(region);
        break;
    case RGN_COPY:
        m_state.m_clip = region;
        break;
    default:
        return;
    }
    // Falling back to current leaves the effective clip unchanged, though a state without a clip
    // now holds the visible area as one.
    if (m_state.m_clip->rectCount() > kMaxClipRects) m_state.m_clip = current;
    ApplyClip();
}

// Copying or uniting can leave a clip that reaches past the visible area. It is stored that way
// and cut down here, each time it goes to the DC.
void CMetafileCanvas::ApplyClip()
{
    if (!m_visible) return;
    QRegion allowed = *m_visible;
    if (m_state.m_metaClip) allowed &= *m_state.m_metaClip;
    if (m_state.m_clip) allowed &= *m_state.m_clip;
    CRgn region;
    region.CreateRectRgn(0, 0, 0, 0);
    region.SetQRegion(allowed);
    m_dc.SelectClipRgn(&region);
}

void CMetafileCanvas::IntersectClip(const RECT& rect)
{
    if (const std::optional<QRegion> area = DeviceRegion({rect}, false)) CombineClip(*area, RGN_AND);
}

void CMetafileCanvas::ExcludeClip(const RECT& rect)
{
    if (const std::optional<QRegion> area = DeviceRegion({rect}, false)) CombineClip(*area, RGN_DIFF);
}

void CMetafileCanvas::OffsetClip(double dx, double dy)
{
    POINT from, to;
    if (!m_state.m_clip || !Map(0, 0, from) || !Map(dx, dy, to)) return;
    // Subtracting two mapped points leaves just the movement, free of the origins' offsets, in
    // whole device pixels.
    POINT offset[2] = {from, to};
    m_dc.LPtoDP(offset, 2);
    m_state.m_clip->translate(int(offset[1].x - offset[0].x), int(offset[1].y - offset[0].y));
    ApplyClip();
}

void CMetafileCanvas::SelectClipRects(const std::vector<RECT>& rects, int mode, bool viewportUnits)
{
    // Copying an empty list removes the clip, so drawing is bounded by the visible area and the
    // meta clip again. In other modes an empty list is an empty region: RGN_AND with it hides
    // everything.
    if (mode == RGN_COPY && rects.empty()) {
        m_state.m_clip.reset();
        ApplyClip();
        return;
    }
    if (const std::optional<QRegion> area = DeviceRegion(rects, viewportUnits)) CombineClip(*area, mode);
}

// The region made from the DC's path is in device pixels already, so it is combined without
// mapping.
void CMetafileCanvas::SelectClipPath(int mode)
{
    CRgn path;
    if (path.CreateFromPath(&m_dc)) CombineClip(path.GetQRegion(), mode);
}

// Moves the current clip into the meta clip, narrowing the one already there. Later clip calls
// start afresh from the visible area but cannot reach outside the meta clip, because ApplyClip
// intersects both.
void CMetafileCanvas::SetMetaClip()
{
    if (!m_state.m_clip) return;
    m_state.m_metaClip =
        m_state.m_metaClip ? m_state.m_metaClip->intersected(*m_state.m_clip) : *m_state.m_clip;
    m_state.m_clip.reset();
    ApplyClip();
}

void CMetafileCanvas::SetRegion(size_t slot, std::vector<RECT> rects)
{
    if (slot >= m_slots.size()) return;
    m_slots[slot] = CSlot{ESlot::Region, {}, {}, {}, std::move(rects), {}, {}};
}

std::optional<QRegion> CMetafileCanvas::SlotRegion(size_t slot)
{
    if (slot >= m_slots.size() || m_slots[slot].m_kind != ESlot::Region) return {};
    CSlot& region = m_slots[slot];
    // The converted region is reused while the mapping stays the same, which saves the work when
    // one region is painted repeatedly. A conversion that failed is tried again on each call.
    if (!region.m_deviceRegion || !(region.m_regionMapping == m_state.m_mapping)) {
        region.m_deviceRegion = DeviceRegion(region.m_region, false);
        region.m_regionMapping = m_state.m_mapping;
    }
    return region.m_deviceRegion;
}

void CMetafileCanvas::SelectClipRegion(size_t slot)
{
    if (const std::optional<QRegion> area = SlotRegion(slot)) CombineClip(*area, RGN_COPY);
}

void CMetafileCanvas::PaintRegion(size_t regionSlot, ERegionPaint how, size_t brushSlot, double frameWidth,
                                  double frameHeight)
{
    if (const std::optional<QRegion> area = SlotRegion(regionSlot))
        PaintArea(*area, how, GetBrush(brushSlot), frameWidth, frameHeight);
}

// These rectangles are taken in viewport units, unlike those of a region slot, which go through
// the full mapping.
void CMetafileCanvas::PaintRects(const std::vector<RECT>& rects, ERegionPaint how, const CBrushSpec* brush,
                                 double frameWidth, double frameHeight)
{
    if (const std::optional<QRegion> area = DeviceRegion(rects, true))
        PaintArea(*area, how, brush, frameWidth, frameHeight);
}

// The pointer leads into the slot itself and holds only until that slot is set or deleted.
const CBrushSpec* CMetafileCanvas::GetBrush(size_t slot) const
{
    return slot < m_slots.size() && m_slots[slot].m_kind == ESlot::Brush ? &m_slots[slot].m_brush : nullptr;
}

void CMetafileCanvas::PaintArea(const QRegion& area, ERegionPaint how, const CBrushSpec* brush,
                                double frameWidth, double frameHeight)
{
    CRgn region;
    region.CreateRectRgn(0, 0, 0, 0);
    region.SetQRegion(area);
    // Paint uses the brush selected in the DC and Invert needs none, so a null brush matters only
    // to the two cases after them.
    if (how == ERegionPaint::Paint) {
        m_dc.PaintRgn(&region);
        return;
    }
    if (how == ERegionPaint::Invert) {
        m_dc.InvertRgn(&region);
        return;
    }
    if (!brush) return;
    const std::unique_ptr<CBrush> made = MakeBrush(*brush);
    if (how == ERegionPaint::Fill)
        m_dc.FillRgn(&region, made.get());
    else
        m_dc.FrameRgn(&region, made.get(), MapLength(frameWidth, false), MapLength(frameHeight, true));
}

void CMetafileCanvas::RealiseFont()
{
    // A copy is scaled, so m_state keeps the logical sizes and the font can be made again under
    // another mapping without scaling twice.
    LOGFONT font = m_state.m_font;
    const int height = std::min(MapLength(std::fabs(double(font.lfHeight)), true), kMaxStrokeSize);
    // The sign of lfHeight is not a direction: negative asks for a character height, positive for
    // a cell height. It is set aside for the measuring and put back here.
    font.lfHeight = font.lfHeight < 0 ? -height : height;
    font.lfWidth = std::min(MapLength(std::fabs(double(font.lfWidth)), false), kMaxStrokeSize);
    auto made = std::make_unique<CFont>();
    made->CreateFontIndirect(&font);
    m_dc.SelectObject(made.get());
    m_font = std::move(made);
}

// The points go to the DC as they are, so they must be mapped beforehand. All polygons share one
// path, which lets the fill mode decide where they overlap, so that an inner one can be a hole.
// With inPath they join the path the caller has open, and nothing is drawn here.
void CMetafileCanvas::PolyPolygon(const std::vector<std::vector<POINT>>& polygons, bool inPath)
{
    // Drawing polygons must not move the current position, but MoveTo and LineTo do, so it is put
    // back at the end.
    const CPoint position = m_dc.GetCurrentPosition();
    if (!inPath) m_dc.BeginPath();
    for (const std::vector<POINT>& polygon : polygons) {
        if (polygon.size() < 2) continue;
        m_dc.MoveTo(polygon[0].x, polygon[0].y);
        for (size_t i = 1; i < polygon.size(); ++i)
            m_dc.LineTo(polygon[i].x, polygon[i].y);
        m_dc.CloseFigure();
    }
    if (!inPath) {
        m_dc.EndPath();
        m_dc.StrokeAndFillPath();
    }
    m_dc.MoveTo(position.x, position.y);
}

// A packed DIB is the header, its colour table and the pixels in one run. The result points into
// the caller's bytes, which must outlive it. Whether the pixels are all there is left to
// ReadDibHeader, which also refuses the empty block returned on failure.
CDibBlock CDibBlock::FromPacked(const BYTE* dib, size_t size)
{
    BITMAPINFOHEADER header;
    if (!dib || size < sizeof header) return {};
    std::memcpy(&header, dib, sizeof header);
    if (!DibHeaderAcceptable(header)) return {};
    const int64_t infoBytes = DibPixelsOffset(header);
    if (infoBytes > int64_t(size)) return {};
    return CDibBlock{dib, size_t(infoBytes), dib + infoBytes, size - size_t(infoBytes)};
}

bool CMetafileCanvas::DrawDib(const CDibBlock& dib, double x, double y, double width, double height,
                              int sourceX, int sourceY, int sourceWidth, int sourceHeight, DWORD rop,
                              bool sourceFromBottom)
{
    BITMAPINFOHEADER header;
    int64_t imageBytes = 0;
    if (!ReadDibHeader(dib, header, imageBytes)) return false;
    POINT topLeft, bottomRight;
    // Mapping both corners, not a size, keeps mirroring: the width or height passed to StretchBlt
    // comes out negative, which flips the image.
    if (!Map(x, y, topLeft) || !Map(x + width, y + height, bottomRight)) return false;
    // Each side can reach 2^21, so the product needs 64 bits.
    const int64_t targetPixels =
        std::llabs(int64_t(bottomRight.x) - topLeft.x) * std::llabs(int64_t(bottomRight.y) - topLeft.y);
    if (targetPixels > kMaxBlitPixels) return false;
    const int rows = int(DibRows(header));
    // Turns a row counted from the bottom into one counted from the top: of 100 rows, 20 rows from
    // 10 up start at 100 - 10 - 20 = 70.
    if (sourceFromBottom && header.biHeight > 0) sourceY = rows - sourceY - sourceHeight;

    const std::shared_ptr<CBitmap> bitmap = MakeDibSection(dib);
    CDC source;
    if (!bitmap || !source.CreateCompatibleDC(&m_dc)) return false;
    CBitmap* previous = source.SelectObject(bitmap.get());
    const BOOL drawn =
        m_dc.StretchBlt(topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y, &source,
                        sourceX, sourceY, sourceWidth, sourceHeight, rop);
    // The bitmap is taken out of the source DC before either goes, as a bitmap should not be
    // deleted while selected.
    if (previous) source.SelectObject(previous);
    return drawn != FALSE;
}

bool CMetafileCanvas::DrawDibScans(const CDibBlock& dib, double x, double y, int sourceX, int sourceY,
                                   int width, int height, DWORD startScan, DWORD scans)
{
    BITMAPINFOHEADER header;
    if (!dib.m_pInfo || dib.m_nInfoBytes < sizeof header || width <= 0 || height <= 0) return false;
    std::memcpy(&header, dib.m_pInfo, sizeof header);
    const int64_t rows = DibRows(header);
    if (header.biHeight < 0 || (startScan == 0 && scans >= rows))
        // A top-down DIB is taken whole only.
        return startScan == 0 && scans >= rows &&
               DrawDib(dib, x, y, width, height, sourceX, sourceY, width, height, SRCCOPY, true);
    // The rows given are a band of a bottom-up DIB: a header of the band's height describes them.
    const int64_t bandRows = std::min<int64_t>(scans, rows - std::min<int64_t>(startScan, rows));
    // Rows are counted from the bottom, and only those both asked for and given are drawn. Of a
    // 100-row DIB, with rows 30 to 70 wanted and a band of 20 from row 40, low is 40 and high is
    // 60; the ends are exclusive.
    const int64_t low = std::max<int64_t>(sourceY, startScan);
    const int64_t high = std::min<int64_t>(int64_t(sourceY) + height, int64_t(startScan) + bandRows);
    if (high <= low) return false;
    // The header is rewritten in a copy, leaving the caller's block as it was; the copy must last
    // until DrawDib returns.
    std::vector<BYTE> info(dib.m_pInfo, dib.m_pInfo + dib.m_nInfoBytes);
    // With the band's height, the size check asks only for the band's rows, and the bits pointer
    // already stands at the first of them. The image size in the header described the whole DIB,
    // so it is cleared.
    header.biHeight = LONG(bandRows);
    header.biSizeImage = 0;
    std::memcpy(info.data(), &header, sizeof header);
    const CDibBlock band{info.data(), info.size(), dib.m_pBits, dib.m_nBitsBytes};
    // The source's top row (from the bottom, the highest) lands at y.
    const double top = y + double(int64_t(sourceY) + height - high);
    // In the example above the destination starts 70 - 60 = 10 units below y, and the source row
    // is 40 - 40 = 0, counted within the band.
    return DrawDib(band, x, top, width, double(high - low), sourceX, int(low - startScan), width,
                   int(high - low), SRCCOPY, true);
}

/*
 * Plays metafile drawing onto a device context while keeping its own copy of the drawing state.
 * Object descriptions wait in numbered slots; selecting one copies it into the state and realises
 * it as a pen, brush or font of the DC. Coordinates pass through the world transform, the window
 * and viewport mapping and the device transform before they are drawn. Pen widths and font sizes
 * are mapped when they are realised, so a new mapping reaches them at the next realisation. Save
 * and Restore work on copies of the state, while the DC itself is saved once at construction and
 * restored at destruction.
 */
#include "pictures/gui/MetafileCanvas.h"

#include "pictures/DibLimits.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/Brush.h"
#include "platform/gui/DC.h"
#include "platform/gui/DibSection.h"
#include "platform/gui/Font.h"
#include "platform/gui/Pen.h"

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
// Keeps the line style and drops the end cap, join and type bits that share the value.
constexpr int kPenStyleMask = 0x0F;
constexpr int kPenInsideFrame = 6;
constexpr int kLastHatch = 5; // the diagonal cross
// A blit is scaled whole before it is clipped, so a destination of more pixels than this (a full page at
// 600 dots per inch has 35 million) is not drawn: a hostile one would ask for gigabytes.
constexpr int64_t kMaxBlitPixels = int64_t(1) << 26;

// Logical units a millimetre of the fixed mapping modes; 0 for the others.
double UnitsPerMillimetre(int mode)
{
    switch (mode) {
    case MM_LOMETRIC:
        return 10;
    case MM_HIMETRIC:
        return 100;
    case MM_LOENGLISH:
        // An inch has 25.4 millimetres, so hundredths of an inch come to about 3.94 units a
        // millimetre.
        return 100 / 25.4;
    case MM_HIENGLISH:
        return 1000 / 25.4;
    case MM_TWIPS:
        return 1440 / 25.4;
    default:
        return 0;
    }
}

// A zero extent gives a scale of 1, so an unset window does not send coordinates to infinity.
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

// The result applies this transform first and next second, and the order matters: a shift by 10
// followed by a doubling has dx 20, the doubling followed by the shift has dx 10.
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

CMetafileCanvas::CMetafileCanvas(CDC& dc, size_t objectSlots) : m_dc(dc), m_slots(objectSlots)
{
    // Saved before anything is selected, so that the restore brings back the caller's own objects.
    m_nSavedDC = m_dc.SaveDC();
    Realise();
}

CMetafileCanvas::~CMetafileCanvas()
{
    // Runs before the members are destroyed, so the DC has let go of the pen, brush and font by
    // the time they are deleted.
    if (m_nSavedDC) m_dc.RestoreDC(m_nSavedDC);
}

// The order is fixed: world transform, window to viewport, then device. A mapping mode that is
// neither scalable nor a fixed metric one keeps a scale of 1 and just shifts by the origins.
void CMetafileCanvas::Transform(double& x, double& y) const
{
    const CMetafileMapping& m = m_state.m_mapping;
    m.m_world.Apply(x, y);
    double scaleX = 1, scaleY = 1;
    if (m.m_nMapMode == MM_ANISOTROPIC || m.m_nMapMode == MM_ISOTROPIC) {
        scaleX = Ratio(m.m_viewportExtX, m.m_windowExtX);
        scaleY = Ratio(m.m_viewportExtY, m.m_windowExtY);
        if (m.m_nMapMode == MM_ISOTROPIC) {
            // Both axes take the smaller scale and keep their own direction: 2 and -0.5 become 0.5
            // and -0.5.
            const double scale = std::min(std::fabs(scaleX), std::fabs(scaleY));
            scaleX = std::copysign(scale, scaleX);
            scaleY = std::copysign(scale, scaleY);
        }
    } else if (const double units = UnitsPerMillimetre(m.m_nMapMode); units > 0) {
        scaleX = m_unitsPerMmX / units;
        // The fixed modes count y upwards and the device downwards, hence the minus sign.
        scaleY = -m_unitsPerMmY / units;
    }
    x = (x - m.m_windowOrgX) * scaleX + m.m_viewportOrgX;
    y = (y - m.m_windowOrgY) * scaleY + m.m_viewportOrgY;
    m_device.Apply(x, y);
}

bool CMetafileCanvas::Map(double x, double y, POINT& out) const
{
    Transform(x, y);
    // Written as a negated comparison so that a NaN, which fails every comparison, is refused too.
    // On false, out is left as it was.
    if (!(std::fabs(x) <= kMaxDeviceCoordinate && std::fabs(y) <= kMaxDeviceCoordinate)) return false;
    out = POINT{LONG(std::lround(x)), LONG(std::lround(y))};
    return true;
}

// Maps the origin and the end point and measures between them, so shifts cancel out and rotation
// does not change the result. A length that is not zero comes to at least 1, so thin lines do not
// vanish; zero, or a result beyond the coordinate limit, gives 0.
int CMetafileCanvas::MapLength(double length, bool vertical) const
{
    double x0 = 0, y0 = 0, x1 = vertical ? 0 : length, y1 = vertical ? length : 0;
    Transform(x0, y0);
    Transform(x1, y1);
    const double mapped = std::hypot(x1 - x0, y1 - y0);
    if (!(mapped <= kMaxDeviceCoordinate) || length == 0) return 0;
    return std::max(1, int(std::lround(mapped)));
}

// Returns the number of slots when none is free, an index the setters ignore as out of range.
size_t CMetafileCanvas::FirstFreeSlot() const
{
    const auto free = std::find_if(m_slots.begin(), m_slots.end(),
                                   [](const CSlot& slot) { return slot.m_kind == ESlot::Free; });
    return size_t(free - m_slots.begin());
}

void CMetafileCanvas::SetPen(size_t slot, const CPenSpec& pen)
{
    if (slot >= m_slots.size()) return;
    m_slots[slot] = CSlot{ESlot::Pen, pen, {}, {}};
}

void CMetafileCanvas::SetBrush(size_t slot, const CBrushSpec& brush)
{
    if (slot >= m_slots.size()) return;
    m_slots[slot] = CSlot{ESlot::Brush, {}, brush, {}};
}

void CMetafileCanvas::SetFont(size_t slot, const LOGFONT& font)
{
    if (slot >= m_slots.size()) return;
    m_slots[slot] = CSlot{ESlot::Font, {}, {}, font};
    // The face is text from the file: it ends within its field whatever the file says.
    m_slots[slot].m_font.lfFaceName[LF_FACESIZE - 1] = 0;
}

// Occupies the slot for an object that is not drawn, so FirstFreeSlot passes over it and later
// objects keep their numbers. Selecting it changes nothing.
void CMetafileCanvas::SetOther(size_t slot)
{
    if (slot >= m_slots.size()) return;
    m_slots[slot] = CSlot{ESlot::Other, {}, {}, {}};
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
        // The state takes a copy, so deleting or refilling the slot later leaves the selected font
        // as it is; pens and brushes work the same way.
        m_state.m_font = object.m_font;
        RealiseFont();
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
    // With every field 0, the height and face are left to the font mapper.
    m_state.m_font = LOGFONT{};
    RealiseFont();
}

void CMetafileCanvas::Delete(size_t slot)
{
    if (slot < m_slots.size()) m_slots[slot] = CSlot();
}

void CMetafileCanvas::SetTextColour(COLORREF colour)
{
    // Drops the high byte, which in a COLORREF can mark a palette index instead of a colour.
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

// TA_CENTER is 6 and TA_BASELINE is 24, so the mask also lets TA_RIGHT (2) and TA_BOTTOM (8)
// through.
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

// A negative level counts back from the newest save. With 3 saves, -1 picks index 2 and level 1
// picks index 0; level 0 and levels outside the saves are ignored.
void CMetafileCanvas::Restore(int level)
{
    const int64_t depth = int64_t(m_saved.size());
    // A positive level n is the state the n-th save kept.
    const int64_t keep = level < 0 ? depth + level : int64_t(level) - 1;
    if (keep < 0 || keep >= depth) return;
    m_state = m_saved[size_t(keep)];
    // Drops the restored state and those saved after it, so it has to follow the copy.
    m_saved.resize(size_t(keep));
    Realise();
}

// Brings the DC in line with the whole state. Restore needs this because the saves hold the state
// and not the DC.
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
}

// Each realised object is selected before the one it replaces goes, so the DC never holds a deleted one.
void CMetafileCanvas::RealisePen()
{
    const CPenSpec& spec = m_state.m_pen;
    int style = spec.m_nStyle & kPenStyleMask;
    // Inside-frame pens and styles above PS_NULL are drawn solid; PS_NULL itself stays, so
    // invisible outlines remain invisible.
    if (style == kPenInsideFrame || style > PS_NULL) style = PS_SOLID;
    // The width is measured along the logical x axis. A width of 0 stays 0, which GDI draws one
    // pixel wide.
    auto pen = std::make_unique<CPen>(style, std::min(MapLength(spec.m_width, false), kMaxStrokeSize),
                                      spec.m_colour & 0xFFFFFF);
    m_dc.SelectObject(pen.get());
    m_pen = std::move(pen);
}

void CMetafileCanvas::RealiseBrush()
{
    const CBrushSpec& spec = m_state.m_brush;
    auto brush = std::make_unique<CBrush>();
    const COLORREF colour = spec.m_colour & 0xFFFFFF;
    if (spec.m_nStyle == BS_SOLID) {
        brush->CreateSolidBrush(colour);
    } else if (spec.m_nStyle == BS_HATCHED && spec.m_nHatch >= HS_HORIZONTAL && spec.m_nHatch <= kLastHatch) {
        brush->CreateHatchBrush(spec.m_nHatch, colour);
    } else {
        // Hollow, and the pattern brushes, whose bitmaps are not drawn.
        LOGBRUSH hollow{BS_NULL, 0, 0};
        brush->CreateBrushIndirect(&hollow);
    }
    m_dc.SelectObject(brush.get());
    m_brush = std::move(brush);
}

void CMetafileCanvas::RealiseFont()
{
    LOGFONT font = m_state.m_font;
    // The sign tells GDI whether the height means the character or the cell, so the size is mapped
    // without it and the sign is put back: at double scale -12 becomes -24.
    const int height = std::min(MapLength(std::fabs(double(font.lfHeight)), true), kMaxStrokeSize);
    font.lfHeight = font.lfHeight < 0 ? -height : height;
    // A width of 0 stays 0 and lets the font keep its natural proportions.
    font.lfWidth = std::min(MapLength(std::fabs(double(font.lfWidth)), false), kMaxStrokeSize);
    auto made = std::make_unique<CFont>();
    made->CreateFontIndirect(&font);
    m_dc.SelectObject(made.get());
    m_font = std::move(made);
}

// Outside a path, the polygons form one path that is filled and stroked together, so the fill mode
// treats overlaps between them as holes or solid. Inside a path, the figures join the open one,
// and drawing it is left to the caller.
void CMetafileCanvas::PolyPolygon(const std::vector<std::vector<POINT>>& polygons, bool inPath)
{
    // Drawing the figures moves the current position, which is put back at the end.
    const CPoint position = m_dc.GetCurrentPosition();
    if (!inPath) m_dc.BeginPath();
    for (const std::vector<POINT>& polygon : polygons) {
        // Fewer than two points make no line.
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

// Splits a block holding header, colour table and pixels at the offset its header gives. Whether
// enough pixel bytes follow is checked by DrawDib.
bool CMetafileCanvas::DrawPackedDib(const BYTE* dib, size_t size, double x, double y, double width,
                                    double height, int sourceX, int sourceY, int sourceWidth,
                                    int sourceHeight, DWORD rop, bool sourceFromBottom)
{
    BITMAPINFOHEADER header;
    if (!dib || size < sizeof header) return false;
    // The header is copied out because the bytes need not be aligned for the structure.
    std::memcpy(&header, dib, sizeof header);
    if (!DibHeaderAcceptable(header)) return false;
    const int64_t infoBytes = DibPixelsOffset(header);
    if (infoBytes > int64_t(size)) return false;
    return DrawDib(dib, size_t(infoBytes), dib + infoBytes, size - size_t(infoBytes), x, y, width, height,
                   sourceX, sourceY, sourceWidth, sourceHeight, rop, sourceFromBottom);
}

bool CMetafileCanvas::DrawDib(const BYTE* info, size_t infoBytes, const BYTE* bits, size_t bitsBytes,
                              double x, double y, double width, double height, int sourceX, int sourceY,
                              int sourceWidth, int sourceHeight, DWORD rop, bool sourceFromBottom)
{
    BITMAPINFOHEADER header;
    if (!info || infoBytes < sizeof header) return false;
    std::memcpy(&header, info, sizeof header);
    if (header.biSize < sizeof header || !DibHeaderAcceptable(header)) return false;
    // The size follows from the dimensions in the header, not from its size field; fewer bytes
    // than this are refused and further ones ignored.
    const int64_t imageBytes = DibStride(header.biWidth, DibBitsPerPixel(header)) * DibRows(header);
    if (int64_t(infoBytes) < DibPixelsOffset(header) || !bits || int64_t(bitsBytes) < imageBytes)
        return false;
    POINT topLeft, bottomRight;
    if (!Map(x, y, topLeft) || !Map(x + width, y + height, bottomRight)) return false;
    // A mirrored mapping swaps the corners, hence the absolute values. A target of 8000 by 8000
    // (64,000,000 pixels) is drawn; one of 10000 by 7000 is not.
    const int64_t targetPixels =
        std::llabs(int64_t(bottomRight.x) - topLeft.x) * std::llabs(int64_t(bottomRight.y) - topLeft.y);
    if (targetPixels > kMaxBlitPixels) return false;
    const int rows = int(DibRows(header));
    // Turns a distance from the bottom into one from the top: of 100 rows, 30 rows starting 10
    // from the bottom start at row 60. A top-down bitmap, with its negative height, keeps the
    // value given.
    if (sourceFromBottom && header.biHeight > 0) sourceY = rows - sourceY - sourceHeight;

    void* pixels = nullptr;
    const HBITMAP section = CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(info),
                                             DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (!section || !pixels) {
        if (section) ::DeleteObject(section);
        return false;
    }
    // The section was made from the same header, so its rows have the layout of the source bytes
    // and one copy fills it.
    std::memcpy(pixels, bits, size_t(imageBytes));
    CBitmap bitmap;
    bitmap.Attach(section);
    CDC source;
    if (!source.CreateCompatibleDC(&m_dc)) return false;
    CBitmap* previous = source.SelectObject(&bitmap);
    // Width and height are negative under a mirrored mapping, which makes StretchBlt mirror the
    // picture.
    const BOOL drawn =
        m_dc.StretchBlt(topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y, &source,
                        sourceX, sourceY, sourceWidth, sourceHeight, rop);
    // Takes the bitmap out of the memory DC before both are destroyed at the end of the function.
    if (previous) source.SelectObject(previous);
    return drawn != FALSE;
}

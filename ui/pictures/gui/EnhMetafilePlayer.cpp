// Playing enhanced metafiles: the records from the header on, each bounded by its own size, their
// coordinates mapped through the world transform, the metafile's window and viewport, and its frame onto
// the destination.

#include "ui/pictures/gui/MetafileCanvas.h"
#include "platform/gui/DibSection.h"
#include "ui/pictures/gui/MetafilePlayer.h"
#include "platform/base/Codepage.h"
#include "platform/gui/DC.h"

#include <cmath>
#include <optional>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Walks the records of an enhanced metafile in order and repeats their drawing on a device
// context. The entry function works out from the header how the picture's frame maps onto the
// destination, sets up a canvas with that transform and the clip, and starts the player. The
// player dispatches on the record type; state, objects and clipping go to the canvas, which also
// maps coordinates, while simple shapes, paths and text are drawn on the DC with mapped points.
// Records depend on the ones before them through the canvas, the DC and the open-path flag, so
// their order matters. A record too short for its fields is skipped.
constexpr size_t kEmfRecordHeadBytes = 8;
constexpr size_t kHeaderFieldsBytes = 88;
constexpr double kFrameUnitsPerMillimetre = 100;
// A world transform's factors beyond this are refused, as they map every point out of reach anyway.
constexpr double kMaxTransformFactor = 1e6;
// This top bit in an object index marks a stock object; the remaining bits are then the
// GetStockObject number, so 0x80000005 is NULL_BRUSH.
constexpr DWORD kStockObject = 0x80000000;
constexpr DWORD kGeometricPen = 0x00010000;
// Five 4-byte numbers, eight single bytes and 32 UTF-16 units of face name: 20 + 8 + 64 = 92.
constexpr size_t kLogFontBytes = 92;
constexpr size_t kFaceOffset = 32;        // in a font record's LOGFONTW, after the object index
constexpr size_t kRegionHeaderBytes = 32; // a region's header before its rectangles
constexpr size_t kRectBytes = 16;

// The 16-bit point records from 85 to 89 stand in the same order as the 32-bit ones from 2 to 6;
// PlayRecord relies on that constant distance. Types not listed here, such as the header's 1, fall
// through the dispatch and draw nothing.
enum EEnhRecord : DWORD
{
    EmrPolyBezier = 2,
    EmrPolygon = 3,
    EmrPolyline = 4,
    EmrPolyBezierTo = 5,
    EmrPolylineTo = 6,
    EmrPolyPolyline = 7,
    EmrPolyPolygon = 8,
    EmrSetWindowExt = 9,
    EmrSetWindowOrg = 10,
    EmrSetViewportExt = 11,
    EmrSetViewportOrg = 12,
    EmrEof = 14,
    EmrSetPixel = 15,
    EmrSetMapMode = 17,
    EmrSetBackMode = 18,
    EmrSetFillMode = 19,
    EmrSetTextAlign = 22,
    EmrSetTextColour = 24,
    EmrSetBackColour = 25,
    EmrOffsetClipRgn = 26,
    EmrMoveTo = 27,
    EmrSetMetaRgn = 28,
    EmrExcludeClipRect = 29,
    EmrIntersectClipRect = 30,
    EmrSaveDC = 33,
    EmrRestoreDC = 34,
    EmrSetWorldTransform = 35,
    EmrModifyWorldTransform = 36,
    EmrSelectObject = 37,
    EmrCreatePen = 38,
    EmrCreateBrush = 39,
    EmrDeleteObject = 40,
    EmrEllipse = 42,
    EmrRectangle = 43,
    EmrRoundRect = 44,
    EmrArc = 45,
    EmrChord = 46,
    EmrPie = 47,
    EmrCreatePalette = 49,
    EmrLineTo = 54,
    EmrArcTo = 55,
    EmrBeginPath = 59,
    EmrEndPath = 60,
    EmrCloseFigure = 61,
    EmrFillPath = 62,
    EmrStrokeAndFillPath = 63,
    EmrStrokePath = 64,
    EmrSelectClipPath = 67,
    EmrAbortPath = 68,
    EmrFillRgn = 71,
    EmrFrameRgn = 72,
    EmrInvertRgn = 73,
    EmrPaintRgn = 74,
    EmrExtSelectClipRgn = 75,
    EmrBitBlt = 76,
    EmrStretchBlt = 77,
    EmrSetDibitsToDevice = 80,
    EmrStretchDibBits = 81,
    EmrCreateFont = 82,
    EmrTextA = 83,
    EmrTextW = 84,
    EmrPolyBezier16 = 85,
    EmrPolygon16 = 86,
    EmrPolyline16 = 87,
    EmrPolyBezierTo16 = 88,
    EmrPolylineTo16 = 89,
    EmrPolyPolyline16 = 90,
    EmrPolyPolygon16 = 91,
    EmrCreateMonoBrush = 93,
    EmrCreateDibPatternBrush = 94,
    EmrExtCreatePen = 95,
};

// Holds the record being played as a pointer into the caller's bytes, so those must stay in place
// during Play. The canvas and its DC are borrowed by reference and must outlive the player.
class CEnhMetafilePlay
{
public:
    explicit CEnhMetafilePlay(CMetafileCanvas& canvas) : m_canvas(canvas), m_dc(canvas.GetDC()) {}

    void Play(const std::vector<BYTE>& bits)
    {
        // The position never passes the end, because a record larger than the remaining bytes
        // stops the loop; the unsigned subtraction therefore cannot wrap. The minimum size of 8
        // makes sure that each turn moves forward.
        for (size_t at = 0; bits.size() - at >= kEmfRecordHeadBytes;) {
            const DWORD type = ReadMetaDword(&bits[at]);
            const DWORD size = ReadMetaDword(&bits[at + 4]);
            if (size < kEmfRecordHeadBytes || size > bits.size() - at || type == EmrEof) return;
            m_pRecord = &bits[at];
            // The size in a record counts its 8-byte head, but m_nBytes does not: a 28-byte record
            // leaves 20 bytes of fields.
            m_nBytes = size - kEmfRecordHeadBytes;
            PlayRecord(type);
            at += size;
        }
    }

private:
    bool Has(size_t bytes) const { return m_nBytes >= bytes; }
    // Offsets count from behind the record's head. A field that does not fit reads as 0, which is
    // why handlers that must tell a missing field from a real 0 ask Has first.
    LONG Long(size_t offset) const
    {
        return offset + 4 <= m_nBytes ? LONG(ReadMetaDword(m_pRecord + kEmfRecordHeadBytes + offset)) : 0;
    }
    DWORD Dword(size_t offset) const { return DWORD(Long(offset)); }
    // Copies the bit pattern instead of converting the number, so 0x3F800000 becomes 1.0.
    float Float(size_t offset) const
    {
        const DWORD bits = Dword(offset);
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    // Bytes of the record at an offset counted from the record's start, when they lie within it.
    const BYTE* Block(DWORD offset, size_t bytes) const
    {
        // The length is compared with the space left after the offset, so no sum can overflow. In
        // a record of 108 bytes, offset 100 allows 8 bytes and refuses 9; an offset below 8 would
        // point into the head and is refused too.
        if (offset < kEmfRecordHeadBytes || offset > m_nBytes + kEmfRecordHeadBytes ||
            bytes > m_nBytes + kEmfRecordHeadBytes - offset)
            return nullptr;
        return m_pRecord + offset;
    }
    bool Point(size_t offset, POINT& out) const { return m_canvas.Map(Long(offset), Long(offset + 4), out); }
    // Maps two opposite corners and keeps their order, so a mapping that flips an axis can give a
    // left edge greater than the right one.
    bool Box(size_t offset, CRect& out) const
    {
        POINT a, b;
        if (!Point(offset, a) || !Point(offset + 8, b)) return false;
        out = CRect(a.x, a.y, b.x, b.y);
        return true;
    }

    void PlayRecord(DWORD type);
    bool PlayState(DWORD type);
    bool PlayObject(DWORD type);
    void PlayShape(DWORD type);
    // Points of 32 bits (8 bytes a point) or 16 bits (4 bytes), from `offset`; empty when any is unusable.
    std::vector<POINT> ReadPoints(size_t offset, size_t count, bool small) const;
    void PlayPoints(DWORD type, bool small);
    void PlayPolyPoly(bool polygon, bool small);
    void DrawPoints(const std::vector<POINT>& points, DWORD type);
    void PlayText(bool wide);
    void PlayBlit(DWORD type);
    void PlayDibToDevice();
    bool PlayClip(DWORD type);
    // The rectangles of the region of `regionBytes` at `offset` (its header, then the rectangles); FALSE
    // when it does not fit the record.
    bool ReadRegion(size_t offset, DWORD regionBytes, std::vector<RECT>& rects) const;
    void PlayRegion(DWORD type);
    // The brush an object index names: a slot's, or a stock brush.
    std::optional<CBrushSpec> BrushOf(DWORD index) const;
    // The record's bitmap named by the offsets and sizes of its information and rows at `offset`;
    // empty when either lies outside the record.
    CDibBlock Dib(size_t offset) const;
    void PlayTransform(DWORD type);

    CMetafileCanvas& m_canvas;
    CDC& m_dc;
    const BYTE* m_pRecord = nullptr;
    size_t m_nBytes = 0;
    // Set between the begin and the end or abort of a path. While it is set, shapes must be built
    // from moves, lines and curves, and the current position must not be put back.
    bool m_bInPath = false;
};

void CEnhMetafilePlay::PlayRecord(DWORD type)
{
    switch (type) {
    case EmrPolyBezier:
    case EmrPolygon:
    case EmrPolyline:
    case EmrPolyBezierTo:
    case EmrPolylineTo:
        PlayPoints(type, false);
        return;
    case EmrPolyBezier16:
    case EmrPolygon16:
    case EmrPolyline16:
    case EmrPolyBezierTo16:
    case EmrPolylineTo16:
        // Shifts a 16-bit type down by 85 - 2 = 83 to its 32-bit counterpart, so 86 becomes 3, the
        // polygon. DrawPoints then has to know only one set of types.
        PlayPoints(type - (EmrPolyBezier16 - EmrPolyBezier), true);
        return;
    case EmrPolyPolyline:
    case EmrPolyPolygon:
        PlayPolyPoly(type == EmrPolyPolygon, false);
        return;
    case EmrPolyPolyline16:
    case EmrPolyPolygon16:
        PlayPolyPoly(type == EmrPolyPolygon16, true);
        return;
    case EmrTextA:
    case EmrTextW:
        PlayText(type == EmrTextW);
        return;
    case EmrBitBlt:
    case EmrStretchBlt:
    case EmrStretchDibBits:
        PlayBlit(type);
        return;
    case EmrSetDibitsToDevice:
        PlayDibToDevice();
        return;
    case EmrSetWorldTransform:
    case EmrModifyWorldTransform:
        PlayTransform(type);
        return;
    default:
        // Each of the first three returns true for a type it handles even when the record was too
        // short to use, so the search ends there. PlayShape comes last because it quietly ignores
        // whatever it does not know.
        if (!PlayState(type) && !PlayObject(type) && !PlayClip(type)) PlayShape(type);
        return;
    }
}

bool CEnhMetafilePlay::PlayState(DWORD type)
{
    CMetafileMapping& mapping = m_canvas.Mapping();
    switch (type) {
    case EmrSetWindowExt:
        // An extent of 0 on either axis leaves both old extents in force, as a mapping cannot
        // scale by a zero extent.
        if (Has(8) && Long(0) != 0 && Long(4) != 0)
            mapping.m_windowExtX = Long(0), mapping.m_windowExtY = Long(4);
        return true;
    case EmrSetWindowOrg:
        if (Has(8)) mapping.m_windowOrgX = Long(0), mapping.m_windowOrgY = Long(4);
        return true;
    case EmrSetViewportExt:
        if (Has(8) && Long(0) != 0 && Long(4) != 0)
            mapping.m_viewportExtX = Long(0), mapping.m_viewportExtY = Long(4);
        return true;
    case EmrSetViewportOrg:
        if (Has(8)) mapping.m_viewportOrgX = Long(0), mapping.m_viewportOrgY = Long(4);
        return true;
    case EmrSetMapMode:
        // The modes are consecutive numbers from MM_TEXT, 1, to MM_ANISOTROPIC, 8; any other value
        // keeps the present mode.
        if (Has(4) && Long(0) >= MM_TEXT && Long(0) <= MM_ANISOTROPIC) mapping.m_nMapMode = Long(0);
        return true;
    case EmrSetBackMode:
        if (Has(4)) m_canvas.SetBackMode(Long(0));
        return true;
    case EmrSetFillMode:
        if (Has(4)) m_canvas.SetFillMode(Long(0));
        return true;
    case EmrSetTextAlign:
        if (Has(4)) m_canvas.SetTextAlign(Dword(0));
        return true;
    case EmrSetTextColour:
        if (Has(4)) m_canvas.SetTextColour(Dword(0));
        return true;
    case EmrSetBackColour:
        if (Has(4)) m_canvas.SetBackColour(Dword(0));
        return true;
    case EmrSaveDC:
        m_canvas.Save();
        return true;
    case EmrRestoreDC:
        // The level is read as signed, since a metafile usually names it relative to the present
        // one, with -1 for the latest save.
        if (Has(4)) m_canvas.Restore(Long(0));
        return true;
    default:
        return false;
    }
}

// Object indexes are the record's own; the table's size is the header's handle count.
bool CEnhMetafilePlay::PlayObject(DWORD type)
{
    switch (type) {
    case EmrSelectObject:
        if (!Has(4)) return true;
        if (Dword(0) & kStockObject) {
            // Stock brushes are tried first. An empty answer means the number is no known stock
            // brush, and the switch below then looks for a pen; other stock objects leave the
            // selection as it is.
            if (const std::optional<CBrushSpec> brush = BrushOf(Dword(0))) {
                m_canvas.SelectBrush(*brush);
                return true;
            }
            switch (Dword(0) & ~kStockObject) {
            case WHITE_PEN:
                m_canvas.SelectPen(CPenSpec{PS_SOLID, 0, RGB(255, 255, 255)});
                break;
            case BLACK_PEN:
                m_canvas.SelectPen(CPenSpec{PS_SOLID, 0, 0});
                break;
            case NULL_PEN:
                m_canvas.SelectPen(CPenSpec{PS_NULL, 0, 0});
                break;
            default:
                break;
            }
        } else {
            m_canvas.Select(Dword(0));
        }
        return true;
    case EmrDeleteObject:
        if (Has(4)) m_canvas.Delete(Dword(0));
        return true;
    case EmrCreatePen:
        // The index, the style, the width as a point of which only x counts, then the colour at
        // 16.
        if (Has(20)) m_canvas.SetPen(Dword(0), CPenSpec{int(Dword(4)), double(Long(8)), Dword(16)});
        return true;
    // The low four bits of the style word are the line style; the bits for caps, joins and pen
    // type are cut off. For example, 0x00010201 gives style 1, a dashed line, and as the geometric
    // bit is set it keeps its width.
    case EmrExtCreatePen:
        // A cosmetic pen is one pixel wide whatever its width says.
        if (Has(36))
            m_canvas.SetPen(Dword(0),
                            CPenSpec{int(Dword(20) & 0x0F),
                                     Dword(20) & kGeometricPen ? double(Long(24)) : 0.0, Dword(32)});
        return true;
    case EmrCreateBrush:
        if (Has(16))
            m_canvas.SetBrush(Dword(0), CBrushSpec{UINT(Dword(4)), Dword(8), int(Long(12)), nullptr});
        return true;
    case EmrCreateMonoBrush:
    case EmrCreateDibPatternBrush:
        // The object, the colour use, then the bitmap. Palette indexes in place of colours cannot be told
        // apart on a true-colour surface: such a brush fills nothing.
        if (Has(24))
            m_canvas.SetBrush(Dword(0),
                              Dword(4) == DIB_RGB_COLORS || type == EmrCreateMonoBrush
                                  ? CMetafileCanvas::MakePatternBrush(Dib(8), type == EmrCreateMonoBrush)
                                  : CBrushSpec{BS_NULL, 0, 0, nullptr});
        return true;
    case EmrCreatePalette:
        // The palette's entries are not read; only its index reaches the canvas.
        if (Has(4)) m_canvas.SetOther(Dword(0));
        return true;
    case EmrCreateFont:
        // The index takes 4 bytes and the LOGFONTW follows, so this one check covers the direct
        // reads of the flag bytes and the face name below, which do not go through Long.
        if (Has(4 + kLogFontBytes)) {
            LOGFONT font{};
            font.lfHeight = Long(4);
            font.lfWidth = Long(8);
            font.lfEscapement = Long(12);
            font.lfOrientation = Long(16);
            font.lfWeight = Long(20);
            // The eight single-byte fields start at 4 + 5 * 4 = 24. Bytes 4 to 6, the precisions
            // and the quality, are not taken over and stay 0.
            const BYTE* flags = m_pRecord + kEmfRecordHeadBytes + 24;
            font.lfItalic = flags[0];
            font.lfUnderline = flags[1];
            font.lfStrikeOut = flags[2];
            font.lfCharSet = flags[3];
            font.lfPitchAndFamily = flags[7];
            std::u16string face;
            // A name may fill all 32 units without a closing zero, so the count ends the loop as
            // well.
            for (size_t i = 0; i < LF_FACESIZE; ++i) {
                const WORD unit = ReadMetaWord(m_pRecord + kEmfRecordHeadBytes + kFaceOffset + 2 * i);
                if (unit == 0) break;
                face.push_back(char16_t(unit));
            }
            const std::string name = Utf16ToCp1252(face);
            // The last character of the zeroed structure is never written, so the name stays
            // terminated even when it is cut.
            std::strncpy(font.lfFaceName, name.c_str(), LF_FACESIZE - 1);
            m_canvas.SetFont(Dword(0), font);
        }
        return true;
    default:
        return false;
    }
}

void CEnhMetafilePlay::PlayShape(DWORD type)
{
    POINT point;
    CRect box;
    switch (type) {
    case EmrMoveTo:
        if (Has(8) && Point(0, point)) m_dc.MoveTo(point.x, point.y);
        return;
    case EmrLineTo:
        if (Has(8) && Point(0, point)) m_dc.LineTo(point.x, point.y);
        return;
    case EmrSetPixel:
        // The colour's high byte is a type flag in a COLORREF, so it is masked off to leave plain
        // RGB.
        if (Has(12) && Point(0, point)) m_dc.SetPixel(point.x, point.y, Dword(8) & 0xFFFFFF);
        return;
    case EmrRectangle:
        if (Has(16) && Box(0, box)) m_dc.Rectangle(box.left, box.top, box.right, box.bottom);
        return;
    case EmrEllipse:
        if (Has(16) && Box(0, box)) m_dc.Ellipse(box.left, box.top, box.right, box.bottom);
        return;
    case EmrRoundRect:
        // The corner ellipse is a size and not a position, so it goes through MapLength, the width
        // along one axis and the height along the other.
        if (Has(24) && Box(0, box))
            m_dc.RoundRect(box.left, box.top, box.right, box.bottom, m_canvas.MapLength(Long(16), false),
                           m_canvas.MapLength(Long(20), true));
        return;
    case EmrArc:
    case EmrArcTo:
    case EmrChord:
    case EmrPie: {
        POINT start, end;
        if (!Has(32) || !Box(0, box) || !Point(16, start) || !Point(24, end)) return;
        if (type == EmrChord)
            m_dc.Chord(box.left, box.top, box.right, box.bottom, start.x, start.y, end.x, end.y);
        else if (type == EmrPie)
            m_dc.Pie(box.left, box.top, box.right, box.bottom, start.x, start.y, end.x, end.y);
        else
            m_dc.Arc(box.left, box.top, box.right, box.bottom, start.x, start.y, end.x, end.y);
        return;
    }
    case EmrBeginPath:
        // The flag follows the DC's answer: if no path could be opened, later shapes are drawn
        // directly.
        m_bInPath = m_dc.BeginPath() != FALSE;
        return;
    case EmrEndPath:
        m_dc.EndPath();
        m_bInPath = false;
        return;
    case EmrCloseFigure:
        m_dc.CloseFigure();
        return;
    case EmrFillPath:
        m_dc.FillPath();
        return;
    case EmrStrokeAndFillPath:
        m_dc.StrokeAndFillPath();
        return;
    case EmrStrokePath:
        m_dc.StrokePath();
        return;
    case EmrAbortPath:
        m_dc.AbortPath();
        m_bInPath = false;
        return;
    default:
        return;
    }
}

std::vector<POINT> CEnhMetafilePlay::ReadPoints(size_t offset, size_t count, bool small) const
{
    const size_t step = small ? 4 : 8;
    // Dividing the space left, instead of multiplying the count, keeps a huge count from
    // overflowing. With 36 bytes, an offset of 20 and 8 bytes a point, 16 / 8 = 2 points fit and a
    // count of 3 is refused.
    if (offset > m_nBytes || count > (m_nBytes - offset) / step) return {};
    std::vector<POINT> points(count);
    for (size_t i = 0; i < count; ++i) {
        const size_t at = offset + i * step;
        // The cast to short restores the sign of a 16-bit coordinate: 0xFFFF is -1, not 65535.
        const double x = small ? short(ReadMetaWord(m_pRecord + kEmfRecordHeadBytes + at)) : Long(at);
        const double y = small ? short(ReadMetaWord(m_pRecord + kEmfRecordHeadBytes + at + 2)) : Long(at + 4);
        // One point that cannot be mapped drops the whole set, since a shape with a point missing
        // would be a different shape. Callers see the same empty result as for a count of 0.
        if (!m_canvas.Map(x, y, points[i])) return {};
    }
    return points;
}

// The records of points: the bounds (16 bytes), the count, the points.
void CEnhMetafilePlay::PlayPoints(DWORD type, bool small)
{
    if (!Has(20)) return;
    const std::vector<POINT> points = ReadPoints(20, Dword(16), small);
    if (!points.empty()) DrawPoints(points, type);
}

void CEnhMetafilePlay::DrawPoints(const std::vector<POINT>& points, DWORD type)
{
    const int count = int(points.size());
    switch (type) {
    case EmrPolyBezier: {
        if (count < 4) return;
        // This record, unlike its "To" form, must leave the current position alone, but it is
        // drawn with PolyBezierTo, which moves it. The position is therefore saved here and put
        // back afterwards.
        const CPoint position = m_dc.GetCurrentPosition();
        m_dc.MoveTo(points[0].x, points[0].y);
        // The first point is the start and each curve takes three more, so leftover points are
        // dropped: 9 points give 8 / 3 * 3 = 6, which is two curves.
        m_dc.PolyBezierTo(points.data() + 1, (count - 1) / 3 * 3);
        // Inside a path this move would start a new figure and break the one being built, so it is
        // left out there.
        if (!m_bInPath) m_dc.MoveTo(position.x, position.y);
        return;
    }
    case EmrPolyBezierTo:
        // The curves start at the current position, so no point is spent on a start: 7 points give
        // 6, or two curves.
        m_dc.PolyBezierTo(points.data(), count / 3 * 3);
        return;
    case EmrPolylineTo:
        for (const POINT& point : points)
            m_dc.LineTo(point.x, point.y);
        return;
    case EmrPolygon:
    case EmrPolyline:
        // One point makes no line. This also covers the empty pieces that PlayPolyPoly may pass
        // on.
        if (count < 2) return;
        if (m_bInPath) {
            // Inside a path only moves, lines and Béziers build it.
            m_dc.MoveTo(points[0].x, points[0].y);
            for (int i = 1; i < count; ++i)
                m_dc.LineTo(points[size_t(i)].x, points[size_t(i)].y);
            // A polygon's last edge back to its first point is not among the points, so the figure
            // has to be closed explicitly.
            if (type == EmrPolygon) m_dc.CloseFigure();
        } else if (type == EmrPolygon) {
            m_dc.Polygon(points.data(), count);
        } else {
            m_dc.Polyline(points.data(), count);
        }
        return;
    default:
        return;
    }
}

// The bounds, the number of parts, the number of points, each part's count, then the points.
void CEnhMetafilePlay::PlayPolyPoly(bool polygon, bool small)
{
    if (!Has(24)) return;
    const size_t parts = Dword(16), total = Dword(20);
    // Makes sure that the list of counts lies in the record before the offset of the points is
    // computed from it.
    if (parts > (m_nBytes - 24) / 4) return;
    // The points start behind the counts: with 3 parts at 24 + 4 * 3 = 36.
    const std::vector<POINT> points = ReadPoints(24 + 4 * parts, total, small);
    if (points.empty()) return;
    std::vector<std::vector<POINT>> pieces;
    size_t first = 0;
    for (size_t part = 0; part < parts; ++part) {
        const size_t count = Dword(24 + 4 * part);
        // What has been handed out never exceeds the total, so the subtraction cannot wrap. With
        // 10 points and parts of 4 and 7, the second finds only 6 left and nothing at all is
        // drawn, because drawing starts after the loop.
        if (count > total - first) return;
        pieces.emplace_back(points.begin() + long(first), points.begin() + long(first + count));
        first += count;
    }
    if (polygon) {
        // The pieces go to the canvas together, so that the fill mode can act across them, for
        // instance to leave a hole where one lies inside another. Polylines have no fill and are
        // drawn one by one.
        m_canvas.PolyPolygon(pieces, m_bInPath);
        return;
    }
    for (const std::vector<POINT>& piece : pieces)
        DrawPoints(piece, EmrPolyline);
}

// The bounds, the graphics mode, two scales, then the text's reference point, length, where it lies,
// its options and rectangle.
void CEnhMetafilePlay::PlayText(bool wide)
{
    if (!Has(68)) return;
    POINT point;
    if (!Point(28, point)) return;
    const DWORD length = Dword(36);
    // The text's offset counts from the start of the record, head included, unlike the offsets
    // given to Long; Block takes it in that form.
    const BYTE* text = Block(Dword(40), (wide ? 2 : 1) * size_t(length));
    if (!text) return;
    std::string bytes;
    if (wide) {
        std::u16string units(length, u'\0');
        for (DWORD i = 0; i < length; ++i)
            units[i] = char16_t(ReadMetaWord(text + 2 * i));
        bytes = Utf16ToCp1252(units);
    } else {
        bytes.assign(reinterpret_cast<const char*>(text), length);
    }
    // The length is that of the converted bytes and not the record's count of units, as the
    // conversion may change it.
    m_dc.TextOut(point.x, point.y, bytes.c_str(), int(bytes.size()));
}

// Reads the two layouts into one set of variables. The stretching DIB record has the destination's
// size at its end, at 64 and 68; the other two have it at 24 and 28, and their bitmap fields start
// at 76.
void CEnhMetafilePlay::PlayBlit(DWORD type)
{
    LONG x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight;
    DWORD rop, infoAt, infoBytes, bitsAt, bitsBytes;
    if (type == EmrStretchDibBits) {
        if (!Has(72)) return;
        x = Long(16), y = Long(20), sourceX = Long(24), sourceY = Long(28);
        sourceWidth = Long(32), sourceHeight = Long(36);
        infoAt = Dword(40), infoBytes = Dword(44), bitsAt = Dword(48), bitsBytes = Dword(52);
        rop = Dword(60), width = Long(64), height = Long(68);
    } else {
        if (!Has(type == EmrStretchBlt ? 100 : 92)) return;
        x = Long(16), y = Long(20), width = Long(24), height = Long(28), rop = Dword(32);
        sourceX = Long(36), sourceY = Long(40);
        infoAt = Dword(76), infoBytes = Dword(80), bitsAt = Dword(84), bitsBytes = Dword(88);
        // A plain blit has no source size, and 92 bytes are enough for it; its source is as large
        // as its destination in logical units. The stretching form adds the size in 8 more bytes.
        sourceWidth = type == EmrStretchBlt ? Long(92) : width;
        sourceHeight = type == EmrStretchBlt ? Long(96) : height;
        if (infoBytes == 0) {
            // No bitmap: a pattern blit with the brush.
            POINT a, b;
            // The far corner is added up in double, because two large 32-bit numbers could
            // overflow a LONG. The size is the difference of the mapped corners and so follows the
            // mapping's scale and direction.
            if (m_canvas.Map(x, y, a) && m_canvas.Map(double(x) + width, double(y) + height, b))
                m_dc.PatBlt(a.x, a.y, b.x - a.x, b.y - a.y, rop);
            return;
        }
    }
    const BYTE* info = Block(infoAt, infoBytes);
    const BYTE* bits = Block(bitsAt, bitsBytes);
    if (!info || !bits) return;
    m_canvas.DrawDib(CDibBlock{info, infoBytes, bits, bitsBytes}, x, y, width, height, sourceX, sourceY,
                     sourceWidth, sourceHeight, rop, type == EmrStretchDibBits);
}

// Reads four numbers in a row: the offset and size of the information, then those of the rows.
// Both offsets count from the record's start. Fields that are missing read as 0, an offset that
// Block refuses, so the result is empty.
CDibBlock CEnhMetafilePlay::Dib(size_t offset) const
{
    const DWORD infoBytes = Dword(offset + 4), bitsBytes = Dword(offset + 12);
    const BYTE* info = Block(Dword(offset), infoBytes);
    const BYTE* bits = Block(Dword(offset + 8), bitsBytes);
    return info && bits ? CDibBlock{info, infoBytes, bits, bitsBytes} : CDibBlock{};
}

// The bounds, destination x and y, source x and y (from the bottom), width, height, the bitmap, its
// colour use, first scan and scans.
void CEnhMetafilePlay::PlayDibToDevice()
{
    // With palette indexes in place of colours the record is skipped.
    if (!Has(68) || Dword(56) != DIB_RGB_COLORS) return;
    m_canvas.DrawDibScans(Dib(40), Long(16), Long(20), Long(24), Long(28), Long(32), Long(36), Dword(60),
                          Dword(64));
}

bool CEnhMetafilePlay::PlayClip(DWORD type)
{
    switch (type) {
    case EmrIntersectClipRect:
    case EmrExcludeClipRect:
        if (Has(16)) {
            // The rectangle is passed on in logical units; unlike the shapes, it is not mapped
            // here.
            const RECT rect{Long(0), Long(4), Long(8), Long(12)};
            if (type == EmrIntersectClipRect)
                m_canvas.IntersectClip(rect);
            else
                m_canvas.ExcludeClip(rect);
        }
        return true;
    case EmrOffsetClipRgn:
        if (Has(8)) m_canvas.OffsetClip(Long(0), Long(4));
        return true;
    case EmrSelectClipPath:
        if (Has(4)) m_canvas.SelectClipPath(Long(0));
        return true;
    case EmrSetMetaRgn:
        m_canvas.SetMetaClip();
        return true;
    case EmrExtSelectClipRgn: {
        // The region's size and the mode, then its header and rectangles in the reference device's units;
        // no region with RGN_COPY removes the clipping.
        if (!Has(8)) return true;
        const DWORD regionBytes = Dword(0);
        const int mode = Long(4);
        if (regionBytes == 0) {
            // Without region data the other modes have nothing to combine with and leave the
            // clipping unchanged.
            if (mode == RGN_COPY) m_canvas.SelectClipRects({}, RGN_COPY, true);
            return true;
        }
        std::vector<RECT> rects;
        if (ReadRegion(8, regionBytes, rects)) m_canvas.SelectClipRects(rects, mode, true);
        return true;
    }
    case EmrFillRgn:
    case EmrFrameRgn:
    case EmrInvertRgn:
    case EmrPaintRgn:
        PlayRegion(type);
        return true;
    default:
        return false;
    }
}

// Checks the region against the record and then the count against the region, so each rectangle
// read below lies inside both. A region of 64 bytes has room for (64 - 32) / 16 = 2 rectangles; a
// count of 3 is refused and `rects` is left untouched.
bool CEnhMetafilePlay::ReadRegion(size_t offset, DWORD regionBytes, std::vector<RECT>& rects) const
{
    if (offset > m_nBytes || regionBytes < kRegionHeaderBytes || regionBytes > m_nBytes - offset)
        return false;
    const size_t count = Dword(offset + 8);
    if (count > (regionBytes - kRegionHeaderBytes) / kRectBytes) return false;
    rects.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const size_t at = offset + kRegionHeaderBytes + kRectBytes * i;
        rects[i] = RECT{Long(at), Long(at + 4), Long(at + 8), Long(at + 12)};
    }
    return true;
}

// The bounds, the region's size, then: fill and frame the brush (frame its stroke's width and height in
// logical units), all the region.
void CEnhMetafilePlay::PlayRegion(DWORD type)
{
    using EPaint = CMetafileCanvas::ERegionPaint;
    // The region starts behind the fields of its record: the bounds and the size take 20 bytes, a
    // brush index 4 more, and a frame's stroke size another 8, which makes 32. Checking this
    // offset with Has therefore also covers the brush and stroke fields read below.
    const size_t regionAt = type == EmrFrameRgn ? 32 : type == EmrFillRgn ? 24 : 20;
    std::vector<RECT> rects;
    if (!Has(regionAt) || !ReadRegion(regionAt, Dword(16), rects)) return;
    if (type == EmrInvertRgn || type == EmrPaintRgn) {
        m_canvas.PaintRects(rects, type == EmrInvertRgn ? EPaint::Invert : EPaint::Paint, nullptr);
        return;
    }
    const std::optional<CBrushSpec> brush = BrushOf(Dword(20));
    if (!brush) return;
    if (type == EmrFillRgn)
        m_canvas.PaintRects(rects, EPaint::Fill, &*brush);
    else
        m_canvas.PaintRects(rects, EPaint::Frame, &*brush, Long(24), Long(28));
}

// Returns a copy, so the result does not depend on the slot staying filled. An empty result means
// no brush is there: PlayObject then tries the stock pens, and PlayRegion paints nothing.
std::optional<CBrushSpec> CEnhMetafilePlay::BrushOf(DWORD index) const
{
    if (!(index & kStockObject)) {
        const CBrushSpec* brush = m_canvas.GetBrush(index);
        return brush ? std::optional<CBrushSpec>(*brush) : std::nullopt;
    }
    switch (index & ~kStockObject) {
    case WHITE_BRUSH:
        return CBrushSpec{BS_SOLID, RGB(255, 255, 255), 0, nullptr};
    case LTGRAY_BRUSH:
        return CBrushSpec{BS_SOLID, RGB(192, 192, 192), 0, nullptr};
    case GRAY_BRUSH:
        return CBrushSpec{BS_SOLID, RGB(128, 128, 128), 0, nullptr};
    case DKGRAY_BRUSH:
        return CBrushSpec{BS_SOLID, RGB(64, 64, 64), 0, nullptr};
    case BLACK_BRUSH:
        return CBrushSpec{BS_SOLID, 0, 0, nullptr};
    case NULL_BRUSH:
        // A null brush is a real result that paints nothing, not a missing one, so selecting it
        // replaces the brush in use.
        return CBrushSpec{BS_NULL, 0, 0, nullptr};
    default:
        return std::nullopt;
    }
}

void CEnhMetafilePlay::PlayTransform(DWORD type)
{
    // Six 4-byte factors make 24 bytes; the modifying record adds its mode behind them.
    if (!Has(type == EmrSetWorldTransform ? 24 : 28)) return;
    CAffine transform;
    double* const factors[] = {&transform.m11, &transform.m12, &transform.m21,
                               &transform.m22, &transform.dx,  &transform.dy};
    for (size_t i = 0; i < 6; ++i) {
        const double value = Float(4 * i);
        // Written as a negated comparison so that NaN, for which every comparison is false, is
        // refused together with infinity and large values. The world transform is changed only
        // after all six factors have passed, so a bad record leaves it whole.
        if (!(std::fabs(value) <= kMaxTransformFactor)) return;
        *factors[i] = value;
    }
    CAffine& world = m_canvas.Mapping().m_world;
    // The setting record has no mode and is treated as mode 4. The order matters in modes 2 and 3:
    // with an old shift by 10 and a new scale of 2, the point 5 becomes 5 * 2 + 10 = 20 in mode 2,
    // but (5 + 10) * 2 = 30 in mode 3.
    const DWORD mode = type == EmrSetWorldTransform ? 4 : Dword(24);
    switch (mode) {
    case 1: // identity
        world = CAffine();
        return;
    case 2: // the new transform first, then the old
        world = transform.Then(world);
        return;
    case 3: // the old, then the new
        world = world.Then(transform);
        return;
    case 4: // set
        world = transform;
        return;
    default:
        return;
    }
}

} // namespace

// FALSE means that there is no picture or no area to draw into. A picture that is clipped away
// entirely, or whose header gives no usable size, counts as played and returns TRUE.
BOOL PlayEnhMetafile(CDC& dc, const CEnhMetafilePicture& picture, const CRect& destination, const CRect& clip)
{
    if (!picture.IsLoaded() || destination.Width() <= 0 || destination.Height() <= 0) return FALSE;
    CRect visible;
    if (!visible.IntersectRect(destination, clip)) return TRUE;
    const std::vector<BYTE>& bits = picture.GetBits();
    if (bits.size() < kHeaderFieldsBytes) return TRUE;
    // The header: bounds at 8, frame at 24 (hundredths of a millimetre), the reference device's size in
    // pixels at 72 and in millimetres at 80; the loader has checked that it is all there.
    const auto field = [&bits](size_t offset) { return double(LONG(ReadMetaDword(&bits[offset]))); };
    // A device of 1920 pixels and 480 millimetres has 4 pixels a millimetre. If either size is not
    // positive, 96 dots an inch are assumed, about 3.78 pixels a millimetre, which also avoids a
    // division by zero.
    const double pixelsPerMmX = field(80) > 0 && field(72) > 0 ? field(72) / field(80) : 96 / 25.4;
    const double pixelsPerMmY = field(84) > 0 && field(76) > 0 ? field(76) / field(84) : 96 / 25.4;
    double left = field(24) / kFrameUnitsPerMillimetre * pixelsPerMmX;
    double top = field(28) / kFrameUnitsPerMillimetre * pixelsPerMmY;
    // A frame from 0 to 10000 is 100 millimetres wide, or 400 pixels at 4 pixels a millimetre. The
    // fields are subtracted as doubles, so extreme values cannot overflow.
    double width = (field(32) - field(24)) / kFrameUnitsPerMillimetre * pixelsPerMmX;
    double height = (field(36) - field(28)) / kFrameUnitsPerMillimetre * pixelsPerMmY;
    if (width <= 0 || height <= 0) {
        // Without a frame, the bounds (which include their right and bottom edges).
        left = field(8), top = field(12);
        // Bounds from 0 to 99 cover 100 pixels, hence the 1 added. They are in device pixels
        // already and need no conversion.
        width = field(16) - field(8) + 1, height = field(20) - field(12) + 1;
    }
    if (width <= 0 || height <= 0) return TRUE;
    // The clip, the units and the device transform must all be in place before Play, as the first
    // drawing record already uses them.
    CMetafileCanvas canvas(dc, picture.GetHandleCount());
    canvas.ClipTo(visible);
    canvas.SetViewportUnitsPerMillimetre(pixelsPerMmX, pixelsPerMmY);
    CAffine toDestination;
    toDestination.m11 = destination.Width() / width;
    toDestination.m22 = destination.Height() / height;
    // Moves the frame's left edge onto the destination's. With an edge at 40, a scale of 0.5 and a
    // destination starting at 10, the shift is 10 - 20 = -10, and 40 * 0.5 - 10 is 10 again.
    toDestination.dx = destination.left - left * toDestination.m11;
    toDestination.dy = destination.top - top * toDestination.m22;
    canvas.SetDeviceTransform(toDestination);
    CEnhMetafilePlay(canvas).Play(bits);
    return TRUE;
}

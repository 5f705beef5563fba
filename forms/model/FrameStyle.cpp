/*
 * Compares frames, packs them into a string list and back, and works out the room they take at
 * each side of a box. WriteText and ReadFields go through the same fields in the same order, so a
 * field added to one must be added to the other and to the item counts. The two shared stock
 * styles act as shorthand in the text: WriteText compares the frame with them, and ReadText copies
 * them back. GetInsets turns the inches of GetSideInset into device units.
 */
#include "forms/model/FrameStyle.h"

#include "forms/model/StoredNumbers.h"
#include "persist/CommaText.h"
#include "text/ColourText.h"
#include "text/NumberText.h"
#include "text/PictureCodes.h"

#include <algorithm>

namespace {

constexpr LPCTSTR kFrameVersion = "d";
constexpr LPCTSTR kNoFrameCode = "0";
constexpr LPCTSTR kSingleLineCode = "1";
constexpr LPCTSTR kFullFrameCode = "2";

// Item counts of the stored versions: the version letter, the edges and paddings, then per line and
// per corner the fields each version holds (a: 5 and 7, b: 8 and 9, c: 9 and 10).
constexpr int kVersionAItems = 80;
// Seven items come first (letter, four edges, two paddings), so b has 7 + 9 x 8 + 4 x 9 = 115 and
// c has 7 + 9 x 9 + 4 x 10 = 128.
constexpr int kVersionBItems = 115;
constexpr int kVersionCItems = 128;
// One more than version c, for the code "2" that stands between the letter and the same fields.
constexpr int kVersionDFullItems = 129;

// Element names are compared with regard to case although FindFrameShape ignores it, so a line
// with "solid" differs from one with "Solid" and keeps its frame from being stored as a stock
// style.
bool LinesEqual(const CFrameLine& a, const CFrameLine& b)
{
    return NumbersEqual(a.width, b.width) && a.tiling == b.tiling && a.colour == b.colour &&
           a.element == b.element && FlagsAgree(a.stretch, b.stretch) &&
           NumbersEqual(a.magnification, b.magnification) && a.dpi == b.dpi && NumbersEqual(a.fade, b.fade) &&
           FlagsAgree(a.transparent, b.transparent);
}

bool CornersEqual(const CFrameCorner& a, const CFrameCorner& b)
{
    return a.element == b.element && NumbersEqual(a.size, b.size) && a.colour == b.colour &&
           NumbersEqual(a.gapX, b.gapX) && NumbersEqual(a.gapY, b.gapY) && NumbersEqual(a.padX, b.padX) &&
           NumbersEqual(a.padY, b.padY) && NumbersEqual(a.magnification, b.magnification) &&
           NumbersEqual(a.fade, b.fade) && FlagsAgree(a.transparent, b.transparent);
}

// Reads the items of a frame text one after the other; every read fails once one has failed.
class CFrameItemReader
{
public:
    // The items are held by reference and must outlive the reader. The first index is 1 after a
    // lone version letter and 2 when a style code follows it.
    CFrameItemReader(const CStringArray& items, int first) : m_items(items), m_next(first) {}

    bool Flag(int& value) { return Take() && ParseTriState(m_item, value); }
    bool Measurement(CFixedDecimal& value) { return Take() && ParseStoredMeasurement(m_item, value); }
    bool Percent(CFixedDecimal& value) { return Take() && ParseStoredPercent(m_item, value); }
    bool Colour(COLORREF& value) { return Take() && ParseHtmlColour(m_item, value); }
    bool Tiling(int& value) { return Take() && ParseTilingCode(m_item, value); }
    bool Int(int& value) { return Take() && ParseInt(m_item, value); }
    bool Text(CString& value)
    {
        if (!Take()) return false;
        value = m_item;
        return true;
    }

private:
    // Moves past the item before it is parsed, so an item that fails to parse is used up as well;
    // callers have to stop at the first false. Running out of items is a failure too.
    bool Take()
    {
        if (m_next >= m_items.GetSize()) return false;
        m_item = m_items[m_next++];
        return true;
    }

    const CStringArray& m_items;
    INT_PTR m_next;
    CString m_item;
};

} // namespace

CFixedDecimal MakeMeasurement(double inches)
{
    CFixedDecimal value;
    value.m_nDecimals = kMeasurementDecimals;
    value.FromDouble(inches);
    return value;
}

CFixedDecimal MakePercent(double percent)
{
    CFixedDecimal value;
    value.m_nDecimals = kPercentDecimals;
    value.FromDouble(percent);
    return value;
}

CFrameStyle::CFrameStyle()
{
    Reset();
}

// These values are also what older texts get for the fields they lack, and what the no-frame style
// consists of, so changing a default changes the meaning of stored texts.
void CFrameStyle::Reset()
{
    m_topEdge = m_rightEdge = m_bottomEdge = m_leftEdge = 0;
    m_padX = MakeMeasurement(0);
    m_padY = MakeMeasurement(0);
    for (CFrameLine& line : m_lines)
        line = CFrameLine();
    for (CFrameCorner& corner : m_corners)
        corner = CFrameCorner();
}

void CFrameStyle::SetSimple(double width, double padding, COLORREF colour)
{
    Reset();
    if (width > 0) {
        m_topEdge = m_rightEdge = m_bottomEdge = m_leftEdge = 1;
        m_lines[0].width = MakeMeasurement(width);
        m_lines[0].colour = colour;
        m_lines[0].element = GetDefaultFrameElement();
    }
    m_padX = MakeMeasurement(padding);
    m_padY = MakeMeasurement(padding);
}

BOOL CFrameStyle::IsEqual(const CFrameStyle& other) const
{
    if (!FlagsAgree(m_topEdge, other.m_topEdge) || !FlagsAgree(m_rightEdge, other.m_rightEdge) ||
        !FlagsAgree(m_bottomEdge, other.m_bottomEdge) || !FlagsAgree(m_leftEdge, other.m_leftEdge))
        return FALSE;
    if (!NumbersEqual(m_padX, other.m_padX) || !NumbersEqual(m_padY, other.m_padY)) return FALSE;
    for (int i = 0; i < kFrameLineCount; ++i)
        if (!LinesEqual(m_lines[i], other.m_lines[i])) return FALSE;
    for (int i = 0; i < kFrameCornerCount; ++i)
        if (!CornersEqual(m_corners[i], other.m_corners[i])) return FALSE;
    return TRUE;
}

// The short forms are tried first. Since flags agree when both are on, a single-line frame with an
// edge flag of 5 is stored as "d", "1" and comes back with the flag 1.
CString CFrameStyle::WriteText() const
{
    CStringArray items;
    items.Add(kFrameVersion);
    if (IsEqual(GetNoFrameStyle())) {
        items.Add(kNoFrameCode);
        return EncodeStringList(items);
    }
    if (IsEqual(GetSingleLineFrameStyle())) {
        items.Add(kSingleLineCode);
        return EncodeStringList(items);
    }
    // Room for every item at once: growing the list item by item was most of the time it takes to
    // write the thousands of generated layouts.
    items.SetSize(items.GetSize(), kVersionDFullItems);
    items.Add(kFullFrameCode);
    // Stored clockwise from the top, unlike the compass codes, which run north, south, east, west.
    for (int edge : {m_topEdge, m_rightEdge, m_bottomEdge, m_leftEdge})
        items.Add(TriStateCode(edge));
    items.Add(FormatStoredMeasurement(m_padX));
    items.Add(FormatStoredMeasurement(m_padY));
    // Absent lines and empty corners are written as well: the number of items must stay fixed,
    // because ReadText accepts a full text only at exactly 2 + 4 + 2 + 81 + 40 = 129.
    for (const CFrameLine& line : m_lines) {
        items.Add(FormatStoredMeasurement(line.width));
        items.Add(TilingCode(line.tiling));
        items.Add(ColourToHtml(line.colour));
        items.Add(line.element);
        items.Add(TriStateCode(line.stretch));
        items.Add(line.magnification.FormatPercent());
        items.Add(IntToString(line.dpi));
        items.Add(line.fade.FormatPercent());
        items.Add(TriStateCode(line.transparent));
    }
    for (const CFrameCorner& corner : m_corners) {
        items.Add(corner.element);
        items.Add(FormatStoredMeasurement(corner.size));
        items.Add(ColourToHtml(corner.colour));
        for (const CFixedDecimal* length : {&corner.gapX, &corner.gapY, &corner.padX, &corner.padY})
            items.Add(FormatStoredMeasurement(*length));
        items.Add(corner.magnification.FormatPercent());
        items.Add(corner.fade.FormatPercent());
        items.Add(TriStateCode(corner.transparent));
    }
    return EncodeStringList(items);
}

BOOL CFrameStyle::ReadText(LPCTSTR text)
{
    // Has to come before any parsing: ReadFields leaves alone what the version does not hold, and
    // without the reset those fields would keep the values of the previous frame.
    Reset();
    CStringArray items;
    if (!DecodeStringList(text, items) || items.GetSize() == 0) return FALSE;
    const CString& version = items[0];
    const INT_PTR count = items.GetSize();
    if (version == "a" && count == kVersionAItems) return ReadFields(items, 1, 'a');
    if (version == "b" && count == kVersionBItems) return ReadFields(items, 1, 'b');
    if (version == "c" && count == kVersionCItems) return ReadFields(items, 1, 'c');
    // The count is tested here because items[1] is read next.
    if (version != kFrameVersion || count < 2) return FALSE;
    if (items[1] == kNoFrameCode) {
        Assign(GetNoFrameStyle());
        return TRUE;
    }
    if (items[1] == kSingleLineCode) {
        Assign(GetSingleLineFrameStyle());
        return TRUE;
    }
    // A full version d text has the fields of version c, one place further on, so it is read as
    // 'c' from index 2.
    if (items[1] == kFullFrameCode && count == kVersionDFullItems) return ReadFields(items, 2, 'c');
    return FALSE;
}

// Reads straight into the members, without a temporary copy. The || chains run from left to right
// and stop at the first failure, which keeps the reads in stored order.
BOOL CFrameStyle::ReadFields(const CStringArray& items, int first, char version)
{
    const bool pictureFields = version != 'a';
    const bool transparency = version == 'c';
    CFrameItemReader read(items, first);
    for (int* edge : {&m_topEdge, &m_rightEdge, &m_bottomEdge, &m_leftEdge})
        if (!read.Flag(*edge)) return FALSE;
    if (!read.Measurement(m_padX) || !read.Measurement(m_padY)) return FALSE;
    for (CFrameLine& line : m_lines) {
        if (!read.Measurement(line.width) || !read.Tiling(line.tiling) || !read.Colour(line.colour) ||
            !read.Text(line.element) || !read.Flag(line.stretch))
            return FALSE;
        // For a version a text these stay at the defaults 100 %, 72 dpi and 0 %; the transparent
        // flag stays at 1 for both a and b.
        if (pictureFields &&
            (!read.Percent(line.magnification) || !read.Int(line.dpi) || !read.Percent(line.fade)))
            return FALSE;
        if (transparency && !read.Flag(line.transparent)) return FALSE;
    }
    for (CFrameCorner& corner : m_corners) {
        if (!read.Text(corner.element) || !read.Measurement(corner.size) || !read.Colour(corner.colour) ||
            !read.Measurement(corner.gapX) || !read.Measurement(corner.gapY) ||
            !read.Measurement(corner.padX) || !read.Measurement(corner.padY))
            return FALSE;
        if (pictureFields && (!read.Percent(corner.magnification) || !read.Percent(corner.fade)))
            return FALSE;
        if (transparency && !read.Flag(corner.transparent)) return FALSE;
    }
    return TRUE;
}

// Takes the largest of three lengths: the side's own lines plus padding, and the padding of each
// corner at its ends. A corner can therefore make room at a side whose edge is not drawn. The
// single-line style gives 0.005 + 0.02 = 0.025 inches on every side.
double CFrameStyle::GetSideInset(int side) const
{
    // Each side's edge flag and the two corners at its ends, for the sides north, south, east, west.
    static constexpr struct
    {
        int CFrameStyle::*edge;
        EFrameCorner first;
        EFrameCorner second;
    } kSides[] = {{&CFrameStyle::m_topEdge, kCornerNorthWest, kCornerNorthEast},
                  {&CFrameStyle::m_bottomEdge, kCornerSouthWest, kCornerSouthEast},
                  {&CFrameStyle::m_rightEdge, kCornerNorthEast, kCornerSouthEast},
                  {&CFrameStyle::m_leftEdge, kCornerNorthWest, kCornerSouthWest}};
    if (side < kCompassNorth || side > kCompassWest) return 0;
    // The rows stand in the order of the compass codes 1 to 4, so west, code 4, takes row 3. The
    // range test above keeps centre and corner codes out of the table.
    const auto& parts = kSides[side - kCompassNorth];
    const bool vertical = side == kCompassNorth || side == kCompassSouth;
    double own = 0;
    if (this->*parts.edge != 0) {
        for (const CFrameLine& line : m_lines)
            own += line.width.ToDouble();
        own += (vertical ? m_padY : m_padX).ToDouble();
    }
    // Top and bottom take room along the y axis and so use padY; left and right use padX.
    const CFixedDecimal CFrameCorner::*cornerPadding = vertical ? &CFrameCorner::padY : &CFrameCorner::padX;
    return std::max({own, (m_corners[parts.first].*cornerPadding).ToDouble(),
                     (m_corners[parts.second].*cornerPadding).ToDouble()});
}

CFrameInsets CFrameStyle::GetInsets(int xResolution, int yResolution) const
{
    const auto device = [this](int side, int resolution) {
        // Adding 0.5 before the cast rounds to the nearest unit: 0.025 inches at 96 units per inch
        // is 2.4, and 2.9 is cut to 2.
        return int(GetSideInset(side) * resolution + 0.5);
    };
    return {device(kCompassWest, xResolution), device(kCompassNorth, yResolution),
            device(kCompassEast, xResolution), device(kCompassSouth, yResolution)};
}

const CStringArray& GetFrameShapeNames()
{
    // Filled on the first call and shared afterwards. The position of a name is its shape index
    // and the first is the default element, so new names belong at the end.
    static const CStringArray names = [] {
        CStringArray list;
        for (LPCTSTR name : {"Solid", "Rectangle", "Ellipse", "Hollow Ellipse"})
            list.Add(name);
        return list;
    }();
    return names;
}

BOOL FindFrameShape(LPCTSTR text, int* index)
{
    const CStringArray& names = GetFrameShapeNames();
    for (int i = 0; i < int(names.GetSize()); ++i) {
        // A null text is taken as empty and matches no shape. The index is written only on a
        // match: "hollow ellipse" gives 3.
        if (names[i].CompareNoCase(text ? text : "") == 0) {
            if (index) *index = i;
            return TRUE;
        }
    }
    return FALSE;
}

CString GetDefaultFrameElement()
{
    return GetFrameShapeNames()[0];
}

// A mapping is needed because the two orders differ: codes 5, 6, 7, 8 become indexes 1, 0, 3, 2.
// North-west has no case of its own and shares the default.
int CornerIndexFromCode(int code)
{
    switch (code) {
    case kCompassNorthEast:
        return kCornerNorthEast;
    case kCompassSouthWest:
        return kCornerSouthWest;
    case kCompassSouthEast:
        return kCornerSouthEast;
    default:
        return kCornerNorthWest;
    }
}

const CFrameStyle& GetNoFrameStyle()
{
    static const CFrameStyle style;
    return style;
}

const CFrameStyle& GetSingleLineFrameStyle()
{
    static const CFrameStyle style = [] {
        CFrameStyle simple;
        // A stored "d", "1" holds none of these numbers, so changing them would alter every frame
        // already saved that way.
        simple.SetSimple(0.005, 0.02, RGB(0, 0, 0));
        return simple;
    }();
    return style;
}

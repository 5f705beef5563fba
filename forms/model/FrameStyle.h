#pragma once
// The frame drawn around a box of a document form or around the printed page: which edges are drawn,
// the padding inside them, the stack of up to nine lines every drawn edge shows and the four corner
// elements, with the stored text that form templates and print settings keep it in.

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "text/ColourText.h"
#include "values/FixedDecimal.h"

inline constexpr int kFrameLineCount = 9;
inline constexpr int kFrameCornerCount = 4;
// Lengths are inches with 8 decimals; magnifications and fades are percentages with 5.
inline constexpr int kMeasurementDecimals = 8;
inline constexpr int kPercentDecimals = 5;

// Compass codes of edges, corners and anchors.
enum ECompassCode
{
    kCompassCentre = 0,
    kCompassNorth = 1,
    kCompassSouth = 2,
    kCompassEast = 3,
    kCompassWest = 4,
    kCompassNorthEast = 5,
    kCompassNorthWest = 6,
    kCompassSouthEast = 7,
    kCompassSouthWest = 8,
};

// Indexes of CFrameStyle::m_corners.
enum EFrameCorner
{
    kCornerNorthWest = 0,
    kCornerNorthEast = 1,
    kCornerSouthWest = 2,
    kCornerSouthEast = 3,
};

// Tiling of a line's shape cells or picture tiles along its edge.
enum EFrameTiling
{
    kNotTiled = 0,
    kTiledWhole = 1,
    kTiled = 2,
};

CFixedDecimal MakeMeasurement(double inches);
CFixedDecimal MakePercent(double percent);

// One line of every drawn edge. A line whose width is not above 0 is absent.
struct CFrameLine
{
    CFixedDecimal width = MakeMeasurement(0);
    int tiling = kTiled;
    COLORREF colour = DEFAULT_COLOUR; // the automatic colour
    CString element = "Solid";        // a shape name or the name of a picture
    int stretch = 1;                  // flag: cells or tiles fitted to the line's thickness
    CFixedDecimal magnification = MakePercent(100);
    int dpi = 72;
    CFixedDecimal fade = MakePercent(0);
    int transparent = 1; // flag: white is not drawn
};

// One corner element, fitted into a square of side `size`; a size not above 0 draws nothing.
struct CFrameCorner
{
    CString element = "Solid";
    CFixedDecimal size = MakeMeasurement(0);
    COLORREF colour = DEFAULT_COLOUR;
    CFixedDecimal gapX = MakeMeasurement(0); // between the corner and the top or bottom edge's lines
    CFixedDecimal gapY = MakeMeasurement(0); // between the corner and the left or right edge's lines
    CFixedDecimal padX = MakeMeasurement(0); // least inset of the contents at this corner
    CFixedDecimal padY = MakeMeasurement(0);
    CFixedDecimal magnification = MakePercent(100);
    CFixedDecimal fade = MakePercent(0);
    int transparent = 1;
};

// The room each side of a frame takes, in device units.
struct CFrameInsets
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

class CFrameStyle
{
public:
    CFrameStyle();
    virtual ~CFrameStyle() = default;
    CFrameStyle(const CFrameStyle&) = default;
    CFrameStyle& operator=(const CFrameStyle&) = default;

    void Reset();
    // A reset style; with a width above 0 all four edges drawn by one solid line of that width and
    // colour; the padding on both axes whatever the width.
    void SetSimple(double width, double padding, COLORREF colour);
    void Assign(const CFrameStyle& other) { *this = other; }
    // Flags compare as on or off; numbers as numbers; texts exactly.
    BOOL IsEqual(const CFrameStyle& other) const;

    // "d" and "0" for the no-frame style, "d" and "1" for the single-line style, else "d", "2" and
    // every field: 129 items packed by the string-list codec. Lengths are written in the user's
    // measurement unit with the unit's name.
    CString WriteText() const;
    // Versions "a" (80 items), "b" (115), "c" (128) and "d". FALSE on any fault, with the fields
    // read until then kept and the rest reset; never raises.
    BOOL ReadText(LPCTSTR text);

    // The room one side (kCompassNorth, kCompassSouth, kCompassEast or kCompassWest) takes, in
    // inches: the lines and padding of a drawn edge, at least the padding of the side's corners.
    double GetSideInset(int side) const;
    CFrameInsets GetInsets(int xResolution, int yResolution) const;

    int m_topEdge = 0; // edge flags: any non-zero value draws the edge
    int m_rightEdge = 0;
    int m_bottomEdge = 0;
    int m_leftEdge = 0;
    CFixedDecimal m_padX = MakeMeasurement(0);
    CFixedDecimal m_padY = MakeMeasurement(0);
    CFrameLine m_lines[kFrameLineCount];       // index 0 is the outermost line
    CFrameCorner m_corners[kFrameCornerCount]; // EFrameCorner order

private:
    BOOL ReadFields(const CStringArray& items, int first, char version);
};

// "Solid", "Rectangle", "Ellipse", "Hollow Ellipse": the shapes a line or corner may be drawn with,
// their position being the shape index.
const CStringArray& GetFrameShapeNames();
// Whether the text names a shape, without regard to case; its index in `index` when asked for.
BOOL FindFrameShape(LPCTSTR text, int* index = nullptr);
CString GetDefaultFrameElement();
// The index in m_corners of a corner's compass code; any other code gives 0.
int CornerIndexFromCode(int code);

// The two styles the stored text names by one item and that lead the stock table.
const CFrameStyle& GetNoFrameStyle();
const CFrameStyle& GetSingleLineFrameStyle();

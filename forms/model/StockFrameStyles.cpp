/*
 * Builds a fixed table of frame styles the first time it is asked for, then serves rows by index
 * or by name. Small constant line sets and corner presets go through Row, which lays them over a
 * default CFrameStyle; the Add... helpers then adjust single corners before storing the result.
 * Styles and names sit in two parallel vectors, so one index addresses both. The order of the
 * calls in Build is the row numbering that callers see. After construction the table is reached
 * only as const, so the references and pointers handed out stay valid until the program ends.
 */
#include "forms/model/StockFrameStyles.h"

#include <initializer_list>
#include <vector>

namespace {

constexpr COLORREF kAuto = DEFAULT_COLOUR;
// A COLORREF packs blue, green and red bytes; the fixed colours here have three equal bytes, so
// the byte order does not matter.
constexpr COLORREF kWhite = 0xFFFFFFu;
constexpr COLORREF kBlack = 0x000000u;
constexpr COLORREF kLightGrey = 0xC0C0C0u;
constexpr COLORREF kDarkGrey = 0x7F7F7Fu;

// One line of a line set; fields not given keep the reset line's values.
struct CStockLine
{
    // In inches, like the other lengths here: 0.005 is 0.127 mm.
    double width;
    COLORREF colour;
    LPCTSTR element = nullptr;
    // Row copies tiling, stretch and fade from here every time, so these defaults must equal those
    // of a reset line for an omitted field to keep its reset value. Only a null element is
    // skipped.
    int tiling = kTiled;
    int stretch = 1;
    double fade = 0;
};

using CLineSet = std::initializer_list<CStockLine>;

// The array behind each list lives as long as the named constant, so passing a CLineSet by value
// copies a view and not the lines.
const CLineSet kSingle = {{0.005, kBlack}};
// Gaps are lines too: the white 0.05 separates the two visible ones, and the whole set is 0.02 +
// 0.05 + 0.02 = 0.09 wide.
const CLineSet kDouble = {{0.02, kAuto}, {0.05, kWhite}, {0.02, kAuto}};
// Three visible lines and two white gaps, 5 x 0.02 = 0.1 wide in all.
const CLineSet kTriple = {{0.02, kAuto}, {0.02, kWhite}, {0.02, kAuto}, {0.02, kWhite}, {0.02, kAuto}};
const CLineSet kCurly1 = {{0.06, kWhite}, {0.01, kAuto}};
const CLineSet kCurly2 = {{0.06, kWhite}, {0.01, kAuto}, {0.02, kWhite}, {0.01, kAuto}};
const CLineSet kLeaves = {{0.035, kWhite}, {0.0035, kAuto}, {0.02, kWhite}, {0.0035, kAuto}};
const CLineSet kRibbon = {{0.01, kAuto}, {0.3, kAuto, "Std-Ribbon", kTiledWhole}, {0.01, kAuto}};
const CLineSet kSwirl = {
    {0.03, kWhite, nullptr, kTiledWhole, 0}, {0.3, kAuto, "Std-Swirl", kTiledWhole}, {0.01, kAuto}};
const CLineSet kTinyPaws = {{0.15, kAuto, "Std-TinyPawsWalking", kTiledWhole}};
const CLineSet kRedPaws = {
    {0.02, kWhite}, {0.02, kAuto}, {0.4, kAuto, "Std-RedPaw"}, {0.02, kAuto}, {0.02, kWhite}};
const CLineSet kMitred1 = {{0.02, kLightGrey}, {0.03, kDarkGrey}, {0.01, kLightGrey}};
// Each width is twice that of kMitred1, with the same colours.
const CLineSet kMitred2 = {{0.04, kLightGrey}, {0.06, kDarkGrey}, {0.02, kLightGrey}};
const CLineSet kCutLine = {{0.13, kWhite}, {0.01, kAuto}};
const CLineSet kStops = {{0.0525, kWhite}, {0.018, kAuto}};
// Initialisation goes by position, so tiling and stretch are spelled out just to reach the last
// field, a fade of 60 percent.
const CLineSet kRavo = {{0.4, kAuto, "Std-Ravo", kTiledWhole, 1, 60}};

// A corner's fields as a row sets them; fields not given keep the reset corner's values.
struct CStockCorner
{
    LPCTSTR element = nullptr;
    // SetCorner writes the numbers even when they are 0; only a null element leaves the corner's
    // own in place.
    double size = 0;
    double gapX = 0;
    double gapY = 0;
    double padX = 0;
    double padY = 0;
};

const CStockCorner kNoCorner = {};
const CStockCorner kRectangle0 = {"Rectangle"};
// The size 0.09 is the full width of kDouble, so the corner is as wide as the lines that meet it;
// kHollow10 matches the 0.1 of kTriple in the same way. A change to either line set needs the same
// change here.
const CStockCorner kHollow9 = {"Rectangle", 0.09, 0.05, 0.05};
const CStockCorner kHollow10 = {"Rectangle", 0.1, 0.05, 0.05};
const CStockCorner kFancy = {"Std-Corner-Fancy", 0.4, 0.1, 0.1, 0.3, 0.3};
const CStockCorner kCurly = {"Std-Corner-Curly", 0.7, 0.1, 0.1, 0.5, 0.5};
const CStockCorner kFloral = {"Std-Corner-Floral", 0.7, 0.1, 0.1, 0.45, 0.45};
const CStockCorner kLeafCorner = {"Std-Corner-Leaves", 0.9, 0.1, 0.1, 0.4, 0.4};
// No element and no size, just a gap on both axes equal to the 0.4 width of the line in kRavo.
const CStockCorner kRavoGap = {nullptr, 0, 0.4, 0.4};

class CStockTable
{
public:
    CStockTable() { Build(); }

    std::vector<CFrameStyle> m_styles;
    std::vector<CString> m_names;

private:
    // The one place that fills the vectors. Both must grow together, or names would point at the
    // wrong styles.
    void Add(LPCTSTR name, const CFrameStyle& style)
    {
        m_styles.push_back(style);
        m_names.emplace_back(name);
    }

    // A row of the table: its edges (letters T top, R right, B bottom, L left), padding and lines,
    // with the same corner on all four corners.
    CFrameStyle Row(LPCTSTR edges, double padX, double padY, CLineSet lines, const CStockCorner& corner)
    {
        // Starts from the default style, so edges, lines and corner elements that the row does not
        // mention keep their defaults.
        CFrameStyle style;
        for (const char* c = edges; *c; ++c) {
            // Any letter other than T, R or B selects the left edge, so a mistyped letter would
            // draw there rather than fail.
            int& edge = *c == 'T'   ? style.m_topEdge
                        : *c == 'R' ? style.m_rightEdge
                        : *c == 'B' ? style.m_bottomEdge
                                    : style.m_leftEdge;
            edge = 1;
        }
        style.m_padX = MakeMeasurement(padX);
        style.m_padY = MakeMeasurement(padY);
        int index = 0;
        // Lines are filled from index 0 on, and a set must fit in m_lines; the longest ones here,
        // kTriple and kRedPaws, take five.
        for (const CStockLine& stock : lines) {
            CFrameLine& line = style.m_lines[index++];
            line.width = MakeMeasurement(stock.width);
            line.colour = stock.colour;
            if (stock.element) line.element = stock.element;
            line.tiling = stock.tiling;
            line.stretch = stock.stretch;
            line.fade = MakePercent(stock.fade);
        }
        for (CFrameCorner& frameCorner : style.m_corners)
            SetCorner(frameCorner, corner);
        return style;
    }

    // Overwrites every number, so it can also be applied to a corner that Row has already set, as
    // AddHollowSeparator does.
    static void SetCorner(CFrameCorner& corner, const CStockCorner& stock)
    {
        if (stock.element) corner.element = stock.element;
        corner.size = MakeMeasurement(stock.size);
        corner.gapX = MakeMeasurement(stock.gapX);
        corner.gapY = MakeMeasurement(stock.gapY);
        corner.padX = MakeMeasurement(stock.padX);
        corner.padY = MakeMeasurement(stock.padY);
    }

    // The four separators of a kind, above, below, to the left and to the right, each given its
    // own padding as a (padX, padY) pair.
    void AddSeparators(LPCTSTR kind, const double (&pads)[4][2], CLineSet lines)
    {
        // The places, the edges and the rows of pads share one order. For "Mitred Style 1", i = 2
        // gives "Separator To The Left - Mitred Style 1" on edge L with padding (0.03, 0).
        static const LPCTSTR kPlaces[4] = {"Above", "Below", "To The Left", "To The Right"};
        static const LPCTSTR kEdges[4] = {"T", "B", "L", "R"};
        for (int i = 0; i < 4; ++i)
            Add(CString("Separator ") + kPlaces[i] + " - " + kind,
                Row(kEdges[i], pads[i][0], pads[i][1], lines, kNoCorner));
    }

    // A cut line along one edge with scissors in one corner.
    void AddCutLine(LPCTSTR name, LPCTSTR edge, EFrameCorner corner, LPCTSTR scissors, bool padAcross)
    {
        // Row gives all four corners the empty preset; the one holding the scissors is then
        // changed directly, leaving the other three as they were.
        CFrameStyle style = Row(edge, 0, 0, kCutLine, kNoCorner);
        CFrameCorner& c = style.m_corners[corner];
        c.element = scissors;
        // The 0.3 padding goes to one axis only: padX for the left and right edges, which pass
        // padAcross as true, and padY for the top and bottom ones.
        c.size = MakeMeasurement(0.4);
        (padAcross ? c.padX : c.padY) = MakeMeasurement(0.3);
        Add(name, style);
    }

    // Hollow corners at the two ends of the one drawn edge; the other two corners are rectangles of
    // no size.
    void AddHollowSeparator(LPCTSTR name, LPCTSTR edge, double padX, double padY, EFrameCorner a,
                            EFrameCorner b)
    {
        // The zero-size rectangles go on all four corners first, and the two ends are replaced
        // afterwards; the reverse order would lose the hollow corners. kHollow10 is used because
        // its size matches kTriple.
        CFrameStyle style = Row(edge, padX, padY, kTriple, kRectangle0);
        SetCorner(style.m_corners[a], kHollow10);
        SetCorner(style.m_corners[b], kHollow10);
        Add(name, style);
    }

    // Decorative stops at the two ends of the one drawn edge.
    void AddStops(LPCTSTR name, LPCTSTR edge, EFrameCorner a, LPCTSTR aElement, EFrameCorner b,
                  LPCTSTR bElement, bool horizontal)
    {
        CFrameStyle style = Row(edge, 0, 0, kStops, kNoCorner);
        // Each pair ties a corner to its own element, since the two ends of an edge carry
        // different pictures: above, north-west gets the Left stop and north-east the Right one.
        for (auto [corner, element] : {std::pair{a, aElement}, std::pair{b, bElement}}) {
            CFrameCorner& c = style.m_corners[corner];
            c.element = element;
            // The gap runs along the edge and the padding across it. A horizontal edge therefore
            // sets gapX = 0.05 and padY = 0.18, a vertical one gapY and padX.
            c.size = MakeMeasurement(1);
            (horizontal ? c.gapX : c.gapY) = MakeMeasurement(0.05);
            (horizontal ? c.padY : c.padX) = MakeMeasurement(0.18);
        }
        Add(name, style);
    }

    void Build();
};

// Inserting or moving a call renumbers every later row, so code that keeps an index would then get
// another style. Each AddSeparators call takes four rows.
void CStockTable::Build()
{
    // Must stay first: StockRowIndex falls back to row 0, so a bad index gives no frame.
    Add("No Frame Or Separator", GetNoFrameStyle());
    Add("Frame - Single Line", GetSingleLineFrameStyle());
    Add("Separator Above - Single Line", Row("T", 0.02, 0.02, kSingle, kNoCorner));
    Add("Separator Below - Single Line", Row("B", 0.02, 0.02, kSingle, kNoCorner));
    Add("Separator To The Left - Single Line", Row("L", 0.02, 0.02, kSingle, kNoCorner));
    Add("Separator To The Right - Single Line", Row("R", 0.02, 0.02, kSingle, kNoCorner));
    Add("Frame - Double Line", Row("TRBL", 0.04, 0.04, kDouble, kRectangle0));
    Add("Frame - Double Line With Hollow Corners", Row("TRBL", 0.04, 0.04, kDouble, kHollow9));
    Add("Frame - Triple Line", Row("TRBL", 0.03, 0.03, kTriple, kRectangle0));
    Add("Frame - Triple Line With Hollow Corners", Row("TRBL", 0.03, 0.03, kTriple, kHollow10));
    // Rows with decorated corners have no padding of their own; the corner presets bring theirs,
    // here 0.3 on both axes.
    Add("Frame - Triple Line With Fancy Corners", Row("TRBL", 0, 0, kTriple, kFancy));
    Add("Frame - Single Line With Curly Corners", Row("TRBL", 0, 0, kCurly1, kCurly));
    Add("Frame - Double Line With Curly Corners", Row("TRBL", 0, 0, kCurly2, kCurly));
    Add("Frame - Single Line With Floral Corners", Row("TRBL", 0, 0, kCurly1, kFloral));
    Add("Frame - Double Line With Leaves", Row("TRBL", 0, 0, kLeaves, kLeafCorner));
    Add("Frame - Ribbons Top And Bottom", Row("TB", 0, 0.1, kRibbon, kNoCorner));
    Add("Frame - Ribbons Left And Right", Row("RL", 0.1, 0, kRibbon, kNoCorner));
    Add("Frame - Swirl Top And Bottom", Row("TB", 0, 0.1, kSwirl, kNoCorner));
    Add("Frame - Swirl Left And Right", Row("RL", 0.1, 0, kSwirl, kNoCorner));
    Add("Frame - Tiny Paws Walking", Row("TRBL", 0.08, 0.08, kTinyPaws, kNoCorner));
    Add("Frame - Red Paws Walking Top + Bottom", Row("TB", 0.1, 0.1, kRedPaws, kNoCorner));
    Add("Frame - Mitred Style 1", Row("TRBL", 0.03, 0.03, kMitred1, kNoCorner));
    Add("Frame - Mitred Style 2", Row("TRBL", 0.04, 0.04, kMitred2, kNoCorner));
    // The padding pairs run above, below, left, right. Horizontal edges are padded on y and
    // vertical ones on x.
    AddSeparators("Ribbons", {{0, 0.1}, {0, 0.1}, {0.1, 0}, {0.1, 0}}, kRibbon);
    AddSeparators("Swirl", {{0, 0.1}, {0, 0.1}, {0.1, 0}, {0.1, 0}}, kSwirl);
    // The right-hand separator has its padding on the vertical axis, which its edge does not use, so
    // it draws without padding. Kept: stored frames are recognised as this row by every field.
    AddSeparators("Mitred Style 1", {{0, 0.03}, {0, 0.03}, {0.03, 0}, {0, 0.03}}, kMitred1);
    AddSeparators("Mitred Style 2", {{0, 0.04}, {0, 0.04}, {0.04, 0}, {0.04, 0}}, kMitred2);
    AddCutLine("Separator Above - Cut Line, Scissors Left", "T", kCornerNorthWest,
               "Std-ScissorsPointingRight", false);
    AddCutLine("Separator Above - Cut Line, Scissors Right", "T", kCornerNorthEast,
               "Std-ScissorsPointingLeft", false);
    AddCutLine("Separator Below - Cut Line, Scissors Left", "B", kCornerSouthWest,
               "Std-ScissorsPointingRight", false);
    AddCutLine("Separator Below - Cut Line, Scissors Right", "B", kCornerSouthEast,
               "Std-ScissorsPointingLeft", false);
    // Vertical edges pass true, which puts the scissors' padding on x.
    AddCutLine("Separator To The Left - Cut Line, Scissors Top", "L", kCornerNorthWest,
               "Std-ScissorsPointingDown", true);
    AddCutLine("Separator To The Left - Cut Line, Scissors Bottom", "L", kCornerSouthWest,
               "Std-ScissorsPointingUp", true);
    AddCutLine("Separator To The Right - Cut Line, Scissors Top", "R", kCornerNorthEast,
               "Std-ScissorsPointingDown", true);
    AddCutLine("Separator To The Right - Cut Line, Scissors Bottom", "R", kCornerSouthEast,
               "Std-ScissorsPointingUp", true);
    AddHollowSeparator("Separator Above - Triple Line With Hollow Corners", "T", 0, 0.05, kCornerNorthWest,
                       kCornerNorthEast);
    AddHollowSeparator("Separator Below - Triple Line With Hollow Corners", "B", 0, 0.05, kCornerSouthWest,
                       kCornerSouthEast);
    AddHollowSeparator("Separator To The Left - Triple Line With Hollow Corners", "L", 0.05, 0,
                       kCornerNorthWest, kCornerSouthWest);
    AddHollowSeparator("Separator To The Right - Triple Line With Hollow Corners", "R", 0.05, 0,
                       kCornerNorthEast, kCornerSouthEast);
    AddStops("Separator Above - Single Line With Decorative Stops", "T", kCornerNorthWest,
             "Std-LineStop1Left", kCornerNorthEast, "Std-LineStop1Right", true);
    AddStops("Separator Below - Single Line With Decorative Stops", "B", kCornerSouthWest,
             "Std-LineStop1Left", kCornerSouthEast, "Std-LineStop1Right", true);
    // The last argument is false for vertical edges, which swaps the axes of gap and padding.
    AddStops("Separator To The Left - Single Line With Decorative Stops", "L", kCornerNorthWest,
             "Std-LineStop1Top", kCornerSouthWest, "Std-LineStop1Bottom", false);
    AddStops("Separator To The Right - Single Line With Decorative Stops", "R", kCornerNorthEast,
             "Std-LineStop1Top", kCornerSouthEast, "Std-LineStop1Bottom", false);
    Add("Frame - Ravo", Row("TRBL", 0.1, 0.1, kRavo, kRavoGap));
    // All four separators have their padding on the axis their edge does not use, so they draw
    // without padding. Kept: stored frames are recognised as these rows by every field.
    AddSeparators("Ravo", {{0.1, 0}, {0.1, 0}, {0, 0.1}, {0, 0.1}}, kRavo);
}

// The static is constructed on the first call, and the language makes that safe when several
// threads arrive at once. The vectors never grow afterwards, so element addresses stay fixed.
const CStockTable& StockTable()
{
    static const CStockTable table;
    return table;
}

} // namespace

int GetStockFrameStyleCount()
{
    return int(StockTable().m_styles.size());
}

namespace {

// An index outside the table gives row 0 rather than memory beyond it.
size_t StockRowIndex(int index)
{
    // The sign is tested before the conversion, because a negative index would become a huge
    // size_t.
    return index >= 0 && index < GetStockFrameStyleCount() ? size_t(index) : 0;
}

} // namespace

// The reference is to the shared row; a caller that wants to edit the style must copy it first.
const CFrameStyle& GetStockFrameStyle(int index)
{
    return StockTable().m_styles[StockRowIndex(index)];
}

const CString& GetStockFrameStyleName(int index)
{
    return StockTable().m_names[StockRowIndex(index)];
}

// Unlike access by index, a name that is not found gives nullptr and not row 0, so the caller must
// test the result. A null name is compared as empty text.
const CFrameStyle* FindStockFrameStyle(LPCTSTR name)
{
    const CStockTable& table = StockTable();
    for (size_t i = 0; i < table.m_names.size(); ++i)
        if (table.m_names[i].CompareNoCase(name ? name : "") == 0) return &table.m_styles[i];
    return nullptr;
}

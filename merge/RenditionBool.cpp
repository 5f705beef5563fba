/*
 * Turns a flag state into a graphic and the graphic into lines, an ellipse or a blackout for a
 * given rectangle, and stores the choice of graphics as an encoded list. GraphicFor picks the code
 * for a state, and ShapeFlagGraphic works out its geometry without drawing. The order written by
 * WriteText is the order ReadText expects. A new field has to be added to assignment, comparison,
 * Reset and both text methods, as the copy constructor relies on assignment.
 */
#include "merge/RenditionBool.h"

#include "persist/CommaText.h"
#include "text/NumberText.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CRenditionBool, CMergeRendition)

namespace {
// The version letter, the base rendition's text and the three graphics.
constexpr int kElementCount = 5;

// Writes `graphic` only on success, so a bad element in ReadText leaves that graphic at its
// default.
BOOL ReadGraphic(LPCTSTR text, int& graphic)
{
    int value = 0;
    if (!ParseInt(text, value) || value < kGraphicTick || value > kGraphicBlackout) return FALSE;
    graphic = value;
    return TRUE;
}
} // namespace

SFlagGraphicShape ShapeFlagGraphic(int graphic, const CRect& rect)
{
    SFlagGraphicShape shape;
    const int left = rect.left, top = rect.top, right = rect.right, bottom = rect.bottom;
    const int width = right - left, height = bottom - top;
    const int size = std::min(width, height);
    // A 60 by 120 rectangle gives a pen of 10, or 5 for the strike-out and the circle. Integer
    // division makes the pen 0 when the shorter side is below 6, or below 12 for those two.
    const int pw = graphic == kGraphicStrikeout || graphic == kGraphicEncircle ? size / 12 : size / 6;
    shape.penWidth = pw;
    switch (graphic) {
    case kGraphicTick:
        // The points are set in by the pen width to keep the stroke within the rectangle. For a 60
        // by 60 rectangle at 0,0 the tick runs from 10,30 through 30,50 to 50,10.
        shape.lines.push_back({CPoint(left + pw, top + height * 2 / 3 - pw),
                               CPoint(left + width / 2, bottom - pw), CPoint(right - pw, top + pw)});
        break;
    case kGraphicCross:
        shape.lines.push_back({CPoint(left + pw, top + pw), CPoint(right - pw, bottom - pw)});
        shape.lines.push_back({CPoint(left + pw, bottom - pw), CPoint(right - pw, top + pw)});
        break;
    case kGraphicStrikeout:
        shape.lines.push_back({CPoint(left + pw, top + height / 2), CPoint(right - pw, top + height / 2)});
        break;
    case kGraphicEncircle:
        shape.ellipse = TRUE;
        break;
    case kGraphicBlackout:
        shape.blackout = TRUE;
        break;
    default:
        shape.penWidth = 0;
        break;
    }
    return shape;
}

CRenditionBool& CRenditionBool::operator=(const CRenditionBool& other)
{
    if (this == &other) return *this;
    m_nNumber = other.m_nNumber;
    m_nTrueGraphic = other.m_nTrueGraphic;
    m_nFalseGraphic = other.m_nFalseGraphic;
    m_nNotGivenGraphic = other.m_nNotGivenGraphic;
    return *this;
}

bool CRenditionBool::operator==(const CRenditionBool& other) const
{
    return m_nNumber == other.m_nNumber && m_nTrueGraphic == other.m_nTrueGraphic &&
           m_nFalseGraphic == other.m_nFalseGraphic && m_nNotGivenGraphic == other.m_nNotGivenGraphic;
}

void CRenditionBool::Reset()
{
    m_nNumber = 0;
    m_nTrueGraphic = kGraphicTick;
    m_nFalseGraphic = kGraphicNothing;
    m_nNotGivenGraphic = kGraphicNothing;
}

CString CRenditionBool::WriteText() const
{
    CStringArray list;
    list.Add("a");
    list.Add(CMergeRendition::WriteText());
    list.Add(IntToString(m_nTrueGraphic));
    list.Add(IntToString(m_nFalseGraphic));
    list.Add(IntToString(m_nNotGivenGraphic));
    return EncodeStringList(list);
}

BOOL CRenditionBool::ReadText(LPCTSTR text)
{
    Reset();
    CStringArray list;
    // The count is checked before any element is used, so the indexes up to 4 below exist.
    if (!DecodeStringList(text, list) || list.GetSize() != kElementCount || list[0] != "a") return FALSE;
    return CMergeRendition::ReadText(list[1]) && ReadGraphic(list[2], m_nTrueGraphic) &&
           ReadGraphic(list[3], m_nFalseGraphic) && ReadGraphic(list[4], m_nNotGivenGraphic);
}

int CRenditionBool::GraphicFor(int flagState) const
{
    if (flagState == 1) return m_nTrueGraphic;
    if (flagState == 0) return m_nFalseGraphic;
    return m_nNotGivenGraphic;
}

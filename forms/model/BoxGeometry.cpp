/*
 * Converts a box's geometry to and from one stored string, and compares or resets whole
 * geometries. WriteText fills a list by the positions in EGeometryItem and encodes it; ReadText
 * decodes the list, picks the layout by version letter and item count, and stops at the first item
 * that does not read. Sizes, positions and the frame convert their own texts, so this code decides
 * only where each one stands.
 */
#include "forms/model/BoxGeometry.h"

#include "forms/model/StoredNumbers.h"
#include "persist/CommaText.h"
#include "text/ColourText.h"
#include "text/NumberText.h"

namespace {

// Items of the geometry text. Items 2 and 12 are unused, 8 and 9 (the line width and padding) and 12
// (the line colour) are read in version "a" only, whose frame was a simple one.
enum EGeometryItem
{
    kItemVersion = 0,
    kItemName = 1,
    kItemId = 3,
    kItemX = 4,
    kItemY = 5,
    kItemWidth = 6,
    kItemHeight = 7,
    kItemLineWidth = 8,
    kItemPadding = 9,
    kItemPageSpanning = 10,
    kItemStretchHeight = 11,
    kItemLineColour = 12,
    kItemBackground = 13,
    kItemFrame = 14,
};
// Each count is one more than the last index its version uses: "a" ends with the background at 13,
// "b" with the frame at 14.
constexpr int kGeometryVersionAItems = 14;
constexpr int kGeometryVersionBItems = 15;

} // namespace

CBoxGeometry::CBoxGeometry()
{
    Reset();
}

void CBoxGeometry::Reset()
{
    m_name.Empty();
    m_id = 0;
    m_x.Init();
    m_y.Init();
    m_width.Clear();
    m_height.Clear();
    m_allowPageSpanning = 0;
    m_stretchHeight = 0;
    m_background = DEFAULT_COLOUR;
    m_frame.Reset();
}

BOOL CBoxGeometry::IsEqual(const CBoxGeometry& other) const
{
    return m_id == other.m_id && m_name == other.m_name && m_x.IsEqual(other.m_x) && m_y.IsEqual(other.m_y) &&
           m_width.IsEqual(other.m_width) && m_height.IsEqual(other.m_height) &&
           FlagsAgree(m_allowPageSpanning, other.m_allowPageSpanning) &&
           FlagsAgree(m_stretchHeight, other.m_stretchHeight) && m_background == other.m_background &&
           m_frame.IsEqual(other.m_frame);
}

CString CBoxGeometry::WriteText() const
{
    CStringArray items;
    // Items 2, 8, 9 and 12 are not assigned below and stay empty, holding their places so that the
    // later items keep their index.
    items.SetSize(kGeometryVersionBItems);
    items[kItemVersion] = "b";
    items[kItemName] = m_name;
    items[kItemId] = IntToString(m_id);
    items[kItemX] = m_x.ToText();
    items[kItemY] = m_y.ToText();
    items[kItemWidth] = m_width.ToText();
    items[kItemHeight] = m_height.ToText();
    items[kItemPageSpanning] = TriStateCode(m_allowPageSpanning);
    items[kItemStretchHeight] = TriStateCode(m_stretchHeight);
    items[kItemBackground] = ColourToHtml(m_background);
    items[kItemFrame] = m_frame.WriteText();
    return EncodeStringList(items);
}

BOOL CBoxGeometry::ReadText(LPCTSTR text)
{
    // Starting from defaults keeps values of an earlier geometry from surviving a text that is
    // refused halfway.
    Reset();
    CStringArray items;
    if (!DecodeStringList(text, items) || items.GetSize() == 0) return FALSE;
    // Letter and count must both fit. A text marked "b" with only 14 items is refused here, before
    // kItemFrame could be read past the end of the list.
    const bool versionA = items[kItemVersion] == "a" && items.GetSize() == kGeometryVersionAItems;
    const bool versionB = items[kItemVersion] == "b" && items.GetSize() == kGeometryVersionBItems;
    if (!versionA && !versionB) return FALSE;
    m_name = items[kItemName];
    int id = 0;
    // The id is parsed into a local, so a negative number never reaches m_id; 0 is accepted.
    if (!ParseInt(items[kItemId], id) || id < 0) return FALSE;
    m_id = id;
    if (!m_x.FromText(items[kItemX]) || !m_y.FromText(items[kItemY]) ||
        !m_width.FromText(items[kItemWidth]) || !m_height.FromText(items[kItemHeight]))
        return FALSE;
    // The parts of a version "a" frame wait in locals and go to SetSimple together, once all the
    // other items have been read.
    CFixedDecimal lineWidth = MakeMeasurement(0);
    CFixedDecimal padding = MakeMeasurement(0);
    if (versionA && (!ParseStoredMeasurement(items[kItemLineWidth], lineWidth) ||
                     !ParseStoredMeasurement(items[kItemPadding], padding)))
        return FALSE;
    if (!ParseTriState(items[kItemPageSpanning], m_allowPageSpanning) ||
        !ParseTriState(items[kItemStretchHeight], m_stretchHeight))
        return FALSE;
    // An old text without a line colour drew its line in the automatic colour.
    COLORREF lineColour = DEFAULT_COLOUR;
    if (versionA && !items[kItemLineColour].IsEmpty() && !ParseHtmlColour(items[kItemLineColour], lineColour))
        return FALSE;
    if (!ParseHtmlColour(items[kItemBackground], m_background)) return FALSE;
    if (versionA) {
        m_frame.SetSimple(lineWidth.ToDouble(), padding.ToDouble(), lineColour);
        return TRUE;
    }
    // The frame comes last, so its result decides the whole read.
    return m_frame.ReadText(items[kItemFrame]);
}

void CBoxGeometry::SetFullPage()
{
    CBoxSizeSpec noDistance;
    // A new spec already has an amount of 0, so changing the kind is enough to make it a fixed
    // distance of nothing.
    noDistance.m_kind = kSizeFixed;
    m_x.Set(kAnchorPageStart, noDistance, 0);
    m_y.Set(kAnchorPageStart, noDistance, 0);
    m_width = GetStandardSizeSpec(kStandardFullPage);
    m_height = GetStandardSizeSpec(kStandardFullPage);
}

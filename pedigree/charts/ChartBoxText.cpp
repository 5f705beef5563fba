#include "pedigree/charts/ChartBoxText.h"

#include "forms/model/FrameStyle.h"
#include "persist/CommaText.h"
#include "text/NumberText.h"

namespace {

// Items before the custom texts: version, geometry, settings, then the mask ("a") or the four prefixes
// and the mask.
constexpr int kItemsWithoutPrefixes = 4;
constexpr int kItemsWithPrefixes = 8;

} // namespace

BOOL ReadChartBoxText(LPCTSTR text, CChartBoxText& parts)
{
    CStringArray items;
    if (!DecodeStringList(text, items) || items.GetSize() == 0) return FALSE;
    parts.version = items[0];
    if (parts.version != "a" && parts.version != "b" && parts.version != "c") return FALSE;
    const bool prefixes = parts.version != "a";
    const int fixedItems = prefixes ? kItemsWithPrefixes : kItemsWithoutPrefixes;
    int mask = 0;
    if (items.GetSize() < fixedItems || !ParseIntValue(items[fixedItems - 1], mask)) return FALSE;
    parts.geometry = items[1];
    parts.settings = items[2];
    if (prefixes) {
        parts.sides.fatherPrefix = items[3];
        parts.sides.fatherCaretPrefix = items[4];
        parts.sides.motherPrefix = items[5];
        parts.sides.motherCaretPrefix = items[6];
    }
    parts.mask = DWORD(mask);
    parts.customTexts.RemoveAll();
    for (INT_PTR i = fixedItems; i < items.GetSize(); ++i)
        parts.customTexts.Add(items[i]);
    return TRUE;
}

CString WriteChartBoxText(const CChartBoxText& parts)
{
    CStringArray items;
    items.Add("c");
    items.Add(parts.geometry);
    items.Add(parts.settings);
    items.Add(parts.sides.fatherPrefix);
    items.Add(parts.sides.fatherCaretPrefix);
    items.Add(parts.sides.motherPrefix);
    items.Add(parts.sides.motherCaretPrefix);
    items.Add(UIntToString(parts.mask));
    items.Append(parts.customTexts);
    return EncodeStringList(items);
}

void TakeLinesFromFrame(CFrameStyle& frame, CFixedDecimal& thickness, DWORD& colour)
{
    thickness = frame.m_lines[0].width;
    colour = frame.m_lines[0].colour;
    frame.Reset();
}

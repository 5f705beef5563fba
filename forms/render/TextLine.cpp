/*
 * Collects a line's characters word by word, turns them into runs and measures it so that a word
 * that does not fit can be taken back. Append fills parallel arrays of characters, fonts and
 * items; Measure converts finished stretches into m_runs, with m_measured counting the characters
 * they cover and m_right the width so far. The stretch at the open end is measured but not stored.
 * Close trims, stores the last run and discards the characters, leaving the runs.
 */
#include "forms/render/TextLine.h"

#include "forms/render/BraceMarkup.h"
#include "forms/render/LayoutUnits.h"
#include "text/AnsiChars.h"

#include <algorithm>

namespace {

// The width of a tab starting at x: to the next multiple of the interval, or to the next stop, that
// leaves at least half an average character after the text before it; past the last stop, that much
// alone. Columns so never run into each other, even where a value fills its column to the next stop.
int TabWidth(const CLineContext& context, int averageCharWidth, int x)
{
    const int gap = MinimumTabGap(averageCharWidth);
    const int from = x + gap; // stops and widths are small: no overflow
    if (context.tabStops.empty()) {
        // At least 1, since the next line divides by it.
        const int interval = std::max(averageCharWidth * context.tabInterval, 1);
        // With an average width of 10, an interval of 8 and x = 78, from is 83 and the tab ends at
        // 160, so it is 82 wide; the stop at 80 would leave a gap of only 2.
        return (from + interval - 1) / interval * interval - x;
    }
    // The first stop far enough along wins, so the stops have to be in ascending order.
    for (const int stop : context.tabStops) {
        if (averageCharWidth * stop >= from) return averageCharWidth * stop - x;
    }
    return gap;
}

} // namespace

int MinimumTabGap(int averageCharWidth)
{
    return std::max(averageCharWidth / 2, 1);
}

CString MapMarkupCharacters(const CString& text)
{
    CString mapped = text;
    // Blanks come first: an underscore made from its code must not become a blank as well. Each
    // replacement swaps one character for one, so a run's text stays as long as the characters it
    // covers, which the subtractions from m_measured rely on.
    mapped.Replace('_', ' ');
    mapped.Replace(kMarkupUnderscoreCode, '_');
    mapped.Replace(kMarkupCommaCode, ',');
    return mapped;
}

CTextLine::CTextLine(int top, int firstRunOffset)
    : m_top(top), m_right(firstRunOffset), m_firstRunOffset(firstRunOffset)
{
}

void CTextLine::Append(LPCTSTR text, const int* fonts, const int* items, int count)
{
    m_markLength = m_text.GetLength();
    m_markRuns = m_runs.size();
    m_text.Append(text, count);
    m_fonts.insert(m_fonts.end(), fonts, fonts + count);
    m_items.insert(m_items.end(), items, items + count);
}

void CTextLine::UndoLastAppend()
{
    // A pending measure that includes withdrawn characters cannot be shortened, so it is forgotten
    // and the run is measured afresh.
    if (m_pending.first + m_pending.length > m_markLength) m_pending = PendingMeasure();
    m_text = m_text.Left(m_markLength);
    m_fonts.resize(size_t(m_markLength));
    m_items.resize(size_t(m_markLength));
    // Runs stored since the mark may hold text from before it, a stretch that was pending until
    // the appended word ended it. They go too, and that text is pending again.
    while (m_runs.size() > m_markRuns) {
        m_right = AddLayoutUnits(m_right, -m_runs.back().width);
        m_measured -= m_runs.back().text.GetLength();
        m_runs.pop_back();
    }
}

void CTextLine::DropRunsPast(int length)
{
    // A run reaching past the length goes whole. With runs of 3 and 2 characters and a length of
    // 4, the second is dropped, m_measured falls to 3 and Measure makes a run of the one character
    // left.
    while (!m_runs.empty() && m_measured > length) {
        m_right = AddLayoutUnits(m_right, -m_runs.back().width);
        m_measured -= m_runs.back().text.GetLength();
        m_runs.pop_back();
    }
}

int CTextLine::MakeRun(CLineContext& context, int first, CTextRun& run, bool mayBePending) const
{
    run = CTextRun();
    run.font = m_fonts[size_t(first)];
    run.item = m_items[size_t(first)];
    const CLayoutFontMetrics metrics = context.measurer.GetMetrics(run.font);
    if (run.item != kNoInlineItem) {
        CInlineItem& item = context.items[size_t(run.item)];
        if (item.m_kind == EInlineItemKind::kTab) {
            // A tab's width depends on where it starts, so m_right must already include the runs
            // before it. It is worked out again each time the tab is measured.
            item.m_width = TabWidth(context, metrics.averageCharWidth, m_right - m_left);
            item.m_height = 0;
        }
        run.text = CString(kInlineItemCharacter);
        run.ascent = std::max(item.m_height, 0);
        run.width = std::max(item.m_width, 0);
        return 1;
    }
    int end = first + 1;
    while (end < m_text.GetLength() && m_fonts[size_t(end)] == run.font &&
           m_items[size_t(end)] == kNoInlineItem)
        ++end;
    run.ascent = metrics.ascent;
    run.descent = metrics.descent;
    // Only the font, ascent and descent are filled in at this point.
    if (mayBePending && end == m_text.GetLength()) return end - first; // measured by MeasurePending
    run.text = MapMarkupCharacters(m_text.Mid(first, end - first));
    const CTextExtent extent = context.measurer.MeasureText(run.font, run.text);
    run.width = extent.width;
    run.leftOverhang = extent.leftOverhang;
    run.rightOverhang = extent.rightOverhang;
    return end - first;
}

int CTextLine::GetLastTabEnd(const CLineContext& context) const
{
    // Counts from the same offset m_right began with. A tab that is still pending is not in m_runs
    // and so is not found.
    int x = m_firstRunOffset;
    int tabEnd = -1;
    for (const CTextRun& run : m_runs) {
        x = AddLayoutUnits(x, run.width);
        if (run.item != kNoInlineItem && context.items[size_t(run.item)].m_kind == EInlineItemKind::kTab)
            tabEnd = x;
    }
    return tabEnd;
}

CLineMeasure CTextLine::Measure(CLineContext& context)
{
    CTextRun pending;
    bool hasPending = false;
    while (m_measured < m_text.GetLength()) {
        CTextRun run;
        const int length = MakeRun(context, m_measured, run, !m_closed);
        // The last stretch of an open line is left out of m_runs and m_measured, so the next call
        // starts from it again.
        if (!m_closed && m_measured + length == m_text.GetLength()) {
            if (run.item == kNoInlineItem) MeasurePending(context, m_measured, run);
            pending = run;
            hasPending = true;
            break;
        }
        m_right = AddLayoutUnits(m_right, run.width);
        m_measured += length;
        m_runs.push_back(run);
    }
    CLineMeasure measure;
    const int lineWidth = AddLayoutUnits(m_right, -m_left);
    measure.width = AddLayoutUnits(lineWidth, hasPending ? pending.width : 0);
    // m_bottom is 0 until Close sets it, so the difference is held at 0 for a line further down.
    measure.height = hasPending ? pending.ascent + pending.descent : std::max(m_bottom - m_top, 0);
    // The pending run's ink counts only where it passes everything before it: an overhang of 3
    // after a line width of 2 leaves 1.
    measure.leftOverhang =
        std::max({LeftOverhang(), AddLayoutUnits(hasPending ? pending.leftOverhang : 0, -lineWidth), 0});
    measure.rightOverhang = std::max({hasPending ? pending.rightOverhang : 0,
                                      AddLayoutUnits(RightOverhang(), hasPending ? -pending.width : 0), 0});
    return measure;
}

void CTextLine::MeasurePending(CLineContext& context, int first, CTextRun& run)
{
    const int length = m_text.GetLength() - first;
    if (m_pending.first != first || m_pending.length > length) m_pending = {first, 0, CTextExtent()};
    if (m_pending.length < length) {
        // If the first 3 characters are known to be 30 wide, only those added after them are
        // measured and their width is added. The sum may differ from the whole run measured at
        // once, which is what Close stores.
        const CTextExtent added = context.measurer.MeasureText(
            run.font, MapMarkupCharacters(m_text.Mid(first + m_pending.length, length - m_pending.length)));
        CTextExtent& extent = m_pending.extent;
        if (m_pending.length == 0) extent.leftOverhang = added.leftOverhang;
        // Ink of the earlier part counts only as far as it passes the added part: 4 before a piece
        // 10 wide gives -6, so the piece's own overhang stands.
        extent.rightOverhang =
            std::max(added.rightOverhang, AddLayoutUnits(extent.rightOverhang, -added.width));
        extent.width = AddLayoutUnits(extent.width, added.width);
        m_pending.length = length;
    }
    run.width = m_pending.extent.width;
    run.leftOverhang = m_pending.extent.leftOverhang;
    run.rightOverhang = m_pending.extent.rightOverhang;
}

CLineMeasure CTextLine::Close(CLineContext& context)
{
    // Set before Measure, which then stores the last run instead of keeping it pending.
    m_closed = true;
    int length = m_text.GetLength();
    while (length > 0 && m_items[size_t(length - 1)] == kNoInlineItem && IsAnsiSpace(m_text[length - 1]))
        --length;
    m_text = m_text.Left(length);
    m_fonts.resize(size_t(length));
    m_items.resize(size_t(length));
    DropRunsPast(length);
    // Called for the runs it makes; the figures it returns are all replaced below.
    CLineMeasure measure = Measure(context);
    // From 0 rather than the initial -1, so a line without runs gets a height of 0.
    m_maxAscent = m_maxDescent = 0;
    for (const CTextRun& run : m_runs) {
        m_maxAscent = std::max(m_maxAscent, run.ascent);
        m_maxDescent = std::max(m_maxDescent, run.descent);
    }
    m_bottom = AddLayoutUnits(m_top, AddLayoutUnits(m_maxAscent, m_maxDescent));
    // With the characters gone IsEmpty is true even for a line that has runs, and another Measure
    // adds none.
    m_measured = 0;
    m_text.Empty();
    m_fonts.clear();
    m_items.clear();
    measure.width = m_right - m_left;
    measure.height = m_bottom - m_top;
    measure.leftOverhang = LeftOverhang();
    measure.rightOverhang = RightOverhang();
    return measure;
}

int CTextLine::LeftOverhang() const
{
    int overhang = 0;
    int before = 0;
    for (const CTextRun& run : m_runs) {
        overhang = std::max(overhang, AddLayoutUnits(run.leftOverhang, -before));
        before = AddLayoutUnits(before, run.width);
    }
    return overhang;
}

// Walks back from the end, so that each run's ink is reduced by the widths of the runs after it.
int CTextLine::RightOverhang() const
{
    int overhang = 0;
    int after = 0;
    for (auto run = m_runs.rbegin(); run != m_runs.rend(); ++run) {
        overhang = std::max(overhang, AddLayoutUnits(run->rightOverhang, -after));
        after = AddLayoutUnits(after, run->width);
    }
    return overhang;
}

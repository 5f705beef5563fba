#include "forms/render/TextLayout.h"

#include "forms/render/LayoutUnits.h"
#include "forms/render/PageSpace.h"
#include "text/AnsiChars.h"

#include <algorithm>
#include <utility>

namespace {

// The pieces lines break between: a run of blanks, a run of other characters, or one item.
struct Word
{
    int first;
    int length;
    bool blank;
    int item;
};

std::vector<Word> CutWords(const CMarkedUpText& marked, int first, int end)
{
    std::vector<Word> words;
    for (int i = first; i < end;) {
        const int item = marked.m_items[size_t(i)];
        if (item != kNoInlineItem) {
            words.push_back({i, 1, false, item});
            ++i;
            continue;
        }
        const bool blank = IsAnsiSpace(marked.m_text[i]);
        int next = i + 1;
        while (next < end && marked.m_items[size_t(next)] == kNoInlineItem &&
               bool(IsAnsiSpace(marked.m_text[next])) == blank)
            ++next;
        words.push_back({i, next - i, blank, kNoInlineItem});
        i = next;
    }
    return words;
}

// Fits a natural size into the space keeping its proportions; a space of -1 does not limit.
void FitSize(int naturalWidth, int naturalHeight, int spaceWidth, int spaceHeight, int& width, int& height)
{
    width = std::max(naturalWidth, 1);
    height = std::max(naturalHeight, 1);
    double scale = 1e9;
    if (spaceWidth >= 0) scale = std::min(scale, double(spaceWidth) / width);
    if (spaceHeight >= 0) scale = std::min(scale, double(spaceHeight) / height);
    if (scale >= 1e9) return;
    width = int(width * scale);
    height = int(height * scale);
}

// A tab that leaves its value less than this share (in percent) of the width does not hold the value's
// wrapped lines under it: they start at the left again rather than a word a line.
constexpr int kMaxHangingShare = 60;

class CParagraphBreaker
{
public:
    CParagraphBreaker(CTextLayout& layout, const CMarkedUpText& marked, CLineContext& context,
                      CPageSpace& pages, int width, int flags)
        : m_layout(layout), m_marked(marked), m_context(context), m_pages(pages), m_width(width),
          m_flags(flags)
    {
    }

    void Layout(int first, int end, int spacingPoints, int availableHeight);
    void LayoutEmpty(int lineBreak, int spacingPoints);

private:
    // Characters of the marked-up text laid out as one piece of a line.
    struct Piece
    {
        int first;
        int length;
    };
    using Pieces = std::vector<Piece>;

    int IndentOffset() { return m_indent * m_context.measurer.GetMetrics(m_lastFont).averageCharWidth; }
    void SizePicture(CInlineItem& item, CTextLine& line, int availableHeight);
    void Place(CTextLine& line);
    // The paragraph's largest width and overhangs into the layout's extents.
    void Finish();

    // A row of a table laid out cell by cell, when a text before one of its tabs runs into the next
    // column; FALSE, with nothing laid out, for any other paragraph.
    bool LayoutRow(int first, int end, int spacingPoints, int availableHeight);
    void Append(CTextLine& line, const Piece& piece);
    // The room the pieces take on a line of their own, with their ink or as far as the next text
    // would start.
    int Width(const Pieces& pieces, bool ink = true);
    // The words broken into lines no wider than `width`; with `breakWords` a word wider than that
    // alone is broken between its letters, else it stays whole on its line.
    std::vector<Pieces> Wrap(const std::vector<Word>& words, int width, bool breakWords);
    // The words' fonts made smaller until they fit `width` on one line, where the device can make them.
    void Shrink(const std::vector<Word>& words, int width);
    int ShrunkFont(int font, int size);

    CTextLayout& m_layout;
    const CMarkedUpText& m_marked;
    CLineContext& m_context;
    CPageSpace& m_pages;
    int m_width;
    int m_flags;
    int m_indent = 0;
    int m_lastFont = 0;
    int m_accumulated = 0;
    int m_widest = 0;
    int m_leftOverhang = 0;
    int m_rightOverhang = 0;
    // The fonts of the row being laid out by cells, from its first character: a cell shrunk to its
    // column takes smaller ones.
    int m_rowFirst = 0;
    std::vector<int> m_rowFonts;
    std::vector<std::pair<std::pair<int, int>, int>> m_shrunkFonts; // (font, size) to font
};

void CParagraphBreaker::LayoutEmpty(int lineBreak, int spacingPoints)
{
    m_lastFont = m_marked.m_fonts[size_t(lineBreak)];
    const int space = AddLayoutUnits(spacingPoints * m_layout.m_yResolution / 72,
                                     m_context.measurer.GetMetrics(m_lastFont).height);
    m_layout.m_extentHeight = AddLayoutUnits(m_layout.m_extentHeight, space);
    m_pages.Take(space);
}

void CParagraphBreaker::SizePicture(CInlineItem& item, CTextLine& line, int availableHeight)
{
    const int spaceWidth = std::max(m_width - line.Measure(m_context).width, 0);
    const int spaceHeight =
        availableHeight < 0 ? spaceWidth : std::max(AddLayoutUnits(availableHeight, -m_accumulated), 0);
    int naturalWidth = 0, naturalHeight = 0;
    if (!m_context.measurer.GetPictureSize(item.m_pictureName, naturalWidth, naturalHeight)) {
        if (item.m_width < 0) item.m_width = spaceWidth;
        if (item.m_height < 0) item.m_height = availableHeight < 0 ? item.m_width : spaceHeight;
        return;
    }
    int unused = 0;
    if (item.m_width < 0 && item.m_height < 0)
        FitSize(naturalWidth, naturalHeight, spaceWidth, spaceHeight, item.m_width, item.m_height);
    else if (item.m_width < 0)
        FitSize(naturalWidth, naturalHeight, -1, spaceHeight, item.m_width, unused);
    else if (item.m_height < 0)
        FitSize(naturalWidth, naturalHeight, spaceWidth, -1, unused, item.m_height);
}

void CParagraphBreaker::Place(CTextLine& line)
{
    const CLineMeasure measure = line.Close(m_context);
    const int moved = m_pages.PlaceLine(measure.height);
    line.m_top = AddLayoutUnits(line.m_top, moved);
    m_accumulated = AddLayoutUnits(m_accumulated, moved);
    line.m_bottom = AddLayoutUnits(line.m_top, measure.height);
    m_layout.m_extentHeight = line.m_bottom;
    m_accumulated = AddLayoutUnits(m_accumulated, measure.height);
    m_widest = std::max(m_widest, measure.width);
    m_leftOverhang = std::max(m_leftOverhang, measure.leftOverhang);
    m_rightOverhang = std::max(m_rightOverhang, measure.rightOverhang);
    m_layout.m_lines.push_back(std::move(line));
}

void CParagraphBreaker::Finish()
{
    m_layout.m_leftOverhang = std::max(m_layout.m_leftOverhang, m_leftOverhang);
    m_layout.m_rightOverhang = std::max(m_layout.m_rightOverhang, m_rightOverhang);
    m_layout.m_extentWidth =
        std::max(m_layout.m_extentWidth,
                 AddLayoutUnits(m_layout.m_leftOverhang, AddLayoutUnits(m_widest, m_layout.m_rightOverhang)));
}

void CParagraphBreaker::Append(CTextLine& line, const Piece& piece)
{
    line.Append(LPCTSTR(m_marked.m_text) + piece.first, &m_rowFonts[size_t(piece.first - m_rowFirst)],
                &m_marked.m_items[size_t(piece.first)], piece.length);
}

int CParagraphBreaker::Width(const Pieces& pieces, bool ink)
{
    CTextLine line(0, 0);
    for (const Piece& piece : pieces)
        Append(line, piece);
    const CLineMeasure measure = line.Measure(m_context);
    if (!ink) return measure.width;
    return AddLayoutUnits(measure.leftOverhang, AddLayoutUnits(measure.width, measure.rightOverhang));
}

std::vector<CParagraphBreaker::Pieces> CParagraphBreaker::Wrap(const std::vector<Word>& words, int width,
                                                               bool breakWords)
{
    std::vector<Pieces> lines(1);
    CTextLine line(0, 0);
    auto fits = [&] {
        const CLineMeasure measure = line.Measure(m_context);
        return AddLayoutUnits(measure.leftOverhang, AddLayoutUnits(measure.width, measure.rightOverhang)) <=
               width;
    };
    auto dropTrailingBlanks = [&](Pieces& pieces) {
        while (!pieces.empty() && IsAnsiSpace(m_marked.m_text[pieces.back().first]))
            pieces.pop_back();
    };
    for (const Word& word : words) {
        if (word.blank) {
            // Only the text's own first line starts with its blanks.
            if (!lines.back().empty() || lines.size() == 1) {
                Append(line, {word.first, word.length});
                lines.back().push_back({word.first, word.length});
            }
            continue;
        }
        Append(line, {word.first, word.length});
        if (fits()) {
            lines.back().push_back({word.first, word.length});
            continue;
        }
        line.UndoLastAppend();
        dropTrailingBlanks(lines.back());
        if (!lines.back().empty()) {
            lines.emplace_back();
            line = CTextLine(0, 0);
        }
        // Alone on its line, the word keeps what fits of it there, a letter at the least.
        Piece rest{word.first, word.length};
        while (breakWords && rest.length > 1 && Width({rest}) > width) {
            int low = 1, high = rest.length - 1;
            while (low < high) {
                const int middle = (low + high + 1) / 2;
                if (Width({{rest.first, middle}}) <= width)
                    low = middle;
                else
                    high = middle - 1;
            }
            lines.back().push_back({rest.first, low});
            lines.emplace_back();
            rest = {rest.first + low, rest.length - low};
        }
        Append(line, rest);
        lines.back().push_back(rest);
    }
    dropTrailingBlanks(lines.back());
    return lines;
}

int CParagraphBreaker::ShrunkFont(int font, int size)
{
    for (const auto& [key, shrunk] : m_shrunkFonts)
        if (key == std::make_pair(font, size)) return shrunk;
    CTextStyle style = m_layout.m_fontStyles[size_t(font)];
    style.m_size = size;
    const int added = m_context.measurer.AddFont(style);
    if (added != int(m_layout.m_fontStyles.size())) return -1;
    m_layout.m_fontStyles.push_back(style);
    m_layout.m_fontMetrics.push_back(m_context.measurer.GetMetrics(added));
    m_shrunkFonts.push_back({{font, size}, added});
    return added;
}

void CParagraphBreaker::Shrink(const std::vector<Word>& words, int width)
{
    if (words.empty()) return;
    const int from = words.front().first - m_rowFirst;
    const int to = words.back().first + words.back().length - m_rowFirst;
    const std::vector<int> own(m_rowFonts.begin() + from, m_rowFonts.begin() + to);
    const Pieces whole{{words.front().first, to - from}};
    const int natural = Width(whole);
    int largest = 0;
    for (const int font : own)
        largest = std::max(largest, m_layout.m_fontStyles[size_t(font)].m_size);
    if (natural <= width || largest <= 1) return;
    // Each font in proportion to the largest, at the size that would just fit were widths proportional
    // to sizes, and smaller again, by a point at least, while it does not fit.
    int measured = natural;
    for (int points = largest; points > 1 && measured > width;) {
        points = std::max(std::min<int>(points - 1, int(1LL * points * width / measured)), 1);
        for (size_t i = 0; i < own.size(); ++i) {
            const int size = std::max(m_layout.m_fontStyles[size_t(own[i])].m_size * points / largest, 1);
            const int font = ShrunkFont(own[i], size);
            if (font < 0) return;
            m_rowFonts[size_t(from) + i] = font;
        }
        measured = Width(whole);
    }
}

bool CParagraphBreaker::LayoutRow(int first, int end, int spacingPoints, int availableHeight)
{
    const std::vector<int>& stops = m_context.tabStops;
    if (stops.empty()) return false;
    // The texts between the tabs; a picture makes no table.
    std::vector<std::vector<Word>> cells(1);
    std::vector<Word> tabs;
    int indent = m_indent;
    for (const Word& word : CutWords(m_marked, first, end)) {
        if (word.item == kNoInlineItem) {
            cells.back().push_back(word);
            continue;
        }
        const CInlineItem& item = m_context.items[size_t(word.item)];
        if (item.m_kind == EInlineItemKind::kIndent) {
            indent = item.m_indent;
        } else if (item.m_kind == EInlineItemKind::kTab) {
            tabs.push_back(word);
            cells.emplace_back();
        } else {
            return false;
        }
    }
    // Past the last stop there are no columns.
    if (tabs.empty() || tabs.size() > stops.size()) return false;
    m_rowFirst = first;
    m_rowFonts.assign(m_marked.m_fonts.begin() + first, m_marked.m_fonts.begin() + end);

    // Each text before a tab has the column up to the tab's stop, less the room the tab keeps.
    const int start = IndentOffset();
    std::vector<int> columns;
    int left = start;
    bool overflows = false;
    for (size_t k = 0; k < tabs.size(); ++k) {
        const int average =
            m_context.measurer.GetMetrics(m_marked.m_fonts[size_t(tabs[k].first)]).averageCharWidth;
        const int stop = AddLayoutUnits(1LL * stops[k] * average, 0);
        const int room = AddLayoutUnits(AddLayoutUnits(stop, -MinimumTabGap(average)), -left);
        if (room <= 0) return false;
        Pieces text;
        for (const Word& word : cells[k])
            text.push_back({word.first, word.length});
        overflows |= AddLayoutUnits(left, Width(text, false)) > AddLayoutUnits(stop, -MinimumTabGap(average));
        columns.push_back(room);
        left = stop;
    }
    if (!overflows) return false;

    // The texts wrapped in their columns, the last one in the rest of the box.
    std::vector<std::vector<Pieces>> lines;
    auto wrapAll = [&] {
        lines.clear();
        for (size_t k = 0; k < cells.size(); ++k)
            lines.push_back(k < columns.size() ? Wrap(cells[k], columns[k], true)
                                               : Wrap(cells[k], std::max(m_width - left, 1), false));
    };
    wrapAll();
    size_t rowLines = 0;
    for (size_t k = 0; k < columns.size(); ++k)
        rowLines = std::max(rowLines, lines[k].size());
    // Where the box has no room for the further lines, the texts shrink to one line each instead.
    if (rowLines > 1 && availableHeight >= 0) {
        int lineHeight = 0;
        for (const int font : m_rowFonts)
            lineHeight = std::max(lineHeight, m_context.measurer.GetMetrics(font).height);
        const int spacing = spacingPoints * m_layout.m_yResolution / 72;
        if (AddLayoutUnits(spacing, 1LL * lineHeight * int(rowLines)) > availableHeight) {
            for (size_t k = 0; k < columns.size(); ++k)
                if (lines[k].size() > 1) Shrink(cells[k], columns[k]);
            wrapAll();
        }
    }

    const int spacing = spacingPoints * m_layout.m_yResolution / 72;
    m_pages.Take(spacing);
    m_accumulated = 0;
    m_widest = m_leftOverhang = m_rightOverhang = 0;
    size_t count = 0;
    for (const std::vector<Pieces>& cell : lines)
        count = std::max(count, cell.size());
    for (size_t j = 0; j < count; ++j) {
        CTextLine line(j == 0 ? AddLayoutUnits(m_layout.m_extentHeight, spacing) : m_layout.m_extentHeight,
                       start);
        // The first line has every tab; the others as far as their last text.
        size_t last = j == 0 ? cells.size() - 1 : 0;
        for (size_t k = 0; k < cells.size(); ++k)
            if (j < lines[k].size() && !lines[k][j].empty()) last = std::max(last, k);
        for (size_t k = 0; k <= last; ++k) {
            if (j < lines[k].size())
                for (const Piece& piece : lines[k][j])
                    Append(line, piece);
            if (k < last) Append(line, {tabs[k].first, tabs[k].length});
        }
        Place(line);
    }
    m_indent = indent;
    if (end > first) m_lastFont = m_marked.m_fonts[size_t(end - 1)];
    Finish();
    return true;
}

void CParagraphBreaker::Layout(int first, int end, int spacingPoints, int availableHeight)
{
    if (LayoutRow(first, end, spacingPoints, availableHeight)) return;
    const int spacing = spacingPoints * m_layout.m_yResolution / 72;
    CTextLine line(AddLayoutUnits(m_layout.m_extentHeight, spacing), IndentOffset());
    m_pages.Take(spacing);
    m_accumulated = 0;
    m_widest = m_leftOverhang = m_rightOverhang = 0;
    int hanging = 0;

    for (const Word& word : CutWords(m_marked, first, end)) {
        if (word.item != kNoInlineItem &&
            m_context.items[size_t(word.item)].m_kind == EInlineItemKind::kIndent) {
            m_indent = m_context.items[size_t(word.item)].m_indent;
            continue;
        }
        for (;;) {
            if (word.item != kNoInlineItem) {
                CInlineItem& item = m_context.items[size_t(word.item)];
                if (item.m_kind == EInlineItemKind::kPicture && (item.m_width < 0 || item.m_height < 0))
                    SizePicture(item, line, availableHeight);
            }
            const bool wasEmpty = line.IsEmpty();
            line.Append(LPCTSTR(m_marked.m_text) + word.first, &m_marked.m_fonts[size_t(word.first)],
                        &m_marked.m_items[size_t(word.first)], word.length);
            m_lastFont = m_marked.m_fonts[size_t(word.first + word.length - 1)];
            bool fits = wasEmpty || word.blank;
            if (!fits) {
                const CLineMeasure measure = line.Measure(m_context);
                fits = AddLayoutUnits(measure.leftOverhang,
                                      AddLayoutUnits(measure.width, measure.rightOverhang)) <= m_width ||
                       ((m_flags & kLayoutKeepLastLine) &&
                        (availableHeight < 0 ||
                         availableHeight - m_accumulated - measure.height < measure.height));
            }
            if (fits) break;
            line.UndoLastAppend();
            // A value after a tab ("Label:{t}value") wraps under itself, not back under the label.
            if (const int tabEnd = line.GetLastTabEnd(m_context); tabEnd >= 0) hanging = tabEnd;
            Place(line);
            line = CTextLine(m_layout.m_extentHeight, hanging <= m_width * kMaxHangingShare / 100
                                                          ? std::max(IndentOffset(), hanging)
                                                          : IndentOffset());
        }
    }
    Place(line);
    Finish();
}

} // namespace

void CTextLayout::LayoutText(LPCTSTR text, const CTextLayoutRequest& request, CTextMeasurer& measurer)
{
    CMarkedUpText marked;
    InterpretBraceMarkup(PrepareMarkupLines(text, request.flags & kLayoutTidyBlankLines), request.markup,
                         marked);
    LayoutMarkedUpText(marked, request, measurer);
}

void CTextLayout::LayoutMarkedUpText(const CMarkedUpText& marked, const CTextLayoutRequest& request,
                                     CTextMeasurer& measurer)
{
    *this = CTextLayout();
    m_yResolution = request.markup.yResolution;
    if (marked.m_text.IsEmpty()) return;
    m_items = marked.m_inlineItems;
    m_fontStyles = marked.m_fontStyles;
    for (int font = 0; font < int(m_fontStyles.size()); ++font)
        m_fontMetrics.push_back(measurer.GetMetrics(font));
    m_rotated = request.flags & kLayoutRotated;
    const int width = m_rotated ? request.height : request.width;
    const int height = m_rotated ? request.width : request.height;

    CPageSpace pages(request.firstPageRemaining, request.pageHeight);
    CLineContext context{measurer, m_items, marked.m_tabInterval, marked.m_tabStops};
    CParagraphBreaker breaker(*this, marked, context, pages, width, request.flags);
    int first = 0;
    int spacing = 0;
    for (;;) {
        const int lineBreak = marked.m_text.Find('\n', first);
        const int end = lineBreak < 0 ? marked.m_text.GetLength() : lineBreak;
        const int available = height < 0 ? -1 : std::max(AddLayoutUnits(height, -m_extentHeight), 0);
        if (end > first || lineBreak < 0)
            breaker.Layout(first, end, spacing, available);
        else
            breaker.LayoutEmpty(lineBreak, spacing);
        if (lineBreak < 0) break;
        spacing = marked.m_spacings[size_t(lineBreak)];
        first = lineBreak + 1;
    }
}

int CTextLayout::MaxLineWidth() const
{
    int widest = 0;
    for (const CTextLine& line : m_lines)
        widest = std::max(widest, line.m_right - line.m_left);
    return widest;
}

void CTextLayout::AlignLines(int alignment, BOOL clampAtZero)
{
    const int widest = MaxLineWidth();
    for (CTextLine& line : m_lines) {
        const int width = line.m_right - line.m_left;
        int left = 0;
        if (alignment == kAlignCentre)
            left = (widest - width) / 2;
        else if (alignment == kAlignRight)
            left = widest - width;
        if (clampAtZero) left = std::max(left, 0);
        line.m_left = left;
        line.m_right = left + width;
    }
}

void CTextLayout::ClampToSize(int width, int height)
{
    if (m_rotated) std::swap(width, height);
    const int w = std::max(width, 0);
    const int h = std::max(height, 0);
    m_extentWidth = std::min(m_extentWidth, w);
    m_extentHeight = std::min(m_extentHeight, h);
    for (CTextLine& line : m_lines) {
        line.m_left = std::min(line.m_left, w);
        line.m_right = std::min(line.m_right, w);
        line.m_top = std::min(line.m_top, h);
        line.m_bottom = std::min(line.m_bottom, h);
    }
}

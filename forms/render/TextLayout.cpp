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
    int IndentOffset() { return m_indent * m_context.measurer.GetMetrics(m_lastFont).averageCharWidth; }
    void SizePicture(CInlineItem& item, CTextLine& line, int availableHeight);
    void Place(CTextLine& line);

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

void CParagraphBreaker::Layout(int first, int end, int spacingPoints, int availableHeight)
{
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
    m_layout.m_leftOverhang = std::max(m_layout.m_leftOverhang, m_leftOverhang);
    m_layout.m_rightOverhang = std::max(m_layout.m_rightOverhang, m_rightOverhang);
    m_layout.m_extentWidth =
        std::max(m_layout.m_extentWidth,
                 AddLayoutUnits(m_layout.m_leftOverhang, AddLayoutUnits(m_widest, m_layout.m_rightOverhang)));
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

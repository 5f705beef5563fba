// DrawText: a text laid out in a rectangle in lines, with word breaks, tabs, '&' prefixes and ellipses,
// as Windows lays it out.

#include "platform/gui/DCImpl.h"
#include "platform/gui/QtText.h"

#include <cstring>
#include <vector>

namespace {

// Bits 8 to 15 of a format with DT_TABSTOP hold the characters of a tab stop instead of flags.
constexpr UINT kTabStopFlagMask = 0x0000FF00;
// Used when neither DT_TABSTOP nor a positive iTabLength gives a tab width.
constexpr int kDefaultTabChars = 8;

// One laid-out line. Positions in it count from the start of this line, not of the paragraph it
// was cut from.
struct Line
{
    QString text;
    int underline = -1; // the character a prefix underlines
    // Stays 0 until DrawTextEx measures the line after wrapping. AddEllipsis relies on it and
    // renews it when it cuts the text.
    int width = 0;
};

// Measures with tabs expanded to the next stop from the start of the line.
class CLineMeasure
{
public:
    // A tab width of 0 or less turns tab expansion off. The metrics are held by reference, so they
    // must outlive this object.
    CLineMeasure(const QFontMetrics& metrics, int tabWidth) : m_metrics(metrics), m_tabWidth(tabWidth) {}

    // The advance of the first `count` characters.
    int Advance(const QString& text, int count) const
    {
        if (m_tabWidth <= 0) return m_metrics.horizontalAdvance(text.left(count));
        int x = 0, start = 0;
        for (int i = 0; i < count; ++i) {
            if (text[i] != QLatin1Char('\t')) continue;
            x += m_metrics.horizontalAdvance(text.mid(start, i - start));
            // The division rounds down, so a tab moves at least one unit on: with stops every 40,
            // x = 15 goes to 40, and x = 40 goes to 80.
            x = (x / m_tabWidth + 1) * m_tabWidth;
            start = i + 1;
        }
        return x + m_metrics.horizontalAdvance(text.mid(start, count - start));
    }
    int Width(const QString& text) const { return Advance(text, int(text.size())); }
    bool ExpandsTabs() const { return m_tabWidth > 0; }

private:
    const QFontMetrics& m_metrics;
    int m_tabWidth;
};

// Takes out the prefix characters: "&&" is '&', "&x" is x underlined (the last such counts), a lone '&' at
// the end is dropped.
Line StripPrefixes(const QString& text)
{
    // "&File" gives "File" with underline 0, while "A&&B" gives "A&B" and leaves underline at -1.
    Line line;
    line.text.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) {
            line.text += text[i];
            continue;
        }
        if (++i >= text.size()) break;
        // The position is taken before the character is appended, so it counts in the stripped
        // text: "Save &As" underlines 5, the 'A'.
        if (text[i] != QLatin1Char('&')) line.underline = int(line.text.size());
        line.text += text[i];
    }
    return line;
}

// Returns at least one paragraph, so an empty text still takes up one line. Blank lines in the
// middle are kept: "a\n\nb" gives "a", "" and "b". With singleLine the breaks are removed without
// a space in their place, so "a\r\nb" becomes "ab".
std::vector<QString> SplitParagraphs(const QString& text, bool singleLine)
{
    std::vector<QString> paragraphs;
    if (singleLine) {
        QString line = text;
        line.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        paragraphs.push_back(line);
        return paragraphs;
    }
    QString current;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
            paragraphs.push_back(current);
            current.clear();
            continue;
        }
        current += c;
    }
    // A final line break starts no further line.
    if (!current.isEmpty() || paragraphs.empty()) paragraphs.push_back(current);
    return paragraphs;
}

// A tab allows a break as a space does, but WrapParagraph trims only spaces. A tab at a break
// therefore stays and leads the next line.
bool IsBreakSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Breaks a paragraph into lines no wider than `width` at spaces; a word wider than a line stays whole
// unless `breakWords`. Spaces at a break belong to no line.
std::vector<Line> WrapParagraph(const Line& paragraph, int width, bool breakWords,
                                const CLineMeasure& measure)
{
    // With room for "one two" but no more, "one two three" tries ends 3, 7 and 13. The last is too
    // wide, so the first line is cut at 7, the space is skipped, and the next line starts at 8.
    std::vector<Line> lines;
    const QString& text = paragraph.text;
    const int n = int(text.size());
    int start = 0;
    // The body runs once even for an empty paragraph, which must still yield its blank line.
    do {
        // Whole words while they fit; the first word of a line always goes on it.
        int end = start;
        while (end < n) {
            int wordEnd = end;
            while (wordEnd < n && IsBreakSpace(text[wordEnd]))
                ++wordEnd;
            while (wordEnd < n && !IsBreakSpace(text[wordEnd]))
                ++wordEnd;
            // The width is measured from the start of the line each time because a tab's size
            // depends on what stands before it. The test end > start admits the first word
            // whatever its width, so the loop always moves forward.
            if (end > start && measure.Width(text.mid(start, wordEnd - start)) > width) break;
            end = wordEnd;
        }
        if (breakWords && measure.Width(text.mid(start, end - start)) > width) {
            // At least one character is taken even when the width holds none; otherwise start
            // would never advance and the outer loop would not end.
            int fit = start + 1;
            while (fit < end && measure.Width(text.mid(start, fit + 1 - start)) <= width)
                ++fit;
            end = fit;
        }
        Line line;
        int lineEnd = end;
        while (lineEnd > start && text[lineEnd - 1] == QLatin1Char(' '))
            --lineEnd;
        line.text = text.mid(start, lineEnd - start);
        // The underline moves from paragraph to line positions: 8 on a line that starts at 8
        // becomes 0. Lines that do not hold the character keep -1.
        if (paragraph.underline >= start && paragraph.underline < lineEnd)
            line.underline = paragraph.underline - start;
        lines.push_back(line);
        start = end;
        while (start < n && text[start] == QLatin1Char(' '))
            ++start;
    } while (start < n);
    return lines;
}

// Cuts a line that is wider than `width` and ends it with an ellipsis.
void AddEllipsis(Line& line, int width, const CLineMeasure& measure)
{
    if (line.width <= width) return;
    const QString dots = QStringLiteral("...");
    int keep = int(line.text.size());
    // With characters and dots each 10 wide and a width of 70, four characters stay: 40 + 30. When
    // not even the dots fit, keep falls to 0 and the dots stand alone, wider than the box.
    while (keep > 0 && measure.Advance(line.text, keep) + measure.Width(dots) > width)
        --keep;
    line.text = line.text.left(keep) + dots;
    // The underlined character was cut away; its old position would now point into the dots or
    // past the end.
    if (line.underline >= keep) line.underline = -1;
    line.width = measure.Width(line.text);
}

void DrawLine(QPainter& painter, const Line& line, int x, int baseline, const CLineMeasure& measure)
{
    if (!measure.ExpandsTabs()) {
        painter.drawText(QPoint(x, baseline), line.text);
        return;
    }
    // Each piece between tabs is drawn at the offset Advance gives for its start, so the drawing
    // agrees with the measured width. The loop runs one past the last character to draw the final
    // piece.
    int start = 0;
    for (int i = 0; i <= line.text.size(); ++i) {
        if (i < line.text.size() && line.text[i] != QLatin1Char('\t')) continue;
        painter.drawText(QPoint(x + measure.Advance(line.text, start), baseline),
                         line.text.mid(start, i - start));
        start = i + 1;
    }
}

} // namespace

int CDC::DrawText(LPCTSTR text, int count, LPRECT rect, UINT format)
{
    return DrawTextEx(text, count, rect, format, nullptr);
}

// Layout is done in device units: split into paragraphs, strip prefixes, wrap, measure, shorten.
// Then the rectangle is either resized or the lines are painted, and the height is converted back
// to logical units for the caller.
int CDC::DrawTextEx(LPCTSTR text, int count, LPRECT rect, UINT format, LPDRAWTEXTPARAMS params)
{
    if (!m_hDC || !text || !rect) return 0;
    CImpl& d = *m_pImpl;
    if (count < 0) count = int(std::strlen(text));
    int tabChars = kDefaultTabChars;
    if (format & DT_TABSTOP) {
        // The stop bits must be cleared before other flags are tested, since they share places
        // with DT_NOCLIP, DT_CALCRECT and others. A tab stop of 4 is 0x0400, which would otherwise
        // read as DT_CALCRECT.
        tabChars = int((format & kTabStopFlagMask) >> 8);
        format &= ~kTabStopFlagMask;
    }
    if (params && params->iTabLength > 0) tabChars = params->iTabLength;

    const QFontMetrics& metrics = d.Metrics();
    const TEXTMETRIC tm = d.DeviceTextMetrics();
    const int lineHeight = int(tm.tmHeight + (format & DT_EXTERNALLEADING ? tm.tmExternalLeading : 0));
    const CLineMeasure measure(metrics, format & DT_EXPANDTABS ? tabChars * int(tm.tmAveCharWidth) : 0);

    // The full rectangle serves for clipping and for DT_CALCRECT; the box, narrowed by the
    // margins, is what the text is wrapped and aligned in.
    const QRect full = d.ToDeviceRect(*rect);
    QRect box = full;
    if (params)
        box.adjust(int(d.ToDeviceX(params->iLeftMargin)), 0, -int(d.ToDeviceX(params->iRightMargin)), 0);
    const bool singleLine = format & DT_SINGLELINE;

    // Lay the text out in lines.
    std::vector<Line> lines;
    for (const QString& paragraph : SplitParagraphs(ToQString(CString(text, count)), singleLine)) {
        Line stripped;
        if (format & DT_NOPREFIX)
            stripped.text = paragraph;
        else
            stripped = StripPrefixes(paragraph);
        if (format & DT_HIDEPREFIX) stripped.underline = -1;
        if ((format & DT_WORDBREAK) && !singleLine) {
            for (Line& line : WrapParagraph(stripped, box.width(), format & DT_EDITCONTROL, measure))
                lines.push_back(std::move(line));
        } else {
            lines.push_back(std::move(stripped));
        }
    }
    int textWidth = 0;
    for (Line& line : lines) {
        line.width = measure.Width(line.text);
        if (format & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS | DT_PATH_ELLIPSIS))
            AddEllipsis(line, box.width(), measure);
        textWidth = std::max(textWidth, line.width);
    }
    const int textHeight = int(lines.size()) * lineHeight;
    if (params) params->uiLengthDrawn = UINT(count);

    if (format & DT_CALCRECT) {
        // The left and top stay; the box grows or shrinks to the text.
        const int margins =
            params ? int(d.ToDeviceX(params->iLeftMargin) + d.ToDeviceX(params->iRightMargin)) : 0;
        // The margins are added back because the text was laid out inside them. With left 10, text
        // 50 wide and margins of 6 in total, the right edge becomes 66.
        const CPoint corner = d.ToLogical(full.left() + textWidth + margins, full.top() + textHeight);
        rect->right = corner.x;
        rect->bottom = corner.y;
        // The absolute value keeps the height positive in mapping modes whose y axis points up.
        return int(std::abs(d.ToLogicalY(textHeight)));
    }

    int top = box.top();
    // QRect's bottom() is the last row inside, hence the + 1. In a box with rows 0 to 19 and a
    // line height of 12, the line starts at (0 + 19 + 1 - 12) / 2 = 4.
    if (singleLine && (format & DT_VCENTER))
        top = (box.top() + box.bottom() + 1 - lineHeight) / 2;
    else if (singleLine && (format & DT_BOTTOM))
        top = box.bottom() + 1 - lineHeight;
    // For a centred or bottom line the result reaches from the top of the box to the bottom of the
    // text: in the example above 4 + 12 = 16, not 12.
    const int result =
        singleLine && (format & (DT_VCENTER | DT_BOTTOM)) ? top + textHeight - box.top() : textHeight;

    if (QPainter* p = d.Painter()) {
        const bool clip = !(format & DT_NOCLIP);
        if (clip) {
            p->save();
            p->setClipRect(full, Qt::IntersectClip);
        }
        p->setCompositionMode(QPainter::CompositionMode_SourceOver);
        p->setFont(d.Font());
        p->setBackgroundMode(Qt::TransparentMode);
        const QColor textColour = d.Colour(d.m_state.m_textColour);
        int y = top;
        for (const Line& line : lines) {
            int x = box.left();
            if (format & DT_CENTER)
                x = (box.left() + box.right() + 1 - line.width) / 2;
            else if (format & DT_RIGHT)
                x = box.right() + 1 - line.width;
            const int baseline = y + metrics.ascent();
            // An opaque background covers just the cell of the line itself, not the rest of the
            // box.
            if (d.m_state.m_nBkMode == OPAQUE && line.width > 0)
                p->fillRect(QRect(x, y, line.width, lineHeight), d.Colour(d.m_state.m_bkColour));
            p->setPen(textColour);
            // DT_PREFIXONLY leaves out the letters but not the layout, so the underline lands
            // exactly where a full drawing would put it.
            if (!(format & DT_PREFIXONLY)) DrawLine(*p, line, x, baseline, measure);
            if (line.underline >= 0) {
                const int from = measure.Advance(line.text, line.underline);
                const int to = measure.Advance(line.text, line.underline + 1);
                p->fillRect(QRect(x + from, baseline + metrics.underlinePos(), to - from,
                                  std::max(1, metrics.lineWidth())),
                            textColour);
            }
            y += lineHeight;
        }
        if (clip) p->restore();
    }
    return int(std::abs(d.ToLogicalY(result)));
}

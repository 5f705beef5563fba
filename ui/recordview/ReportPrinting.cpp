/*
 * Lays out and draws a report, working down from the whole selection to single cells. PrintPages
 * fixes the geometry once, reads the selection and hands it to PrintRecords, or to PrintGroup,
 * which splits it level by level and calls PrintRecords for the innermost groups. PrintRecords
 * collects the rows that fit the rest of a page, and DrawTable draws them once per horizontal
 * page. Measuring and drawing share the job's device context, so the helpers that wrap text or
 * take line heights rely on the right text style being selected first.
 */
#include "ui/recordview/ReportPrinting.h"

#include "platform/gui/DC.h"
#include "store/indexes/RecordIndex.h"
#include "store/indexes/RecordScope.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "text/Fold.h"
#include "text/Trim.h"
#include "ui/asks/PrintJobLink.h"
#include "ui/asks/PrintTextStyle.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/styles/gui/PrintTextColour.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>

namespace {

// Counted in tables over the printer's whole life, not per group, so a report of many small groups
// releases clusters too.
constexpr int kTablesBetweenReleases = 100;
// The most texts whose widths are remembered in one style.
constexpr size_t kMaxMeasuredTexts = 100000;
// A text whose characters' advances add up to no more than this part of the room fits it.
constexpr int kSureFitNumerator = 9;
constexpr int kSureFitDenominator = 10;

// A length in inches as whole device pixels, rounded half up.
int Px(double inches, int resolution)
{
    // The cast truncates, so the added half does the rounding: 0.02 inch at 600 dpi gives 12.5 and
    // so 12 pixels. This holds for lengths that are not negative.
    return int(inches * resolution + 0.5);
}

// The result has at least one line, even for empty text. Only a line feed breaks; carriage returns
// are dropped, so "a\r\nb" gives "a" and "b", and a trailing line feed adds an empty last line.
CStringArray LinesOf(const CString& text)
{
    if (text.Find('\n') < 0 && text.Find('\r') < 0) {
        CStringArray one;
        one.Add(text);
        return one;
    }
    CString rest = text;
    rest.Remove('\r');
    CStringArray lines;
    for (;;) {
        const int end = rest.Find('\n');
        lines.Add(end < 0 ? rest : rest.Left(end));
        if (end < 0) return lines;
        rest = rest.Mid(end + 1);
    }
}

// The database's style of each kind of text, and the standard one where the database lacks it.
struct SReportStyle
{
    LPCTSTR name;
    LPCTSTR standard;
};
// Indexed by EStyle, so the entries must stay in the order kHeading, kCell, kGroupHeader.
const SReportStyle kReportStyles[] = {
    {"Report Column Headers", "Times New Roman,10,Bold"},
    {"Report Text", "Times New Roman,10"},
    {"Report Group Header", "Times New Roman,12"},
};

// The text broken into lines that `fits` the width, at blanks where it can; a word wider than the width
// stands alone on its line.
template <class Fits> CStringArray WrapToWidth(const Fits& fits, const CString& text, int width)
{
    CStringArray wrapped;
    const CStringArray paragraphs = LinesOf(text);
    for (int p = 0; p < paragraphs.GetSize(); ++p) {
        // Most cells fit their column: one test then.
        if (fits(paragraphs[p], width)) {
            wrapped.Add(paragraphs[p]);
            continue;
        }
        // Words are added greedily. With room for seven equally wide characters, "one two three"
        // grows to "one two", then "three" no longer fits, so "one two" is stored and "three"
        // starts the next line. The first word of a line is taken untested, which is how an
        // overlong word gets through without an endless loop.
        CString line;
        CString rest = paragraphs[p];
        for (;;) {
            const int blank = rest.Find(' ');
            const CString word = blank < 0 ? rest : rest.Left(blank);
            const CString longer = line.IsEmpty() ? word : line + " " + word;
            if (!line.IsEmpty() && !fits(longer, width)) {
                wrapped.Add(line);
                line = word;
            } else {
                line = longer;
            }
            if (blank < 0) break;
            rest = rest.Mid(blank + 1);
        }
        wrapped.Add(line);
    }
    return wrapped;
}

// The columns of the layout's texts; a text that does not read keeps the defaults of what it lacks.
std::vector<CReportColumn> ReadColumns(const CStringArray& texts)
{
    // One column per text, in the same order, even when a text does not read, so positions in the
    // layout's list carry over.
    std::vector<CReportColumn> columns(size_t(texts.GetSize()));
    for (INT_PTR n = 0; n < texts.GetSize(); ++n)
        columns[size_t(n)].FromText(texts[n]);
    return columns;
}

} // namespace

BOOL KeepsRunningBalance(const CRegister& reg)
{
    const CRecord* prototype = reg.GetPrototype();
    // The value size must be positive because the printer allocates a buffer of that many bytes to
    // carry the balance from row to row.
    return prototype && prototype->GetBalanceColumnCount() >= 0 && prototype->GetBalanceValueSize() > 0;
}

CReportPrinter::CReportPrinter(CRegister& reg, const CReportLayout& layout, CRecordIterator& selection,
                               LPCTSTR title)
    : m_register(reg), m_layout(layout), m_columns(ReadColumns(layout.m_outputFields)),
      m_groups(ReadColumns(layout.m_groupFields)), m_selection(selection), m_strTitle(title ? title : "")
{
    if (!layout.m_bBalanceColumn || !KeepsRunningBalance(reg)) return;
    // The balance goes last, under the heading of the balance the list shows.
    m_balance.resize(size_t(reg.GetPrototype()->GetBalanceValueSize()));
    // A negative balance column from the index becomes 0, and without an index the kind stays 0,
    // so it can be passed on as a column number.
    if (selection.m_pIndex) m_nBalanceKind = std::max(selection.m_pIndex->GetBalanceColumn(), 0);
    CReportColumn balance;
    balance.m_width = layout.m_balanceWidth;
    balance.m_bBalance = TRUE;
    m_columns.push_back(balance);
}

CString CReportPrinter::HeadingOf(const CReportColumn& column) const
{
    if (column.m_bBalance) return m_register.GetPrototype()->GetBalanceColumnHeading(m_nBalanceKind);
    return column.GetHeading(m_register);
}

CString CReportPrinter::CellText(int r, const CReportColumn& column) const
{
    return m_register.FormatRecordName(r, column.GetOutputMarkup(), "", "", 0);
}

// Has a side effect: a call moves the balance on by one record. It must therefore run once per
// record and in printing order; a second call for the same record would count it twice. A record
// that cannot be fetched gives an empty text and leaves the balance alone.
CString CReportPrinter::BalanceText(int r)
{
    const CRecord* record = m_register.GetRecord(r);
    if (!record) return CString();
    if (m_bBalanceStarted) {
        // The old balance is copied because AccumulateBalance reads the previous value while
        // writing the new one into m_balance.
        const std::vector<BYTE> previous = m_balance;
        record->AccumulateBalance(m_nBalanceKind, previous.data(), m_balance.data());
    } else
        record->GetBalanceValue(m_nBalanceKind, m_balance.data());
    m_bBalanceStarted = true;
    return record->GetBalanceEmptyText(m_nBalanceKind, m_balance.data());
}

int CReportPrinter::TextHeight(const CString& text, int width, EStyle style) const
{
    CDC& dc = m_pJob->GetDC();
    const SReportStyle& named = kReportStyles[style];
    // Selected before wrapping, since both the widths and the line height are taken from the
    // device context's current font.
    const CPrintTextStyle selected(dc, m_pJob->GetTextStyles(), named.name, named.standard);
    return int(Wrap(text, width, style).GetSize()) * LineHeight(style);
}

// The texts are wrapped here once, and DrawTable later draws the same lines, so the height used
// for the page break matches what is printed. An empty field still counts as one line.
CReportPrinter::SRow CReportPrinter::LayOutRow(int r)
{
    SRow row{r, 0, {}};
    const int lineHeight = LineHeight(kCell);
    row.lines.reserve(m_columns.size());
    for (const CReportColumn& column : m_columns) {
        const int width = Px(column.GetWidthInches(), m_rx);
        row.lines.push_back(Wrap(column.m_bBalance ? BalanceText(r) : CellText(r, column), width, kCell));
        // The balance is one short line: the fields' texts decide the height.
        if (!column.m_bBalance)
            row.height = std::max(row.height, int(row.lines.back().GetSize()) * lineHeight);
    }
    return row;
}

// Appends to m_pageStarts and m_positions, so both must be empty on entry. It also needs m_body
// and m_pJob set, because heading heights are measured through the job.
void CReportPrinter::ComputeGeometry(CPrintBodyJob& job)
{
    CDC& dc = job.GetDC();
    m_rx = dc.GetDeviceCaps(LOGPIXELSX);
    m_ry = dc.GetDeviceCaps(LOGPIXELSY);
    m_gx = Px(m_layout.m_columnGap.ToDouble(), m_rx);
    m_gy = Px(m_layout.m_rowGap.ToDouble(), m_ry);
    m_hx = Px(0.01, m_rx);
    m_hy = Px(0.01, m_ry);
    if (m_layout.m_bGridLines) {
        // The gap is widened to at least three rule widths so that a rule fits with space on both
        // sides. At 600 dpi a rule is 6 pixels, so a gap of 12 becomes 18 and the text offset is
        // (18 - 6) / 2 = 6: blank 6, text, blank 6, rule 6.
        m_gx = std::max(m_gx, 3 * m_hx);
        m_gy = std::max(m_gy, 3 * m_hy);
        m_lx = m_hx;
        m_ly = m_hy;
        m_tx = (m_gx - m_hx) / 2;
        m_ty = (m_gy - m_hy) / 2;
    } else {
        // Without rules the table starts one gap before the margin and the text offset adds that
        // gap back. The first column's text therefore sits exactly on the margin, and later
        // columns have the whole gap to their left.
        m_lx = -m_gx;
        m_ly = -m_gy;
        m_tx = m_gx;
        m_ty = m_gy;
    }
    // Every horizontal page takes at least one column, however wide.
    const int minimumPitch = Px(0.01, m_rx) + m_gx;
    bool newPage = true;
    int x = 0;
    m_nHeadingHeight = 0;
    for (int c = 0; c < int(m_columns.size()); ++c) {
        const CReportColumn& column = m_columns[size_t(c)];
        const int pitch = std::max(Px(column.GetWidthInches(), m_rx) + m_gx, minimumPitch);
        // With either setting, x + pitch is where the column's ink can end: the far side of its
        // right rule, or the end of its text. A column that would pass the body's right edge opens
        // a new horizontal page.
        if (!newPage && x + pitch > m_body.right) newPage = true;
        if (newPage) {
            x = m_body.left + m_lx;
            m_pageStarts.push_back(c);
            newPage = false;
        }
        // Positions are kept for all columns in one list, and each starts afresh from the left
        // margin at a page start.
        m_positions.push_back(x);
        x += pitch;
        m_nHeadingHeight = std::max(
            m_nHeadingHeight, TextHeight(HeadingOf(column), Px(column.GetWidthInches(), m_rx), kHeading));
    }
}

void CReportPrinter::Fill(CPrintBodyJob& job, int left, int top, int right, int bottom) const
{
    job.GetDC().FillSolidRect(CRect(left, top, right, bottom), m_gridColour);
}

void CReportPrinter::DrawCell(CPrintBodyJob& job, const CRect& cell, const CString& text, EStyle style) const
{
    CDC& dc = job.GetDC();
    const SReportStyle& named = kReportStyles[style];
    const CPrintTextStyle selected(dc, job.GetTextStyles(), named.name, named.standard);
    DrawLines(job, cell, Wrap(text, cell.Width(), style), style);
}

CStringArray CReportPrinter::Wrap(const CString& text, int width, EStyle style) const
{
    CDC& dc = m_pJob->GetDC();
    SMeasured& measured = m_measured[style];
    // Texts repeat down a report (sexes, dates, parents): each is measured once while the memo lasts.
    if (measured.widths.size() > kMaxMeasuredTexts) measured.widths.clear();
    const auto fits = [&dc, &measured](const CString& line, int room) {
        // Laid out, a text is its characters' advances give or take kerning, which is a small part of
        // them: a text well inside the room by that sum fits without being laid out.
        int sum = 0;
        for (const char c : std::string_view(LPCTSTR(line), size_t(line.GetLength()))) {
            // Advances are cached per byte value, with -1 marking one not yet measured; the cast
            // keeps bytes above 127 from becoming negative indexes.
            int& advance = measured.advances[static_cast<unsigned char>(c)];
            if (advance < 0) advance = dc.GetTextExtent(&c, 1).cx;
            sum += advance;
        }
        // Whole-number form of sum <= 90% of room. With a room of 1000 pixels a sum of 900 is
        // accepted at once, while 901 goes on to an exact measurement.
        if (sum * kSureFitDenominator <= room * kSureFitNumerator) return true;
        // A single lookup either finds the known width or inserts a 0 that the next line replaces,
        // so a text already in the memo is not measured again.
        const auto [at, added] =
            measured.widths.emplace(std::string(LPCTSTR(line), size_t(line.GetLength())), 0);
        if (added) at->second = dc.GetTextExtent(line).cx;
        return at->second <= room;
    };
    return WrapToWidth(fits, text, width);
}

int CReportPrinter::LineHeight(EStyle style) const
{
    // Measured from a blank the first time and then kept, so the first call for a style must come
    // while that style is selected.
    int& height = m_measured[style].lineHeight;
    if (height < 0) height = m_pJob->GetDC().GetTextExtent(" ", 1).cy;
    return height;
}

void CReportPrinter::DrawLines(CPrintBodyJob& job, const CRect& cell, const CStringArray& lines,
                               EStyle style) const
{
    const int lineHeight = LineHeight(style);
    for (int i = 0; i < lines.GetSize(); ++i)
        job.DrawText(cell.left, cell.top + i * lineHeight, cell, lines[i]);
}

// Draws the same rows once per horizontal page, with that page's columns. The rows must already be
// laid out and fit the height left, as no vertical break is made here.
void CReportPrinter::DrawTable(CPrintBodyJob& job, const std::vector<SRow>& rows, const CString& header,
                               int headerHeight)
{
    const int pages = int(m_pageStarts.size());
    const int columns = int(m_columns.size());
    for (int g = 0; g < pages; ++g) {
        if (g > 0) {
            // The title heads only the pages of the first columns.
            if (g == 1) job.SetHeaderTitle("");
            job.MoveToPageEnd();
        }
        const int y1 = job.GetCurrentY();
        int top = y1;
        if (headerHeight > 0) {
            if (g == 0)
                DrawCell(job, CRect(m_body.left, y1, m_body.right, y1 + headerHeight), header, kGroupHeader);
            // The header's height is skipped on the further horizontal pages too, though only the
            // first one shows the text, so the rows start at the same distance below y1 on all of
            // them.
            top = y1 + headerHeight;
        }
        const int first = m_pageStarts[size_t(g)];
        // A page's columns end just before the next page's first one. With seven columns and page
        // starts 0 and 4, the pages hold columns 0 to 3 and 4 to 6.
        const int last = g + 1 < pages ? m_pageStarts[size_t(g) + 1] - 1 : columns - 1;
        const int right =
            m_positions[size_t(last)] + Px(m_columns[size_t(last)].GetWidthInches(), m_rx) + m_gx;
        const int tableTop = top;
        if (m_layout.m_bGridLines) Fill(job, m_body.left + m_hx, top, right, top + m_hy);
        // Past the top rule; without rules the first row's gap falls above the table, as the first
        // column's falls left of it, so that the rows take the room the page break allowed them.
        top += m_ly;
        int rowTop = top;
        // A row without its cells' lines is the heading row; the style of its kind is selected.
        const auto drawRow = [&](const SRow* row) {
            const int height = row ? row->height : m_nHeadingHeight;
            for (int c = first; c <= last; ++c) {
                const CReportColumn& column = m_columns[size_t(c)];
                const int x = m_positions[size_t(c)];
                const int w = Px(column.GetWidthInches(), m_rx);
                const CRect cell(x + m_tx, rowTop + m_ty, x + m_tx + w, rowTop + m_ty + height);
                if (row)
                    DrawLines(job, cell, row->lines[size_t(c)], kCell);
                else
                    DrawLines(job, cell, Wrap(HeadingOf(column), w, kHeading), kHeading);
                if (m_layout.m_bGridLines)
                    Fill(job, x + w + m_gx - m_hx, rowTop, x + w + m_gx, rowTop + height + m_gy);
            }
            // The next row starts below the gap, and the rule under this row takes the last m_hy
            // pixels of that gap.
            rowTop += height + m_gy;
            if (m_layout.m_bGridLines) Fill(job, m_body.left + m_hx, rowTop - m_hy, right, rowTop);
        };
        if (m_layout.m_bHeadings) {
            const CPrintTextStyle headings(job.GetDC(), job.GetTextStyles(), kReportStyles[kHeading].name,
                                           kReportStyles[kHeading].standard);
            drawRow(nullptr);
        }
        {
            const CPrintTextStyle cells(job.GetDC(), job.GetTextStyles(), kReportStyles[kCell].name,
                                        kReportStyles[kCell].standard);
            for (const SRow& row : rows)
                drawRow(&row);
        }
        // The left rule is drawn last because its length is known only once rowTop has passed the
        // final row.
        if (m_layout.m_bGridLines) Fill(job, m_body.left, tableTop, m_body.left + m_hx, rowTop);
        // Leaves half an inch before whatever is printed next on this page.
        job.SetCurrentY(rowTop + Px(0.5, m_ry));
    }
    // Puts back the title that was blanked for the further pages, so that later tables carry it
    // again.
    if (pages > 1) job.SetHeaderTitle(m_strTitle);
}

// Prints the records as one or more tables, one per page of rows. The group header goes on the
// first table only, while the balance runs on through all of them and starts again with the next
// call.
BOOL CReportPrinter::PrintRecords(CPrintBodyJob& job, const std::vector<int>& records, const CString& header)
{
    size_t next = 0;
    int tables = 0;
    m_bBalanceStarted = false;
    // A row laid out but left for the next table: its balance has been counted once already.
    std::vector<SRow> pending;
    while (next < records.size()) {
        // Every further table begins a new page.
        if (next > 0) job.MoveToPageEnd();
        const CString tableHeader = tables == 0 ? header : CString();
        const int headerHeight =
            tableHeader.IsEmpty() ? 0 : TextHeight(tableHeader, m_body.Width(), kGroupHeader);
        std::vector<SRow> rows;
        // LayOutRow measures with whatever is selected, so the cell style is chosen after the
        // header has been measured in its own style.
        const CPrintTextStyle cells(job.GetDC(), job.GetTextStyles(), kReportStyles[kCell].name,
                                    kReportStyles[kCell].standard);
        for (;;) {
            if (job.IsCancelled()) return FALSE;
            const int y0 = job.GetCurrentY();
            const bool newPage = y0 <= m_body.top;
            // Tracks where the table would end, using the same steps as DrawTable. Without rules,
            // a row gap of 10 and no header or headings, a table at y 100 starts from 90; a row 20
            // high brings it to 120, the bottom of that row's text.
            int end = headerHeight + y0 + m_ly + (m_layout.m_bHeadings ? m_nHeadingHeight + m_gy : 0);
            while (next + rows.size() < records.size()) {
                const int r = records[next + rows.size()];
                // A row held back earlier is reused instead of laid out again, because LayOutRow
                // would add its record to the balance a second time. At most one row is ever
                // waiting, and it belongs to the next record to print.
                SRow row = pending.empty() ? LayOutRow(r) : std::move(pending.back());
                pending.clear();
                const int h = row.height;
                // A row taller than a page prints alone on a fresh one.
                if (!(rows.empty() && newPage) && end + h + m_gy > m_body.bottom) {
                    pending.push_back(std::move(row));
                    break;
                }
                rows.push_back(std::move(row));
                end += h + m_gy;
                job.SetProgressText("Printing " + m_register.GetRecordName(r));
            }
            // No rows means that the first one did not fit under what is already on the page. The
            // loop then moves on and tries again; on a fresh page the first row is taken whatever
            // its height, so the loop gets ahead.
            if (!rows.empty()) break;
            job.MoveToPageEnd();
        }
        DrawTable(job, rows, tableHeader, headerHeight);
        next += rows.size();
        ++tables;
        // Releasing is possible between tables because the rows carry record numbers and finished
        // texts, not pointers to records.
        if (++m_nTables % kTablesBetweenReleases == 0) m_register.ReleaseLoadedClusters(FALSE);
    }
    return !job.IsCancelled();
}

// Splits the records by the group field of this level and calls itself for the next one. `records`
// must come in ascending record number, which the splitting preserves for the inner levels.
BOOL CReportPrinter::PrintGroup(CPrintBodyJob& job, const std::vector<int>& records,
                                const CString& parentHeader, int level)
{
    const CReportColumn& column = m_groups[size_t(level)];
    const CString out = column.GetOutputMarkup();
    // Each key's records, keys in the order first met.
    std::vector<CString> keys;
    std::vector<std::vector<int>> members;
    std::unordered_map<std::string, size_t> keyIndex;
    for (const int r : records) {
        CString key = m_register.FormatRecordName(r, out, "", "", 2);
        TrimText(key);
        // The map gives a key's position in `keys` and `members`, which grow together. Keys must
        // match exactly after trimming, so "York" and "york" make two groups.
        const auto [found, added] = keyIndex.emplace(std::string(LPCTSTR(key)), keys.size());
        if (added) {
            keys.push_back(key);
            members.emplace_back();
        }
        members[found->second].push_back(r);
    }
    // Ignoring case and accents; the empty key last.
    std::vector<size_t> order(keys.size());
    for (size_t k = 0; k < order.size(); ++k)
        order[k] = k;
    // Keys that compare equal once case and accents are ignored keep the order in which they were
    // first met; a stable sort is needed for that.
    std::stable_sort(order.begin(), order.end(), [&keys](size_t x, size_t y) {
        const CString& a = keys[x];
        const CString& b = keys[y];
        if (a.IsEmpty() || b.IsEmpty()) return !a.IsEmpty() && b.IsEmpty();
        return CompareFoldedNoCase(a, b) < 0;
    });
    const bool innermost = level + 1 == int(m_groups.size());
    for (const size_t k : order) {
        std::vector<int>& group = members[k];
        // The shown text comes from the group's first record, formatted differently from the key.
        // This must happen before the sort below, while that record is still the one with the
        // lowest number.
        CString shown = m_register.FormatRecordName(group.front(), out, "", "", 0);
        shown.Replace("\r\n", ", ");
        // Builds one line per level, for example "Town=York", then "Year unspecified" for an empty
        // value, and finally "3 records" added at the innermost level.
        CString header = parentHeader;
        if (!header.IsEmpty()) header += "\r\n";
        header += HeadingOf(column) + (shown.IsEmpty() ? CString(" unspecified") : "=" + shown);
        // Outer levels print nothing themselves: their lines travel down in `header` and appear
        // above each innermost group.
        if (!innermost) {
            if (!PrintGroup(job, group, header, level + 1)) return FALSE;
            continue;
        }
        // Inside a group the records keep the order of the selection.
        std::vector<int>& ordered = group;
        // The lookup with at() relies on every record having come from the selection, for which
        // PrintPages has filled the ranks.
        std::sort(ordered.begin(), ordered.end(),
                  [this](int a, int b) { return m_selectionRank.at(a) < m_selectionRank.at(b); });
        CString count;
        count.Format("\r\n%d %s", int(ordered.size()), ordered.size() == 1 ? "record" : "records");
        if (!PrintRecords(job, ordered, header + count)) return FALSE;
        if (m_layout.m_bNewPagePerGroup) job.MoveToPageEnd();
    }
    return !job.IsCancelled();
}

// Called once per copy. The geometry and the user's consent to a wide report carry over to later
// copies, while the selection is read again each time.
BOOL CReportPrinter::PrintPages(CPrintBodyJob& job)
{
    // Set before anything is measured, as TextHeight, Wrap and LineHeight all reach the device
    // context through it.
    m_pJob = &job;
    m_gridColour = GetDefaultPrintTextColour(&job.GetDC());
    if (m_pageStarts.empty()) {
        m_body = job.GetPrintableRect();
        ComputeGeometry(job);
        if (m_pageStarts.size() > 1) {
            const bool grouped = !m_groups.empty();
            CString question = "There is insufficient space on one page to fit all the columns. Printing the "
                               "report as it stands will span multiple pages 'horizontally'.\n\nAre you sure "
                               "you wish to continue?";
            if (grouped) question += "\n\n(this will necessitate forcing a new page between each group)";
            if (!AskYesNoDefaultNo(nullptr, 0, "%s", LPCTSTR(question))) {
                // A filled m_pageStarts means that the geometry is settled, so it is emptied here;
                // otherwise a later call would print without asking.
                m_pageStarts.clear();
                m_positions.clear();
                return FALSE;
            }
            // For this run only: each group's columns continue on pages of their own.
            if (grouped) m_layout.m_bNewPagePerGroup = TRUE;
        }
    }
    // Still empty after the geometry step means that the layout has no columns: nothing is printed
    // and the copy counts as done.
    if (m_pageStarts.empty()) return TRUE;
    m_selectionOrder.clear();
    for (int r = m_selection.First(FALSE); r != CRecordIterator::kNoRecord; r = m_selection.Next())
        m_selectionOrder.push_back(r);
    if (m_groups.empty()) return PrintRecords(job, m_selectionOrder, CString());
    m_selectionRank.clear();
    // Ranks let the innermost groups return to selection order after the records have been sorted
    // by number.
    for (size_t n = 0; n < m_selectionOrder.size(); ++n)
        m_selectionRank.emplace(m_selectionOrder[n], int(n));
    std::vector<int> ascending = m_selectionOrder;
    // Grouping starts from ascending record numbers, so the order of keys that compare equal and
    // the record that supplies a header's text do not depend on how the selection is sorted.
    std::sort(ascending.begin(), ascending.end());
    return PrintGroup(job, ascending, CString(), 0);
}

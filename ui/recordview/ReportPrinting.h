#pragma once
// CReportPrinter: the pages of a printed report: a heading row, one row per record and a column per
// field of the layout, ruled when the layout asks, grouped by the values of its group fields with a
// header per group. Columns that do not fit across a page go on further pages to the right, each table's
// rows repeated there; those pages carry no title. The page geometry is worked out in the first copy
// and kept for the later ones.

#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "store/registers/ReportColumn.h"
#include "store/registers/ReportLayout.h"

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

class CPrintBodyJob;
class CRecordIterator;
class CRegister;

// Whether the register's records keep a running balance, which a layout's balance column prints.
BOOL KeepsRunningBalance(const CRegister& reg);

class CReportPrinter
{
public:
    // `selection` gives the records in the order they print; `title` heads the first columns' pages.
    CReportPrinter(CRegister& reg, const CReportLayout& layout, CRecordIterator& selection, LPCTSTR title);

    // One copy; FALSE when the user declined a report wider than a page, cancelled, or the run failed.
    BOOL PrintPages(CPrintBodyJob& job);

    // For each horizontal page, its first column; empty until the first copy.
    const std::vector<int>& GetPageStarts() const { return m_pageStarts; }

private:
    struct SRow
    {
        int record;
        int height;
        // Each column's text broken into the lines it prints as, laid out once for both the page
        // break and the drawing.
        std::vector<CStringArray> lines;
    };

    // The database's text styles of headings, cells and group headers.
    enum EStyle
    {
        kHeading,
        kCell,
        kGroupHeader,
    };

    void ComputeGeometry(CPrintBodyJob& job);
    CString HeadingOf(const CReportColumn& column) const;
    CString CellText(int r, const CReportColumn& column) const;
    // The running balance after record r, started again by each PrintRecords.
    CString BalanceText(int r);
    // The height of the text laid out in the style at the width.
    int TextHeight(const CString& text, int width, EStyle style) const;
    // The record's cells, the cell style selected, the balance counted on.
    SRow LayOutRow(int r);
    // The text broken into lines no wider than `width` in the style, which is selected.
    CStringArray Wrap(const CString& text, int width, EStyle style) const;
    void DrawCell(CPrintBodyJob& job, const CRect& cell, const CString& text, EStyle style) const;
    // Lines of the style, which is selected, one under the other.
    void DrawLines(CPrintBodyJob& job, const CRect& cell, const CStringArray& lines, EStyle style) const;
    // The height of a line of the style, which is selected.
    int LineHeight(EStyle style) const;
    void Fill(CPrintBodyJob& job, int left, int top, int right, int bottom) const;
    void DrawTable(CPrintBodyJob& job, const std::vector<SRow>& rows, const CString& header,
                   int headerHeight);
    BOOL PrintRecords(CPrintBodyJob& job, const std::vector<int>& records, const CString& header);
    BOOL PrintGroup(CPrintBodyJob& job, const std::vector<int>& records, const CString& parentHeader,
                    int level);

    CRegister& m_register;
    CReportLayout m_layout;
    std::vector<CReportColumn> m_columns;
    std::vector<CReportColumn> m_groups;
    // The running balance while a layout's balance column prints; empty for a record type without one.
    std::vector<BYTE> m_balance;
    int m_nBalanceKind = 0;
    bool m_bBalanceStarted = false;
    CRecordIterator& m_selection;
    CString m_strTitle;
    std::vector<int> m_selectionOrder;
    // Each selected record's place in the selection.
    std::unordered_map<int, int> m_selectionRank;

    std::vector<int> m_pageStarts;
    std::vector<int> m_positions;
    int m_nHeadingHeight = 0;
    // The job of the copy being printed.
    CPrintBodyJob* m_pJob = nullptr;
    // The grid's lines take the colour of printed text.
    COLORREF m_gridColour = 0;
    int m_rx = 0, m_ry = 0;
    int m_gx = 0, m_gy = 0, m_hx = 0, m_hy = 0, m_lx = 0, m_ly = 0, m_tx = 0, m_ty = 0;
    CRect m_body;
    int m_nTables = 0;
    // What has been measured so far in one style: each character's advance (-1: not yet) and whole
    // texts' widths.
    struct SMeasured
    {
        SMeasured() { advances.fill(-1); }
        std::array<int, 256> advances;
        std::unordered_map<std::string, int> widths;
        int lineHeight = -1;
    };
    mutable SMeasured m_measured[3];
};

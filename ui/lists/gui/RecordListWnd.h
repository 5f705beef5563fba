#pragma once
// CRecordListWnd: the list window that shows the records of one index, one record per row in the
// index's order. A row is one line of the index's sort-key fields and displayed columns joined with
// ", ". Typing the beginning of a record's first sort-key text makes it current (type-ahead) and the
// typed prefix is shown inverted in its row. Excluded records are listed but never become current.
// Rows are read from the register as they are painted: the list keeps no text and no record. A row cut
// short by the list's width shows its whole line in a tip while the mouse rests on it.

#include "platform/base/String.h"
#include "platform/gui/ToolTipCtrl.h"
#include "store/records/RecordSet.h"
#include "ui/dialogs/TipTextBuffer.h"
#include "ui/lists/gui/ListWnd.h"

#include <vector>

class CCustomColumn;
class CRecordIndex;

// Where a displayed column's text lies in a row's line.
struct CRowCell
{
    const CCustomColumn* column;
    int start;
    int length;
};

class CRecordListWnd : public CListWnd
{
    DECLARE_DYNAMIC(CRecordListWnd)
public:
    static constexpr int kNoRecord = CRecordSet::kNoRecord;

    // Sets the index, copies the excluded set when given and makes current `nRecord` when the index lists
    // it and it is not excluded, else the first listed record that is not excluded. FALSE when no record
    // became current. Does not repaint.
    BOOL SetIndex(CRecordIndex* pIndex, int nRecord, const CRecordSet* pExcluded);
    // Rows as high as the list font, as wide as the client area, the row tip over them; then Refresh.
    void Relayout();
    // The whole line of a row that the list's width cuts short; empty for a row shown whole.
    CString GetCutRowText(int nRow);
    // The row count from the index, the current record's row made current and visible, all repainted.
    void Refresh();
    // Adds the character to the typed prefix when a selectable record's first sort-key text begins with
    // the result; beeps when none does.
    void TypeAhead(char ch);

    CRecordIndex* GetIndex() const { return m_pIndex; }
    int GetCurRecord() const { return m_nCurRecord; }
    const CString& GetTypeAhead() const { return m_strTypeAhead; }

    // The current record may not change while the form designer is in design mode.
    BOOL m_bDesignGuard = FALSE;
    // Only the index's first displayed column is shown.
    BOOL m_bFirstColumnOnly = FALSE;

protected:
    void DrawRow(CDC* pDC, int left, int top, int right, int bottom, int nRow, BOOL bCurrent) override;
    void OnSelChanged() override;
    BOOL IsRowSelectable(int nRow) override;
    BOOL CanLeaveRow(CString& strReason) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    // The row tip asks for its text here.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // The row's text line, where the type-ahead mark lies in it (length 0: none), the colour a title
    // highlight gives the row (0xFF000000: none) and, when asked, where each displayed column's text lies.
    void BuildRowLine(int nRow, BOOL bCurrent, CString& line, int& markStart, int& markLength,
                      COLORREF& titleColour, std::vector<CRowCell>* cells = nullptr);
    BOOL IsExcludedRecord(int r) const { return m_excluded.Contains(r); }

private:
    CRecordIndex* m_pIndex = nullptr;
    CRecordSet m_excluded;
    int m_nCurRecord = kNoRecord;
    CString m_strTypeAhead;
    CToolTipCtrl m_rowTip;
    CTipTextBuffer m_rowTipText;
};

// The colour the animal-titles highlight styles give a text, 0xFF000000 for none. Until the titles
// database installs its look-up, no text has one.
using TitleHighlightLookup = COLORREF (*)(const CString& text);
void SetTitleHighlightLookup(TitleHighlightLookup lookup);
// The colour the installed look-up gives a title highlight style, 0xFF000000 for none.
COLORREF LookUpTitleHighlight(const CString& style);
// Whether a form is being designed. Until the form designer installs its query, none is.
using FormDesignModeQuery = BOOL (*)();
void SetFormDesignModeQuery(FormDesignModeQuery query);
// The installed query's answer: whether a form is being designed now.
BOOL IsFormBeingDesigned();

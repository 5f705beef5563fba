/*
 * Lets the user rename the fields of one register. ConfigureFieldNames copies the field ids and
 * both sets of texts into the dialog, OnInitDialog splits each definition into a row of cells, and
 * the list asks for drawing and editing through OnNotify. An edited cell comes back through
 * SetCellText, and OnOK joins the rows into definitions again. The register is changed only after
 * that, and only if the texts differ.
 */
#include "store/schema/gui/FieldNamesDlg.h"

#include "platform/gui/DC.h"
#include "resources/field_names.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TransactionHost.h"
#include "store/schema/FieldTable.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/values/gui/InPlaceEdit.h"

namespace {

// The list's name, which its columns' remembered widths are kept under, and its columns.
constexpr const char* kFieldNamesListName = "dlg_cfn";
// The heading is what the user sees; the key becomes part of the name under which the column's
// width is remembered, so changing it loses the stored width.
struct CFieldNamesColumn
{
    LPCTSTR heading;
    LPCTSTR key;
};
// The order must match EColumn, and also the order of lines in a definition text, because one
// index serves for all three.
constexpr CFieldNamesColumn kFieldNamesColumns[CFieldNamesDlg::kColumnCount] = {
    {"Data Field", "datafield"},
    {"Name", "name"},
    {"Column Label", "columnlabel"},
    {"Field Code", "fieldcode"},
};
// Each column asks for this many average characters.
constexpr int kFieldNamesColumnWidth = 15;
// A stored text ends with the width line, which the database's texts leave to the field.
constexpr const char* kStoredWidthLine = "\n0";

// Compares plain character ranges, so the answer does not depend on the locale and accented
// letters are refused.
BOOL IsAsciiLetterOrDigit(char ch)
{
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
}

// The message of the row's first failed check; 0 when it passes.
UINT CheckFieldNamesRow(const CString& name, const CString& label, const CString& code)
{
    if (name.IsEmpty()) return IDS_FIELD_NAME_EMPTY;
    if (label.IsEmpty()) return IDS_FIELD_COLUMN_LABEL_EMPTY;
    if (code.IsEmpty()) return IDS_FIELD_CODE_EMPTY;
    // A code such as "A-1" is refused at its second character; spaces are refused as well.
    for (int i = 0; i < code.GetLength(); ++i)
        if (!IsAsciiLetterOrDigit(code[i])) return IDS_FIELD_CODE_NOT_ALPHANUMERIC;
    return 0;
}

// Equal counts and every key of a found in b with the same text are enough, since a map holds a
// key only once: b has no room for an extra key.
BOOL SameTexts(const CNamedStringMap& a, const CNamedStringMap& b)
{
    if (a.GetCount() != b.GetCount()) return FALSE;
    CString key, text;
    for (POSITION pos = a.GetStartPosition(); pos;) {
        a.GetNextAssoc(pos, key, text);
        const CString* other = b.PLookup(key);
        if (!other || *other != text) return FALSE;
    }
    return TRUE;
}

// Edits one cell of the list; at its end, unless cancelled, the text goes into the dialog's row. It
// deletes itself once its window is gone.
class CFieldNameEdit : public CInPlaceEdit
{
public:
    CFieldNameEdit(CFieldNamesDlg& dialog, int row, int column, CWnd* pList, const CRect& cell, LPCTSTR text)
        : CInPlaceEdit(pList, cell, WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 1, text,
                       kStartSelected),
          m_dialog(dialog), m_nRow(row), m_nColumn(column)
    {
    }

protected:
    void OnEndEdit() override
    {
        // The cell keeps its old text after a cancel.
        if (m_nEndKey == kCancelKey) return;
        CString text;
        GetWindowText(text);
        m_dialog.SetCellText(m_nRow, m_nColumn, text);
    }

private:
    // Held by reference, so the dialog must outlive the edit.
    CFieldNamesDlg& m_dialog;
    int m_nRow;
    int m_nColumn;
};

} // namespace

CFieldNamesDlg::CFieldNamesDlg(CWnd* pParent) : CMyDialog(IDD_FIELD_NAMES, pParent)
{
    m_list.Register(IDC_FIELD_NAMES_LIST);
}

BOOL CFieldNamesDlg::OnInitDialog()
{
    const BOOL result = CMyDialog::OnInitDialog();
    m_list.ResetColumns();
    for (int c = 0; c < kColumnCount; ++c) {
        // The first column's key becomes "dlg_cfn_datafield".
        const CString key = CString(kFieldNamesListName) + "_" + kFieldNamesColumns[c].key;
        m_list.AddColumn(kFieldNamesColumns[c].heading, kFieldNamesColumnWidth, 0, key, c);
    }
    m_rows.clear();
    for (INT_PTR i = 0; i < m_fieldIds.GetSize(); ++i) {
        const CString name = GetFieldNameById(int(m_fieldIds[i]));
        CString definition;
        // The database's own text wins, and the schema's default is used only when there is none.
        // If both lookups fail, the definition stays empty and so do the row's cells.
        if (!m_databaseTexts.Lookup(name, definition)) m_defaultTexts.Lookup(name, definition);
        std::array<CString, kColumnCount> row;
        int start = 0;
        // Cuts the definition at line breaks: "A\nB" gives "A" with start 2, then "B" with start
        // -1, which ends the loop and leaves the last two cells empty. Lines after the fourth,
        // such as the width, are not read.
        for (int line = 0; line < kColumnCount && start >= 0; ++line) {
            const int end = definition.Find('\n', start);
            const CString text = end < 0 ? definition.Mid(start) : definition.Mid(start, end - start);
            // The cells hold the text after term substitution, and OnOK saves that form.
            SubstituteTerms(text, row[size_t(line)]);
            start = end < 0 ? -1 : end + 1;
        }
        m_rows.push_back(row);
    }
    m_list.LayoutColumns();
    // The row count is given once the rows exist, since drawing looks the cells up in m_rows.
    m_list.SetRowCount(int(m_rows.size()));
    return result;
}

// Ignores a row out of range or a column that is not editable, then repaints just the changed row.
void CFieldNamesDlg::SetCellText(int row, int column, const CString& text)
{
    if (row < 0 || row >= GetRowCount() || (column != kNameColumn && column != kColumnLabelColumn)) return;
    m_rows[size_t(row)][size_t(column)] = text;
    m_list.InvalidateRow(row);
}

void CFieldNamesDlg::OnOK()
{
    // All rows are checked before anything is stored, so a refused OK leaves m_databaseTexts as it
    // was.
    for (const auto& row : m_rows) {
        const UINT failure =
            CheckFieldNamesRow(row[kNameColumn], row[kColumnLabelColumn], row[kFieldCodeColumn]);
        if (failure == 0) continue;
        ShowWarningMsg(nullptr, 0, "%s", LPCTSTR(LoadedString(failure)));
        return;
    }
    // Rebuilt from scratch, so texts of fields that are not listed are dropped.
    m_databaseTexts.RemoveAll();
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const auto& row = m_rows[i];
        // A row of "A", "B", "C" and "D" is stored as "A\nB\nC\nD\n0", which OnInitDialog can
        // split back into the same cells.
        m_databaseTexts.SetAt(GetFieldNameById(int(m_fieldIds[INT_PTR(i)])),
                              row[0] + "\n" + row[1] + "\n" + row[2] + "\n" + row[3] + kStoredWidthLine);
    }
    CMyDialog::OnOK();
}

BOOL CFieldNamesDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
    if (hdr->idFrom != IDC_FIELD_NAMES_LIST) return CMyDialog::OnNotify(wParam, lParam, pResult);
    if (hdr->code == LWN_DRAWCELL) {
        const auto* draw = reinterpret_cast<const NMLISTDRAWCELL*>(lParam);
        // The list may ask for a cell outside the rows, and GetCellText does no checking of its
        // own, so the bounds are tested here.
        if (draw->nRow >= 0 && draw->nRow < GetRowCount() && draw->nColumn >= 0 &&
            draw->nColumn < kColumnCount) {
            const CRect& r = draw->rcCell;
            m_list.DrawCellText(CDC::FromHandle(draw->hDC), r.left, r.top, r.right, r.bottom, draw->bSelected,
                                draw->crText, draw->crBack, GetCellText(draw->nRow, draw->nColumn));
        }
        return TRUE;
    }
    if (hdr->code == LWN_EDITCELL) {
        const auto* edit = reinterpret_cast<const NMLISTEDITCELL*>(lParam);
        EditCell(edit->nRow, edit->nColumn, CRect(edit->rcCell));
        return TRUE;
    }
    return CMyDialog::OnNotify(wParam, lParam, pResult);
}

void CFieldNamesDlg::EditCell(int row, int column, const CRect& cell)
{
    if (row < 0 || row >= GetRowCount() || (column != kNameColumn && column != kColumnLabelColumn)) return;
    // The pointer is not kept, because the edit deletes itself and reports its text through
    // SetCellText.
    new CFieldNameEdit(*this, row, column, &m_list, cell, GetCellText(row, column));
}

// Works on copies, so cancelling leaves the register untouched. The return value tells whether its
// texts really changed.
BOOL ConfigureFieldNames(CRegister& reg, CWnd* pParent)
{
    CFieldNamesDlg dialog(pParent);
    dialog.m_fieldIds = reg.GetSchema()->m_userFields;
    dialog.m_defaultTexts = reg.GetSchema()->m_definitions;
    dialog.m_databaseTexts = reg.m_fieldTexts;
    // OK can count as a change without any typing: with three user fields and no texts of its own,
    // the register has 0 entries against the dialog's 3, so the defaults are stored as its own.
    if (dialog.DoModal() != IDOK || SameTexts(dialog.m_databaseTexts, reg.m_fieldTexts)) return FALSE;
    reg.m_fieldTexts = dialog.m_databaseTexts;
    reg.m_bModified = TRUE;
    const CRegisterTable* table = reg.GetTable();
    // A register may have no table, and a table no host; the change is then kept in the register
    // with no host to mark or views to update.
    if (CTransactionHost* host = table ? table->GetTransactionHost() : nullptr) {
        host->SetModified();
        host->NotifyViews();
    }
    return TRUE;
}

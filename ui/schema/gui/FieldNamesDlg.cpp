/*
 * Lets the user rename a record type's user fields in a grid and stores the result as the
 * register's own texts. A definition is a text of lines: the first four fill the four columns, and
 * OnOK joins them again with a closing width line. ConfigureFieldNames fills the dialog with
 * copies of the field ids and both text maps before running it, so the register changes only after
 * OK with a real difference. Rows and field ids run in parallel, which OnOK relies on to find each
 * row's field.
 */
#include "ui/schema/gui/FieldNamesDlg.h"

#include "resources/field_names.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TransactionHost.h"
#include "store/schema/FieldTable.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"
#include "ui/dialogs/MessageHelpers.h"

namespace {

// The grid's name, which its columns' remembered widths are kept under, and its columns.
constexpr const char* kFieldNamesGridName = "dlg_cfn";
// The order of the table is the order of CFieldNamesDlg::EColumn and of the definition's lines. A
// column added or moved here has to change in all three.
struct CFieldNamesColumn
{
    LPCTSTR heading;
    LPCTSTR key;
    DWORD editable;
};
constexpr CFieldNamesColumn kFieldNamesColumns[CFieldNamesDlg::kColumnCount] = {
    {"Data Field", "datafield", 0},
    {"Name", "name", 1},
    {"Column Label", "columnlabel", 1},
    {"Field Code", "fieldcode", 0},
};
// Each column asks for this many average characters.
constexpr int kFieldNamesColumnWidth = 15;
// A stored text ends with the width line, which the database's texts leave to the field.
constexpr const char* kStoredWidthLine = "\n0";

BOOL IsAsciiLetterOrDigit(char ch)
{
    // The ranges are spelled out so the answer doesn't depend on the locale: an accented letter is
    // refused.
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
}

// The message of the row's first failed check; 0 when it passes.
UINT CheckFieldNamesRow(const CString& name, const CString& label, const CString& code)
{
    // The order of the checks decides which message is shown when several fail: an empty name is
    // told before a bad code.
    if (name.IsEmpty()) return IDS_FIELD_NAME_EMPTY;
    if (label.IsEmpty()) return IDS_FIELD_COLUMN_LABEL_EMPTY;
    if (code.IsEmpty()) return IDS_FIELD_CODE_EMPTY;
    for (int i = 0; i < code.GetLength(); ++i)
        if (!IsAsciiLetterOrDigit(code[i])) return IDS_FIELD_CODE_NOT_ALPHANUMERIC;
    return 0;
}

BOOL SameTexts(const CNamedStringMap& a, const CNamedStringMap& b)
{
    // With equal counts and unique keys, finding each entry of one map in the other is enough, and
    // the reverse search isn't needed.
    if (a.GetCount() != b.GetCount()) return FALSE;
    CString key, text;
    for (POSITION pos = a.GetStartPosition(); pos;) {
        a.GetNextAssoc(pos, key, text);
        const CString* other = b.PLookup(key);
        if (!other || *other != text) return FALSE;
    }
    return TRUE;
}

} // namespace

CFieldNamesDlg::CFieldNamesDlg(CWnd* pParent) : CMyDialog(IDD_FIELD_NAMES, pParent)
{
    CEditableGrid::Attach(IDC_FIELD_NAMES_LIST);
}

BOOL CFieldNamesDlg::OnInitDialog()
{
    const BOOL result = CMyDialog::OnInitDialog();
    SetName(kFieldNamesGridName);
    BeginColumns();
    for (const CFieldNamesColumn& column : kFieldNamesColumns)
        AddColumn(column.heading, column.editable, kFieldNamesColumnWidth, column.key);
    m_rows.clear();
    m_nRowCount = 0;
    for (INT_PTR i = 0; i < m_fieldIds.GetSize(); ++i) {
        const CString name = GetFieldNameById(int(m_fieldIds[i]));
        CString definition;
        // The database's own text wins over the schema's. If neither map has the field, the
        // definition stays empty and so do the row's cells.
        if (!m_databaseTexts.Lookup(name, definition)) m_defaultTexts.Lookup(name, definition);
        CGridRow row;
        // One line of the definition for each column; a column past its last line is empty.
        int start = 0;
        // For "A\nB\nC" start goes 0, 2, 4 and then -1, so the fourth cell is empty. Lines after
        // the fourth, such as the stored width, are not read.
        for (int line = 0; line < kColumnCount; ++line) {
            CString text;
            if (start >= 0) {
                const int end = definition.Find('\n', start);
                text = end < 0 ? definition.Mid(start) : definition.Mid(start, end - start);
                start = end < 0 ? -1 : end + 1;
            }
            CString substituted;
            // The cells hold the text after substitution, and this is also what OnOK checks and
            // stores.
            SubstituteTerms(text, substituted);
            row.AddCell(substituted);
        }
        m_rows.push_back(row);
        ++m_nRowCount;
    }
    EndRows();
    return result;
}

CString CFieldNamesDlg::GetCellText(int row, int column) const
{
    return row >= 0 && row < GetRowCount() ? m_rows[size_t(row)].GetCell(column) : CString();
}

void CFieldNamesDlg::SetCellText(int row, int column, const CString& text)
{
    // Rows outside the grid and the columns marked 0 in the table are ignored without a message,
    // so the data field and code keep their loaded text.
    if (row < 0 || row >= GetRowCount() || !IsColumnEditable(column)) return;
    m_rows[size_t(row)].m_cells[column] = text;
    m_list.InvalidateRow(row);
}

void CFieldNamesDlg::OnOK()
{
    // All rows are checked before the map is touched, so a failure leaves the texts as they were.
    for (const CGridRow& row : m_rows) {
        const UINT failure = CheckFieldNamesRow(row.GetCell(kNameColumn), row.GetCell(kColumnLabelColumn),
                                                row.GetCell(kFieldCodeColumn));
        if (failure == 0) continue;
        ShowWarningMsg(nullptr, 0, "%s", LPCTSTR(LoadedString(failure)));
        return;
    }
    // The map is rebuilt from the rows alone, with one entry for each field name.
    m_databaseTexts.RemoveAll();
    for (size_t i = 0; i < m_rows.size(); ++i) {
        const CGridRow& row = m_rows[i];
        // A row of ID, Birth, Born and B1 is stored as "ID\nBirth\nBorn\nB1\n0".
        m_databaseTexts.SetAt(GetFieldNameById(int(m_fieldIds[INT_PTR(i)])),
                              row.GetCell(kDataFieldColumn) + "\n" + row.GetCell(kNameColumn) + "\n" +
                                  row.GetCell(kColumnLabelColumn) + "\n" + row.GetCell(kFieldCodeColumn) +
                                  kStoredWidthLine);
    }
    CMyDialog::OnOK();
}

BOOL CFieldNamesDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The grid is asked first, and the dialog gets only the notifications the grid did not handle.
    return CEditableGrid::OnNotify(lParam, pResult) || CMyDialog::OnNotify(wParam, lParam, pResult);
}

BOOL ConfigureFieldNames(CRegister& reg, CWnd* pParent)
{
    CFieldNamesDlg dialog(pParent);
    dialog.m_fieldIds = reg.GetSchema()->m_userFields;
    dialog.m_defaultTexts = reg.GetSchema()->m_definitions;
    dialog.m_databaseTexts = reg.m_fieldTexts;
    // OK without a difference counts as no change, so the database isn't marked modified for
    // nothing.
    if (dialog.DoModal() != IDOK || SameTexts(dialog.m_databaseTexts, reg.m_fieldTexts)) return FALSE;
    reg.m_fieldTexts = dialog.m_databaseTexts;
    reg.m_bModified = TRUE;
    const CRegisterTable* table = reg.GetTable();
    // A register may have no table, or its table no host. The register is still marked modified,
    // but there are no views to update.
    if (CTransactionHost* host = table ? table->GetTransactionHost() : nullptr) {
        host->SetModified();
        host->NotifyViews();
    }
    return TRUE;
}

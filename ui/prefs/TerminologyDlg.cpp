/*
 * Keeps a list of terms, an edit and three texts in step with arrays indexed by term. A selection
 * change flows from the arrays to the controls; typing flows from the edit through SetValue to the
 * array and the list row. Both paths change controls that notify the dialog in turn, so they share
 * the m_nBusy counter, and handlers return at once while it is raised.
 */
#include "ui/prefs/TerminologyDlg.h"

#include "platform/gui/DataExchange.h"
#include "resources/preferences.h"
#include "text/Trim.h"
#include "ui/controls/gui/ListCtrlHelper.h"
#include "ui/controls/gui/ListExchange.h"
#include "ui/dialogs/DialogFonts.h"

BEGIN_MESSAGE_MAP(CTerminologyDlg, CMyDialog)
ON_LBN_SELCHANGE(IDC_TERM_LIST, &CTerminologyDlg::OnSelChange)
ON_EN_CHANGE(IDC_TERM_VALUE, &CTerminologyDlg::OnValueChange)
ON_BN_CLICKED(IDC_TERM_RESET, &CTerminologyDlg::OnResetTerm)
ON_BN_CLICKED(IDC_TERM_RESET_ALL, &CTerminologyDlg::OnResetAll)
END_MESSAGE_MAP()

namespace {

// Raises a busy counter for as long as it lives.
class CBusyScope
{
public:
    // A counter and not a flag, so scopes can nest: an inner one ending takes 2 to 1 and the
    // dialog still counts as busy.
    explicit CBusyScope(int& counter) : m_counter(counter) { ++m_counter; }
    ~CBusyScope() { --m_counter; }
    CBusyScope(const CBusyScope&) = delete;
    CBusyScope& operator=(const CBusyScope&) = delete;

private:
    int& m_counter;
};

} // namespace

CTerminologyDlg::CTerminologyDlg(CWnd* pParent) : CMyDialog(IDD_TERMINOLOGY, pParent) {}

// A key found with an empty default gives the empty string, not the key; OnSelChange then shows
// "no default".
CString CTerminologyDlg::GetDefault(const CString& key) const
{
    CString value;
    return m_defaults.Lookup(key, value) ? value : key;
}

void CTerminologyDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    DDX_CtrlWithFont(pDX, IDC_TERM_LIST, m_list);
    DDX_Control(pDX, IDC_TERM_NAME, m_name);
    DDX_Control(pDX, IDC_TERM_VALUE_DEFAULT, m_default);
    DDX_Control(pDX, IDC_TERM_COMMENTS, m_comment);
    DDX_Control(pDX, IDC_TERM_VALUE, m_value);
    DDX_Control(pDX, IDC_TERM_RESET, m_resetTerm);
    DDX_Control(pDX, IDC_TERM_RESET_ALL, m_resetAll);
    DDX_Check(pDX, IDC_TERM_SAVE_WITH_DATABASE, m_bSaveWithDatabase);
}

BOOL CTerminologyDlg::OnInitDialog()
{
    CMyDialog::OnInitDialog();
    Refill(0);
    // FALSE keeps the focus that Refill gave to the list; TRUE would let the dialog set it to its
    // first control.
    return FALSE;
}

CString CTerminologyDlg::RowText(int nTerm) const
{
    return m_labels[nTerm] + ":\t" + m_values[nTerm];
}

// The term is read from the row's item data, so callers don't depend on row and term numbers being
// equal. -1 means that nothing is selected.
int CTerminologyDlg::SelectedTerm() const
{
    const int row = m_list.GetCurSel();
    return row < 0 ? -1 : int(m_list.GetItemData(row));
}

void CTerminologyDlg::Refill(int nRow)
{
    {
        CBusyScope busy(m_nBusy);
        CStringArray rows;
        for (INT_PTR i = 0; i < m_keys.GetSize(); ++i)
            rows.Add(RowText(int(i)));
        CListCtrlHelper list(&m_list, nullptr);
        list.Fill(&rows, nullptr, nullptr, nullptr, nullptr, nullptr, GetDialogFont());
        list.AutoSizeColumns();
        list.SetCurSel(nRow);
        list.EnsureVisible(nRow);
        m_list.SetFocus();
    }
    // Called after the inner block has lowered the counter; inside it OnSelChange would return at
    // once and leave the texts stale.
    OnSelChange();
}

void CTerminologyDlg::OnSelChange()
{
    if (m_nBusy) return;
    // Setting the edit's text sends EN_CHANGE; without this scope OnValueChange would take it for
    // typing and rewrite the row.
    CBusyScope busy(m_nBusy);
    const int term = SelectedTerm();
    if (term < 0 || term >= m_keys.GetSize()) return;
    m_name.SetWindowText(m_labels[term]);
    m_value.SetWindowText(m_values[term]);
    CString comment = m_comments[term];
    if (m_caseForms[term]) {
        if (!comment.IsEmpty()) comment += "\n\nNote: ";
        comment += "Enter the value in Title Case, i.e. with the first letter of each word in capitals.";
    }
    m_comment.SetWindowText(comment);
    const CString defaultValue = GetDefault(m_keys[term]);
    m_default.SetWindowText(defaultValue.IsEmpty() ? CString("no default") : "''" + defaultValue + "''");
}

void CTerminologyDlg::OnValueChange()
{
    if (m_nBusy) return;
    CString text;
    m_value.GetWindowText(text);
    TrimText(text);
    // The edit is left alone so that typing isn't disturbed: "Stud " is stored as "Stud", while
    // the blank stays in the edit for a second word.
    SetValue(text, FALSE);
}

void CTerminologyDlg::SetValue(const CString& text, BOOL bToEdit)
{
    CBusyScope busy(m_nBusy);
    const int row = m_list.GetCurSel();
    const int term = SelectedTerm();
    if (term < 0 || term >= m_keys.GetSize()) return;
    m_values[term] = text;
    CListCtrlHelper list(&m_list, nullptr);
    // The row is replaced by deleting and inserting it, which loses its selection and item data;
    // hence both are given again, from the row and term read beforehand.
    list.DeleteString(row);
    list.InsertWithData(row, RowText(term), -1, DWORD_PTR(term));
    list.SetCurSel(row);
    list.AutoSizeColumns();
    if (bToEdit) m_value.SetWindowText(text);
}

void CTerminologyDlg::OnResetTerm()
{
    if (m_nBusy) return;
    const int term = SelectedTerm();
    if (term >= 0 && term < m_keys.GetSize()) SetValue(GetDefault(m_keys[term]), TRUE);
}

void CTerminologyDlg::OnResetAll()
{
    if (m_nBusy) return;
    for (INT_PTR i = 0; i < m_keys.GetSize(); ++i)
        m_values[i] = GetDefault(m_keys[i]);
    Refill(m_list.GetCurSel());
}

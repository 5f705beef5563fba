// Picking one record of an index, and the replacement of the links to a record being deleted.

#include "ui/entry/RecordPickDlg.h"

#include "platform/gui/Messages.h"
#include "resources/select_dialogs.h"
#include "store/indexes/RecordIndex.h"
#include "store/registers/Register.h"

#include <cstdarg>

// Runs a modal list dialog for picking one record, and gives the register a function that uses it
// to find the record taking over another's links. The caller sets the index, exclusions and prompt
// before DoModal; OnInitDialog loads the list from them, OnOK stores the pick, and the caller
// reads m_nPicked afterwards.
IMPLEMENT_DYNAMIC(CRecordPickDlg, CMyDialog)

namespace {

constexpr const char* kSelectReplacementIndex = "d-uniq";

BOOL SelectPickReplacement(CRegister& reg, int excluded, LPCTSTR prompt, int& chosen)
{
    auto* pIndex = dynamic_cast<CRecordIndex*>(reg.FindIndexByName(kSelectReplacementIndex));
    if (!pIndex) return FALSE;
    // The dialog keeps only a pointer to this set, so the set has to outlive the modal run.
    CRecordSet leftOut;
    leftOut.Add(excluded);
    CRecordPickDlg dialog(IDD_PICK_RECORD, nullptr);
    dialog.m_pIndex = pIndex;
    dialog.m_pExcluded = &leftOut;
    CString caption;
    caption.LoadString(IDS_PICK_REPLACE_LINK_CAPTION);
    dialog.SetCaptionF("%s", LPCTSTR(caption));
    // The prompt holds the record's name: it is text, never a format.
    dialog.SetPrompt("%s", prompt);
    if (dialog.DoModal() != IDOK || dialog.m_nPicked == CRecordPickDlg::kNoRecord) return FALSE;
    chosen = dialog.m_nPicked;
    return TRUE;
}

} // namespace

CRecordPickDlg::CRecordPickDlg(UINT nIDTemplate, CWnd* pParentWnd) : CMyDialog(nIDTemplate, pParentWnd)
{
    m_list.Register(IDC_PICK_LIST);
}

void CRecordPickDlg::SetPrompt(LPCTSTR lpszFormat, ...)
{
    va_list args;
    va_start(args, lpszFormat);
    m_strPrompt.FormatV(lpszFormat, args);
    va_end(args);
}

BOOL CRecordPickDlg::OnInitDialog()
{
    // When the list does not take the index, DoModal returns IDCANCEL, which SelectPickReplacement
    // reports as FALSE.
    if (!m_list.SetIndex(m_pIndex, m_nPreferred, m_pExcluded)) {
        EndDialog(IDCANCEL);
        return FALSE;
    }
    const BOOL result = CMyDialog::OnInitDialog();
    m_list.Relayout();
    if (!m_strPrompt.IsEmpty()) SetDlgItemText(IDC_PICK_PROMPT, m_strPrompt);
    return result;
}

void CRecordPickDlg::OnOK()
{
    // Read before the base class ends the dialog, so that the caller of DoModal finds the pick.
    m_nPicked = m_list.GetCurRecord();
    CMyDialog::OnOK();
}

void InstallReplacementChooser()
{
    CRegister::SetReplacementChooser(SelectPickReplacement);
}

// The clash question's window.

#include "interchange/import/gui/ImportClashDlg.h"

#include "interchange/import/ImportChoices.h"
#include "interchange/import/gui/ImportTextFit.h"
#include "platform/gui/Button.h"
#include "platform/gui/DataExchange.h"
#include "resources/imports.h"

#include <algorithm>

namespace {

// The controls below the message, in the template's order.
constexpr int kControlsBelowMessage[] = {IDC_IMPORT_CLASH_MERGE_IMPORTED,
                                         IDC_IMPORT_CLASH_MERGE_EXISTING,
                                         IDC_IMPORT_CLASH_IGNORE,
                                         IDC_IMPORT_CLASH_OVERWRITE,
                                         IDC_IMPORT_CLASH_EXAMINE,
                                         IDC_IMPORT_CLASH_SAME_FOR_ALL,
                                         IDOK,
                                         IDCANCEL,
                                         ID_HELP};

} // namespace

BEGIN_MESSAGE_MAP(CImportClashDlg, CMyDialog)
ON_CONTROL_RANGE(BN_CLICKED, IDC_IMPORT_CLASH_MERGE_IMPORTED, IDC_IMPORT_CLASH_EXAMINE,
                 &CImportClashDlg::OnChoiceClicked)
ON_CONTROL_RANGE(BN_DOUBLECLICKED, IDC_IMPORT_CLASH_MERGE_IMPORTED, IDC_IMPORT_CLASH_EXAMINE,
                 &CImportClashDlg::OnChoiceDoubleClicked)
END_MESSAGE_MAP()

CImportClashDlg::CImportClashDlg(CWnd* parent) : CMyDialog(IDD_IMPORT_CLASH, parent) {}

void CImportClashDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    int position = std::clamp(m_nChoice, int(MergePreferImported), int(ExamineFirst)) - MergePreferImported;
    DDX_Radio(pDX, IDC_IMPORT_CLASH_MERGE_IMPORTED, position);
    DDX_Check(pDX, IDC_IMPORT_CLASH_SAME_FOR_ALL, m_bSameForAll);
    if (pDX->m_bSaveAndValidate) {
        m_nChoice = position + MergePreferImported;
        if (m_nChoice == ExamineFirst) m_bSameForAll = FALSE;
    }
}

BOOL CImportClashDlg::OnInitDialog()
{
    CMyDialog::OnInitDialog();
    if (CWnd* message = GetDlgItem(IDC_IMPORT_CLASH_MESSAGE)) message->SetWindowTextUtf8(m_message);
    EnableSameForAll();
    return TRUE;
}

BOOL CImportClashDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const BOOL answered = CMyDialog::OnWndMsg(message, wParam, lParam, pResult);
    // Once the buttons have closed up around those the dialog hid, so that they close up as designed.
    if (message == WM_INITDIALOG) FitMessage();
    return answered;
}

void CImportClashDlg::FitMessage()
{
    if (CWnd* message = GetDlgItem(IDC_IMPORT_CLASH_MESSAGE))
        FitImportText(*this, *message, kControlsBelowMessage);
}

void CImportClashDlg::OnChoiceClicked(UINT /*id*/)
{
    EnableSameForAll();
}

void CImportClashDlg::OnChoiceDoubleClicked(UINT /*id*/)
{
    OnOK();
}

void CImportClashDlg::EnableSameForAll()
{
    const BOOL examine = IsDlgButtonChecked(IDC_IMPORT_CLASH_EXAMINE) == BST_CHECKED;
    if (CWnd* sameForAll = GetDlgItem(IDC_IMPORT_CLASH_SAME_FOR_ALL)) {
        if (examine) CheckDlgButton(IDC_IMPORT_CLASH_SAME_FOR_ALL, BST_UNCHECKED);
        sameForAll->EnableWindow(!examine);
    }
}

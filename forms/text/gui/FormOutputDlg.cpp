#include "forms/text/gui/FormOutputDlg.h"

#include "forms/model/PrintingDate.h"
#include "resources/text_forms.h"
#include "text/TermTable.h"
#include "platform/gui/SpinButtonCtrl.h"
#include "ui/values/gui/DateExchange.h"

IMPLEMENT_DYNAMIC(CFormOutputDlg, CDatabaseDialog)

namespace {

constexpr LPCTSTR kPrintDateHint =
    "Date of printing - defaults to current date. To include this date on a custom "
    "form, use the <$PrintDate> field.";

} // namespace

CFormOutputDlg::CFormOutputDlg(UINT nIDTemplate, CRegister* pRegister, CWnd* pParentWnd, LPCTSTR formName,
                               LPCTSTR formText, CRecordIndex* pIndex, int nRecord, int nScopeKind)
    : CDatabaseDialog(nIDTemplate, pParentWnd, pIndex, nRecord, nScopeKind),
      m_strFormName(SubstitutedTerms(formName)), m_strFormText(formText ? formText : "")
{
    if (pRegister) m_pRegister = pRegister;
    if (CurrentPrintDate().IsEmpty()) CurrentPrintDate().SetToday();
    m_printDate = CurrentPrintDate();
}

CFormOutputDlg::~CFormOutputDlg()
{
    CurrentPrintDate().Empty();
}

BOOL CFormOutputDlg::OnInitDialog()
{
    const BOOL result = CDatabaseDialog::OnInitDialog();
    if (GetDlgItem(IDC_FORM_OUTPUT_NAME)) SetDlgItemText(IDC_FORM_OUTPUT_NAME, m_strFormName);
    return result;
}

void CFormOutputDlg::DoDataExchange(CDataExchange* pDX)
{
    CDatabaseDialog::DoDataExchange(pDX);
    if (GetDlgItem(IDC_FORM_OUTPUT_COPIES)) {
        DDX_Text(pDX, IDC_FORM_OUTPUT_COPIES, m_nCopies);
        if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_FORM_OUTPUT_COPIES)->GetNextWindow()))
            spin->SetRange32(1, kMaxCopies);
        DDV_MinMaxInt(pDX, m_nCopies, 1, kMaxCopies);
    }
    if (GetDlgItem(IDC_FORM_OUTPUT_DATE)) {
        DDX_DateButton(pDX, IDC_FORM_OUTPUT_DATE, m_dateButton, kPrintDateHint);
        DDX_PartialDate(pDX, IDC_FORM_OUTPUT_DATE, m_printDate, DDX_DATE_QUIET);
    }
    if (pDX->m_bSaveAndValidate && !m_printDate.IsEmpty()) CurrentPrintDate() = m_printDate;
}

/*
 * Exchanges one whole number between an edit box and m_nNumber; the same two limits serve the
 * up-down and the typed value, so arrows and check agree.
 */
#include "ui/schema/gui/ValueDlg.h"

#include "ui/exchange/SpinRange.h"
#include "resources/field_dialogs.h"
#include "ui/values/gui/WholeNumberExchange.h"

IMPLEMENT_DYNAMIC(CValueDlg, CMyDialog)

CValueDlg::CValueDlg(CWnd* pParent, int minimum, int maximum)
    : CMyDialog(IDD_VALUE, pParent), m_nMinimum(minimum), m_nMaximum(maximum)
{
}

void CValueDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    DdxSpinRange(pDX, IDC_VALUE_EDIT, m_nMinimum, m_nMaximum);
    DdxWholeNumber(pDX, IDC_VALUE_EDIT, m_nNumber, m_nMinimum, m_nMaximum);
}

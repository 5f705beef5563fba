/*
 * Asks for one whole number within limits set by the caller. The exchange shows m_nNumber and,
 * when saving, parses the text and then checks the range; a failure shows a message and throws
 * through Fail, which keeps the dialog open. Use m_nNumber only after OK, since a refused number
 * may already be stored in it.
 */
#include "store/schema/dialogs/ValueDlg.h"

#include "persist/dialogs/SpinRange.h"
#include "platform/gui/Wnd.h"
#include "resources/field_dialogs.h"
#include "text/NumberText.h"
#include "values/IntRange.h"

IMPLEMENT_DYNAMIC(CValueDlg, CMyDialog)

namespace {
constexpr const char* kNotAWholeNumber = "Please enter a whole number.";
constexpr const char* kWholeNumberRange = "Please enter a whole number between %1 and %2.";

[[noreturn]] void RefuseNumber(CDataExchange* pDX, const CString& message)
{
    ShowDataExchangeMessage(pDX->m_pDlgWnd, message);
    pDX->Fail();
}
} // namespace

CValueDlg::CValueDlg(CWnd* pParent, int minimum, int maximum)
    : CMyDialog(IDD_VALUE, pParent), m_nMinimum(minimum), m_nMaximum(maximum)
{
}

void CValueDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    pDX->PrepareEditCtrl(IDC_VALUE_EDIT);
    if (!pDX->m_bSaveAndValidate) {
        SetDlgItemText(IDC_VALUE_EDIT, IntToString(m_nNumber));
    } else {
        CString text;
        GetDlgItemText(IDC_VALUE_EDIT, text);
        if (!ParseWholeNumber(text, m_nNumber)) RefuseNumber(pDX, kNotAWholeNumber);
    }
    DdxSpinRange(pDX, IDC_VALUE_EDIT, m_nMinimum, m_nMaximum);
    if (pDX->m_bSaveAndValidate && (m_nNumber < m_nMinimum || m_nNumber > m_nMaximum)) {
        CString message(kWholeNumberRange);
        // With limits 1 and 10 the message reads "Please enter a whole number between 1 and 10."
        message.Replace("%1", IntToString(m_nMinimum));
        message.Replace("%2", IntToString(m_nMaximum));
        // Prepared again so that Fail returns the focus to the edit box, whichever control the
        // spin range exchange used last.
        pDX->PrepareEditCtrl(IDC_VALUE_EDIT);
        RefuseNumber(pDX, message);
    }
}

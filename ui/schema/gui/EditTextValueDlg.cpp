/*
 * Edits one text in a single-line or multi-line box, depending on the template picked at
 * construction; both templates must hold IDC_EDIT_TEXT_EDIT.
 */
#include "ui/schema/gui/EditTextValueDlg.h"

#include "platform/gui/DataExchange.h"
#include "resources/text_field_dialogs.h"

IMPLEMENT_DYNAMIC(CEditTextValueDlg, CMyDialog)

namespace {
constexpr int kMaxFieldText = 32767;
} // namespace

CEditTextValueDlg::CEditTextValueDlg(CWnd* pParent, BOOL multiLine)
    : CMyDialog(multiLine ? IDD_EDIT_TEXT_VALUE_MULTILINE : IDD_EDIT_TEXT_VALUE, pParent)
{
}

void CEditTextValueDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_EDIT_TEXT_EDIT, m_strText);
    // Must directly follow the DDX_Text of the same edit, as MFC applies the check to the control
    // last exchanged.
    DDV_MaxChars(pDX, m_strText, kMaxFieldText);
}

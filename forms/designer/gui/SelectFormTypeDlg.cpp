#include "forms/designer/gui/SelectFormTypeDlg.h"

#include "persist/ObjectOwnerArray.h"
#include "platform/gui/DataExchange.h"
#include "resources/form_wizards.h"
#include "store/schema/FormType.h"
#include "text/TextTransform.h"

namespace {

// The one "%s" of a dialog text takes the word by plain replacement.
CString FilledWith(const CString& text, LPCTSTR word)
{
    const int at = text.Find("%s");
    return at < 0 ? text : text.Left(at) + word + text.Mid(at + 2);
}

} // namespace

CSelectFormTypeDlg::CSelectFormTypeDlg(const CObjectOwnerArray& formTypes, CWnd* pParent, BOOL isForm)
    : CMyDialog(IDD_SELECT_FORM_TYPE, pParent), m_formTypes(formTypes), m_bForm(isForm)
{
}

BOOL CSelectFormTypeDlg::OnInitDialog()
{
    const LPCTSTR word = m_bForm ? "form" : "template";
    CString text;
    GetWindowText(text);
    SetCaptionF("%s", LPCTSTR(CapitaliseWords(FilledWith(text, word))));
    if (CWnd* prompt = GetDlgItem(IDC_SELECT_FORM_TYPE_PROMPT)) {
        prompt->GetWindowText(text);
        prompt->SetWindowText(FilledWith(text, word));
    }
    m_list.m_bOwnStore = TRUE;
    const BOOL result = CMyDialog::OnInitDialog();
    if (m_list.GetCount() == 1) {
        m_list.GetItemText(0, m_strTypeName);
        EndDialog(IDOK);
    }
    return result;
}

void CSelectFormTypeDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SELECT_FORM_TYPE_LIST, m_list);
    if (!pDX->m_bSaveAndValidate && m_list.GetCount() == 0) {
        for (CObject* object : m_formTypes) {
            auto* type = static_cast<CFormType*>(object);
            m_list.AddString(type->m_strName, type->m_nDefaultImageIndex);
        }
        if (m_strTypeName.IsEmpty() && m_formTypes.GetSize() > 0)
            m_strTypeName = static_cast<CFormType*>(m_formTypes[0])->m_strName;
    }
    DDX_LBString(pDX, IDC_SELECT_FORM_TYPE_LIST, m_strTypeName);
}

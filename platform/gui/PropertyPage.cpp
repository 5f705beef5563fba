/*
 * A property page keeps its description in m_psp, filled once by CommonConstruct, and answers the
 * sheet's questions through virtual handlers. Controls are saved when the page is left
 * (OnKillActive) and loaded again when it returns (OnSetActive). The page reports changes to its
 * parent by message and closes nothing itself.
 */
#include "platform/gui/PropertyPage.h"

#include "platform/base/Resource.h"
#include "platform/gui/PropertySheet.h"

#include <vector>

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

namespace {

// A string resource as written, without its term placeholders substituted; empty when there is none.
CString LoadRawString(UINT nID)
{
    std::vector<char> buffer(256);
    for (;;) {
        // The length decides whether to go on: 255 characters in the 256-byte buffer may be a cut
        // text, so it doubles, up to 65536 bytes, where the text is taken as it is.
        const int length = LoadStringRaw(nID, buffer.data(), int(buffer.size()));
        // A text that fills the buffer may have been cut: try again with a larger one.
        if (length < int(buffer.size()) - 1 || buffer.size() >= 0x10000)
            return CString(buffer.data(), length);
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace

// The caption is loaded raw because CommonConstruct substitutes the terms; loading it substituted
// would do so twice. The temporary string lives until the call returns, long enough to be copied
// into m_strCaption.
CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption)
{
    CommonConstruct(MAKEINTRESOURCE(nIDTemplate),
                    nIDCaption ? LoadRawString(nIDCaption).GetString() : nullptr);
}

CPropertyPage::CPropertyPage(LPCTSTR lpszTemplateName, UINT nIDCaption)
{
    CommonConstruct(lpszTemplateName, nIDCaption ? LoadRawString(nIDCaption).GetString() : nullptr);
}

CPropertyPage::CPropertyPage(UINT nIDTemplate, LPCTSTR lpszCaption)
{
    CommonConstruct(MAKEINTRESOURCE(nIDTemplate), lpszCaption);
}

void CPropertyPage::CommonConstruct(LPCTSTR lpszTemplateName, LPCTSTR lpszCaption)
{
    m_psp = PROPSHEETPAGE{};
    m_psp.dwSize = sizeof(m_psp);
    m_psp.dwFlags = PSP_USECALLBACK;
    if (lpszTemplateName) {
        SetTemplateName(lpszTemplateName);
        m_psp.hInstance = AfxGetResourceHandle();
        m_psp.pszTemplate = m_lpszTemplateName;
    }
    if (lpszCaption && *lpszCaption) {
        const LoadedTextSubstituter substitute = GetLoadedTextSubstituter();
        m_strCaption = substitute ? substitute(lpszCaption) : CString(lpszCaption);
        // Points into m_strCaption, so changing that string later means setting pszTitle again.
        m_psp.pszTitle = m_strCaption.GetString();
        m_psp.dwFlags |= PSP_USETITLE;
    }
    if (AfxHelpEnabled()) m_psp.dwFlags |= PSP_HASHELP;
    // A template given by number lends that number as help id; one given by name leaves m_nIDHelp
    // alone.
    if (lpszTemplateName && IS_INTRESOURCE(lpszTemplateName))
        m_nIDHelp = LOWORD(DWORD(reinterpret_cast<UINT_PTR>(lpszTemplateName)));
    m_bFirstSetActive = TRUE;
}

CPropertySheet* CPropertyPage::GetSheet() const
{
    CWnd* parent = GetParent();
    return parent && parent->IsKindOf(RUNTIME_CLASS(CPropertySheet)) ? static_cast<CPropertySheet*>(parent)
                                                                     : nullptr;
}

// Works before the page has a window, which the sheet needs to label the tabs of pages not yet
// created.
CString CPropertyPage::GetTitle() const
{
    if ((m_psp.dwFlags & PSP_USETITLE) && m_psp.pszTitle) return CString(m_psp.pszTitle);
    // The template's caption is the tab's text: it speaks the user's terms like every other loaded text.
    CDialogTemplate dlgTemplate;
    if (!LoadTemplate(dlgTemplate)) return CString();
    const LoadedTextSubstituter substitute = GetLoadedTextSubstituter();
    return substitute ? substitute(dlgTemplate.m_strCaption) : dlgTemplate.m_strCaption;
}

void CPropertyPage::SetModified(BOOL bChanged)
{
    // The sheet finds the page by the handle in wParam; a page without a window has nothing to
    // report and sends nothing.
    if (CWnd* parent = m_hWnd ? GetParent() : nullptr)
        parent->SendMessage(bChanged ? PSM_CHANGED : PSM_UNCHANGED, WPARAM(m_hWnd));
}

BOOL CPropertyPage::OnSetActive()
{
    // Loading on the first showing would only repeat what OnInitDialog has just done.
    if (m_bFirstSetActive)
        m_bFirstSetActive = FALSE;
    else
        UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnKillActive()
{
    return UpdateData(TRUE);
}

BOOL CPropertyPage::OnApply()
{
    // OnOK is called for the sake of overrides; the result is TRUE whatever they do, so a page
    // that must refuse overrides OnApply itself.
    OnOK();
    return TRUE;
}

void CPropertyPage::OnReset()
{
    OnCancel();
}

// Empty on purpose of the design: the page must not end as a dialog of its own inside the sheet.
void CPropertyPage::OnOK() {}

void CPropertyPage::OnCancel() {}

BOOL CPropertyPage::OnQueryCancel()
{
    return TRUE;
}

LRESULT CPropertyPage::OnWizardBack()
{
    return 0;
}

LRESULT CPropertyPage::OnWizardNext()
{
    return 0;
}

BOOL CPropertyPage::OnWizardFinish()
{
    return TRUE;
}

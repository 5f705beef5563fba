/*
 * Ties a button and the description window just before it into one field for a style value. The
 * dialog's data exchange attaches the box first and then moves the value through it; a click runs
 * the style chooser on a copy and takes the result over only after OK. DDX_StyleDescBox has to
 * come before DDX_StyleValue, which looks for the box as the window after the description and
 * throws while that is still a plain button.
 */
#include "ui/styles/gui/StyleDescBox.h"

#include "platform/base/Exception.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/WindowStyles.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/controls/gui/HintCtrl.h"
#include "ui/styles/gui/StyleSheet.h"
#include "values/StyleOptionTable.h"

IMPLEMENT_DYNAMIC(CStyleDescBox, CMyButton)

namespace {
// The lettering picture of the program's button images (bitmap 1351), as an image word.
constexpr int kStyleImageWord = 31 << 8;
} // namespace

BOOL CStyleDescBox::Attach(CHintCtrl* pHints, LPCTSTR lpszHint, CWnd* pButton,
                           const CStyleOptionTable* pTable, int nKind, CRegister* pRegister)
{
    if (!pButton || !SubclassWindow(pButton->m_hWnd)) return FALSE;
    m_pTable = pTable;
    m_nKind = nKind;
    m_pRegister = pRegister;
    // The description is found by window order alone, so in the dialog it must stand directly
    // before the button.
    CWnd* desc = GetWindow(GW_HWNDPREV);
    m_hWndDesc = desc ? desc->m_hWnd : nullptr;
    SetImages(IDB_BUTTON_IMAGES, BUTTON_IMAGE_MASK, BUTTON_IMAGE_WIDTH, BUTTON_IMAGE_HEIGHT, kStyleImageWord,
              kStyleImageWord);
    if (pHints) {
        CString hint = lpszHint && *lpszHint
                           ? lpszHint
                           : "In this box you will see a description of the selected style.";
        hint += "\r\n\r\nTo change the style, click the 'Change' button.";
        if (desc) pHints->AddHint(desc, hint);
        pHints->AddHint(this, "Click this button to change the selected style.");
    }
    return TRUE;
}

void CStyleDescBox::SetStyle(const CStyleValue& value)
{
    // The value is kept even when there is no table or description window to show it with.
    m_value = value;
    CWnd* desc = CWnd::FromHandle(m_hWndDesc);
    if (desc && m_pTable) desc->SetWindowText(m_pTable->Describe(m_value));
}

BOOL CStyleDescBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED || !m_pTable)
        return CMyButton::OnChildNotify(message, wParam, lParam, pResult);
    // m_bAlignment is read at each click, not in Attach, so it may be set at any time before the
    // chooser opens.
    CStyleSheet sheet(this, *m_pTable, m_nKind, m_pRegister, m_bAlignment, m_value);
    if (sheet.Run() == IDOK) SetStyle(sheet.m_value);
    if (pResult) *pResult = 0;
    return TRUE;
}

void DDX_StyleDescBox(CDataExchange* pDX, int nIDC, CStyleDescBox& box, LPCTSTR lpszHint,
                      const CStyleOptionTable* pTable, int nKind, CRegister* pRegister)
{
    // Later exchanges get here too, and the window must not be subclassed twice.
    if (box.m_hWnd) return;
    CWnd* desc = pDX->m_pDlgWnd->GetDlgItem(nIDC);
    if (desc) box.Attach(pDX->m_pHintCtrl, lpszHint, desc->GetNextWindow(), pTable, nKind, pRegister);
}

void DDX_StyleValue(CDataExchange* pDX, int nIDC, CStyleValue& value)
{
    CWnd* desc = CWnd::FromHandle(pDX->PrepareCtrl(nIDC));
    auto* box = dynamic_cast<CStyleDescBox*>(desc->GetNextWindow());
    // A style value without its box is a fault of the dialog, not of the user.
    if (!box) AfxThrowNotSupportedException();
    if (pDX->m_bSaveAndValidate)
        value = box->m_value;
    else
        box->SetStyle(value);
}

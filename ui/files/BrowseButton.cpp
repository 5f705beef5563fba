#include "ui/files/BrowseButton.h"

#include "platform/gui/DataExchange.h"
#include "platform/gui/Messages.h"
#include "platform/gui/WindowStyles.h"
#include "platform/gui/Wnd.h"
#include "resources/controls.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/controls/gui/HintCtrl.h"
#include "ui/dialogs/DialogFonts.h"
#include "ui/files/FolderBrowser.h"

namespace {

PictureChooserFunction g_pictureChooser = nullptr;

// Image words of the shared button images (index × 256): the browse image of pictures, the open
// folder of every other name.
constexpr int kPictureImageWord = 30720;
constexpr int kBrowseImageWord = 3328;

BOOL IsPictureType(int type)
{
    for (const int picture : {4, 5, 6, 8, 9, kFileTypePicture})
        if (type == picture) return TRUE;
    return FALSE;
}

CString PartnerText(HWND partner)
{
    CString text;
    if (CWnd* edit = CWnd::FromHandle(partner)) edit->GetWindowText(text);
    text.Trim();
    return text;
}

void SetPartnerText(HWND partner, const CString& text)
{
    if (CWnd* edit = CWnd::FromHandle(partner)) edit->SetWindowText(text);
}

// Subclasses the window after the edit and gives it the image and the dialog font; FALSE when
// there is no such window or it cannot be subclassed.
// The place kept for the button: a push button of the template. Any other control after the edit (a
// label, a radio button) is the dialog's own and is never taken over.
BOOL IsButtonPlace(CWnd* wnd)
{
    if (!wnd || wnd->GetClassName().CompareNoCase("Button") != 0) return FALSE;
    const DWORD type = wnd->GetStyle() & BS_TYPEMASK;
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_OWNERDRAW;
}

BOOL AttachBrowseButton(CMyButton& button, CWnd* pEdit, HWND& partner, int imageWord)
{
    CWnd* next = pEdit ? pEdit->GetNextWindow() : nullptr;
    if (!IsButtonPlace(next) || !button.SubclassWindow(next->GetSafeHwnd())) return FALSE;
    button.SetImages(IDB_BUTTON_IMAGES, BUTTON_IMAGE_MASK, 16, 15, imageWord, imageWord);
    partner = pEdit->GetSafeHwnd();
    button.SetFont(GetDialogFont());
    return TRUE;
}

void AddBrowseHints(CHintCtrl* pHints, CMyButton& button, HWND partner, const CString& editHint,
                    LPCTSTR lpszButtonHint)
{
    if (!pHints) return;
    pHints->AddHintForWindow(partner, editHint);
    pHints->AddHint(&button, lpszButtonHint);
}

BOOL IsClick(UINT message, WPARAM wParam)
{
    return message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED;
}

} // namespace

void SetPictureChooser(PictureChooserFunction chooser)
{
    g_pictureChooser = chooser;
}

BOOL CBrowseButton::AttachAfter(CWnd* pEdit, CHintCtrl* pHints, LPCTSTR lpszHint, BOOL bSingleType)
{
    const int image = bSingleType && m_fileTypes.GetSize() == 1 && IsPictureType(int(m_fileTypes[0]))
                          ? kPictureImageWord
                          : kBrowseImageWord;
    if (!AttachBrowseButton(*this, pEdit, m_hPartner, image)) return FALSE;
    CString editHint =
        lpszHint && *lpszHint ? CString(lpszHint) : CString("This is the name of a file on your hard drive.");
    editHint += " To change it, either type in the required file name or click the button on the right to "
                "browse for a file.";
    AddBrowseHints(pHints, *this, m_hPartner, editHint, "Click this button to browse for a file.");
    return TRUE;
}

INT_PTR CBrowseButton::RunFileDialog(CBrowseFileDialog& dialog)
{
    return dialog.DoModal();
}

void CBrowseButton::OnClicked()
{
    CString name = PartnerText(m_hPartner);
    if (name.IsEmpty()) name = m_strDefaultName;
    if (m_fileTypes.GetSize() == 1 && m_fileTypes[0] == DWORD(kFileTypePicture) && g_pictureChooser) {
        const CString caption = m_strTitle.IsEmpty() ? CString("Select Picture") : "Select " + m_strTitle;
        if (g_pictureChooser(this, caption, name)) SetPartnerText(m_hPartner, name);
        return;
    }
    CBrowseFileDialog dialog(m_bOpen, nullptr, nullptr, m_dwFlags, nullptr, this);
    dialog.m_strTitle = m_strTitle.IsEmpty() ? CString("Select File") : m_strTitle;
    if (!name.IsEmpty())
        dialog.m_strFileName = name;
    else
        dialog.m_strInitialDir = m_strInitialFolder;
    dialog.m_strOkText = m_strOkText.IsEmpty() ? CString("Select") : m_strOkText;
    dialog.BuildFilters(m_fileTypes);
    if (RunFileDialog(dialog) == IDOK) SetPartnerText(m_hPartner, dialog.m_strFileName);
}

BOOL CBrowseButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (IsClick(message, wParam)) OnClicked();
    return CMyButton::OnChildNotify(message, wParam, lParam, pResult);
}

BOOL CFolderButton::AttachAfter(CWnd* pEdit, CHintCtrl* pHints, LPCTSTR lpszHint)
{
    if (!AttachBrowseButton(*this, pEdit, m_hPartner, kBrowseImageWord)) return FALSE;
    CString editHint = lpszHint && *lpszHint
                           ? CString(lpszHint)
                           : CString("This is the name of a folder (directory) on your hard disk.");
    editHint += "\r\n\r\nTo change it, either type in the required folder name or click the button on the "
                "right to browse for the folder.";
    AddBrowseHints(pHints, *this, m_hPartner, editHint, "Click this button to browse for a folder.");
    return TRUE;
}

void CFolderButton::OnClicked()
{
    CFolderBrowser browser(PartnerText(m_hPartner), this, BIF_RETURNONLYFSDIRS);
    if (browser.Browse() == IDOK) SetPartnerText(m_hPartner, browser.m_strResult);
}

BOOL CFolderButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (IsClick(message, wParam)) OnClicked();
    return CMyButton::OnChildNotify(message, wParam, lParam, pResult);
}

namespace {

void SetUpBrowseButton(CBrowseButton& button, BOOL bOpen, LPCTSTR lpszTitle, LPCTSTR lpszDefaultName,
                       LPCTSTR lpszInitialFolder, LPCTSTR lpszOkText, DWORD dwFlags)
{
    if (lpszTitle) button.m_strTitle = lpszTitle;
    if (lpszDefaultName) button.m_strDefaultName = lpszDefaultName;
    if (lpszInitialFolder) button.m_strInitialFolder = lpszInitialFolder;
    button.m_strOkText = lpszOkText;
    button.m_dwFlags = dwFlags;
    button.m_bOpen = bOpen;
}

} // namespace

void DDX_BrowseButton(CDataExchange* pDX, int nEditId, CBrowseButton& button, LPCTSTR lpszHint, BOOL bOpen,
                      LPCTSTR lpszTitle, LPCTSTR lpszDefaultName, LPCTSTR lpszInitialFolder, int nFileType,
                      LPCTSTR lpszOkText, DWORD dwFlags)
{
    if (button.GetSafeHwnd()) return;
    button.m_fileTypes.Add(DWORD(nFileType));
    if (!button.AttachAfter(pDX->m_pDlgWnd->GetDlgItem(nEditId), pDX->m_pHintCtrl, lpszHint, TRUE)) {
        button.m_fileTypes.RemoveAt(button.m_fileTypes.GetSize() - 1);
        return;
    }
    SetUpBrowseButton(button, bOpen, lpszTitle, lpszDefaultName, lpszInitialFolder, lpszOkText, dwFlags);
}

void DDX_BrowseButtonTypes(CDataExchange* pDX, int nEditId, CBrowseButton& button, LPCTSTR lpszHint,
                           BOOL bOpen, LPCTSTR lpszTitle, LPCTSTR lpszDefaultName, LPCTSTR lpszInitialFolder,
                           const CDWordArray& fileTypes, LPCTSTR lpszOkText, DWORD dwFlags)
{
    if (button.GetSafeHwnd()) return;
    if (!button.AttachAfter(pDX->m_pDlgWnd->GetDlgItem(nEditId), pDX->m_pHintCtrl, lpszHint, FALSE)) return;
    button.m_fileTypes.Copy(fileTypes);
    SetUpBrowseButton(button, bOpen, lpszTitle, lpszDefaultName, lpszInitialFolder, lpszOkText, dwFlags);
}

void DDX_FolderButton(CDataExchange* pDX, int nEditId, CFolderButton& button, LPCTSTR lpszHint)
{
    if (button.GetSafeHwnd()) return;
    button.AttachAfter(pDX->m_pDlgWnd->GetDlgItem(nEditId), pDX->m_pHintCtrl, lpszHint);
}

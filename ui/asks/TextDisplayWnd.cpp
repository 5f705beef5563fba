/*
 * Shows a text in a modal window and turns the way it closes into IDYES or IDNO. The flags pick
 * the dialog template and later adjust the buttons and font, while title and text live in members
 * that the setters fill and the data exchange copies to the controls. Copy and Print both take
 * their text from GetPrintText, so they agree with each other.
 */
#include "ui/asks/TextDisplayWnd.h"

#include "persist/ClipboardText.h"
#include "resources/asks.h"
#include "ui/dialogs/DialogFonts.h"

BEGIN_MESSAGE_MAP(CTextDisplayWnd, CPrintableTextDlg)
ON_BN_CLICKED(IDC_TD_YES, &CTextDisplayWnd::OnYes)
ON_BN_CLICKED(IDC_TD_NO, &CTextDisplayWnd::OnNo)
ON_BN_CLICKED(IDC_TD_COPY, &CTextDisplayWnd::OnCopy)
ON_BN_CLICKED(IDC_TD_PRINT, &CTextDisplayWnd::OnPrint)
END_MESSAGE_MAP()

namespace {

// The wide templates are the narrow ones' ids plus this.
constexpr UINT kWideTemplateStep = 13;
// The size of the fixed-width text, in tenths of a point.

} // namespace

UINT CTextDisplayWnd::TemplateFor(UINT nFlags)
{
    // TEXTDISPLAY_OK and TEXTDISPLAY_CLOSE share one layout, and with neither the Yes/No one is
    // used. Flags of 0x48, close and wide, give IDD_TEXT_DISPLAY_OK + 13.
    const UINT narrow =
        nFlags & (TEXTDISPLAY_OK | TEXTDISPLAY_CLOSE) ? IDD_TEXT_DISPLAY_OK : IDD_TEXT_DISPLAY_YESNO;
    return nFlags & TEXTDISPLAY_WIDE ? narrow + kWideTemplateStep : narrow;
}

CTextDisplayWnd::CTextDisplayWnd(CObject* pDocument, UINT nFlags, CWnd* pParentWnd, UINT nIDTemplate)
    : CPrintableTextDlg(pDocument, nIDTemplate ? nIDTemplate : TemplateFor(nFlags), pParentWnd),
      m_nFlags(nFlags)
{
    // The base default is IDOK, so without this a null document would make the base class destroy
    // the OK button instead of Print.
    m_nPrintButtonId = IDC_TD_PRINT;
}

void CTextDisplayWnd::SetTitle(LPCTSTR lpszTitle)
{
    m_strTitle = lpszTitle ? lpszTitle : "";
    if (m_hWnd) SetDlgItemText(IDC_TD_TITLE, m_strTitle);
}

// Before the window exists this just stores the text, and DoDataExchange shows it later. On an
// open window the buttons must follow too, as an empty text can be neither copied nor printed.
// Null counts as empty.
void CTextDisplayWnd::SetBodyText(LPCTSTR lpszText)
{
    m_strText = lpszText ? lpszText : "";
    if (m_hWnd) {
        SetDlgItemText(IDC_TD_TEXT, m_strText);
        if (CWnd* copy = GetDlgItem(IDC_TD_COPY)) copy->EnableWindow(!m_strText.IsEmpty());
        UpdatePrintButton();
    }
}

CString CTextDisplayWnd::GetPrintTitle()
{
    return m_bPrintTitle ? m_strPrintTitle : GetCaption();
}

BOOL CTextDisplayWnd::IsYesNoLayout() const
{
    // Judged by the controls present rather than by the flags, because the constructor also
    // accepts a template chosen by the caller.
    return GetDlgItem(IDC_TD_YES) != nullptr && GetDlgItem(IDC_TD_NO) != nullptr;
}

void CTextDisplayWnd::DoDataExchange(CDataExchange* pDX)
{
    CPrintableTextDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TD_TEXT, m_textBox);
    // Text flows one way, from the members to the controls; the saving pass leaves m_strText as it
    // was.
    if (!pDX->m_bSaveAndValidate) {
        SetDlgItemText(IDC_TD_TEXT, m_strText);
        if (!m_strTitle.IsEmpty()) SetDlgItemText(IDC_TD_TITLE, m_strTitle);
    }
}

BOOL CTextDisplayWnd::OnInitDialog()
{
    CWnd* copy = GetDlgItem(IDC_TD_COPY);
    if (copy && (m_nFlags & TEXTDISPLAY_NO_COPY)) {
        copy->EnableWindow(FALSE);
        copy->ShowWindow(SW_HIDE);
    }
    // The base call comes before the layout work below, which needs m_textBox attached by
    // DoDataExchange.
    BOOL result = CPrintableTextDlg::OnInitDialog();
    if (copy && !(m_nFlags & TEXTDISPLAY_NO_COPY)) copy->EnableWindow(!m_strText.IsEmpty());

    CWnd* title = GetDlgItem(IDC_TD_TITLE);
    if (m_strTitle.IsEmpty() && title && m_textBox.m_hWnd) {
        // The text box takes the title's place.
        CRect titleRect;
        CRect textRect;
        title->GetWindowRect(&titleRect);
        m_textBox.GetWindowRect(&textRect);
        ScreenToClient(&titleRect);
        ScreenToClient(&textRect);
        // Moving just the top edge keeps the bottom in place: with the title at 10 and a box from
        // 40 to 200, the box then runs from 10 to 200.
        textRect.top = titleRect.top;
        m_textBox.MoveWindow(&textRect);
    }
    if (IsYesNoLayout()) {
        const UINT defaultId = m_nFlags & TEXTDISPLAY_YES_DEFAULT ? IDC_TD_YES : IDC_TD_NO;
        SetDefID(defaultId);
        GotoDlgCtrl(GetDlgItem(int(defaultId)));
        // FALSE tells the framework that the focus has been set here; TRUE would let it move to
        // the first control.
        result = FALSE;
    }
    if ((m_nFlags & TEXTDISPLAY_FIXED_FONT) && m_textBox.m_hWnd) m_textBox.SetFont(GetFixedWidthFont());
    if (m_nFlags & TEXTDISPLAY_CLOSE) SetDlgItemText(IDOK, "&Close");
    return result;
}

void CTextDisplayWnd::OnOK()
{
    // In the layout with a single button the answer is therefore IDNO, unless
    // TEXTDISPLAY_YES_DEFAULT is given.
    EndDialog(m_nFlags & TEXTDISPLAY_YES_DEFAULT ? IDYES : IDNO);
}

void CTextDisplayWnd::OnCancel()
{
    // Closing by Escape counts as No, even when Yes is the default button.
    EndDialog(IDNO);
}

void CTextDisplayWnd::OnYes()
{
    EndDialog(IDYES);
}

void CTextDisplayWnd::OnNo()
{
    EndDialog(IDNO);
}

void CTextDisplayWnd::OnCopy()
{
    const CString text = GetPrintText();
    if (!text.IsEmpty()) CopyTextToClipboard(this, text);
}

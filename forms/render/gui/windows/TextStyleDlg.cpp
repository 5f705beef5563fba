/*
 * Edits a text style in a modal dialog. EditTextStyle gives the dialog a copy and writes it back
 * after IDOK, so cancelling leaves the caller's style untouched. DoDataExchange moves the copy to
 * and from the controls and refuses a size out of range.
 */
#include "forms/render/gui/windows/TextStyleDlg.h"

#include "platform/gui/DataExchange.h"
#include "ui/exchange/SpinRange.h"
#include "resources/text_style.h"
#include "text/NumberText.h"

IMPLEMENT_DYNAMIC(CTextStyleDlg, CMyDialog)

namespace {

constexpr const char* kSizeRange = "Please enter a whole number between %1 and %2.";

} // namespace

CTextStyleDlg::CTextStyleDlg(CWnd* pParent)
    : CMyDialog(IDD_TEXT_STYLE, pParent),
      m_flagControls(IDC_TEXT_STYLE_BOLD, IDC_TEXT_STYLE_UNDERLINE, IDC_TEXT_STYLE_ITALIC,
                     IDC_TEXT_STYLE_SMALL_CAPS, IDC_TEXT_STYLE_ALL_CAPS, 0, IDC_TEXT_STYLE_COLOUR, 0)
{
}

void CTextStyleDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    // No check box stands for kFixedWidth, so the bit tested for the font list below is the one
    // the style came with.
    DDX_StyleFlags(pDX, m_flagControls, m_style.m_style);
    DDX_FontCombo(pDX, IDC_TEXT_STYLE_FACE, m_faces, m_style.m_face,
                  (m_style.m_style.m_flags & CStyleFlags::kFixedWidth) != 0);
    DDX_Text(pDX, IDC_TEXT_STYLE_SIZE, m_style.m_size);
    DdxSpinRange(pDX, IDC_TEXT_STYLE_SIZE, kMinSize, kMaxSize);
    // Both limits are accepted: 4 and 72 pass, 3 and 73 are refused.
    if (pDX->m_bSaveAndValidate && (m_style.m_size < kMinSize || m_style.m_size > kMaxSize)) {
        CString message(kSizeRange);
        message.Replace("%1", IntToString(kMinSize));
        message.Replace("%2", IntToString(kMaxSize));
        // Names the control at fault before Fail, which leaves the exchange by an exception as in
        // MFC.
        pDX->PrepareEditCtrl(IDC_TEXT_STYLE_SIZE);
        ShowDataExchangeMessage(pDX->m_pDlgWnd, message);
        pDX->Fail();
    }
}

BOOL EditTextStyle(CTextStyle& style, CWnd* parent, LPCTSTR caption)
{
    CTextStyleDlg dialog(parent);
    dialog.m_style = style;
    if (caption && *caption) dialog.SetCaptionF("%s", caption);
    if (dialog.DoModal() != IDOK) return FALSE;
    style = dialog.m_style;
    return TRUE;
}

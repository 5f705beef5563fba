#include "pedigree/charts/gui/windows/RingCustomTextDlg.h"

#include "platform/gui/ComboBox.h"
#include "platform/gui/DataExchange.h"
#include "resources/circular_pedigree.h"
#include "ui/config/gui/ListChooserExchange.h"

namespace {

// As much as an edit control holds.
constexpr int kMaxRingMarkup = 32767;

} // namespace

CRingCustomTextDlg::CRingCustomTextDlg(CWnd* pParent, const CString& markup, const CString& styleName,
                                       CNamedItemType* textStyles, LPARAM context)
    : CMyDialog(IDD_RING_CUSTOM_TEXT, pParent), m_markup(markup), m_styleName(styleName),
      m_pTextStyles(textStyles), m_context(context)
{
}

void CRingCustomTextDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    // The markup as typed: its line breaks and spaces are part of it.
    DDX_Text(pDX, IDC_RING_TEXT, m_markup);
    DDV_MaxChars(pDX, m_markup, kMaxRingMarkup);
    if (m_pTextStyles) {
        // An empty choice closes the dialog: the page says what is missing and opens it again.
        ExchangeListChooser(m_style, *m_pTextStyles, pDX, IDC_RING_TEXT_STYLE, IDC_RING_TEXT_STYLE_BUTTON,
                            m_styleName, m_context, CNamedItemChooser::kEmptyAccepted);
        return;
    }
    if (!pDX->m_bSaveAndValidate) {
        auto* styles = static_cast<CComboBox*>(GetDlgItem(IDC_RING_TEXT_STYLE));
        if (styles && styles->GetCount() == 0 && !m_styleName.IsEmpty()) styles->AddString(m_styleName);
        if (CWnd* button = GetDlgItem(IDC_RING_TEXT_STYLE_BUTTON)) button->EnableWindow(FALSE);
    }
    DDX_CBStringExact(pDX, IDC_RING_TEXT_STYLE, m_styleName);
}

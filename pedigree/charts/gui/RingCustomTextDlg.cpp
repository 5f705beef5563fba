#include "pedigree/charts/gui/RingCustomTextDlg.h"

#include "platform/gui/ComboBox.h"
#include "platform/gui/DataExchange.h"
#include "resources/circular_pedigree.h"

namespace {

// As much as an edit control holds.
constexpr int kMaxRingMarkup = 32767;

} // namespace

CRingCustomTextDlg::CRingCustomTextDlg(CWnd* pParent, const CString& markup, const CString& styleName,
                                       const CStringArray& styleNames)
    : CMyDialog(IDD_RING_CUSTOM_TEXT, pParent), m_markup(markup), m_styleName(styleName)
{
    m_styleNames.Copy(styleNames);
}

BOOL CRingCustomTextDlg::OnInitDialog()
{
    if (auto* styles = static_cast<CComboBox*>(GetDlgItem(IDC_RING_TEXT_STYLE))) {
        for (INT_PTR i = 0; i < m_styleNames.GetSize(); ++i)
            styles->AddString(m_styleNames[i]);
        // A style the form no longer has still shows as the ring's.
        if (!m_styleName.IsEmpty() && styles->FindStringExact(-1, m_styleName) < 0)
            styles->AddString(m_styleName);
    }
    return CMyDialog::OnInitDialog();
}

void CRingCustomTextDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    // The markup as typed: its line breaks and spaces are part of it.
    DDX_Text(pDX, IDC_RING_TEXT, m_markup);
    DDV_MaxChars(pDX, m_markup, kMaxRingMarkup);
    DDX_CBStringExact(pDX, IDC_RING_TEXT_STYLE, m_styleName);
}

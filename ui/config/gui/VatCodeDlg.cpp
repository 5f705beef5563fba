/*
 * Edits a tax code on the dialog's own copy: EditVatCode fills it from the item and copies it back
 * only after IDOK, so cancelling leaves the item unchanged.
 */
#include "ui/config/gui/VatCodeDlg.h"

#include "ui/exchange/TextExchange.h"
#include "resources/named_lists.h"
#include "ui/values/gui/FixedDecimalExchange.h"

IMPLEMENT_DYNAMIC(CVatCodeDlg, CNamedItemDlg)

namespace {

constexpr int kMaxCodeLength = 32767;

BOOL EditVatCode(CVatCodeItem& item, CWnd* parent, LPCTSTR caption)
{
    CVatCodeDlg dialog(parent);
    dialog.m_item.m_nPictureKind = item.m_nPictureKind;
    dialog.m_item.m_rate = item.m_rate;
    dialog.m_item.m_strCode = item.m_strCode;
    // Passed as an argument, so a percent sign in the caption is not read as a format.
    dialog.SetCaptionF("%s", caption);
    if (dialog.DoModal() != IDOK) return FALSE;
    item.m_nPictureKind = dialog.m_item.m_nPictureKind;
    item.m_rate = dialog.m_item.m_rate;
    item.m_strCode = dialog.m_item.m_strCode;
    return TRUE;
}

} // namespace

// The base receives the address before m_item is constructed.
CVatCodeDlg::CVatCodeDlg(CWnd* pParent) : CNamedItemDlg(&m_item, IDD_VAT_CODE, pParent) {}

void CVatCodeDlg::DoDataExchange(CDataExchange* pDX)
{
    CNamedItemDlg::DoDataExchange(pDX);
    DdxText(pDX, IDC_VAT_CODE, m_item.m_strCode, 1, kMaxCodeLength);
    DDX_Percentage(pDX, IDC_VAT_RATE, m_item.m_rate, DDX_FIXED_REPORT_INVALID);
    CFixedDecimal none, whole;
    whole.Parse("100");
    // Must follow DDX_Percentage, so that on saving it tests the rate just read.
    DDV_PercentageRange(pDX, m_item.m_rate, none, whole);
}

void InstallVatCodeEditor()
{
    SetVatCodeEditor(&EditVatCode);
}

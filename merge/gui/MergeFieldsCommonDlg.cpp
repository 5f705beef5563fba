/*
 * Sets properties of several merge items in one go. OnInitDialog copies the first target's values
 * into m_common and works out m_mask, whose bits mark the properties to apply; DoDataExchange
 * shows both, reads them back and then writes the marked properties into the targets.
 * UpdateEnabling follows the boxes as they are clicked. The caller fills m_targets before running
 * the dialog and keeps the items alive until it closes.
 */
#include "merge/gui/MergeFieldsCommonDlg.h"

#include "merge/gui/MergeItemControls.h"
#include "platform/gui/Button.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/Messages.h"
#include "resources/merge_fields.h"
#include "ui/exchange/CheckExchange.h"
#include "ui/values/gui/FixedDecimalExchange.h"

namespace {

// The flags of the three-state boxes and the bits they give.
struct SCommonFlag
{
    int id;
    DWORD bit;
    DWORD flag;
};
// The comparison, the exchange and the write-back all loop over this table, so a flag added here
// is handled in all three once it has its own bit and kMergeCommonAll includes it.
constexpr SCommonFlag kCommonFlags[] = {
    {IDC_MERGE_HIDDEN, kMergeCommonHidden, kMergeItemHidden},
    {IDC_MERGE_OPAQUE, kMergeCommonOpaque, kMergeItemOpaque},
    {IDC_MERGE_FRAMED, kMergeCommonFramed, kMergeItemFramed},
};

} // namespace

// Starts with all bits set and clears one as soon as a target differs from the first. With x of
// 1.0, 1.00 and 2 and all else equal, only the third item clears a bit: 0x1FF becomes 0x1FE.
DWORD CommonMergeProperties(const std::vector<CMergeItem*>& targets)
{
    DWORD mask = kMergeCommonAll;
    // Guards front(), which is undefined on an empty vector.
    if (targets.empty()) return mask;
    const CMergeItem& first = *targets.front();
    for (const CMergeItem* target : targets) {
        if (target->m_x.Compare(first.m_x) != 0) mask &= ~kMergeCommonX;
        if (target->m_w.Compare(first.m_w) != 0) mask &= ~kMergeCommonW;
        if (target->m_y.Compare(first.m_y) != 0) mask &= ~kMergeCommonY;
        if (target->m_h.Compare(first.m_h) != 0) mask &= ~kMergeCommonH;
        if (target->m_nAnchor != first.m_nAnchor) mask &= ~kMergeCommonPosn;
        if (target->m_strStyleName != first.m_strStyleName) mask &= ~kMergeCommonStyle;
        // Masking before comparing keeps the flags apart: items that differ only in Hidden lose
        // 0x040 alone, giving 0x1BF.
        for (const SCommonFlag& flag : kCommonFlags)
            if ((target->m_nFlags & flag.flag) != (first.m_nFlags & flag.flag)) mask &= ~flag.bit;
    }
    return mask;
}

CMergeFieldsCommonDlg::CMergeFieldsCommonDlg(CWnd* parent) : CMyDialog(IDD_MERGE_FIELDS_COMMON, parent) {}

BOOL CMergeFieldsCommonDlg::OnInitDialog()
{
    // The first item's values are shown even where the others differ; the cleared bit in m_mask is
    // what tells the user so.
    if (!m_targets.empty()) {
        const CMergeItem& first = *m_targets.front();
        m_common.m_x = first.m_x;
        m_common.m_w = first.m_w;
        m_common.m_y = first.m_y;
        m_common.m_h = first.m_h;
        m_common.m_nAnchor = first.m_nAnchor;
        m_common.m_strStyleName = first.m_strStyleName;
        m_common.m_nFlags = first.m_nFlags;
    }
    // Must come before the base OnInitDialog, which runs the exchange that shows m_mask.
    m_mask = CommonMergeProperties(m_targets);
    // Holds UpdateEnabling back while the controls are being filled; the call below then does it
    // once from their final state.
    ++m_nInitialising;
    const BOOL result = CMyDialog::OnInitDialog();
    --m_nInitialising;
    UpdateEnabling();
    return result;
}

// Packs two facts into one three-state box: indeterminate means the mask bit is clear, while
// checked and unchecked mean it is set and give the flag's value.
void CMergeFieldsCommonDlg::ExchangeFlag(CDataExchange* pDX, int nIDC, DWORD bit, DWORD flag)
{
    if (!pDX->m_bSaveAndValidate) {
        const int state =
            !(m_mask & bit) ? BST_INDETERMINATE : ((m_common.m_nFlags & flag) ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(nIDC, UINT(state));
        return;
    }
    const UINT state = IsDlgButtonChecked(nIDC);
    // The flag in m_common may stay as it was, because without its mask bit no target takes it.
    if (state == BST_INDETERMINATE) {
        m_mask &= ~bit;
        return;
    }
    m_mask |= bit;
    if (state == BST_CHECKED)
        m_common.m_nFlags |= flag;
    else
        m_common.m_nFlags &= ~flag;
}

void CMergeFieldsCommonDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    // On saving, these six lines bring m_mask up to date before the write-back tests it.
    DdxCheckBit(pDX, IDC_MERGE_COMMON_X, m_mask, kMergeCommonX);
    DdxCheckBit(pDX, IDC_MERGE_COMMON_W, m_mask, kMergeCommonW);
    DdxCheckBit(pDX, IDC_MERGE_COMMON_Y, m_mask, kMergeCommonY);
    DdxCheckBit(pDX, IDC_MERGE_COMMON_H, m_mask, kMergeCommonH);
    DdxCheckBit(pDX, IDC_MERGE_COMMON_POSN, m_mask, kMergeCommonPosn);
    DdxCheckBit(pDX, IDC_MERGE_COMMON_STYLE, m_mask, kMergeCommonStyle);
    // Every edit must read, ticked or not: a text that is no measurement is a slip the user should see.
    DDX_Measurement(pDX, IDC_MERGE_X, m_common.m_x, DDX_FIXED_REPORT_INVALID);
    DDX_Measurement(pDX, IDC_MERGE_W, m_common.m_w, DDX_FIXED_REPORT_INVALID);
    DDX_Measurement(pDX, IDC_MERGE_Y, m_common.m_y, DDX_FIXED_REPORT_INVALID);
    DDX_Measurement(pDX, IDC_MERGE_H, m_common.m_h, DDX_FIXED_REPORT_INVALID);
    ExchangeMergeAnchor(pDX, IDC_MERGE_POSN, m_posn, m_common.m_nAnchor);
    ExchangeMergeStyle(pDX, IDC_MERGE_STYLE, IDC_MERGE_STYLE_BUTTON, m_style, m_pRegister,
                       m_common.m_strStyleName);
    for (const SCommonFlag& flag : kCommonFlags)
        ExchangeFlag(pDX, flag.id, flag.bit, flag.flag);
    if (!pDX->m_bSaveAndValidate) return;
    // Every control has read: only now are the targets touched.
    for (CMergeItem* target : m_targets) {
        if (m_mask & kMergeCommonX) target->m_x = m_common.m_x;
        if (m_mask & kMergeCommonW) target->m_w = m_common.m_w;
        if (m_mask & kMergeCommonY) target->m_y = m_common.m_y;
        if (m_mask & kMergeCommonH) target->m_h = m_common.m_h;
        if (m_mask & kMergeCommonPosn) target->m_nAnchor = m_common.m_nAnchor;
        if (m_mask & kMergeCommonStyle) target->m_strStyleName = m_common.m_strStyleName;
        // Replaces just the one flag: a target with Hidden and Framed that is given Framed off
        // keeps Hidden.
        for (const SCommonFlag& flag : kCommonFlags)
            if (m_mask & flag.bit)
                target->m_nFlags = (target->m_nFlags & ~flag.flag) | (m_common.m_nFlags & flag.flag);
    }
}

void CMergeFieldsCommonDlg::UpdateEnabling()
{
    if (m_nInitialising > 0) return;
    // An indeterminate box counts as not hidden, so anchor and style stay open when only some
    // items are hidden.
    const BOOL hidden = IsDlgButtonChecked(IDC_MERGE_HIDDEN) == BST_CHECKED;
    const auto enable = [&](int id, BOOL on) {
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(on);
    };
    enable(IDC_MERGE_POSN, !hidden && IsDlgButtonChecked(IDC_MERGE_COMMON_POSN) == BST_CHECKED);
    const BOOL style = !hidden && IsDlgButtonChecked(IDC_MERGE_COMMON_STYLE) == BST_CHECKED;
    enable(IDC_MERGE_STYLE, style);
    enable(IDC_MERGE_STYLE_BUTTON, style);
    // Disabling leaves the boxes' states alone, so they come back as they were once Hidden is
    // unticked.
    for (const int id : {IDC_MERGE_OPAQUE, IDC_MERGE_FRAMED, IDC_MERGE_COMMON_POSN, IDC_MERGE_COMMON_STYLE})
        enable(id, !hidden);
}

BOOL CMergeFieldsCommonDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case IDC_MERGE_COMMON_POSN:
    case IDC_MERGE_COMMON_H:
    case IDC_MERGE_COMMON_STYLE:
    case IDC_MERGE_COMMON_W:
    case IDC_MERGE_COMMON_X:
    case IDC_MERGE_COMMON_Y:
    case IDC_MERGE_HIDDEN:
        if (HIWORD(wParam) == BN_CLICKED) UpdateEnabling();
        break;
    default:
        break;
    }
    // The base gets the command in every case, handled above or not.
    return CMyDialog::OnCommand(wParam, lParam);
}

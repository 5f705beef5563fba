/*
 * Edits the label entries in m_params of the sheet's value, one list row per entry, with row
 * number and array index kept equal. OnSetActive first has every options page bring the entries
 * into step with its check boxes, then fills the list. Picking a row loads its entry into the
 * controls, and a change in a control is written back at once, so nothing is left to store when
 * the page's data are saved. m_nBusy stops the page from taking its own filling of the controls
 * for the user's changes.
 */
#include "ui/styles/gui/StyleAdvancedPage.h"

#include "platform/gui/DataExchange.h"
#include "platform/gui/WindowStyles.h"
#include "resources/value_entry.h"
#include "text/ShellValues.h"
#include "ui/controls/gui/ListCtrlHelper.h"
#include "ui/controls/gui/ListExchange.h"
#include "ui/styles/gui/StyleSheet.h"
#include "values/StyleValue.h"

namespace {

// The nine alignments in the order of their codes, and their pictures in the program's image list.
constexpr const char* kAlignmentNames[] = {"Centre",     "North",      "South",      "East",      "West",
                                           "North-East", "North-West", "South-East", "South-West"};
constexpr int kFirstAlignmentImage = 68;
constexpr int kAlignments = 9;
// Codes above this one are the last alignment.
constexpr int kLastAlignmentCode = 8;

} // namespace

CStyleAdvancedPage::CStyleAdvancedPage(CStyleSheet* pSheet) : CStylePage(IDD_STYLE_ADVANCED, pSheet) {}

void CStyleAdvancedPage::DoDataExchange(CDataExchange* pDX)
{
    CStylePage::DoDataExchange(pDX);
    DDX_CtrlWithFont(pDX, IDC_STYLE_LIST, m_list);
    DDX_Control(pDX, IDC_STYLE_LABEL, m_editLabel);
    m_cboAlign.m_bOwnStore = TRUE;
    DDX_ComboCtrl(pDX, IDC_STYLE_ALIGN, m_cboAlign);
    // The rows are added on the first load only; each later load would otherwise append the nine
    // again. The alignment code travels as item data, with pictures 68 for code 0 to 76 for code
    // 8.
    if (pDX->m_bSaveAndValidate || m_cboAlign.GetCount() > 0) return;
    CListCtrlHelper helper(nullptr, &m_cboAlign);
    for (int i = 0; i < kAlignments; ++i) {
        const char* name = i == 0 && AmericanEnglish ? "Center" : kAlignmentNames[i];
        helper.AddWithData(name, kFirstAlignmentImage + i, DWORD_PTR(i));
    }
}

BOOL CStyleAdvancedPage::OnSetActive()
{
    const BOOL result = CStylePage::OnSetActive();
    CStyleValue& value = m_pStyleSheet->m_value;
    // An options page whose window does not exist yet answers from its initial checks, so this
    // page can be opened first.
    for (auto& page : m_pStyleSheet->m_pages)
        page->SynchroniseParams(value.m_params);
    ++m_nBusy;
    m_list.ResetContent();
    // i advances only when an entry gets a row. Entries for which no page has a box are removed
    // instead, since the other methods use the list's selection as the index into m_params.
    for (INT_PTR i = 0; i < value.m_params.GetSize();) {
        CStyleOptionParam param;
        const CStyleOptionBox* box = nullptr;
        if (param.FromText(value.m_params[i]))
            for (auto& page : m_pStyleSheet->m_pages)
                if (!box) box = page->FindBoxByBit(param.m_nBit);
        if (!box) {
            value.m_params.RemoveAt(i);
            continue;
        }
        CString text = box->m_strText;
        // The box text has its ampersands doubled for a button; a list box shows them literally.
        text.Replace("&&", "&");
        m_list.AddString(text);
        ++i;
    }
    if (m_list.GetCount() > 0) m_list.SetCurSel(0);
    --m_nBusy;
    OnSelectionChanged();
    return result;
}

void CStyleAdvancedPage::OnSelectionChanged()
{
    // Setting the edit's text can send EN_CHANGE. Without the counter, StoreSelected would then
    // write the alignment still shown for the previous row into the newly selected entry.
    ++m_nBusy;
    const int selected = m_list.GetCurSel();
    CStyleOptionParam param;
    const CStyleValue& value = m_pStyleSheet->m_value;
    const BOOL shown =
        selected >= 0 && selected < value.m_params.GetSize() && param.FromText(value.m_params[selected]);
    CheckDlgButton(IDC_STYLE_SHOW_EMPTY, shown ? param.m_nShowEmpty : 0);
    CheckDlgButton(IDC_STYLE_USE_LABEL, shown ? param.m_nUseLabel : 0);
    m_editLabel.SetWindowText(shown ? param.m_strLabel : CString());
    int row = -1;
    // Matched by item data, not by row; an entry whose code no row carries leaves the combo box
    // without a selection.
    for (int i = 0; shown && i < m_cboAlign.GetCount(); ++i)
        if (int(m_cboAlign.GetItemData(i)) == param.m_nAlign) row = i;
    m_cboAlign.SetCurSel(row);
    --m_nBusy;
    UpdateEnabling();
}

void CStyleAdvancedPage::StoreSelected()
{
    CStyleValue& value = m_pStyleSheet->m_value;
    const int selected = m_list.GetCurSel();
    CStyleOptionParam param;
    if (selected < 0 || selected >= value.m_params.GetSize() || !param.FromText(value.m_params[selected]))
        return;
    param.m_nShowEmpty = IsDlgButtonChecked(IDC_STYLE_SHOW_EMPTY);
    param.m_nUseLabel = IsDlgButtonChecked(IDC_STYLE_USE_LABEL);
    CString label;
    m_editLabel.GetWindowText(label);
    label.Trim();
    param.m_strLabel = label;
    const int row = m_cboAlign.GetCurSel();
    const int align = row < 0 ? 0 : int(m_cboAlign.GetItemData(row));
    param.m_nAlign = align > kLastAlignmentCode ? kLastAlignmentCode : align;
    value.m_params[selected] = param.ToText();
}

void CStyleAdvancedPage::MoveSelected(int nOffset)
{
    CStyleValue& value = m_pStyleSheet->m_value;
    const int selected = m_list.GetCurSel();
    const int target = selected + nOffset;
    if (selected < 0 || target < 0 || target >= m_list.GetCount()) return;
    CListCtrlHelper(&m_list, nullptr).MoveRow(selected, nOffset, TRUE);
    // Trading two places equals moving one row only for neighbours, which holds because OnCommand
    // passes -1 or 1.
    const CString moved = value.m_params[selected];
    value.m_params[selected] = value.m_params[target];
    value.m_params[target] = moved;
    UpdateEnabling();
}

BOOL CStyleAdvancedPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    switch (id) {
    case IDC_STYLE_LIST:
        if (code == LBN_SELCHANGE) OnSelectionChanged();
        return TRUE;
    case IDC_STYLE_UP:
    case IDC_STYLE_DOWN:
        if (code == BN_CLICKED) MoveSelected(id == IDC_STYLE_UP ? -1 : 1);
        return TRUE;
    case IDC_STYLE_SHOW_EMPTY:
    case IDC_STYLE_USE_LABEL:
    case IDC_STYLE_LABEL:
    case IDC_STYLE_ALIGN:
        // CBN_SELCHANGE has the small value 1, which means something else coming from a button, so
        // it counts only from the combo box.
        if (!m_nBusy &&
            (code == BN_CLICKED || code == EN_CHANGE || (id == IDC_STYLE_ALIGN && code == CBN_SELCHANGE))) {
            StoreSelected();
            UpdateEnabling();
        }
        return TRUE;
    default:
        return CStylePage::OnCommand(wParam, lParam);
    }
}

void CStyleAdvancedPage::Enable(int nId, BOOL bEnable)
{
    if (CWnd* control = GetDlgItem(nId)) control->EnableWindow(bEnable);
}

void CStyleAdvancedPage::UpdateEnabling()
{
    // With three rows, row 0 can only go down and row 2 only up; without a selection (-1) both
    // buttons are off.
    const int count = m_list.GetCount();
    const int selected = m_list.GetCurSel();
    const BOOL items = count > 0;
    Enable(IDC_STYLE_LIST, items);
    Enable(IDC_STYLE_SHOW_EMPTY, items);
    Enable(IDC_STYLE_USE_LABEL, items);
    Enable(IDC_STYLE_UP, selected > 0);
    Enable(IDC_STYLE_DOWN, selected >= 0 && selected < count - 1);
    Enable(IDC_STYLE_LABEL, items && IsDlgButtonChecked(IDC_STYLE_USE_LABEL));
    Enable(IDC_STYLE_ALIGN_LABEL, items && m_pStyleSheet->m_bAlignment);
    Enable(IDC_STYLE_ALIGN, items && m_pStyleSheet->m_bAlignment);
}

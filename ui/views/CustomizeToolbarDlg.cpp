/*
 * Edits the live toolbar in place instead of a copy: Add, Remove and the two moves change the bar
 * at once, report TBN_TOOLBARCHANGE and refill both lists from it. A row number in the current
 * list is used directly as the bar's button index, so that list must keep the bar's order. Rows of
 * the available list carry their index as item data instead. TBN_BEGINADJUST on opening and
 * TBN_ENDADJUST on closing enclose the whole session.
 */
#include "ui/views/CustomizeToolbarDlg.h"

#include "resources/views.h"
#include "ui/views/CustomizableToolBar.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CCustomizeToolbarDlg, CMyDialog)
ON_BN_CLICKED(IDC_CT_ADD, &CCustomizeToolbarDlg::OnAdd)
ON_BN_CLICKED(IDC_CT_REMOVE, &CCustomizeToolbarDlg::OnRemove)
ON_BN_CLICKED(IDC_CT_MOVE_UP, &CCustomizeToolbarDlg::OnMoveUp)
ON_BN_CLICKED(IDC_CT_MOVE_DOWN, &CCustomizeToolbarDlg::OnMoveDown)
ON_BN_CLICKED(IDC_CT_RESET, &CCustomizeToolbarDlg::OnReset)
END_MESSAGE_MAP()

namespace {

// The item data of the available list's separator (the others hold the button's available index).
constexpr DWORD_PTR kSeparatorItem = DWORD_PTR(-1);
// Room for a button's name.
constexpr int kButtonNameSize = 256;

} // namespace

CCustomizeToolbarDlg::CCustomizeToolbarDlg(CCustomizableToolBar& bar, CWnd* pParentWnd)
    : CMyDialog(IDD_CUSTOMIZE_TOOLBAR, pParentWnd), m_bar(bar)
{
}

BOOL CCustomizeToolbarDlg::OnInitDialog()
{
    const BOOL result = CMyDialog::OnInitDialog();
    Ask(TBN_BEGINADJUST);
    Fill(0);
    return result;
}

// The request names no button (iItem -1). Callers asking for permission read a non-zero answer as
// yes.
LRESULT CCustomizeToolbarDlg::Ask(UINT nCode) const
{
    NMTOOLBAR notify{};
    notify.iItem = -1;
    return m_bar.NotifyCustomize(nCode, notify);
}

// The toolbar writes the name into a local buffer, which is copied out before returning. On FALSE,
// button and name keep their old values.
BOOL CCustomizeToolbarDlg::GetButtonInfo(int nIndex, TBBUTTON& button, CString& name) const
{
    char text[kButtonNameSize] = {};
    NMTOOLBAR notify{};
    notify.iItem = nIndex;
    notify.pszText = text;
    notify.cchText = kButtonNameSize;
    if (!m_bar.NotifyCustomize(TBN_GETBUTTONINFO, notify)) return FALSE;
    button = notify.tbButton;
    name = text;
    return TRUE;
}

CListBox* CCustomizeToolbarDlg::List(UINT nID)
{
    return static_cast<CListBox*>(GetDlgItem(int(nID)));
}

CString CCustomizeToolbarDlg::ButtonName(int idCommand) const
{
    CString name;
    if (idCommand == 0) {
        name.LoadString(IDS_CT_SEPARATOR);
        return name;
    }
    TBBUTTON button;
    for (int i = 0; GetButtonInfo(i, button, name); ++i) {
        if (button.idCommand == idCommand) return name;
    }
    // The loop may leave another button's name in name, so an unknown command gets a fresh empty
    // string.
    return CString();
}

void CCustomizeToolbarDlg::Fill(int nCurrentSel)
{
    CListBox* available = List(IDC_CT_AVAILABLE);
    CListBox* current = List(IDC_CT_CURRENT);
    available->ResetContent();
    current->ResetContent();
    available->SetItemData(available->AddString(ButtonName(0)), kSeparatorItem);
    TBBUTTON button;
    CString name;
    for (int i = 0; GetButtonInfo(i, button, name); ++i) {
        // Separators are skipped because one fixed row stands for them all. With available
        // commands 10, 0, 20 and 20 on the bar, only 10 is added, with item data 0.
        if (button.idCommand == 0 || m_bar.CommandToIndex(UINT(button.idCommand)) >= 0) continue;
        available->SetItemData(available->AddString(name), DWORD_PTR(i));
    }
    for (int i = 0; i < m_bar.GetButtonCount(); ++i) {
        m_bar.GetButton(i, button);
        current->AddString(ButtonName(button.idCommand));
    }
    available->SetCurSel(0);
    // Removing the last of four buttons asks for row 3 of a list of three, and min(3, 2) selects
    // row 2.
    if (current->GetCount() > 0) current->SetCurSel(std::min(nCurrentSel, current->GetCount() - 1));
}

void CCustomizeToolbarDlg::OnAdd()
{
    if (!Ask(TBN_QUERYINSERT)) return;
    CListBox* available = List(IDC_CT_AVAILABLE);
    const int sel = available->GetCurSel();
    if (sel < 0) return;
    const DWORD_PTR item = available->GetItemData(sel);
    TBBUTTON button;
    CString name;
    if (item != kSeparatorItem && !GetButtonInfo(int(item), button, name)) return;
    // Command 0 is what ButtonName and Fill recognise as a separator.
    if (item == kSeparatorItem) button = TBBUTTON{0, 0, TBSTATE_ENABLED, TBSTYLE_SEP, 0, -1};
    const int currentSel = List(IDC_CT_CURRENT)->GetCurSel();
    // The new button goes in front of the selected one, or at the end without a selection, and
    // Fill then selects it.
    const int at = currentSel < 0 ? m_bar.GetButtonCount() : currentSel;
    m_bar.InsertButton(at, button);
    Ask(TBN_TOOLBARCHANGE);
    Fill(at);
}

void CCustomizeToolbarDlg::OnRemove()
{
    if (!Ask(TBN_QUERYDELETE)) return;
    const int sel = List(IDC_CT_CURRENT)->GetCurSel();
    if (sel < 0 || !m_bar.DeleteButton(sel)) return;
    Ask(TBN_TOOLBARCHANGE);
    Fill(sel);
}

void CCustomizeToolbarDlg::Move(int nBy)
{
    const int sel = List(IDC_CT_CURRENT)->GetCurSel();
    const int to = sel + nBy;
    TBBUTTON button;
    if (sel < 0 || to < 0 || to >= m_bar.GetButtonCount() || !m_bar.GetButton(sel, button)) return;
    // The target index counts after the removal: moving B down in A B C leaves A C, and inserting
    // at 2 gives A C B.
    m_bar.DeleteButton(sel);
    m_bar.InsertButton(to, button);
    Ask(TBN_TOOLBARCHANGE);
    Fill(to);
}

void CCustomizeToolbarDlg::OnMoveUp()
{
    Move(-1);
}

void CCustomizeToolbarDlg::OnMoveDown()
{
    Move(1);
}

void CCustomizeToolbarDlg::OnReset()
{
    Ask(TBN_RESET);
    Fill(0);
}

void CCustomizeToolbarDlg::OnCancel()
{
    Ask(TBN_ENDADJUST);
    CMyDialog::OnCancel();
}

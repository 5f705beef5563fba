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

} // namespace

CCustomizeToolbarDlg::CCustomizeToolbarDlg(CCustomizableToolBar& bar, CWnd* pParentWnd)
    : CMyDialog(IDD_CUSTOMIZE_TOOLBAR, pParentWnd), m_bar(bar)
{
}

BOOL CCustomizeToolbarDlg::OnInitDialog()
{
    const BOOL result = CMyDialog::OnInitDialog();
    Fill(0);
    return result;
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
    for (int i = 0; m_bar.GetButtonInfo(i, button, name); ++i) {
        if (button.idCommand == idCommand) return name;
    }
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
    for (int i = 0; m_bar.GetButtonInfo(i, button, name); ++i) {
        if (button.idCommand == 0 || m_bar.CommandToIndex(UINT(button.idCommand)) >= 0) continue;
        available->SetItemData(available->AddString(name), DWORD_PTR(i));
    }
    for (int i = 0; i < m_bar.GetButtonCount(); ++i) {
        m_bar.GetButton(i, button);
        current->AddString(ButtonName(button.idCommand));
    }
    available->SetCurSel(0);
    if (current->GetCount() > 0) current->SetCurSel(std::min(nCurrentSel, current->GetCount() - 1));
}

void CCustomizeToolbarDlg::OnAdd()
{
    if (!m_bar.QueryInsert()) return;
    CListBox* available = List(IDC_CT_AVAILABLE);
    const int sel = available->GetCurSel();
    if (sel < 0) return;
    const DWORD_PTR item = available->GetItemData(sel);
    TBBUTTON button;
    CString name;
    if (item != kSeparatorItem && !m_bar.GetButtonInfo(int(item), button, name)) return;
    if (item == kSeparatorItem) button = TBBUTTON{0, 0, TBSTATE_ENABLED, TBSTYLE_SEP, 0, -1};
    const int currentSel = List(IDC_CT_CURRENT)->GetCurSel();
    const int at = currentSel < 0 ? m_bar.GetButtonCount() : currentSel;
    m_bar.InsertButton(at, button);
    m_bar.OnToolbarChange();
    Fill(at);
}

void CCustomizeToolbarDlg::OnRemove()
{
    if (!m_bar.QueryDelete()) return;
    const int sel = List(IDC_CT_CURRENT)->GetCurSel();
    if (sel < 0 || !m_bar.DeleteButton(sel)) return;
    m_bar.OnToolbarChange();
    Fill(sel);
}

void CCustomizeToolbarDlg::Move(int nBy)
{
    const int sel = List(IDC_CT_CURRENT)->GetCurSel();
    const int to = sel + nBy;
    TBBUTTON button;
    if (sel < 0 || to < 0 || to >= m_bar.GetButtonCount() || !m_bar.GetButton(sel, button)) return;
    m_bar.DeleteButton(sel);
    m_bar.InsertButton(to, button);
    m_bar.OnToolbarChange();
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
    m_bar.Reset();
    Fill(0);
}

void CCustomizeToolbarDlg::OnCancel()
{
    m_bar.OnEndAdjust();
    CMyDialog::OnCancel();
}

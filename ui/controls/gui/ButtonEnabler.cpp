/*
 * Turns the row count and selection of a list into the enabled state of its linked buttons, and
 * applies an action's answers to the selected rows. Both paths read the control through a
 * CListCtrlHelper made for the call, so no list state is kept here between calls. RunAction asks
 * about the selected rows before it changes the list, then ends in Update because its changes
 * alter the count and selection the buttons depend on.
 */
#include "ui/controls/gui/ButtonEnabler.h"

#include "platform/gui/Wnd.h"
#include "ui/controls/gui/ListCtrlHelper.h"

#include <algorithm>

ICallbackBase::~ICallbackBase() = default;

CButtonEnabler::CButtonEnabler(CMyListBox* pListBox, CMyComboBox* pCombo)
    : m_pListBox(pListBox), m_pCombo(pCombo)
{
}

void CButtonEnabler::AddButton(HWND hWndButton, DWORD nFlags, int nMinCount)
{
    if (!IsWindow(hWndButton)) return;
    m_buttons.push_back(CButtonEntry{nMinCount, nFlags, hWndButton});
    Update();
}

void CButtonEnabler::Update()
{
    const CListCtrlHelper list(m_pListBox, m_pCombo);
    const int rows = list.GetCount();
    const int selected = list.GetSelCount();
    BOOL firstSelected = FALSE;
    BOOL lastSelected = FALSE;
    list.GetSelectionBounds(firstSelected, lastSelected);
    for (const CButtonEntry& entry : m_buttons) {
        CWnd* button = CWnd::FromHandle(entry.m_hWnd);
        if (!button) continue;
        const DWORD selectionRule = entry.m_nFlags & (EnableOnOne | EnableOnMany);
        bool enable = rows >= entry.m_nMinCount &&
                      (!selectionRule || ((entry.m_nFlags & EnableOnOne) && selected == 1) ||
                       ((entry.m_nFlags & EnableOnMany) && selected > 1));
        // Tested last so that it overrides the count rule: with rows 0 and 1 selected,
        // EnableOnMany is met but DisableOnFirst still disables the button.
        if (((entry.m_nFlags & DisableOnFirst) && firstSelected) ||
            ((entry.m_nFlags & DisableOnLast) && lastSelected))
            enable = false;
        button->EnableWindow(enable);
    }
}

void CButtonEnabler::RunAction(ICallbackBase* pAction)
{
    if (!pAction) return;
    CListCtrlHelper list(m_pListBox, m_pCombo);
    std::vector<int> rows;
    if (list.GetSelectedRows(&rows) == 0) return;

    std::vector<DWORD> results;
    for (const int row : rows) {
        const CString text = list.HasStrings() ? list.GetText(row) : CString();
        const int image = list.IsOwnStore() ? list.GetItemImage(row) : -1;
        results.push_back(pAction->OnItem(row, text, image, list.GetItemData(row)));
    }

    for (size_t i = rows.size(); i-- > 0;) {
        const int row = rows[i];
        const DWORD result = results[i];
        // Whole-value tests come before the bit tests because 4 has two meanings: alone it
        // deselects the row, while 0x14 moves it down and leaves it unselected.
        if (result == ICallbackBase::ItemDelete) {
            list.DeleteString(row);
        } else if (result == ICallbackBase::ItemDeleteAndSelectNext) {
            list.DeleteString(row);
            if (const int count = list.GetCount(); count > 0) list.Select(std::min(row, count - 1));
        } else if (result == ICallbackBase::ItemDeselect) {
            list.Deselect(row);
        } else if (result & ICallbackBase::ItemMoveDown) {
            list.MoveRow(row, 1, !(result & ICallbackBase::ItemKeepUnselected));
        }
    }
    // With rows 3 and 4 to move up, 3 goes to 2 before 4 goes to 3, so neither passes the other.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (results[i] & ICallbackBase::ItemMoveUp)
            list.MoveRow(rows[i], -1, !(results[i] & ICallbackBase::ItemKeepUnselected));
    }

    list.AutoSizeColumns();
    Update();
}

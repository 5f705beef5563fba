#pragma once
// The command buttons linked to a list box or combo box (Delete, Move Up, Move Down, Properties...):
// each is enabled from the number of rows and the selection, and an action runs over the selected
// rows when the list is double-clicked or a linked button asks for it. Every list editor of the
// program gets the same selection behaviour this way.

#include "platform/base/Types.h"
#include "platform/gui/Messages.h"

#include <vector>

class CMyComboBox;
class CMyListBox;

// What an action does with each selected row it is shown.
class ICallbackBase
{
public:
    // What OnItem answers: nothing (0), or one of the first three, or the moves with or without
    // ItemKeepUnselected.
    enum : DWORD
    {
        ItemDelete = 1,
        ItemDeleteAndSelectNext = 2, // the row now at its place, or the last row, is selected
        ItemDeselect = 4,
        ItemMoveUp = 8,
        ItemMoveDown = 0x10,
        ItemKeepUnselected = 4, // with a move: the moved row is not selected
    };

    virtual ~ICallbackBase();
    // Called for each selected row, first to last. The text is empty for a list that keeps no texts
    // and the picture -1 for one without its own store.
    virtual DWORD OnItem(int nRow, LPCTSTR lpszText, int nImage, DWORD_PTR dwData) = 0;
};

class CButtonEnabler
{
public:
    // When a linked button is enabled: always once the list has its minimum count of rows, or, with
    // the first two flags, only with exactly one or with more than one row selected (both: one or
    // more); never while the first or the last row is selected with the other two.
    enum : DWORD
    {
        EnableOnOne = 1,
        EnableOnMany = 2,
        DisableOnFirst = 4,
        DisableOnLast = 8,
    };

    struct CButtonEntry
    {
        int m_nMinCount;
        DWORD m_nFlags;
        HWND m_hWnd;
    };

    // One of the two is the control the enabler belongs to.
    CButtonEnabler(CMyListBox* pListBox, CMyComboBox* pCombo);
    CButtonEnabler(const CButtonEnabler&) = delete;
    CButtonEnabler& operator=(const CButtonEnabler&) = delete;

    // Links a button that exists and sets its state at once.
    void AddButton(HWND hWndButton, DWORD nFlags, int nMinCount);
    // Enables or disables every linked button that still exists.
    void Update();
    // Asks the action about every selected row, then deletes, deselects and moves the rows as it
    // answered: deleting and moving down from the last row up, moving up from the first row down, so
    // that rows still to be handled keep their places and adjacent rows move as a block. Then the
    // columns are fitted again and the buttons updated. Nothing without an action or a selection.
    void RunAction(ICallbackBase* pAction);

    std::vector<CButtonEntry> m_buttons;
    // The double-click action, not owned; null for none.
    ICallbackBase* m_pAction = nullptr;
    CMyListBox* m_pListBox;
    CMyComboBox* m_pCombo;
};

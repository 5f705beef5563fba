#pragma once
// CCustomizableToolBar: a toolbar whose buttons the user rearranges. It knows every button that may
// appear (in the order of the toolbar bitmap's images), the commands never shown at start, and where
// its arrangement is saved; it answers the questions of the Customize Toolbar dialog: the names of
// the available buttons (their menu texts), whether buttons may be inserted or deleted, and Reset.

#include "platform/base/Array.h"
#include "platform/base/Registry.h"
#include "platform/gui/ToolBar.h"

#include <memory>

// One available button as the frame defines it: command id (0 for a separator), style (the low byte
// is the button style; TBSTYLE_DROPDOWN marks a drop-down button) and a drop-down button's data.
struct ToolbarButtonDef
{
    DWORD nCommand;
    DWORD nStyle;
    DWORD nDropDown;
};

class CCustomizableToolBar : public CToolBar
{
    DECLARE_DYNAMIC(CCustomizableToolBar)
public:
    // A saved arrangement longer than this many times the available buttons (plus separators) is
    // not from us and is ignored.
    static constexpr int kMaxSavedEntriesPerButton = 2;

    CCustomizableToolBar() = default;

    // The available buttons: images numbered in order over the buttons that are no separators. A
    // drop-down button already on the toolbar takes the drop-down style and its data.
    void SetButtons(const ToolbarButtonDef* pDefs, int nCount);
    void SetHiddenCommands(const UINT* pIds, int nCount);
    // Where the arrangement is kept; nothing is saved or restored while the key is empty.
    void SetStateStorage(LPCTSTR lpszKey, LPCTSTR lpszValue, HKEY hRoot = HKEY_CURRENT_USER);

    // Puts back the saved arrangement: unknown commands are dropped, and nothing changes when there is
    // none or it is not ours. FALSE when nothing was restored.
    BOOL RestoreState();
    // Saves the arrangement (also when the toolbar is destroyed). FALSE without a key or on failure.
    BOOL SaveState() const;
    void RemoveHiddenButtons();
    // Drops a leading separator and the first of two neighbouring ones; a trailing one stays.
    void RemoveExtraSeparators();

    // The answers to the Customize Toolbar dialog. GetButtonInfo: FALSE past the last available
    // button, else the button and its name (its menu text up to the tab, without "&"; empty when the
    // command has none).
    BOOL GetButtonInfo(int nIndex, TBBUTTON& button, CString& strName) const;
    BOOL QueryInsert() const { return !IsFloating(); }
    BOOL QueryDelete() const { return !IsFloating(); }
    void OnToolbarChange();
    void OnEndAdjust();
    // Every available button, then the hidden commands taken out.
    void Reset();

    // The arrangement as saved: the command ids, 0 for a separator, separated by commas. Differs from
    // Windows: the common control's binary form means nothing here, so we keep our own text.
    CString FormatState() const;
    // The buttons a saved text stands for, or FALSE (buttons untouched) for a text that is not ours.
    BOOL ParseState(const CString& text, std::vector<TBBUTTON>& buttons) const;

    std::unique_ptr<TBBUTTON[]> m_pButtons;
    int m_nButtons = 0;
    HKEY m_hStateRoot = HKEY_CURRENT_USER;
    CString m_strStateKey;
    CString m_strStateValue;
    CUIntArray m_hiddenCommands;

    // The reflected customising notifications (TBN_) answered by the operations above.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    void OnDestroy() override;
};

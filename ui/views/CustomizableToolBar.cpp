/*
 * Keeps the buttons a toolbar offers apart from those it shows, so that the user can rearrange it
 * and later reset it. SetButtons fills the offered set, from which customizing, restoring and
 * Reset take their buttons. The shown order is kept in the registry as a list of command numbers,
 * written when the window is destroyed and read by RestoreState, which needs SetButtons and
 * SetStateStorage called before it.
 */
#include "ui/views/CustomizableToolBar.h"

#include "platform/gui/FrameWnd.h"
#include "ui/controls/gui/MenuCommandRegistry.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

IMPLEMENT_DYNAMIC(CCustomizableToolBar, CToolBar)

void CCustomizableToolBar::SetButtons(const ToolbarButtonDef* pDefs, int nCount)
{
    // The old set goes first, so a null or empty definition leaves the toolbar offering nothing.
    m_pButtons.reset();
    m_nButtons = 0;
    if (!pDefs || nCount <= 0) return;
    m_pButtons = std::make_unique<TBBUTTON[]>(size_t(nCount));
    m_nButtons = nCount;
    int image = 0;
    for (int i = 0; i < nCount; ++i) {
        const ToolbarButtonDef& def = pDefs[i];
        TBBUTTON& button = m_pButtons[size_t(i)];
        // Separators take no picture and do not advance the count: commands 101, 0, 102 get
        // pictures 0, 0 and 1.
        button.iBitmap = def.nCommand == 0 ? 0 : image++;
        button.idCommand = int(def.nCommand);
        button.fsState = TBSTATE_ENABLED;
        button.fsStyle = BYTE(def.nStyle & 0xFF);
        const bool dropDown = (def.nStyle & TBSTYLE_DROPDOWN) != 0;
        button.dwData = dropDown ? def.nDropDown : 0;
        button.iString = -1;
        if (!dropDown) continue;
        // A button already on the bar is a copy of its own, so the drop-down style and data have
        // to be put on it as well.
        const int index = CommandToIndex(def.nCommand);
        TBBUTTON shown;
        if (index >= 0 && GetButton(index, shown)) {
            shown.fsStyle |= TBSTYLE_DROPDOWN;
            shown.dwData = def.nDropDown;
            SetButton(index, shown);
        }
    }
}

void CCustomizableToolBar::SetHiddenCommands(const UINT* pIds, int nCount)
{
    m_hiddenCommands.RemoveAll();
    for (int i = 0; pIds && i < nCount; ++i) {
        // 0 is the number that separators carry, so it cannot name a command to hide.
        if (pIds[i] != 0) m_hiddenCommands.Add(pIds[i]);
    }
}

void CCustomizableToolBar::SetStateStorage(LPCTSTR lpszKey, LPCTSTR lpszValue, HKEY hRoot)
{
    // An empty key turns both saving and restoring off.
    m_strStateKey = lpszKey ? lpszKey : "";
    m_strStateValue = lpszValue ? lpszValue : "";
    m_hStateRoot = hRoot;
}

CString CCustomizableToolBar::FormatState() const
{
    CString text;
    for (int i = 0; i < GetButtonCount(); ++i) {
        TBBUTTON button;
        GetButton(i, button);
        CString id;
        // Separators are written as 0, so a bar with one between two buttons reads "101,0,102".
        id.Format(i == 0 ? "%u" : ",%u", UINT(button.idCommand));
        text += id;
    }
    return text;
}

BOOL CCustomizableToolBar::ParseState(const CString& text, std::vector<TBBUTTON>& buttons) const
{
    buttons.clear();
    // Limits the work a damaged or foreign text can cause; the added 1 keeps the limit above zero
    // when no buttons are offered.
    const int maxEntries = kMaxSavedEntriesPerButton * (m_nButtons + 1);
    int entries = 0;
    int start = 0;
    // Start may equal the length after a trailing comma; that empty piece is counted and then
    // dropped.
    while (start <= text.GetLength() && !text.IsEmpty()) {
        int end = text.Find(',', start);
        if (end < 0) end = text.GetLength();
        if (++entries > maxEntries) {
            buttons.clear();
            return FALSE;
        }
        const CString token = text.Mid(start, end - start);
        char* stop = nullptr;
        const unsigned long id = std::strtoul(token, &stop, 10);
        // The whole piece has to be digits, so "12x" is dropped. The minus sign is tested
        // separately because strtoul accepts it and wraps the value round.
        const bool number = !token.IsEmpty() && stop && *stop == '\0' && token[0] != '-';
        // A command the toolbar does not offer is dropped; so is anything that is no number.
        for (int i = 0; number && i < m_nButtons; ++i) {
            if (UINT(m_pButtons[size_t(i)].idCommand) == id) {
                // Copied from the offered set, so picture, style and drop-down data are the
                // current ones and the text decides just the choice and order. Repeats are kept,
                // as several separators share the number 0.
                buttons.push_back(m_pButtons[size_t(i)]);
                break;
            }
        }
        start = end + 1;
    }
    return TRUE;
}

BOOL CCustomizableToolBar::RestoreState()
{
    if (m_strStateKey.IsEmpty()) return FALSE;
    HKEY key = nullptr;
    if (RegOpenKeyEx(m_hStateRoot, m_strStateKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return FALSE;
    DWORD type = 0;
    DWORD size = 0;
    CString text;
    // The first query asks just for type and size, so that the buffer is made after both have been
    // checked.
    LONG result = RegQueryValueEx(key, m_strStateValue, nullptr, &type, nullptr, &size);
    // A text as long as the longest list we keep; anything longer is not ours.
    const DWORD maxSize = DWORD(kMaxSavedEntriesPerButton * (m_nButtons + 1) * 11 + 1);
    if (result == ERROR_SUCCESS && type == REG_SZ && size > 0 && size <= maxSize) {
        std::vector<BYTE> data(size);
        result = RegQueryValueEx(key, m_strStateValue, nullptr, &type, data.data(), &size);
        // Registry text need not end in a null, so the length is searched for within the bytes
        // read.
        if (result == ERROR_SUCCESS)
            text = CString(reinterpret_cast<const char*>(data.data()),
                           int(strnlen(reinterpret_cast<const char*>(data.data()), size)));
    }
    RegCloseKey(key);
    std::vector<TBBUTTON> buttons;
    // The shown buttons are replaced after the whole text has been read, so a refused text leaves
    // the bar as it was.
    if (text.IsEmpty() || !ParseState(text, buttons)) return FALSE;
    m_buttons = buttons;
    OnToolbarChange();
    return TRUE;
}

BOOL CCustomizableToolBar::SaveState() const
{
    if (m_strStateKey.IsEmpty()) return FALSE;
    HKEY key = nullptr;
    if (RegCreateKeyEx(m_hStateRoot, m_strStateKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return FALSE;
    const CString text = FormatState();
    // The closing null is counted in the size, as REG_SZ data should contain it.
    const LONG result =
        RegSetValueEx(key, m_strStateValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.GetString()),
                      DWORD(text.GetLength() + 1));
    RegCloseKey(key);
    return result == ERROR_SUCCESS;
}

void CCustomizableToolBar::RemoveHiddenButtons()
{
    for (INT_PTR i = 0; i < m_hiddenCommands.GetSize(); ++i) {
        const int index = CommandToIndex(m_hiddenCommands[i]);
        if (index >= 0) DeleteButton(index);
    }
    // Taking buttons out can leave separators side by side or at the front.
    RemoveExtraSeparators();
}

void CCustomizableToolBar::RemoveExtraSeparators()
{
    int count = GetButtonCount();
    for (int i = 0; i < count - 1;) {
        TBBUTTON button;
        TBBUTTON next;
        GetButton(i, button);
        GetButton(i + 1, next);
        // A separator goes when it stands first or when another follows it. After a deletion i
        // stays, as the next button has moved into its place: 0, 101, 0, 0, 102 becomes 101, 0,
        // 102.
        if (button.idCommand != 0 || (i != 0 && next.idCommand != 0)) {
            ++i;
            continue;
        }
        DeleteButton(i);
        --count;
    }
}

BOOL CCustomizableToolBar::GetButtonInfo(int nIndex, TBBUTTON& button, CString& strName) const
{
    // The index counts the offered buttons, not the shown ones; FALSE past the end tells the
    // customizing dialog that there are no more.
    if (nIndex < 0 || nIndex >= m_nButtons) return FALSE;
    button = m_pButtons[size_t(nIndex)];
    strName.Empty();
    CString text;
    if (button.idCommand != 0 && LookupMenuText(UINT(button.idCommand), text)) {
        // The name is the menu text without its shortcut and access mark: "&Open\tCtrl+O" gives
        // "Open".
        const int tab = text.Find('\t');
        if (tab >= 0) text = text.Left(tab);
        text.Remove('&');
        strName = text;
    }
    return TRUE;
}

void CCustomizableToolBar::OnToolbarChange()
{
    // The buttons may be changed before the window exists; there is nothing to lay out then.
    if (!m_hWnd) return;
    if (auto* frame = DYNAMIC_DOWNCAST(CFrameWnd, GetParent())) frame->RecalcLayout();
    Invalidate();
}

void CCustomizableToolBar::OnEndAdjust()
{
    RemoveExtraSeparators();
    OnToolbarChange();
}

void CCustomizableToolBar::Reset()
{
    m_buttons.clear();
    AddButtons(m_nButtons, m_pButtons.get());
    // The offered set includes the hidden commands, so they have to be taken out again after every
    // button has been added.
    RemoveHiddenButtons();
    OnToolbarChange();
}

BOOL CCustomizableToolBar::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* notify = reinterpret_cast<NMTOOLBAR*>(lParam);
    // The message is tested before the header is read, because lParam points to a notification
    // just for WM_NOTIFY.
    if (message != WM_NOTIFY || !notify) return CToolBar::OnChildNotify(message, wParam, lParam, pResult);
    LRESULT result = 0;
    switch (notify->hdr.code) {
    case TBN_GETBUTTONINFO: {
        CString name;
        result = GetButtonInfo(notify->iItem, notify->tbButton, name);
        if (result && notify->pszText && notify->cchText > 0) {
            // One place is kept for the closing null: a buffer of 8 takes at most 7 characters of
            // the name.
            const int length = std::min(name.GetLength(), notify->cchText - 1);
            std::memcpy(notify->pszText, name.GetString(), size_t(length));
            notify->pszText[length] = '\0';
        }
        break;
    }
    case TBN_QUERYINSERT:
        result = QueryInsert();
        break;
    case TBN_QUERYDELETE:
        result = QueryDelete();
        break;
    case TBN_TOOLBARCHANGE:
        OnToolbarChange();
        break;
    case TBN_ENDADJUST:
        OnEndAdjust();
        break;
    case TBN_RESET:
        Reset();
        break;
    // These need no action but count as handled, with a result of 0.
    case TBN_BEGINDRAG:
    case TBN_ENDDRAG:
    case TBN_BEGINADJUST:
    case TBN_CUSTHELP:
        break;
    default:
        return CToolBar::OnChildNotify(message, wParam, lParam, pResult);
    }
    if (pResult) *pResult = result;
    return TRUE;
}

void CCustomizableToolBar::OnDestroy()
{
    // The result is ignored, so a failed write does not hold up the closing of the window.
    SaveState();
    CToolBar::OnDestroy();
}

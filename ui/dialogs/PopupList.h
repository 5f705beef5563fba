#pragma once
// The popup-destroy lists: popups (drop-down lists, calendars, hint windows) register here so that
// they are closed before a dialog, sheet, message box or window of the program's own opens, and so
// that a popup never becomes the parent of a new dialog. The dialog, the sheet, the message box and
// CMyWnd each keep one list.

#include "platform/base/Types.h"
#include "platform/gui/Messages.h"

#include <vector>

class CWnd;

class CPopupList
{
public:
    void Add(CWnd* pWnd);
    // The first entry equal to the window; nothing (and FALSE) when it is absent.
    BOOL Remove(CWnd* pWnd);
    BOOL Contains(const CWnd* pWnd) const;
    // DestroyWindow on every listed window that still exists; the entries stay (a destroyed popup
    // removes itself).
    void DestroyAll();
    int GetCount() const { return int(m_entries.size()); }

private:
    struct CEntry
    {
        CWnd* pWnd;
        HWND hWnd;
    };
    std::vector<CEntry> m_entries;
};

// The parent a new dialog or sheet gets for the one proposed: none when it is a registered popup.
CWnd* FilterPopupParent(CWnd* pWnd);
// Takes a window out of the lists of dialogs, sheets, message boxes and own windows.
void RemoveFromPopupLists(CWnd* pWnd);

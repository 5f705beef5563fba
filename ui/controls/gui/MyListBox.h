#pragma once
// The list box of the program's dialogs: optionally its own sorted item store (text, picture and item
// data per row), a set of linked command buttons enabled from the selection, and a double-click
// action over the selected rows. With the store off every operation is the framework's.

#include "platform/gui/ListBox.h"
#include "ui/controls/gui/ButtonEnabler.h"
#include "ui/controls/gui/ItemStore.h"

class CMyListBox : public CListBox
{
    DECLARE_DYNAMIC(CMyListBox)
public:
    CMyListBox();
    ~CMyListBox() override;

    CButtonEnabler m_enabler;
    CItemStore m_items;
    // Set by the owner before the list is filled.
    BOOL m_bOwnStore = FALSE;
    // The object deletes itself after its window is gone.
    BOOL m_bAutoDelete = FALSE;

    // In a list with LBS_SORT, added rows go where their texts sort. The picture is kept only in the
    // own store.
    int AddString(LPCTSTR lpszItem, int nImage = -1);
    int InsertString(int nIndex, LPCTSTR lpszItem, int nImage = -1);
    void ResetContent();
    // DWORD_PTR(-1) for a row that has no item.
    DWORD_PTR GetItemData(int nIndex) const;
    // Own store: the row, or -1; otherwise the framework's answer.
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    // -1 without the own store.
    int GetItemImage(int nIndex) const;
    // The buffer holds GetTextLen + 1 characters; -1 for a row that has no item.
    int GetText(int nIndex, LPTSTR lpszBuffer) const;
    // Empty for a row that has no item.
    void GetItemText(int nIndex, CString& rString) const;
    int GetTextLen(int nIndex) const;
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const;
    int FindString(int nStartAfter, LPCTSTR lpszItem) const;
    int SelectString(int nStartAfter, LPCTSTR lpszItem);
    // The text of the selected row (of the caret's row in a multiple-selection list); empty for none.
    CString GetSelText() const;

    // Double clicks run the enabler's action (the parent then hears nothing of them); selection
    // changes update the linked buttons. A disabled owner-drawn list takes grey text on the button
    // face as its colours (WM_CTLCOLORLISTBOX).
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // Own store: the next row after the caret, up to the last (not going round), whose text begins
    // with the character, without regard to case; -2 for none.
    int CharToItem(UINT nKey, UINT nIndex) override;
    // Own-store rows with their pictures, grey on the button face while the list is disabled.
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    // Every row is as high as the standard item height.
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

protected:
    void PostNcDestroy() override;
};

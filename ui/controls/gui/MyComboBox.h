#pragma once
// The combo box of the program's dialogs and entry controls: optionally its own sorted item store
// (text, picture and item data per row), linked command buttons enabled from the selection, a
// double-click action, and a preferred text whose row is selected when an empty editable combo box
// opens. With the store off every operation is the framework's.

#include "platform/gui/ComboBox.h"
#include "ui/controls/gui/ButtonEnabler.h"
#include "ui/controls/gui/ItemStore.h"

class CMyComboBox : public CComboBox
{
    DECLARE_DYNAMIC(CMyComboBox)
public:
    CMyComboBox();
    ~CMyComboBox() override;

    CButtonEnabler m_enabler;
    CItemStore m_items;
    // Set by the owner before the combo box is attached (DDX_ComboCtrl) and filled.
    BOOL m_bOwnStore = FALSE;
    // Selected when an editable combo box opens with its edit box empty.
    CString m_strPreferred;
    // The rows of the open list after DDX_ComboCtrl made the combo box anew.
    int m_nDropRows = 15;
    // The object deletes itself after its window is gone.
    BOOL m_bAutoDelete = FALSE;

    // With the own store, the combo box is made owner-drawn (CBS_OWNERDRAWVARIABLE); it gets the
    // program's dialog font.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // In a combo box with CBS_SORT, added rows go where their texts sort. The picture is kept only in
    // the own store.
    int AddString(LPCTSTR lpszString, int nImage = -1);
    int InsertString(int nIndex, LPCTSTR lpszString, int nImage = -1);
    void ResetContent();
    // DWORD_PTR(-1) for a row that has no item.
    DWORD_PTR GetItemData(int nIndex) const;
    // Own store: the row, or -1; otherwise the framework's answer.
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    // -1 without the own store.
    int GetItemImage(int nIndex) const;
    // The buffer holds GetTextLen + 1 characters; -1 for a row that has no item.
    int GetText(int nIndex, LPTSTR lpszText) const;
    // Empty for a row that has no item.
    void GetItemText(int nIndex, CString& rString) const;
    int GetTextLen(int nIndex) const;
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const;
    int FindString(int nStartAfter, LPCTSTR lpszString) const;
    int SelectString(int nStartAfter, LPCTSTR lpszString);
    // The text of the selected row; empty for none.
    CString GetSelText() const;

    // Selects the row whose text equals the text (null counts as empty). When none does, a drop-down
    // list selects nFallback if that is a row (0 for the first row, -1 for no fallback) and otherwise
    // keeps its selection; an editable combo box shows the text in its edit box instead.
    void SelectTextOrEdit(LPCTSTR lpszText, int nFallback);
    BOOL IsDropDownList() const;
    BOOL IsDropDown() const;

    // Double clicks run the enabler's action (the parent then hears nothing of them); selection
    // changes update the linked buttons; opening the list selects the preferred text (the parent does
    // not hear of it).
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // Own-store rows with their pictures; grey text and the pictures' disabled look while disabled.
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    // Every row is as high as the standard item height.
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

protected:
    void PostNcDestroy() override;
    // Posted when the list opens: selects the first row that begins with the preferred text.
    LRESULT OnSelectPreferred(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};

#pragma once
// CComboBox: a list of texts with item data, shown in a drop-down (CBS_DROPDOWNLIST), with an edit
// box (CBS_DROPDOWN), or both (CBS_SIMPLE, shown here as an editable drop-down); CBS_SORT keeps added
// texts in order. The user's selection sends CBN_SELCHANGE, typing CBN_EDITCHANGE, opening the list
// CBN_DROPDOWN (whose handler may still fill it); the program's own changes send nothing. A drop-down
// kind is as high as its selection field; the height it is created with is that of the open list.

#include "platform/gui/OwnerDraw.h"
#include "platform/gui/Wnd.h"

inline constexpr int CB_OKAY = 0;
inline constexpr int CB_ERR = -1;
inline constexpr int CB_ERRSPACE = -2;

class CComboBox : public CWnd
{
    DECLARE_DYNAMIC(CComboBox)
public:
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    int GetCount() const;
    int AddString(LPCTSTR lpszString);
    int InsertString(int nIndex, LPCTSTR lpszString);
    int DeleteString(UINT nIndex);
    void ResetContent();

    int GetLBText(int nIndex, LPTSTR lpszText) const;
    void GetLBText(int nIndex, CString& rString) const;
    int GetLBTextLen(int nIndex) const;
    DWORD_PTR GetItemData(int nIndex) const;
    int SetItemData(int nIndex, DWORD_PTR dwItemData);
    void* GetItemDataPtr(int nIndex) const;
    int SetItemDataPtr(int nIndex, void* pData);

    int GetCurSel() const;
    // -1 takes the selection away and empties the edit box (and answers CB_ERR).
    int SetCurSel(int nSelect);
    int FindString(int nStartAfter, LPCTSTR lpszString) const;
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const;
    // Selects what FindString finds and shows its text; CB_ERR when nothing matches.
    int SelectString(int nStartAfter, LPCTSTR lpszString);

    // The edit box: what the user may type at most (0 lifts the limit), and its selection.
    BOOL LimitText(int nMaxChars);
    BOOL SetEditSel(int nStartChar, int nEndChar);
    DWORD GetEditSel() const;

    void ShowDropDown(BOOL bShowIt = TRUE);
    BOOL GetDroppedState() const;
    // Where the open list reaches, in screen coordinates: from the top of the field down the height the
    // combo box was created with.
    void GetDroppedControlRect(LPRECT lprect) const;

    // The height of the selection field (nIndex -1) or of the list's rows, which are all equally high.
    int GetItemHeight(int nIndex) const;
    // The first row the open list shows, and scrolling a row to its top.
    int GetTopIndex() const;
    int SetTopIndex(int nIndex);
    // How wide the list's rows are, in pixels: the open list is at least that wide.
    void SetHorizontalExtent(UINT nExtent);
    UINT GetHorizontalExtent() const;

    // The rows of an owner-drawn combo box (CBS_OWNERDRAWFIXED, CBS_OWNERDRAWVARIABLE), in its list and,
    // for a drop-down list, the selected one in its face (ODS_COMBOBOXEDIT): the parent's WM_DRAWITEM
    // and WM_MEASUREITEM for the combo box land here. Nothing is drawn by default.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

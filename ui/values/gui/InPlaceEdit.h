#pragma once
// CInPlaceEdit: a small bordered edit made over one cell of a list, so that the cell's text changes in
// place. Keys end it (Escape cancels, Enter and Tab commit, arrows commit when it was started by one),
// it widens as the text grows, and when the focus leaves it hands the result over through OnEndEdit.
// It deletes itself after its window is gone.

#include "platform/base/Geometry.h"
#include "platform/base/String.h"
#include "ui/controls/gui/MyEdit.h"

class CInPlaceEdit : public CMyEdit
{
public:
    // The end key of a cancelled edit.
    static constexpr UINT kCancelKey = 27;
    // First keys: 1 keeps the text with the caret at its end, 0 selects it all; other keys as typed.
    static constexpr UINT kStartAtEnd = 1;
    static constexpr UINT kStartSelected = 0;

    // Creates the edit over the rectangle (parent client coordinates) with the text, takes the focus
    // and starts by the first key. m_hWnd stays null when the window could not be made.
    CInPlaceEdit(CWnd* pParent, const CRect& rect, DWORD dwStyle, UINT nID, LPCTSTR lpszText, UINT nFirstKey);

    CString m_strInitial;
    UINT m_nEndKey = 0;
    BOOL m_bArrowsEnd;
    CRect m_rcCell;

protected:
    // The focus has left: the edit is over (cancelled when m_nEndKey is kCancelKey).
    virtual void OnEndEdit() = 0;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKillFocus(CWnd* pNewWnd) override;
    void OnClose() override;

private:
    // The first key's effect, as if typed.
    void TypeKey(UINT nKey);
    // Ends with the key: the focus goes to the parent, which ends the edit.
    void EndWith(UINT nKey);
    // Widens the edit to fit its text and two spaces, up to the parent's right edge.
    void WidenToText();
};

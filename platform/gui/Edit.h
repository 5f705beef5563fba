#pragma once
// CEdit: single-line and multi-line edit boxes. Texts and character positions are Windows': a
// multi-line box's lines end in CR LF, and both characters count. Any change of the text, the
// program's included, sends EN_CHANGE; losing the focus sends EN_KILLFOCUS.

#include "platform/gui/Wnd.h"

class CEdit : public CWnd
{
    DECLARE_DYNAMIC(CEdit)
public:
    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Selects from nStartChar to nEndChar with the caret at nEndChar: (0, -1) selects everything,
    // a start of -1 takes the selection away.
    void SetSel(int nStartChar, int nEndChar, BOOL bNoScroll = FALSE);
    void SetSel(DWORD dwSelection, BOOL bNoScroll = FALSE);
    // Without a selection, both are the caret's position.
    void GetSel(int& nStartChar, int& nEndChar) const;
    DWORD GetSel() const;
    void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE);
    // Lines as shown, wrapped lines counted each; 1 for a single-line box.
    int GetLineCount() const;

    // What the user may type at most; 0 lifts the limit. The program's own texts may be longer.
    void LimitText(int nChars = 0);
    void SetLimitText(UINT nMax) { LimitText(int(nMax)); }
    UINT GetLimitText() const;

    BOOL SetReadOnly(BOOL bReadOnly = TRUE);
    BOOL GetModify() const;
    void SetModify(BOOL bModified = TRUE);
    BOOL CanUndo() const;
    BOOL Undo();
    void EmptyUndoBuffer();
    void Cut();
    void Copy();
    void Paste();
    void Clear();
};

#pragma once
// CMyEdit: the edit box of every dialog, page and entry control. Beside the plain edit it completes
// words while the user types (from a fixed word list or a learning one), exchanges text by dragging
// and dropping, keeps its own colours, offers a context menu that derived edits supply, opens a larger
// editing dialog on a double click, and can tell its parent of the program's own text changes.

#include "platform/gui/Brush.h"
#include "platform/gui/Edit.h"
#include "text/CompletionWordList.h"
#include "ui/dialogs/DragDropSupport.h"

#include <memory>

class CMenu;
class CMyEdit;

// The drag and drop of an edit's plain text.
class CEditDragDrop : public CDragDropSupport
{
public:
    explicit CEditDragDrop(CMyEdit* pEdit) : m_pEdit(pEdit) {}

    // Enabled and not read-only. Differs from Windows: the layer sends no style-change message, so
    // the edit's state is read whenever it is asked.
    BOOL IsEnabled() override;
    void UpdateEnabled(CWnd* pWnd) override;
    BOOL HasData() override;
    BOOL FillDataSource(COleDataSource* pDataSource) override;
    BOOL CanTakeData(COleDataObject* pDataObject) override;
    BOOL TakeData(COleDataObject* pDataObject) override;
    // None from a password edit.
    DROPEFFECT GetSourceEffects() override;

private:
    BOOL AcceptsDrops() const;

    CMyEdit* m_pEdit;
};

class CMyEdit : public CEdit
{
    DECLARE_DYNCREATE(CMyEdit)
public:
    CMyEdit();
    ~CMyEdit() override;

    // Returns the previous colour. The colours apply from the first call on.
    COLORREF SetBackColour(COLORREF colour);
    COLORREF SetTextColour(COLORREF colour);
    // Exactly tall enough for that many lines of the font, centred on the old position.
    void SetHeightForLines(int nLines);
    // Any output may be null. FALSE with nothing filled when there is no window or the selection runs
    // backwards; otherwise TRUE exactly when the selection is not empty.
    BOOL GetSelText(CString* pSelected, int* pStart = nullptr, int* pEnd = nullptr,
                    CString* pBefore = nullptr, CString* pAfter = nullptr);
    BOOL HasText(CString* pText = nullptr);
    // Completion from this list, which learns: the fixed list is dropped.
    void SetLearnList(CCompletionWordList* pList, BOOL bLearnOnLeave);

    // Called just before dropped text is inserted.
    virtual void OnTextDropped(BOOL bHadSelection) {}
    // The popup to show for a right click, or null for the plain edit's behaviour.
    virtual CMenu* GetContextMenu(CMenu* pMenu, UINT nFlags) { return nullptr; }
    // The window that receives the context menu's commands.
    virtual CWnd* GetMenuOwner() { return GetParent(); }

    // Inserts dropped text (or, with null, deletes the selection): the selection is replaced, or the
    // whole text when nothing is selected.
    BOOL InsertDroppedText(COleDataObject* pDataObject);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    CEditDragDrop m_dragDrop{this};
    BOOL m_bNotifyOnSetText = FALSE;
    BOOL m_bCustomColours = FALSE;
    BOOL m_bOwnBrush = FALSE;
    std::unique_ptr<CBrush> m_pBackBrush;
    COLORREF m_crBack;
    COLORREF m_crText;
    BOOL m_bNoSelectOnFocus = FALSE;
    BOOL m_bInCompletion = FALSE;
    BOOL m_bKeyHandled = FALSE;
    BOOL m_bSuppressCompletion = FALSE;
    BOOL m_bCompletionShown = FALSE;
    CCompletionWordList* m_pWordList = nullptr;
    CCompletionWordList* m_pLearnList = nullptr;
    BOOL m_bLearnOnLeave = FALSE;
    UINT m_nExpandDialog = 0;
    BOOL m_bAutoDelete = FALSE;

protected:
    // The completion step after a change of the text; TRUE when it completed a word.
    virtual BOOL OnChangeReflect();
    void PreSubclassWindow() override;
    void PostNcDestroy() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnSetFocus(CWnd* pOldWnd) override;
    void OnKillFocus(CWnd* pNewWnd) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    void OnRButtonDown(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;

private:
    CCompletionWordList* ActiveList() const { return m_pLearnList ? m_pLearnList : m_pWordList; }
    void ApplyColours();
    // Replaces the selection with completion suppressed.
    void ReplaceSelQuietly(LPCTSTR text);
    void TypeIntoSuggestion(char ch);

    // A key whose character decides what happens to the suggestion shown.
    BOOL m_bCharDecides = FALSE;
};

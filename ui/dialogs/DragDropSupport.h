#pragma once
// CDragDropSupport: what a control needs to exchange its data through the clipboard and by dragging.
// The control overrides four data operations (has data, fill a data source, can take data, take
// data); the helper builds cut, copy, paste and clear on them, starts drags from the control and
// takes drops onto it through a drop target registered for the control's window.

#include "platform/base/Geometry.h"
#include "platform/gui/OleDropTarget.h"

class CDragDropSupport;
class CWnd;

// The drop target that passes its notifications on to the helper.
class CDropTargetForwarder : public COleDropTarget
{
public:
    explicit CDropTargetForwarder(CDragDropSupport* pSupport) : m_pSupport(pSupport) {}

    DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    DROPEFFECT OnDropEx(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropDefault, DROPEFFECT dropList,
                        CPoint point) override;
    void OnDragLeave(CWnd* pWnd) override;
    DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point) override;

private:
    CDragDropSupport* m_pSupport;
};

class CDragDropSupport
{
public:
    // A drag starts once the pointer has moved more than this (horizontal plus vertical distance).
    static constexpr int kDragThreshold = 10;

    CDragDropSupport() : m_dropTarget(this) {}
    virtual ~CDragDropSupport() = default;

    // Registers the drop target once for the window; FALSE when that fails.
    BOOL Register(CWnd* pWnd);
    // Called on mouse moves: starts the drag once the button is down and the pointer has gone far
    // enough; FALSE otherwise.
    BOOL TryBeginDrag(CWnd* pWnd, UINT nKeyState, int x, int y);
    // A control that learns of a drag from its own notification (a list view's begin-drag) marks it
    // pending from there; the drag then starts as the pointer moves on, as after a button press.
    void BeginPendingDrag(int x, int y)
    {
        m_bMouseDown = TRUE;
        m_ptMouseDown = CPoint(x, y);
    }

    // The clipboard commands.
    virtual BOOL IsEnabled() { return m_bEnabled; }
    virtual void UpdateEnabled(CWnd* pWnd);
    virtual BOOL CanCopy() { return HasData(); }
    virtual BOOL Copy();
    virtual BOOL CanCut() { return IsEnabled() && HasData(); }
    // Deletes the data only once it is on the clipboard.
    virtual BOOL Cut();
    virtual BOOL CanClear() { return IsEnabled() && HasData(); }
    virtual BOOL Clear() { return TakeData(nullptr); }
    virtual BOOL CanPaste();
    virtual BOOL Paste();

    // The data operations a control overrides. A null data object stands for a deletion.
    virtual BOOL HasData() { return FALSE; }
    virtual BOOL FillDataSource(COleDataSource* pDataSource) { return FALSE; }
    virtual BOOL CanTakeData(COleDataObject* pDataObject) { return FALSE; }
    virtual BOOL TakeData(COleDataObject* pDataObject) { return FALSE; }

    virtual BOOL CanDropData(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point)
    {
        return CanTakeData(pDataObject);
    }
    virtual DROPEFFECT DropData(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point)
    {
        return TakeData(pDataObject) ? dropEffect : DROPEFFECT_NONE;
    }
    virtual BOOL CanPasteData(COleDataObject* pDataObject) { return CanTakeData(pDataObject); }
    virtual BOOL PasteData(COleDataObject* pDataObject) { return TakeData(pDataObject); }
    // Copy and move while the control takes data, copy only otherwise.
    virtual DROPEFFECT GetSourceEffects();
    // A drag that ended as a move deletes the moved data here.
    virtual void OnSourceDropDone(DROPEFFECT dropEffect);
    virtual BOOL BeginDrag(CWnd* pWnd);
    virtual void DrawDropFeedback(CWnd* pWnd, CPoint point, DROPEFFECT dropEffect) {}
    virtual void EraseDropFeedback(CWnd* pWnd, BOOL bFinal) {}
    // Ctrl copies; anything else moves.
    virtual DROPEFFECT GetDropEffect(DWORD dwKeyState);

    virtual DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual void OnDragLeave(CWnd* pWnd);
    virtual DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    // The control does not scroll while dragging.
    virtual DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point) { return DROPEFFECT_NONE; }
    virtual DROPEFFECT OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect,
                              DROPEFFECT dropList, CPoint point);

    CDropTargetForwarder m_dropTarget;
    BOOL m_bRegistered = FALSE;
    BOOL m_bEnabled = TRUE;
    BOOL m_bMouseDown = FALSE;
    CPoint m_ptMouseDown;
    DROPEFFECT m_nFeedbackEffect = DROPEFFECT_NONE;
    BOOL m_bCanDropHere = FALSE;
    CPoint m_ptLastDragOver{-1, -1};
};

#pragma once
// COleDropTarget: a window that takes dropped data. Register it for the window; the virtual handlers
// hear the drag entering, moving over, leaving and dropping, with the key state (MK_ flags) and the
// point in the window's client coordinates, and answer the effect the drop would have. Differs from
// Windows: the drag events are Qt's, seen on the window's widget (and its viewport).

#include "platform/gui/OleData.h"

#include <QPointer>

class CWnd;
class QObject;

class COleDropTarget
{
public:
    COleDropTarget() = default;
    COleDropTarget(const COleDropTarget&) = delete;
    COleDropTarget& operator=(const COleDropTarget&) = delete;
    virtual ~COleDropTarget();

    // FALSE when the window has no widget yet; once registered, later calls are no-ops.
    BOOL Register(CWnd* pWnd);
    void Revoke();

    virtual DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    // -1 asks for OnDrop with the default effect.
    virtual DROPEFFECT OnDropEx(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropDefault,
                                DROPEFFECT dropList, CPoint point);
    virtual BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
    virtual void OnDragLeave(CWnd* pWnd);
    virtual DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point);

private:
    QPointer<QObject> m_filter;
};

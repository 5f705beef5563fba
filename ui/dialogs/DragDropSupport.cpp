/*
 * Builds clipboard commands, outgoing drags and incoming drops on a few virtual data operations.
 * The forwarder hands the drop target's notifications to the helper: OnDragEnter asks once whether
 * the data is acceptable, and OnDragOver relies on that answer, so an enter has to precede the
 * overs. m_nFeedbackEffect is not DROPEFFECT_NONE while feedback is drawn, which tells leave, over
 * and drop whether there is something to erase. For outgoing drags, a recorded button press and
 * enough pointer travel lead from TryBeginDrag to BeginDrag.
 */
#include "ui/dialogs/DragDropSupport.h"

#include "ui/desktop/DataObjectText.h"
#include "platform/gui/Messages.h"
#include "platform/gui/Wnd.h"

#include <cstdlib>
#include <memory>

DROPEFFECT CDropTargetForwarder::OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState,
                                             CPoint point)
{
    return m_pSupport->OnDragEnter(pWnd, pDataObject, dwKeyState, point);
}

DROPEFFECT CDropTargetForwarder::OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState,
                                            CPoint point)
{
    return m_pSupport->OnDragOver(pWnd, pDataObject, dwKeyState, point);
}

DROPEFFECT CDropTargetForwarder::OnDropEx(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropDefault,
                                          DROPEFFECT dropList, CPoint point)
{
    return m_pSupport->OnDrop(pWnd, pDataObject, dropDefault, dropList, point);
}

void CDropTargetForwarder::OnDragLeave(CWnd* pWnd)
{
    m_pSupport->OnDragLeave(pWnd);
}

DROPEFFECT CDropTargetForwarder::OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point)
{
    return m_pSupport->OnDragScroll(pWnd, dwKeyState, point);
}

BOOL CDragDropSupport::Register(CWnd* pWnd)
{
    if (m_bRegistered) return TRUE;
    // A failed registration leaves m_bRegistered FALSE, so a later call tries again.
    if (!m_dropTarget.Register(pWnd)) return FALSE;
    UpdateEnabled(pWnd);
    m_bRegistered = TRUE;
    return TRUE;
}

BOOL CDragDropSupport::TryBeginDrag(CWnd* pWnd, UINT, int x, int y)
{
    if (!m_bMouseDown) return FALSE;
    // The two distances are added: 6 across and 4 down make 10 and start nothing, 6 and 5 make 11
    // and start the drag.
    if (std::abs(x - m_ptMouseDown.x) + std::abs(y - m_ptMouseDown.y) <= kDragThreshold) return FALSE;
    return BeginDrag(pWnd);
}

void CDragDropSupport::UpdateEnabled(CWnd* pWnd)
{
    m_bEnabled = pWnd && pWnd->IsWindowEnabled();
}

BOOL CDragDropSupport::Copy()
{
    auto source = std::make_unique<COleDataSource>();
    if (!FillDataSource(source.get())) return FALSE;
    // The unique_ptr frees the source only when filling fails; from here on ownership has passed
    // to the clipboard call.
    return PutDataSourceOnClipboard(source.release());
}

BOOL CDragDropSupport::Cut()
{
    return Copy() && Clear();
}

BOOL CDragDropSupport::CanPaste()
{
    if (!IsEnabled()) return FALSE;
    COleDataObject data;
    return data.AttachClipboard() && CanTakeData(&data);
}

BOOL CDragDropSupport::Paste()
{
    COleDataObject data;
    return data.AttachClipboard() && TakeData(&data);
}

DROPEFFECT CDragDropSupport::GetSourceEffects()
{
    return IsEnabled() ? DROPEFFECT_COPY | DROPEFFECT_MOVE : DROPEFFECT_COPY;
}

void CDragDropSupport::OnSourceDropDone(DROPEFFECT dropEffect)
{
    // The null object asks for a deletion, and it goes through PasteData, so a control that
    // overrides PasteData has to handle null there.
    if (dropEffect & DROPEFFECT_MOVE) PasteData(nullptr);
}

BOOL CDragDropSupport::BeginDrag(CWnd* pWnd)
{
    m_bMouseDown = FALSE;
    // Asked before m_bEnabled is cleared below; afterwards the default GetSourceEffects would
    // offer a copy only and no move.
    const DROPEFFECT allowed = GetSourceEffects();
    if (allowed == DROPEFFECT_NONE) return FALSE;
    // The control never takes its own drop.
    const BOOL wasEnabled = m_bEnabled;
    m_bEnabled = FALSE;
    COleDataSource source;
    if (FillDataSource(&source)) {
        CRect start;
        pWnd->GetClientRect(&start);
        pWnd->ClientToScreen(&start);
        OnSourceDropDone(source.DoDragDrop(allowed, &start));
    }
    source.Empty();
    m_bEnabled = wasEnabled;
    // TRUE also when there was no data to fill the source with: the pending drag is used up either
    // way.
    return TRUE;
}

DROPEFFECT CDragDropSupport::GetDropEffect(DWORD dwKeyState)
{
    return dwKeyState & MK_CONTROL ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

DROPEFFECT CDragDropSupport::OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState,
                                         CPoint point)
{
    if (!IsEnabled()) return DROPEFFECT_NONE;
    m_nFeedbackEffect = DROPEFFECT_NONE;
    // Forgets the previous drag's last point, so that the first OnDragOver draws its feedback even
    // if the pointer enters at that same point.
    m_ptLastDragOver = CPoint(-1, -1);
    m_bCanDropHere = CanDropData(pDataObject, dwKeyState, point);
    return m_bCanDropHere ? OnDragOver(pWnd, pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

void CDragDropSupport::OnDragLeave(CWnd* pWnd)
{
    if (m_nFeedbackEffect == DROPEFFECT_NONE) return;
    EraseDropFeedback(pWnd, FALSE);
    m_nFeedbackEffect = DROPEFFECT_NONE;
}

DROPEFFECT CDragDropSupport::OnDragOver(CWnd* pWnd, COleDataObject*, DWORD dwKeyState, CPoint point)
{
    if (!IsEnabled() || !m_bCanDropHere) return DROPEFFECT_NONE;
    // Shift and Ctrl together refuse the drop; GetDropEffect sees the key state only in the other
    // cases.
    const bool shiftAndCtrl = (dwKeyState & (MK_SHIFT | MK_CONTROL)) == (MK_SHIFT | MK_CONTROL);
    const DROPEFFECT effect = shiftAndCtrl ? DROPEFFECT_NONE : GetDropEffect(dwKeyState);
    // Notifications repeat while the pointer rests; returning here avoids erasing and redrawing at
    // the same point.
    if (point == m_ptLastDragOver) return effect;
    // The old feedback has to go before m_nFeedbackEffect is overwritten, since that field is the
    // record of its being drawn.
    if (m_nFeedbackEffect != DROPEFFECT_NONE) EraseDropFeedback(pWnd, FALSE);
    m_nFeedbackEffect = effect;
    if (effect != DROPEFFECT_NONE) {
        m_ptLastDragOver = point;
        DrawDropFeedback(pWnd, point, effect);
    }
    return effect;
}

DROPEFFECT CDragDropSupport::OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect,
                                    DROPEFFECT, CPoint point)
{
    if (m_nFeedbackEffect != DROPEFFECT_NONE) {
        // TRUE marks the erase that comes with a drop, unlike the FALSE of moving on or leaving.
        // It runs before DropData can change the control's contents.
        EraseDropFeedback(pWnd, TRUE);
        m_nFeedbackEffect = DROPEFFECT_NONE;
    }
    return DropData(pDataObject, dropEffect, point);
}

/*
 * Qt's drag events on a window's widget become calls to a drop target's virtual handlers, and the
 * effect a handler answers goes back to Qt as the drop action. Register puts one event filter on
 * the widget and, for a scroll area, on its viewport as well; Revoke deletes it. The filter keeps
 * the effect of the last enter or move, which a drop then proposes to OnDropEx and OnDrop. The
 * base handlers refuse everything, so a target takes data only through its overrides.
 */
#include "platform/gui/OleDropTarget.h"

#include "platform/gui/ControlView.h"
#include "platform/gui/LetterGate.h"
#include "platform/gui/Messages.h"
#include "platform/gui/Wnd.h"

#include <QAbstractScrollArea>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace {

DWORD KeyStateOf(const QDropEvent* event)
{
    DWORD state = 0;
    if (event->buttons() & Qt::LeftButton) state |= MK_LBUTTON;
    if (event->buttons() & Qt::RightButton) state |= MK_RBUTTON;
    if (event->buttons() & Qt::MiddleButton) state |= MK_MBUTTON;
    if (event->modifiers() & Qt::ShiftModifier) state |= MK_SHIFT;
    if (event->modifiers() & Qt::ControlModifier) state |= MK_CONTROL;
    return state;
}

// Qt wants a single action, so the first match wins: DROPEFFECT_COPY | DROPEFFECT_MOVE gives
// MoveAction.
Qt::DropAction ActionOf(DROPEFFECT effect)
{
    if (effect & DROPEFFECT_MOVE) return Qt::MoveAction;
    if (effect & DROPEFFECT_COPY) return Qt::CopyAction;
    if (effect & DROPEFFECT_LINK) return Qt::LinkAction;
    return Qt::IgnoreAction;
}

// The reverse of ActionOf, but keeping every action the source allows, for the dropList of
// OnDropEx.
DROPEFFECT EffectsOf(Qt::DropActions actions)
{
    DROPEFFECT effects = DROPEFFECT_NONE;
    if (actions & Qt::CopyAction) effects |= DROPEFFECT_COPY;
    if (actions & Qt::MoveAction) effects |= DROPEFFECT_MOVE;
    if (actions & Qt::LinkAction) effects |= DROPEFFECT_LINK;
    return effects;
}

// A text box tells what became of a dragged text's letters: as the drag enters, that the text is
// refused; once dropped, which letters took their Latin spellings, or, when all went in as they came,
// no more of an earlier hint.
void TellLetters(CWnd* pWnd, const QDropEvent* drop, DROPEFFECT effect)
{
    const bool entering = drop->type() == QEvent::DragEnter;
    if ((!entering && drop->type() != QEvent::Drop) || !drop->mimeData() || !drop->mimeData()->hasText())
        return;
    // Only edit and combo boxes show letter hints; other targets take text without comment.
    if (!IsWindowOfClass(pWnd, "EDIT") && !IsWindowOfClass(pWnd, "COMBOBOX")) return;
    const CLetterVerdict verdict = JudgeLetters(drop->mimeData()->text(), ELetterRoad::kPasted);
    if (verdict.strHint.isEmpty()) {
        if (!entering && effect != DROPEFFECT_NONE) TakeDownLetterHint(ELetterRoad::kPasted);
        return;
    }
    // On entering, only the verdict counts; on a drop, the hint waits until the target has really
    // taken the text.
    if (entering ? !verdict.bTaken : effect != DROPEFFECT_NONE)
        ShowLetterHint(pWnd->GetQWidget(), verdict.strHint);
}

// Turns the drag events of a window's widgets into the drop target's handlers.
class CDropEventFilter : public QObject
{
public:
    // Keeps the window's handle, not its pointer, so that each event can find out whether the
    // window still exists.
    CDropEventFilter(COleDropTarget* target, CWnd* pWnd, QObject* parent)
        : QObject(parent), m_target(target), m_hWnd(pWnd->m_hWnd)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::DragLeave:
        case QEvent::Drop:
            break;
        default:
            return false;
        }
        CWnd* pWnd = CWnd::FromHandle(m_hWnd);
        if (!pWnd) return false;
        // A leave event is no QDropEvent and carries no data or position, so it is dealt with
        // before the cast below.
        if (event->type() == QEvent::DragLeave) {
            m_target->OnDragLeave(pWnd);
            return true;
        }
        auto* drop = static_cast<QDropEvent*>(event);
        // A drag that Qt's own widget started from this window (a selection dragged inside a text
        // box) is the window's own: the window never takes it.
        if (auto* source = qobject_cast<QWidget*>(drop->source());
            source && CWnd::FromQWidget(source) == pWnd) {
            drop->ignore();
            return true;
        }
        // The watched widget may be the viewport, whose origin differs from the window's, so the
        // point goes through screen coordinates to reach the window's client area.
        QPoint global = static_cast<QWidget*>(watched)->mapToGlobal(drop->position().toPoint());
        CPoint point(global.x(), global.y());
        pWnd->ScreenToClient(&point);
        COleDataObject data;
        data.Attach(drop->mimeData());
        DROPEFFECT effect = DROPEFFECT_NONE;
        if (event->type() == QEvent::Drop) {
            const DROPEFFECT proposed = m_lastEffect;
            effect = m_target->OnDropEx(pWnd, &data, proposed, EffectsOf(drop->possibleActions()), point);
            // OnDropEx answers -1 when it leaves the drop to OnDrop. OnDrop only says yes or no:
            // with DROPEFFECT_COPY proposed, TRUE gives a copy and FALSE gives DROPEFFECT_NONE.
            if (effect == DROPEFFECT(-1))
                effect = m_target->OnDrop(pWnd, &data, proposed, point) ? proposed : DROPEFFECT_NONE;
        } else if (event->type() == QEvent::DragEnter) {
            effect = m_target->OnDragEnter(pWnd, &data, KeyStateOf(drop), point);
        } else {
            effect = m_target->OnDragOver(pWnd, &data, KeyStateOf(drop), point);
        }
        m_lastEffect = effect;
        // The drop may have closed the window.
        if (CWnd* still = CWnd::FromHandle(m_hWnd)) TellLetters(still, drop, effect);
        const Qt::DropAction action = ActionOf(effect);
        if (action == Qt::IgnoreAction) {
            drop->ignore();
        } else {
            drop->setDropAction(action);
            drop->accept();
        }
        // The event ends here even when refused, so the widget's own drop handling does not run as
        // well.
        return true;
    }

private:
    // Not owned. The target deletes this filter in its destructor, so the pointer does not outlive
    // it.
    COleDropTarget* m_target;
    HWND m_hWnd;
    DROPEFFECT m_lastEffect = DROPEFFECT_NONE;
};

} // namespace

COleDropTarget::~COleDropTarget()
{
    Revoke();
}

BOOL COleDropTarget::Register(CWnd* pWnd)
{
    if (m_filter) return TRUE;
    QWidget* widget = pWnd ? pWnd->GetQWidget() : nullptr;
    if (!widget) return FALSE;
    // The widget is the filter's parent and deletes it with itself; m_filter, a QPointer, then
    // turns null, and a later Register can start afresh.
    auto* filter = new CDropEventFilter(this, pWnd, widget);
    widget->setAcceptDrops(true);
    widget->installEventFilter(filter);
    // Qt delivers the drags over a scroll area's contents to the viewport, which has its own
    // accept flag.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        area->viewport()->setAcceptDrops(true);
        area->viewport()->installEventFilter(filter);
    }
    m_filter = filter;
    return TRUE;
}

void COleDropTarget::Revoke()
{
    // Deleting the filter also takes it off the widgets it watches. When the widget went first,
    // the pointer is already null and nothing happens.
    delete m_filter.data();
    m_filter = nullptr;
}

DROPEFFECT COleDropTarget::OnDragEnter(CWnd*, COleDataObject*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

DROPEFFECT COleDropTarget::OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

DROPEFFECT COleDropTarget::OnDropEx(CWnd*, COleDataObject*, DROPEFFECT, DROPEFFECT, CPoint)
{
    return DROPEFFECT(-1);
}

BOOL COleDropTarget::OnDrop(CWnd*, COleDataObject*, DROPEFFECT, CPoint)
{
    return FALSE;
}

void COleDropTarget::OnDragLeave(CWnd*) {}

DROPEFFECT COleDropTarget::OnDragScroll(CWnd*, DWORD, CPoint)
{
    return DROPEFFECT_NONE;
}

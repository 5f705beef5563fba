/*
 * Finds the message-map entry of a window message, searching a class's own map before its bases',
 * and shows or removes the application's wait cursor.
 */
#include "platform/gui/CmdTarget.h"

#include "platform/gui/Messages.h"

#include <QCursor>
#include <QGuiApplication>

// The parts of the command target that only windows use; the dispatch is in platform/base.

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT message) const
{
    // Their entries are told apart by command id or notification code, which a search by message
    // number cannot do.
    if (message == WM_COMMAND || message == WM_NOTIFY) return nullptr;
    for (const AFX_MSGMAP* map = GetMessageMap(); map;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->nMessage != 0; ++entry) {
            if (entry->nMessage == message) return entry;
        }
    }
    return nullptr;
}

void CCmdTarget::BeginWaitCursor()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void CCmdTarget::EndWaitCursor()
{
    // Qt stacks override cursors, so each begin needs one end.
    if (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

void CCmdTarget::RestoreWaitCursor()
{
    if (QGuiApplication::overrideCursor()) QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
}

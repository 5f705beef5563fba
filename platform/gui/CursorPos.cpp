/*
 * Answers the pointer's screen position from Qt; a null pointer gives FALSE.
 */
#include "platform/gui/CursorPos.h"

#include <QCursor>

BOOL GetCursorPos(LPPOINT lpPoint)
{
    if (!lpPoint) return FALSE;
    const QPoint pos = QCursor::pos();
    lpPoint->x = pos.x();
    lpPoint->y = pos.y();
    return TRUE;
}

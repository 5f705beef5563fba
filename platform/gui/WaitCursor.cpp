/*
 * Construction pushes a wait cursor on Qt's override stack and destruction pops it, so objects can
 * nest.
 */
#include "platform/gui/WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

CWaitCursor::CWaitCursor()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

CWaitCursor::~CWaitCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

void CWaitCursor::Restore()
{
    // Replaces the top entry; another push would outlive the destructor's single pop.
    QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
}

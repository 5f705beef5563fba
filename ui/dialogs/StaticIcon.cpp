/*
 * Maps a fixed set of icon ids to the Qt style's message-box icons or the application's window
 * icon, and puts the result into a label as a pixmap.
 */
#include "ui/dialogs/StaticIcon.h"

#include "platform/gui/SystemMetrics.h"
#include "platform/gui/Wnd.h"
#include "resources/dialogs_framework.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QStyle>

BOOL SetStaticIcon(CWnd* pStatic, UINT nIconId)
{
    auto* label = pStatic ? qobject_cast<QLabel*>(pStatic->GetQWidget()) : nullptr;
    if (!label) return FALSE;
    QIcon icon;
    QStyle* style = QApplication::style();
    switch (nIconId) {
    case IDI_HAND:
        icon = style->standardIcon(QStyle::SP_MessageBoxCritical);
        break;
    case IDI_QUESTION:
        icon = style->standardIcon(QStyle::SP_MessageBoxQuestion);
        break;
    case IDI_EXCLAMATION:
        icon = style->standardIcon(QStyle::SP_MessageBoxWarning);
        break;
    case IDI_ASTERISK:
        icon = style->standardIcon(QStyle::SP_MessageBoxInformation);
        break;
    case IDI_PROGRAM:
        icon = QApplication::windowIcon();
        break;
    default:
        break;
    }
    // Reached with a null icon for an id outside the switch, or when the application has no window
    // icon; the label then keeps what it showed.
    if (icon.isNull()) return FALSE;
    const int size = GetSystemMetrics(SM_CXICON);
    // 32 stands in when the system reports no usable size.
    label->setPixmap(icon.pixmap(size > 0 ? size : 32));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return TRUE;
}

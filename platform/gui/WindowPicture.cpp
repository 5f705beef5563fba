#include "platform/gui/WindowPicture.h"

#include "platform/gui/QtText.h"
#include "platform/gui/Wnd.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace {

// The caption bar's colours: a plain dark bar with white text, whatever the desktop's theme.
const QColor kCaptionBar(0x4A, 0x55, 0x68);
// Room round the caption text, in pixels.
constexpr int kCaptionPadding = 8;

} // namespace

QImage WindowPicture(CWnd& wnd)
{
    QWidget* widget = wnd.GetQWidget();
    if (!widget) return QImage();
    const QPixmap client = widget->grab();
    if (!widget->isWindow()) return client.toImage();
    CString caption;
    wnd.GetWindowText(caption);
    QFont font = widget->font();
    font.setBold(true);
    const int bar = QFontMetrics(font).height() + kCaptionPadding;
    QImage image(client.width() + 2, client.height() + bar + 1, QImage::Format_RGB32);
    image.fill(kCaptionBar);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(kCaptionPadding, 0, image.width() - 2 * kCaptionPadding, bar),
                     Qt::AlignVCenter | Qt::AlignLeft, ToQString(caption));
    painter.drawPixmap(1, bar, client);
    painter.end();
    return image;
}

/*
 * Draws a titled frame and turns the title's mnemonic into a jump to the control that follows.
 * setTitle stores the text and grabs the shortcut, and event() recognises that shortcut by its id
 * and moves the focus. FrameTop and TitleGap work out the geometry from the current font and size
 * at each call, so paintEvent needs no cached layout after a resize or a font change.
 */
#include "platform/gui/GroupBoxWidget.h"

#include "platform/gui/Dialog.h"

#include <QEvent>
#include <QKeySequence>
#include <QPainter>
#include <QShortcutEvent>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace {

// The title's gap in the frame starts one average character in from the left edge, and leaves a third
// of a character free on either side of the text.
int GroupTitleInset(const QFontMetrics& metrics)
{
    return metrics.averageCharWidth();
}

int GroupTitleMargin(const QFontMetrics& metrics)
{
    // An average width of 12 gives 4 pixels; one of 7 gives 2, which is also the least.
    return std::max(2, metrics.averageCharWidth() / 3);
}

} // namespace

CGroupBoxWidget::CGroupBoxWidget(const QString& title, QWidget* parent) : QWidget(parent)
{
    // A group box only frames its neighbours; clicks go through it to them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setTitle(title);
}

void CGroupBoxWidget::setTitle(const QString& title)
{
    // The old shortcut must go first, or the previous title's mnemonic would stay grabbed under an
    // id nobody remembers. An id of 0 means that none is held.
    if (m_nShortcutId != 0) releaseShortcut(m_nShortcutId);
    m_title = title;
    const QKeySequence mnemonic = QKeySequence::mnemonic(title);
    m_nShortcutId = mnemonic.isEmpty() ? 0 : grabShortcut(mnemonic);
    update();
}

int CGroupBoxWidget::FrameTop() const
{
    return fontMetrics().height() / 2;
}

QRect CGroupBoxWidget::TitleGap() const
{
    const QFontMetrics metrics = fontMetrics();
    // Measured with the mnemonic flag, so the "&" adds no width.
    const int textWidth = metrics.size(Qt::TextShowMnemonic, m_title).width();
    if (m_title.isEmpty() || textWidth == 0) return QRect();
    const int margin = GroupTitleMargin(metrics);
    const int left = GroupTitleInset(metrics);
    // With a character width of 6, a margin of 2 and a text of 40, the gap runs from 6 up to 50,
    // so its last pixel is 49. The limit of width() - 2 leaves a pixel of the top edge before the
    // right corner. In a very narrow widget the rectangle comes out empty, and the frame is drawn
    // unbroken.
    const int right = std::min(left + margin + textWidth + margin, width() - 2);
    return QRect(QPoint(left, 0), QPoint(right - 1, metrics.height() - 1));
}

bool CGroupBoxWidget::event(QEvent* event)
{
    if (event->type() == QEvent::Shortcut &&
        static_cast<QShortcutEvent*>(event)->shortcutId() == m_nShortcutId) {
        GotoControlAfterLabel(CWnd::FromQWidget(this));
        return true;
    }
    return QWidget::event(event);
}

void CGroupBoxWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int top = FrameTop();
    const int right = width() - 1;
    const int bottom = height() - 1;
    if (right < 1 || bottom <= top) return;
    const QRect gap = TitleGap();

    // An etched groove: a shadow line with a light line inside it, the light one below and to the right.
    const auto drawFrame = [&](int offset, const QColor& colour) {
        painter.setPen(colour);
        const int l = offset;
        const int t = top + offset;
        // Both rectangles are one pixel smaller than the widget, so the shifted one still fits: at
        // a width of 100 the dark line ends at x = 98 and the light one at 99.
        const int r = right - 1 + offset;
        const int b = bottom - 1 + offset;
        if (gap.isEmpty()) {
            painter.drawLine(l, t, r, t);
        } else {
            painter.drawLine(l, t, gap.left() - 1, t);
            if (gap.right() + 1 <= r) painter.drawLine(gap.right() + 1, t, r, t);
        }
        painter.drawLine(l, t, l, b);
        painter.drawLine(r, t, r, b);
        painter.drawLine(l, b, r, b);
    };
    drawFrame(0, palette().color(QPalette::Dark));
    // Drawn second, so light wins where the two rectangles cross, as at (right - 1, top + 1).
    drawFrame(1, palette().color(QPalette::Light));

    if (gap.isEmpty()) return;
    QStyleOption option;
    option.initFrom(this);
    int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic;
    // Where the style hides underlines, the "&" is still left out of the text but its letter is
    // not underlined.
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this)) flags |= Qt::TextHideMnemonic;
    const int margin = GroupTitleMargin(fontMetrics());
    const QRect text = gap.adjusted(margin, 0, -margin, 0);
    // A title too long for the gap is cut off here instead of running over the frame.
    painter.setClipRect(text);
    style()->drawItemText(&painter, text, flags, palette(), isEnabled(), m_title, QPalette::WindowText);
}

#include "platform/gui/LetterHint.h"

#include "platform/gui/GroupBoxWidget.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// Long enough to read two lines while typing on; the next hint takes its place at once.
constexpr int kHintMilliseconds = 7000;
// The hint wraps at about this many average characters; beside a box or a window, where the room is
// narrower, at no fewer than the second.
constexpr int kHintCharacters = 52;
constexpr int kNarrowHintCharacters = 30;
// Between the hint and what it stands beside.
constexpr int kGap = 2;
const char* const kRoadProperty = "pellidorLetterRoad";

QPointer<QLabel>& ShownHint()
{
    static QPointer<QLabel> shown;
    return shown;
}

QRect GlobalRect(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// The control the box belongs to, as the breeder sees it: a combo box for its edit part, a list or tree
// for the editor of an item's label.
const QWidget* ControlOf(const QWidget* box)
{
    const QWidget* control = box;
    for (const QWidget* up = box->parentWidget(); up && !up->isWindow(); up = up->parentWidget()) {
        if (qobject_cast<const QComboBox*>(up) || qobject_cast<const QAbstractItemView*>(up) ||
            qobject_cast<const QAbstractSpinBox*>(up))
            control = up;
    }
    return control;
}

bool HasVisibleChild(const QWidget* widget)
{
    const QList<QWidget*> children = widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return std::any_of(children.begin(), children.end(),
                       [](const QWidget* child) { return !child->isWindow() && child->isVisible(); });
}

// What the breeder reads or works in a window. A group box's frame and an empty frame or rectangle
// stand behind the controls they hold, and a window's panes hold the controls: none of them counts.
bool IsControl(const QWidget* widget)
{
    if (dynamic_cast<const CGroupBoxWidget*>(widget) || qobject_cast<const QGroupBox*>(widget)) return false;
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return !label->text().isEmpty() || !label->pixmap().isNull();
    if (widget->focusPolicy() != Qt::NoFocus) return true;
    return !HasVisibleChild(widget);
}

// The places of the window's other controls, the control itself among them.
std::vector<QRect> ControlsOfWindow(const QWidget* control)
{
    std::vector<QRect> places{GlobalRect(control)};
    for (const QWidget* widget : control->window()->findChildren<QWidget*>()) {
        if (widget->isWindow() || !widget->isVisible() || widget->size().isEmpty()) continue;
        if (widget == control || control->isAncestorOf(widget) || widget->isAncestorOf(control)) continue;
        if (IsControl(widget)) places.push_back(GlobalRect(widget));
    }
    return places;
}

// How much of the controls a hint there would cover.
long long CoveredArea(const QRect& hint, const std::vector<QRect>& controls)
{
    long long area = 0;
    for (const QRect& control : controls) {
        const QRect covered = hint.intersected(control);
        if (!covered.isEmpty()) area += (long long)(covered.width()) * covered.height();
    }
    return area;
}

// The hint wrapped at this width, and the height that takes, asked anew for each width: adjustSize keeps
// to the size the label first measured for its text, and so gave a narrower hint the height of a wider
// one, its first and last lines cut off.
QSize HintSize(QLabel* label, int width)
{
    label->ensurePolished();
    label->setFixedSize(width, label->heightForWidth(width));
    return label->size();
}

// Puts the hint at the first place that covers no control and lies on the screen: below the box (where
// it was always looked for), above it, beside it, then beside the box's window, below it and above it.
// Where every place covers something, as in a window that fills the screen, it goes where it covers
// least.
void PlaceHint(QLabel* label, const QWidget* box)
{
    const QWidget* control = ControlOf(box);
    const QRect own = GlobalRect(control);
    const QRect window = control->window()->frameGeometry();
    const QScreen* screen = box->screen();
    const QRect room = screen ? screen->availableGeometry() : window.united(own);
    const std::vector<QRect> controls = ControlsOfWindow(control);
    const int average = label->fontMetrics().averageCharWidth();
    const int wide = average * kHintCharacters;
    const int narrow = average * kNarrowHintCharacters;

    std::vector<QRect> places;
    const QSize full = HintSize(label, wide);
    places.emplace_back(QPoint(own.left(), own.bottom() + 1 + kGap), full);
    places.emplace_back(QPoint(own.left(), own.top() - kGap - full.height()), full);
    // Beside something, in the room the screen leaves there, narrower when it must.
    const auto beside = [&](int edge, bool right) {
        const int space = right ? room.right() - edge - kGap : edge - kGap - room.left();
        const int width = std::min(wide, space);
        if (width < narrow) return;
        const QSize size = HintSize(label, width);
        const int x = right ? edge + 1 + kGap : edge - kGap - width;
        places.emplace_back(QPoint(x, own.top()), size);
    };
    beside(own.right(), true);
    beside(own.left(), false);
    beside(window.right(), true);
    beside(window.left(), false);
    places.emplace_back(QPoint(own.left(), window.bottom() + 1 + kGap), full);
    places.emplace_back(QPoint(own.left(), window.top() - kGap - full.height()), full);

    QRect best;
    long long bestArea = std::numeric_limits<long long>::max();
    for (QRect place : places) {
        // On the screen, moved in from its edges.
        place.moveLeft(
            std::clamp(place.left(), room.left(), std::max(room.left(), room.right() + 1 - place.width())));
        place.moveTop(
            std::clamp(place.top(), room.top(), std::max(room.top(), room.bottom() + 1 - place.height())));
        const long long area = CoveredArea(place, controls);
        if (area < bestArea) {
            best = place;
            bestArea = area;
        }
        if (area == 0) break;
    }
    HintSize(label, best.width());
    label->move(best.topLeft());
}

} // namespace

void ShowLetterHint(QWidget* box, const QString& hint, ELetterRoad road)
{
    QPointer<QLabel>& shown = ShownHint();
    delete shown.data();
    auto* label = new QLabel(hint, box, Qt::ToolTip);
    label->setObjectName(kLetterHintName);
    label->setProperty(kRoadProperty, int(road));
    label->setAttribute(Qt::WA_DeleteOnClose);
    label->setPalette(QToolTip::palette());
    label->setFont(QToolTip::font());
    label->setAutoFillBackground(true);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setMargin(4);
    label->setWordWrap(true);
    PlaceHint(label, box);
    label->show();
    QTimer::singleShot(kHintMilliseconds, label, &QWidget::close);
    // The hint speaks of this box: it goes as the focus leaves the box.
    QObject::connect(qApp, &QApplication::focusChanged, label, [label, box](QWidget*, QWidget* now) {
        if (now != box && !box->isAncestorOf(now)) label->close();
    });
    shown = label;
}

void TakeDownLetterHint(ELetterRoad road)
{
    QLabel* shown = ShownHint().data();
    if (!shown) return;
    if (road == ELetterRoad::kPasted || shown->property(kRoadProperty).toInt() == int(ELetterRoad::kPasted))
        shown->close();
}

// Acting on the program's modal dialogs once they are on screen, and the other helpers of
// ModalDialogs.h.

#include "tests/support/ModalDialogs.h"

#include "platform/gui/WindowPicture.h"

#include "platform/gui/Dialog.h"
#include "platform/gui/QtText.h"
#include "platform/gui/Wnd.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPixmap>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace {

// The program's modal dialogs now on screen, newest last.
std::vector<CDialog*> VisibleDialogs()
{
    std::vector<CDialog*> dialogs;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible() && !widget->testAttribute(Qt::WA_DontShowOnScreen)) continue;
        if (auto* dialog = dynamic_cast<CDialog*>(CWnd::FromQWidget(widget)); dialog && dialog->m_hWnd)
            dialogs.push_back(dialog);
    }
    return dialogs;
}

} // namespace

std::shared_ptr<bool> WhileDialogsShow(std::function<bool(CDialog*)> action, int timeoutMs)
{
    auto stop = std::make_shared<bool>(false);
    // Dialogs already on screen are not the ones waited for.
    auto seen = std::make_shared<std::set<HWND>>();
    for (CDialog* dialog : VisibleDialogs())
        seen->insert(dialog->m_hWnd);
    auto poll = new QTimer;
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(poll, &QTimer::timeout, [poll, seen, started, action, timeoutMs, stop] {
        if (*stop) {
            poll->stop();
            poll->deleteLater();
            return;
        }
        if (started->elapsed() > timeoutMs) {
            for (CDialog* dialog : VisibleDialogs()) {
                if (!seen->count(dialog->m_hWnd)) {
                    ADD_FAILURE() << "a dialog was still open after " << timeoutMs << " ms";
                    dialog->EndDialog(kAbandoned);
                }
            }
            poll->stop();
            poll->deleteLater();
            return;
        }
        for (CDialog* dialog : VisibleDialogs()) {
            if (seen->count(dialog->m_hWnd) || !dialog->IsWindowVisible()) continue;
            seen->insert(dialog->m_hWnd);
            if (!action(dialog)) {
                poll->stop();
                poll->deleteLater();
            }
            return;
        }
    });
    poll->start(10);
    return stop;
}

std::shared_ptr<bool> WhenDialogShows(std::function<void(CDialog*)> action, int timeoutMs)
{
    return WhileDialogsShow(
        [action](CDialog* dialog) {
            action(dialog);
            return false;
        },
        timeoutMs);
}

void ClickButton(CWnd* pParent, int nId)
{
    CWnd* button = pParent ? pParent->GetDlgItem(nId) : nullptr;
    auto* widget = button ? qobject_cast<QAbstractButton*>(button->GetQWidget()) : nullptr;
    ASSERT_TRUE(widget) << "no button " << nId;
    widget->click();
}

void PressKey(CWnd* pWnd, int qtKey, int qtModifiers)
{
    QWidget* target = QApplication::focusWidget();
    if (!target || !pWnd->GetQWidget()->isAncestorOf(target)) target = pWnd->GetQWidget();
    // Qt's test library sends the events as the window system would, modifier state included.
    QTest::keyClick(target, Qt::Key(qtKey), Qt::KeyboardModifiers(qtModifiers));
}

bool ComboListShowsEveryChoiceWhole(CWnd* pParent, int nId)
{
    CWnd* control = pParent ? pParent->GetDlgItem(nId) : nullptr;
    auto* combo = control ? qobject_cast<QComboBox*>(control->GetQWidget()) : nullptr;
    if (!combo || combo->count() == 0) {
        ADD_FAILURE() << "no choices in combo box " << nId;
        return false;
    }
    // Some desktops' styles widen an open list to its rows and some do not: the check is made under one
    // that does not, so that the list's width is the box's own doing.
    static QStyle* const narrowStyle = QStyleFactory::create(QStringLiteral("Windows"));
    QStyle* const style = combo->style();
    if (narrowStyle) combo->setStyle(narrowStyle);
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    bool whole = list->isVisible();
    for (int row = 0; row < combo->count(); ++row) {
        const int needed = list->sizeHintForIndex(combo->model()->index(row, combo->modelColumn())).width();
        const int text = QFontMetrics(list->font()).horizontalAdvance(combo->itemText(row));
        if (list->viewport()->width() < std::max(needed, text)) {
            ADD_FAILURE() << "combo box " << nId << ": \"" << combo->itemText(row).toStdString()
                          << "\" needs " << std::max(needed, text) << " pixels, its list shows "
                          << list->viewport()->width();
            whole = false;
        }
    }
    combo->hidePopup();
    combo->setStyle(style);
    return whole;
}

CString ControlText(CWnd* pParent, int nId)
{
    CString text;
    if (CWnd* control = pParent ? pParent->GetDlgItem(nId) : nullptr) control->GetWindowText(text);
    return text;
}

CString ShotFolder()
{
    const char* folder = std::getenv("PELLIDOR_SHOTS");
    return folder ? CString(folder) : CString();
}

namespace {

// Twice the size, pixel for pixel, so that thin lines and small texts can be judged.
void SaveShotImage(const QImage& shot, const char* name)
{
    const CString folder = ShotFolder();
    if (folder.IsEmpty() || shot.isNull()) return;
    shot.scaled(shot.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .save(ToQString(folder + "/" + name + ".png"));
}

} // namespace

void SaveShot(CWnd* pWnd, const char* name)
{
    if (ShotFolder().IsEmpty() || !pWnd || !pWnd->GetQWidget()) return;
    SaveShotImage(WindowPicture(*pWnd), name);
}

void SaveWidgetShot(QWidget* widget, const char* name)
{
    if (ShotFolder().IsEmpty() || !widget) return;
    SaveShotImage(widget->grab().toImage(), name);
}

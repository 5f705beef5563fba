// Acting on the program's modal dialogs once they are on screen, and the other helpers of
// ModalDialogs.h.

#include "tests/support/ModalDialogs.h"

#include "platform/gui/WindowPicture.h"

#include "platform/gui/Capture.h"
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
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <set>
#include <string>
#include <typeinfo>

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

std::string DescribeDialog(CDialog* dialog)
{
    CString title;
    dialog->GetWindowText(title);
    const char* mangled = typeid(*dialog).name();
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return "the dialog \"" + std::string(title.GetString()) + "\" (" +
           (demangled ? demangled.get() : mangled) + ")";
}

std::string TestName(const ::testing::TestInfo* test)
{
    return test ? std::string(test->test_suite_name()) + "." + test->name() : std::string("no test");
}

namespace {

// One watch of WhileDialogsShow, shared by its polls (which may run inside one another: an action that
// opens a dialog runs the event loop).
struct SDialogWatch
{
    std::function<bool(CDialog*)> action;
    int timeoutMs = 0;
    std::shared_ptr<bool> stop;
    // The test that made the watch; its end ends the watch.
    const ::testing::TestInfo* test = nullptr;
    // Dialogs on screen before the watch began, and every dialog acted on.
    std::set<HWND> seen;
    // The dialogs acted on that are still open.
    std::set<HWND> open;
    // FALSE once the action has answered false: the watch then only waits for its dialogs to close.
    bool acting = true;
    bool finished = false;
    // The dialogs acted on have the time limit from the last action to close. Waiting for a dialog to
    // come has none: a slow machine may take long to show it, and the test's end ends the watch.
    QElapsedTimer sinceLastAction;
    QTimer* poll = nullptr;

    void Finish()
    {
        finished = true;
        poll->stop();
        poll->deleteLater();
    }
    void Poll();
};

bool IsOpen(HWND hWnd)
{
    const std::vector<CDialog*> dialogs = VisibleDialogs();
    return std::any_of(dialogs.begin(), dialogs.end(),
                       [hWnd](CDialog* dialog) { return dialog->m_hWnd == hWnd; });
}

void SDialogWatch::Poll()
{
    if (finished) return;
    if (*stop || ::testing::UnitTest::GetInstance()->current_test_info() != test) {
        Finish();
        return;
    }
    std::erase_if(open, [](HWND hWnd) { return !IsOpen(hWnd); });
    if (!acting && open.empty()) {
        Finish();
        return;
    }
    if (!open.empty() && sinceLastAction.elapsed() > timeoutMs) {
        // Every dialog of the watch's still open is ended, those it acted on and any that came on
        // screen after them, so that no modal loop waits for ever.
        for (CDialog* dialog : VisibleDialogs()) {
            if (seen.count(dialog->m_hWnd) && !open.count(dialog->m_hWnd)) continue;
            ADD_FAILURE() << DescribeDialog(dialog) << " was still open " << timeoutMs
                          << " ms after the watch's last action, in " << TestName(test) << "; ended with "
                          << kAbandoned;
            dialog->EndDialog(kAbandoned);
        }
        Finish();
        return;
    }
    if (!acting) return;
    for (CDialog* dialog : VisibleDialogs()) {
        if (seen.count(dialog->m_hWnd) || !dialog->IsWindowVisible()) continue;
        seen.insert(dialog->m_hWnd);
        open.insert(dialog->m_hWnd);
        sinceLastAction.restart();
        if (!action(dialog)) acting = false;
        return;
    }
}

} // namespace

std::shared_ptr<bool> WhileDialogsShow(std::function<bool(CDialog*)> action, int timeoutMs)
{
    auto watch = std::make_shared<SDialogWatch>();
    watch->action = std::move(action);
    watch->timeoutMs = timeoutMs;
    watch->stop = std::make_shared<bool>(false);
    watch->test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Dialogs already on screen are not the ones waited for.
    for (CDialog* dialog : VisibleDialogs())
        watch->seen.insert(dialog->m_hWnd);
    watch->sinceLastAction.start();
    watch->poll = new QTimer;
    QObject::connect(watch->poll, &QTimer::timeout, [watch] { watch->Poll(); });
    watch->poll->start(10);
    return watch->stop;
}

std::shared_ptr<bool> WhenPopupMenuShows(std::function<void(QMenu*)> action, int timeoutMs)
{
    auto stop = std::make_shared<bool>(false);
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // A popup already open is not the one waited for.
    const QPointer<QWidget> before = QApplication::activePopupWidget();
    auto menu = std::make_shared<QPointer<QMenu>>();
    auto sinceAction = std::make_shared<QElapsedTimer>();
    auto poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [=] {
        const auto finish = [poll] {
            poll->stop();
            poll->deleteLater();
        };
        if (*stop || ::testing::UnitTest::GetInstance()->current_test_info() != test) return finish();
        if (sinceAction->isValid()) {
            if (!*menu || !(*menu)->isVisible()) return finish();
            if (sinceAction->elapsed() <= timeoutMs) return;
            ADD_FAILURE() << "the popup menu of " << (*menu)->actions().size() << " items, the first \""
                          << ((*menu)->actions().isEmpty() ? std::string()
                                                           : (*menu)->actions().first()->text().toStdString())
                          << "\", was still open " << timeoutMs << " ms after the action, in "
                          << TestName(test) << "; closed";
            // Its submenus first: closing the outermost popup alone leaves Qt's popup stack to them.
            for (int n = 0; n < 16 && QApplication::activePopupWidget(); ++n)
                QApplication::activePopupWidget()->close();
            return finish();
        }
        auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!shown || shown == before || !shown->isVisible()) return;
        *menu = shown;
        sinceAction->start();
        action(shown);
    });
    poll->start(10);
    return stop;
}

void EndDragAfter(CWnd* pWnd, int timeoutMs)
{
    const HWND hWnd = pWnd->m_hWnd;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    auto held = std::make_shared<QElapsedTimer>();
    auto poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [=] {
        const auto finish = [poll] {
            poll->stop();
            poll->deleteLater();
        };
        if (::testing::UnitTest::GetInstance()->current_test_info() != test) return finish();
        if (::GetCapture() != hWnd) {
            // The drag has ended (or not begun yet).
            if (held->isValid()) finish();
            return;
        }
        if (!held->isValid()) held->start();
        if (held->elapsed() <= timeoutMs) return;
        CString title;
        CWnd::FromHandle(hWnd)->GetWindowText(title);
        ADD_FAILURE() << "a drag in the window \"" << title.GetString() << "\" still held the mouse "
                      << timeoutMs << " ms after it began, in " << TestName(test) << "; ended";
        ::ReleaseCapture();
        finish();
    });
    poll->start(10);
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
    return folder ? CString::FromUtf8(folder) : CString();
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

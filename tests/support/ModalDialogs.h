#pragma once
// What the dialog tests share: a way to act on a modal dialog once it is on screen, clicks and keys as
// the user makes them, and pictures of windows for eyes.

#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "tests/support/GuiTestSupport.h"

#include <functional>
#include <memory>
#include <string>

namespace testing {
class TestInfo;
}

class CDialog;
class CWnd;
class QMenu;
class QWidget;

// Calls `action` with the first modal dialog of the program that comes on screen after this call
// (polled from Qt's event loop, which the dialog's own loop keeps running), then waits for that dialog
// to close. A dialog still open `timeoutMs` after it was acted on (an action that failed an assertion,
// a click that did not close it) is ended with kAbandoned and a failure that names it and the test, so
// that a failing test never hangs; so is any dialog that came on screen after it and was never acted on.
// The wait for the first dialog ends with the test that made the watch; the answer is a switch:
// setting it to true stops the watch.
inline constexpr int kAbandoned = -77;
std::shared_ptr<bool> WhenDialogShows(std::function<void(CDialog*)> action, int timeoutMs = 5000);
// The same for every dialog that comes on screen, one after the other (nested ones too), until
// `action` answers false; each dialog acted on is waited for until it closes, within `timeoutMs` of
// the last action.
std::shared_ptr<bool> WhileDialogsShow(std::function<bool(CDialog*)> action, int timeoutMs = 5000);
// Calls `action` with the first popup menu that comes on screen after this call (its own event loop
// runs Qt's), then waits for the menu to close. A menu still open `timeoutMs` after the action is
// closed, with a failure that names it and the test. The wait for the menu ends with the test that
// made it; the answer is a switch: setting it to true stops the watch.
std::shared_ptr<bool> WhenPopupMenuShows(std::function<void(QMenu*)> action, int timeoutMs = 5000);
// Ends the next drag's loop in the window (a tracker's, a drag of the mouse's) if it still holds the
// mouse `timeoutMs` after it took it, by taking the mouse back, with a failure that names the window
// and the test: the moves a test sends may miss the loop. The watch ends with the drag or the test.
void EndDragAfter(CWnd* pWnd, int timeoutMs = 5000);
// How a failure names a dialog: its title and class.
std::string DescribeDialog(CDialog* dialog);
// How a failure names a test ("Suite.Name"); "no test" for none.
std::string TestName(const ::testing::TestInfo* test);

// Clicks the button with this id as the user does (through the widget): a disabled one takes no click.
void ClickButton(CWnd* pParent, int nId);
// Presses and releases a key on the widget with the focus in the window (or the window itself).
void PressKey(CWnd* pWnd, int qtKey, int qtModifiers = 0);
// Opens the list of a choice box (a combo box child of the window) and tells whether every choice
// shows whole in it: each row's width, its margins included, fits the open list. The list closes again.
bool ComboListShowsEveryChoiceWhole(CWnd* pParent, int nId);
// The visible top-level widget's text of a child control.
CString ControlText(CWnd* pParent, int nId);
// Where screenshots go when PELLIDOR_SHOTS names a folder; empty otherwise.
CString ShotFolder();
// Saves a picture of the window when PELLIDOR_SHOTS is set: the picture dialogshot draws.
void SaveShot(CWnd* pWnd, const char* name);
// Saves a picture of a widget that is no window of the program's (a menu, a file dialog) the same way.
void SaveWidgetShot(QWidget* widget, const char* name);

/*
 * Tests how messages travel from Qt events, posts, sends and timers to the handlers of a CWnd.
 * Small window classes log what reaches them, and the tests compare the log with the expected
 * order. The fixture's window serves as the target of message map tests and as the parent of child
 * windows in others. Posted messages and timers need the event loop, so those tests pump it before
 * they look; sent messages and events given to sendEvent are handled before the call returns. The
 * later tests cover closing and exceptions thrown in handlers.
 */
#include "tests/support/GuiTestSupport.h"

#include "platform/base/Exception.h"
#include "platform/gui/Button.h"
#include "platform/base/CmdUI.h"
#include "platform/gui/Edit.h"
#include "platform/gui/Keys.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/Wnd.h"
#include "platform/gui/WndRecord.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The first values from WM_APP up are free for an application's own messages.
constexpr UINT WM_TEST = WM_APP + 1;

// A window whose message map names a handler for each kind of entry.
class CMapWnd : public CWnd
{
public:
    std::vector<std::string> m_log;
    // What the update handler answers for command 100; cleared, it makes the command disabled.
    BOOL m_enable100 = TRUE;

    void OnCommand100() { m_log.push_back("command 100"); }
    void OnRange(UINT id) { m_log.push_back("range " + std::to_string(id)); }
    // Logs before it answers, so the log shows whether the state was asked for ahead of the
    // command.
    void OnUpdate100(CCmdUI* cmdUI)
    {
        m_log.push_back("update 100");
        cmdUI->Enable(m_enable100);
    }
    void OnClicked() { m_log.push_back("clicked"); }
    // The value stored in result becomes the return value of the WM_NOTIFY send.
    void OnListClick(NMHDR* header, LRESULT* result)
    {
        m_log.push_back("notify " + std::to_string(header->idFrom));
        *result = 42;
    }
    // Returning twice wParam lets a sender see that the answer came from here: 2 gives 4.
    LRESULT OnTest(WPARAM wParam, LPARAM)
    {
        m_log.push_back("test " + std::to_string(wParam));
        return LRESULT(wParam) * 2;
    }

    DECLARE_MESSAGE_MAP()
};

// Both ends of the command range belong to it: 210 is found and 211 is not.
BEGIN_MESSAGE_MAP(CMapWnd, CWnd)
ON_COMMAND(100, &CMapWnd::OnCommand100)
ON_UPDATE_COMMAND_UI(100, &CMapWnd::OnUpdate100)
ON_COMMAND_RANGE(200, 210, &CMapWnd::OnRange)
ON_BN_CLICKED(7, &CMapWnd::OnClicked)
ON_NOTIFY(NM_CLICK, 5, &CMapWnd::OnListClick)
ON_MESSAGE(WM_TEST, &CMapWnd::OnTest)
END_MESSAGE_MAP()

// A derived map: its own entries come first, the base's still answer the rest.
class CDerivedMapWnd : public CMapWnd
{
public:
    void OnOwnRange() { m_log.push_back("own 205"); }

    DECLARE_MESSAGE_MAP()
};

// Id 205 also lies in the base's range 200 to 210, so it shows which map wins, while 203 has no
// entry here and falls through to the base.
BEGIN_MESSAGE_MAP(CDerivedMapWnd, CMapWnd)
ON_COMMAND(205, &CDerivedMapWnd::OnOwnRange)
END_MESSAGE_MAP()

class MessageTest : public ::testing::Test
{
protected:
    // A fatal failure here makes the test framework skip the test body, so the tests can count on
    // m_wnd having a window.
    void SetUp() override
    {
        ASSERT_TRUE(
            m_wnd.CreateEx(0, "PellidorTestWindow", "", WS_OVERLAPPED, CRect(0, 0, 200, 100), nullptr, 0));
    }

    // A member of the fixture, so it outlives the child windows that the tests declare as locals.
    CDerivedMapWnd m_wnd;
};

TEST_F(MessageTest, SendIsImmediateWhilePostWaitsForTheQueueInOrder)
{
    EXPECT_TRUE(m_wnd.PostMessage(WM_TEST, 1));
    EXPECT_EQ(m_wnd.SendMessage(WM_TEST, 2), 4);
    EXPECT_TRUE(PostMessage(m_wnd.m_hWnd, WM_TEST, 3));
    // Nothing has pumped the queue yet, so only the sent message has arrived. Pumping then
    // delivers 1 and 3 in the order they were posted.
    EXPECT_EQ(m_wnd.m_log, (std::vector<std::string>{"test 2"}));
    ASSERT_TRUE(PumpUntil([this] { return m_wnd.m_log.size() == 3; }));
    EXPECT_EQ(m_wnd.m_log, (std::vector<std::string>{"test 2", "test 1", "test 3"}));
}

TEST_F(MessageTest, PostToAGoneWindowFailsOrIsDropped)
{
    CMapWnd other;
    ASSERT_TRUE(other.CreateEx(0, "PellidorTestWindow", "", WS_OVERLAPPED, CRect(0, 0, 10, 10), nullptr, 0));
    // Kept aside because the object loses its handle when the window is destroyed.
    const HWND handle = other.m_hWnd;
    EXPECT_TRUE(other.PostMessage(WM_TEST, 1));
    other.DestroyWindow();
    // The two posts end differently: the first was accepted while the window lived and is dropped
    // from the queue, the second is turned down at once.
    EXPECT_FALSE(PostMessage(handle, WM_TEST, 2));
    PumpPending();
    EXPECT_TRUE(other.m_log.empty());
}

TEST_F(MessageTest, MessageMapRoutesCommandsRangesNotificationsAndMessages)
{
    // A high word of 0 marks a command from a menu. For 100 the update handler is asked first and
    // then the command runs; 203 and 205 have no update handler and run directly.
    m_wnd.SendMessage(WM_COMMAND, MAKEWPARAM(100, 0));
    m_wnd.SendMessage(WM_COMMAND, MAKEWPARAM(203, 0));
    m_wnd.SendMessage(WM_COMMAND, MAKEWPARAM(205, 0));
    // The fields are the sender's window, its id and the code; the map entry needs both id 5 and
    // NM_CLICK to match.
    NMHDR header{m_wnd.m_hWnd, 5, NM_CLICK};
    EXPECT_EQ(m_wnd.SendMessage(WM_NOTIFY, 5, reinterpret_cast<LPARAM>(&header)), 42);
    // Another code from the same control finds no entry.
    NMHDR other{m_wnd.m_hWnd, 5, NM_DBLCLK};
    EXPECT_EQ(m_wnd.SendMessage(WM_NOTIFY, 5, reinterpret_cast<LPARAM>(&other)), 0);

    const std::vector<std::string> expected = {"update 100", "command 100", "range 203", "own 205",
                                               "notify 5"};
    EXPECT_EQ(m_wnd.m_log, expected);

    // Given a handler info, OnCmdMsg only looks up who would handle the command and fills in the
    // target. Nothing runs, so the log keeps its length.
    AFX_CMDHANDLERINFO info{nullptr};
    EXPECT_TRUE(m_wnd.OnCmdMsg(210, int(CN_COMMAND), nullptr, &info));
    EXPECT_EQ(info.pTarget, &m_wnd);
    EXPECT_FALSE(m_wnd.OnCmdMsg(211, int(CN_COMMAND), nullptr, &info));
    EXPECT_EQ(m_wnd.m_log.size(), expected.size());
}

TEST_F(MessageTest, MenuCommandDisabledByItsUpdateHandlerIsNotCarriedOut)
{
    m_wnd.m_enable100 = FALSE;
    m_wnd.SendMessage(WM_COMMAND, MAKEWPARAM(100, 0));
    // The update handler disabled the command, so the log ends with the question and "command 100"
    // never follows.
    EXPECT_EQ(m_wnd.m_log, (std::vector<std::string>{"update 100"}));
}

TEST_F(MessageTest, UserClickReachesTheParentsMapAndProgramChecksDoNot)
{
    CButton button;
    // Id 7 is the one the parent's map names in ON_BN_CLICKED.
    ASSERT_TRUE(button.Create("Go", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(0, 0, 50, 20), &m_wnd, 7));
    // Clicking through Qt stands for the user: the auto check box checks itself and the parent is
    // told.
    qobject_cast<QAbstractButton*>(button.GetQWidget())->click();
    EXPECT_EQ(m_wnd.m_log, (std::vector<std::string>{"clicked"}));
    EXPECT_EQ(button.GetCheck(), BST_CHECKED);
    button.SetCheck(BST_UNCHECKED);
    m_wnd.CheckDlgButton(7, BST_CHECKED);
    // SetCheck and CheckDlgButton changed the box without a notification, so the log still has its
    // one entry. BM_CLICK counts as a click and adds the second.
    EXPECT_EQ(m_wnd.m_log.size(), 1u);
    button.SendMessage(BM_CLICK);
    EXPECT_EQ(m_wnd.m_log.size(), 2u);
}

// Records the window messages that Qt's events become.
class CInputWnd : public CWnd
{
public:
    std::vector<std::string> m_log;
    // Whether the last OnPaint had a painter; kept because the painter is gone once the paint is
    // over.
    bool m_hadPainter = false;
    CRect m_paintRect;

protected:
    // The base is not called, yet the character still arrives through OnChar as a message of its
    // own.
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT) override
    {
        m_log.push_back("keydown " + std::to_string(nChar) + " x" + std::to_string(nRepCnt));
    }
    void OnChar(UINT nChar, UINT, UINT) override { m_log.push_back("char " + std::to_string(nChar)); }
    void OnLButtonDown(UINT nFlags, CPoint point) override
    {
        m_log.push_back("ldown " + std::to_string(point.x) + "," + std::to_string(point.y) +
                        ((nFlags & MK_SHIFT) ? " shift" : ""));
    }
    void OnLButtonDblClk(UINT, CPoint) override { m_log.push_back("ldblclk"); }
    void OnPaint() override
    {
        QPainter* painter = GetPaintPainter();
        m_hadPainter = painter != nullptr;
        m_paintRect = GetPaintRect();
        // Marks the top left corner, so that a grabbed picture shows whether the drawing reached
        // the widget.
        if (painter) painter->fillRect(0, 0, 5, 5, Qt::red);
    }
    void OnSize(UINT, int cx, int cy) override
    {
        m_log.push_back("size " + std::to_string(cx) + "x" + std::to_string(cy));
    }
};

TEST_F(MessageTest, QtInputBecomesWindowMessagesInClientCoordinates)
{
    CInputWnd input;
    // The sunken edge takes room from the window, which makes the client area narrower than the
    // 100 given here and keeps window and client coordinates apart.
    ASSERT_TRUE(input.CreateEx(WS_EX_CLIENTEDGE, "PellidorTestWindow", "", WS_CHILD | WS_VISIBLE,
                               CRect(10, 10, 110, 60), &m_wnd, 3));
    QWidget* widget = input.GetQWidget();
    // Made, the window hears its client size first.
    CRect client;
    input.GetClientRect(client);
    EXPECT_LT(client.Width(), 100);
    ASSERT_EQ(input.m_log, (std::vector<std::string>{"size " + std::to_string(client.Width()) + "x" +
                                                     std::to_string(client.Height())}));
    input.m_log.clear();

    // The key gives code 65, the capital letter, and the character gives 97, the small one typed.
    // Return carries no text here but still yields the character 13.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &enter);

    // Qt's position is the widget's; the client area starts inside the border.
    CRect window;
    input.GetWindowRect(window);
    CPoint origin(0, 0);
    input.ClientToScreen(&origin);
    // The client origin less the window's corner is the width of the border. With 5 and 6 added,
    // the handler must report 5,6 whatever the border is.
    const QPointF at(origin.x - window.left + 5, origin.y - window.top + 6);
    QMouseEvent down(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                     Qt::ShiftModifier);
    QCoreApplication::sendEvent(widget, &down);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &dbl);

    const std::vector<std::string> expected = {"keydown 65 x1", "char 97",         "keydown 13 x1",
                                               "char 13",       "ldown 5,6 shift", "ldblclk"};
    EXPECT_EQ(input.m_log, expected);

    input.m_log.clear();
    input.MoveWindow(10, 10, 80, 40);
    input.GetClientRect(client);
    // One move with a new size brings exactly one size message, with the new client size.
    ASSERT_EQ(input.m_log.size(), 1u);
    EXPECT_EQ(input.m_log[0],
              "size " + std::to_string(client.Width()) + "x" + std::to_string(client.Height()));
}

// An input event passed on from a child to its parent is a repeat of what the child saw; a new event
// made where the last one lay (Qt and its test library make them on the stack) is not, or a press on a
// window just after a release on its child would be lost.
TEST(InputPropagation, OnlyTheSameEventPassedOnIsARepeat)
{
    QWidget outer;
    auto* inner = new QWidget(&outer);
    // emplace destroys the old event and builds the next in the same storage, so the address stays
    // the same while type and timestamp change.
    std::optional<QMouseEvent> event;
    auto make = [&event](QEvent::Type type, quint64 timestamp) {
        event.emplace(type, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        event->setTimestamp(timestamp);
        return &*event;
    };
    // Carries what was last seen from one call to the next, so the order of the checks below
    // matters.
    CPropagationMemo memo;
    const QEvent* release = make(QEvent::MouseButtonRelease, 1);
    EXPECT_FALSE(IsPropagation(memo, release, inner));
    EXPECT_TRUE(IsPropagation(memo, release, &outer)) << "passed on to the parent";
    const QEvent* press = make(QEvent::MouseButtonPress, 2);
    ASSERT_EQ(press, release) << "made where the last one lay";
    // Same address as the release but another type, so the parent must get it as a new event.
    EXPECT_FALSE(IsPropagation(memo, press, &outer));
    const QEvent* again = make(QEvent::MouseButtonPress, 3);
    // Address and type both match the last event; only the timestamp, 3 after 2, tells them apart.
    EXPECT_FALSE(IsPropagation(memo, again, inner)) << "the same kind, later";
}

TEST_F(MessageTest, OnPaintDrawsThroughThePainterOfThePaint)
{
    CInputWnd input;
    ASSERT_TRUE(
        input.CreateEx(0, "PellidorTestWindow", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 30), &m_wnd, 3));
    m_wnd.ShowWindow(SW_SHOW);
    // A painter exists only while a paint is being handled, so it is null before and after.
    EXPECT_EQ(input.GetPaintPainter(), nullptr);
    input.Invalidate();
    input.UpdateWindow();
    ASSERT_TRUE(PumpUntil([&] { return input.m_hadPainter; }));
    EXPECT_FALSE(input.m_paintRect.IsRectEmpty());
    EXPECT_EQ(input.GetPaintPainter(), nullptr);
    // Grabbing paints the widget again into a picture; the pixel at 2,2 lies inside the 5 by 5
    // square.
    const QImage image = input.GetQWidget()->grab().toImage();
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::red));
}

// An edit that keeps the letter x out.
class CNoXEdit : public CEdit
{
protected:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override
    {
        // Passing a character on to CEdit is what inserts it, so leaving the call out swallows the
        // key.
        if (nChar != 'x') CEdit::OnChar(nChar, nRepCnt, nFlags);
    }
};

TEST_F(MessageTest, HandlerThatSkipsDefaultKeepsTheKeyFromTheControl)
{
    CNoXEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), &m_wnd, 4));
    for (const char c : std::string("xyx")) {
        // The offset from 'a' picks the Qt key, 23 for x. Of the three keys only y gets through.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A + (c - 'a'), Qt::NoModifier, QString(QChar(c)));
        QCoreApplication::sendEvent(edit.GetQWidget(), &key);
    }
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, "y");
}

// An application whose PreTranslateMessage takes F2 away from every window.
class CF2App : public CWinApp
{
public:
    int m_seen = 0;
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        // Function key codes follow one another, so VK_F1 + 1 is F2. Returning TRUE ends the
        // message here.
        if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F1 + 1) {
            ++m_seen;
            return TRUE;
        }
        return CWinApp::PreTranslateMessage(pMsg);
    }
};

TEST_F(MessageTest, PreTranslateMessageSeesInputBeforeTheWindow)
{
    // The application only has to exist to be asked; it is made before the events are sent.
    CF2App app;
    CInputWnd input;
    ASSERT_TRUE(
        input.CreateEx(0, "PellidorTestWindow", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 30), &m_wnd, 3));
    // Drops the size message from creation, so that only keys are left to compare.
    input.m_log.clear();
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QCoreApplication::sendEvent(input.GetQWidget(), &f2);
    QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
    QCoreApplication::sendEvent(input.GetQWidget(), &f3);
    EXPECT_EQ(app.m_seen, 1);
    EXPECT_EQ(input.m_log, (std::vector<std::string>{"keydown " + std::to_string(VK_F1 + 2) + " x1"}));
}

// Counts its timers' messages.
class CTimerWnd : public CWnd
{
public:
    std::vector<UINT_PTR> m_ticks;

protected:
    void OnTimer(UINT_PTR nIDEvent) override { m_ticks.push_back(nIDEvent); }
};

// A timer procedure is a plain function without an object to count in, so the count is global and
// the test resets it first.
int g_procTicks = 0;
void CALLBACK_TimerProc(HWND, UINT, UINT_PTR, DWORD)
{
    ++g_procTicks;
}

TEST_F(MessageTest, TimersFireUntilKilled)
{
    CTimerWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, "PellidorTestWindow", "", WS_CHILD, CRect(0, 0, 10, 10), &m_wnd, 1));
    // The timer keeps the id it was given.
    EXPECT_EQ(wnd.SetTimer(7, 10), 7u);
    ASSERT_TRUE(PumpUntil([&] { return wnd.m_ticks.size() >= 3; }));
    EXPECT_EQ(wnd.m_ticks[0], 7u);
    EXPECT_TRUE(wnd.KillTimer(7));
    // The first call removed the timer, so a second finds nothing to kill.
    EXPECT_FALSE(wnd.KillTimer(7));
    const size_t ticks = wnd.m_ticks.size();
    // The condition never holds, so this pumps until its limit of 50 is used up, several times the
    // timer's interval of 10. A timer still alive would show.
    PumpUntil([] { return false; }, 50);
    EXPECT_EQ(wnd.m_ticks.size(), ticks);

    g_procTicks = 0;
    // With a procedure given, the ticks go there and not to OnTimer, so m_ticks stays as it was.
    wnd.SetTimer(8, 10, CALLBACK_TimerProc);
    ASSERT_TRUE(PumpUntil([] { return g_procTicks >= 2; }));
    EXPECT_EQ(wnd.m_ticks.size(), ticks);
    // Destroying the window ends its timers.
    wnd.DestroyWindow();
    // Taken after the window is gone, so any later tick would raise the count above it.
    const int procTicks = g_procTicks;
    PumpUntil([] { return false; }, 50);
    EXPECT_EQ(g_procTicks, procTicks);
}

// A window that refuses to close.
class CStubbornWnd : public CWnd
{
public:
    int m_asked = 0;

protected:
    // The default handler destroys the window; not calling it is the refusal.
    void OnClose() override { ++m_asked; }
};

TEST_F(MessageTest, CloseDestroysUnlessTheHandlerRefuses)
{
    CWnd plain;
    CStubbornWnd stubborn;
    ASSERT_TRUE(plain.CreateEx(0, "PellidorTestWindow", "", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 50, 50),
                               nullptr, 0));
    ASSERT_TRUE(stubborn.CreateEx(0, "PellidorTestWindow", "", WS_OVERLAPPED | WS_VISIBLE,
                                  CRect(0, 0, 50, 50), nullptr, 0));
    // Closing the widget as the user would must end in the window's own OnClose.
    plain.GetQWidget()->close();
    stubborn.GetQWidget()->close();
    EXPECT_EQ(plain.m_hWnd, nullptr);
    EXPECT_TRUE(IsWindow(stubborn.m_hWnd));
    EXPECT_EQ(stubborn.m_asked, 1);
}

// Handlers that fail.
class CThrowingWnd : public CWnd
{
public:
    bool m_failCreate = false;

protected:
    int OnCreate(LPCREATESTRUCT cs) override
    {
        // Thrown before the window is set up, which must make CreateEx fail and leave no handle
        // behind.
        if (m_failCreate) throw CFileException(CFileException::fileNotFound);
        return CWnd::OnCreate(cs);
    }
    void OnKeyDown(UINT, UINT, UINT) override { throw CUserException(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Thrown from the window procedure itself, before any handler is chosen, unlike the two
        // handlers above.
        if (message == WM_TEST) throw CFileException(CFileException::diskFull);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class CReportingApp : public CWinApp
{
public:
    std::vector<UINT> m_failed;
    // Notes which message failed, then leaves the outcome to the base.
    LRESULT ProcessWndProcException(CException* e, const MSG* pMsg) override
    {
        m_failed.push_back(pMsg->message);
        return CWinApp::ProcessWndProcException(e, pMsg);
    }
};

TEST_F(MessageTest, AnExceptionEndsInTheHandlerThatThrewIt)
{
    CReportingApp app;
    CThrowingWnd wnd;
    ASSERT_TRUE(
        wnd.CreateEx(0, "PellidorTestWindow", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 40, 30), &m_wnd, 3));
    // The send comes back with 0 instead of letting the exception out to the caller.
    EXPECT_EQ(wnd.SendMessage(WM_TEST), 0);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    // Returns normally as well: Qt does not support exceptions passing through its event dispatch,
    // so this one has to be caught before it gets there.
    QCoreApplication::sendEvent(wnd.GetQWidget(), &key);

    CThrowingWnd failing;
    failing.m_failCreate = true;
    EXPECT_FALSE(failing.CreateEx(0, "PellidorTestWindow", "", WS_CHILD, CRect(0, 0, 40, 30), &m_wnd, 4));
    EXPECT_EQ(failing.m_hWnd, nullptr);
    // One entry for each throw, in order: the window procedure, the key handler and the creation
    // of the second window.
    EXPECT_EQ(app.m_failed, (std::vector<UINT>{WM_TEST, WM_KEYDOWN, WM_CREATE}));
}

} // namespace

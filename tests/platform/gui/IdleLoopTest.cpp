#include "tests/support/GuiTestSupport.h"

#include "platform/gui/IdleLoop.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/Wnd.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr UINT WM_STEP = WM_APP + 7;

// Notes the posted messages it handles into a shared log.
class CLogWnd : public CWnd
{
public:
    explicit CLogWnd(std::vector<std::string>& log) : m_log(log) {}

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_STEP) m_log.push_back("message " + std::to_string(wParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    std::vector<std::string>& m_log;
};

// Idles three times (counts 0, 1 and 2) after each burst of activity; a test may act at the end of each
// idle time.
class CIdleApp : public CWinApp
{
public:
    std::vector<std::string> m_log;
    std::function<void()> m_afterIdle;
    BOOL OnIdle(LONG lCount) override
    {
        m_log.push_back("idle " + std::to_string(lCount));
        if (lCount == 2 && m_afterIdle) m_afterIdle();
        return lCount < 2;
    }
};

class IdleLoopTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            m_wnd.CreateEx(0, "PellidorTestWindow", "", WS_OVERLAPPED, CRect(0, 0, 10, 10), nullptr, 0));
        // Whatever happens, the loop under test ends within a bounded time.
        m_watchdog.setSingleShot(true);
        QObject::connect(&m_watchdog, &QTimer::timeout, [] { AfxPostQuitMessage(-1); });
        m_watchdog.start(3000);
    }
    void TearDown() override { AfxTakeQuit(); }

    CIdleApp m_app;
    CLogWnd m_wnd{m_app.m_log};
    QTimer m_watchdog;
};

TEST_F(IdleLoopTest, IdleCountGrowsWhileMoreIsAskedAndStartsAgainAfterAMessage)
{
    m_wnd.PostMessage(WM_STEP, 1);
    m_wnd.PostMessage(WM_STEP, 2);
    // Each step comes from a timer once the idle time before it has ended, so a slow machine cannot
    // move a step into the middle of an idle time.
    int idleTimes = 0;
    m_app.m_afterIdle = [&] {
        if (++idleTimes == 1)
            QTimer::singleShot(10, [this] { m_wnd.PostMessage(WM_STEP, 3); });
        else
            QTimer::singleShot(10, [] { AfxPostQuitMessage(7); });
    };

    EXPECT_EQ(m_app.Run(), 7);
    // Idle time comes only once both waiting messages are handled; the timers that post and quit are no
    // messages of the program's, so only the posted message starts the count again.
    const std::vector<std::string> expected = {"message 1", "message 2", "idle 0", "idle 1", "idle 2",
                                               "message 3", "idle 0",    "idle 1", "idle 2"};
    EXPECT_EQ(m_app.m_log, expected);
    EXPECT_FALSE(AfxIsQuitPending());
    m_app.m_afterIdle = nullptr;
}

TEST_F(IdleLoopTest, QuitWaitsForTheMessagesPostedBeforeIt)
{
    m_wnd.PostMessage(WM_STEP, 1);
    AfxPostQuitMessage(3);
    m_wnd.PostMessage(WM_STEP, 2);
    EXPECT_EQ(m_app.Run(), 3);
    EXPECT_EQ(m_app.m_log, (std::vector<std::string>{"message 1", "message 2"}));
}

TEST_F(IdleLoopTest, NestedLoopRunsItsOwnIdleAndEndsOnExit)
{
    std::vector<std::string>& log = m_app.m_log;
    CIdleLoop* nested = nullptr;
    QTimer::singleShot(10, [&] {
        CIdleLoop inner([&](LONG count) {
            log.push_back("inner idle " + std::to_string(count));
            if (count == 1) nested->Exit();
            return TRUE;
        });
        nested = &inner;
        log.push_back(inner.Run() ? "inner exit" : "inner quit");
        AfxPostQuitMessage(0);
    });
    EXPECT_EQ(m_app.Run(), 0);
    const std::vector<std::string> expected = {"idle 0",       "idle 1",       "idle 2",
                                               "inner idle 0", "inner idle 1", "inner exit"};
    EXPECT_EQ(log, expected);
}

TEST_F(IdleLoopTest, PumpingHandlesWhatWaitsAndReportsAQuit)
{
    m_wnd.PostMessage(WM_STEP, 1);
    EXPECT_TRUE(AfxPumpPendingMessages());
    EXPECT_EQ(m_app.m_log, (std::vector<std::string>{"message 1"}));
    AfxPostQuitMessage(0);
    EXPECT_FALSE(AfxPumpPendingMessages());
    EXPECT_FALSE(m_app.PumpMessage());
}

} // namespace

// The Qt application of the GUI tests, made once before the first test (gtest_main runs the tests),
// and the waits of GuiTestSupport.h.

#include "tests/support/GuiTestSupport.h"

#include <QApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

class QtEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "pellidor_tests";
        static char* argv[] = {name, nullptr};
        // The application lives until the process ends: widgets a failed test left behind must not
        // outlive it.
        if (!QCoreApplication::instance()) new QApplication(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void TearDown() override { PumpPending(); }
};

const ::testing::Environment* const g_environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace

bool PumpUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    }
    return true;
}

void PumpPending()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

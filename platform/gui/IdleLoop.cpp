/*
 * Runs nested message loops over Qt's event dispatcher, with idle calls between bursts of events.
 * Running loops form a chain through m_previous, with g_current at the innermost. Exit ends one
 * loop by its own flag, while a quit is a flag shared by all loops and stays set until AfxTakeQuit
 * clears it.
 */
#include "platform/gui/IdleLoop.h"

#include "platform/gui/WndRecord.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

namespace {

CIdleLoop* g_current = nullptr;
bool g_quitPending = false;
int g_quitCode = 0;

void WakeUp()
{
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) dispatcher->wakeUp();
}

} // namespace

CIdleLoop::CIdleLoop(std::function<BOOL(LONG)> onIdle, std::function<BOOL(const MSG*)> isIdleMessage)
    : m_onIdle(std::move(onIdle)), m_isIdleMessage(std::move(isIdleMessage))
{
}

CIdleLoop::~CIdleLoop()
{
    if (m_running && g_current == this) g_current = m_previous;
}

CIdleLoop* CIdleLoop::Current()
{
    return g_current;
}

void CIdleLoop::NoteMessage(const MSG& msg)
{
    // Without a filter, every message counts as activity.
    if (!m_isIdleMessage || m_isIdleMessage(&msg)) {
        m_idle = true;
        m_count = 0;
    }
}

void CIdleLoop::Exit()
{
    // The flag alone would not be seen while the loop sleeps, hence the wake-up. Run clears the
    // flag at its start, so an Exit called before Run has no effect.
    m_exit = true;
    WakeUp();
}

BOOL CIdleLoop::Run()
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher || m_running) return FALSE;
    EnsureApplicationFilter();
    m_previous = g_current;
    g_current = this;
    m_running = true;
    m_exit = false;
    m_idle = true;
    m_count = 0;
    // Only the outermost loop runs outside every event handler, where deleting what was left for
    // later is safe.
    const bool outermost = m_previous == nullptr;

    BOOL result = TRUE;
    for (;;) {
        const unsigned long long before = EventDeliveryCount();
        dispatcher->processEvents(QEventLoop::AllEvents);
        if (outermost) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Exit is tested before the quit: if both are set, Run answers TRUE and the quit stays
        // pending for the loop outside.
        if (m_exit) break;
        // A quit comes after what was posted before it, and before timers that keep firing.
        if (g_quitPending) {
            result = FALSE;
            break;
        }
        // A changed count means this pass delivered something, so the queue is tried again before
        // any idle work.
        if (EventDeliveryCount() != before) continue;
        if (m_idle) {
            // onIdle gets 0 on the first call, then 1, 2 and so on. A FALSE answer, or no onIdle
            // at all, ends idle work until NoteMessage starts it again.
            if (!m_onIdle || !m_onIdle(m_count++)) m_idle = false;
            continue;
        }
        dispatcher->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    g_current = m_previous;
    m_running = false;
    return result;
}

void AfxPostQuitMessage(int nExitCode)
{
    g_quitPending = true;
    g_quitCode = nExitCode;
    WakeUp();
}

BOOL AfxIsQuitPending()
{
    return g_quitPending;
}

int AfxGetQuitCode()
{
    return g_quitCode;
}

void AfxTakeQuit()
{
    g_quitPending = false;
}

BOOL AfxPumpPendingMessages()
{
    EnsureApplicationFilter();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return !g_quitPending;
}

BOOL AfxPumpMessage()
{
    EnsureApplicationFilter();
    // Tested before waiting, as otherwise the call could sleep although a quit is already due.
    if (g_quitPending) return FALSE;
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return !g_quitPending;
}

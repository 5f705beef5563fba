#pragma once
// CIdleLoop: a message loop with idle processing. While nothing waits in the queue, onIdle is called
// with a count of 0, 1, 2... for as long as it answers TRUE; then the loop sleeps until something
// arrives. A message that counts as activity (isIdleMessage) starts the count again at 0. The
// application's Run is one; modal loops nest more of them on the same thread.

#include "platform/gui/Messages.h"

#include <functional>

class CIdleLoop
{
public:
    explicit CIdleLoop(std::function<BOOL(LONG)> onIdle, std::function<BOOL(const MSG*)> isIdleMessage = {});
    ~CIdleLoop();
    CIdleLoop(const CIdleLoop&) = delete;
    CIdleLoop& operator=(const CIdleLoop&) = delete;

    // Runs until Exit, or until a quit message is due (the queue holds nothing before it).
    // TRUE when it ended through Exit, FALSE for the quit.
    BOOL Run();
    // Ends Run once the handler that calls it returns.
    void Exit();

    // The innermost running loop, or null.
    static CIdleLoop* Current();
    // Restarts idle processing at count 0 when msg counts as activity.
    void NoteMessage(const MSG& msg);

private:
    std::function<BOOL(LONG)> m_onIdle;
    std::function<BOOL(const MSG*)> m_isIdleMessage;
    CIdleLoop* m_previous = nullptr;
    bool m_running = false;
    bool m_exit = false;
    bool m_idle = true;
    LONG m_count = 0;
};

// Asks the message loops to end: once the messages already waiting are handled, the application's
// Run returns with nExitCode (nested loops end first).
void AfxPostQuitMessage(int nExitCode);
inline void PostQuitMessage(int nExitCode)
{
    AfxPostQuitMessage(nExitCode);
}
// A quit is asked for and not yet taken by the application's loop.
BOOL AfxIsQuitPending();
// The exit code of the last quit.
int AfxGetQuitCode();
// Takes the pending quit (the application's loop does this when it ends).
void AfxTakeQuit();

// Handles the messages and events that are waiting, without waiting for more, so that a long
// operation keeps the program alive. FALSE when a quit is pending.
BOOL AfxPumpPendingMessages();
// Waits until something arrives and handles it. FALSE when a quit is pending.
BOOL AfxPumpMessage();

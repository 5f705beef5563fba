#pragma once
// CWinApp: the one application object. Its Run is the program's message loop with idle processing:
// while nothing waits, OnIdle is called with a growing count as long as it answers TRUE.

#include "platform/base/String.h"
#include "platform/gui/CmdTarget.h"
#include "platform/gui/IdleLoop.h"

class CException;
class CWnd;

class CWinApp : public CCmdTarget
{
    DECLARE_DYNAMIC(CWinApp)
public:
    // There is one application object at a time; it registers itself for AfxGetApp.
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    LPCTSTR m_pszAppName = nullptr;
    HINSTANCE m_hInstance = nullptr;
    // The command line after the program's name, arguments separated by blanks.
    LPTSTR m_lpCmdLine = nullptr;
    int m_nCmdShow = 1;
    CWnd* m_pMainWnd = nullptr;

    // Sets up the program (the main window); FALSE ends it at once.
    virtual BOOL InitInstance();
    // Called once Run's loop ends; its answer is the program's exit code (by default the quit's).
    virtual int ExitInstance();
    // The message loop, until a quit message; returns ExitInstance's answer.
    virtual int Run();
    // Idle processing: count 0 updates the user interface of the main window and its children;
    // TRUE asks for another call.
    virtual BOOL OnIdle(LONG lCount);
    // Sees input, posted messages and timers before their windows do; TRUE eats the message.
    // By default the window and its parents up to the main window are asked in turn.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Whether the message restarts idle processing: all but paints and mouse moves that did not move.
    virtual BOOL IsIdleMessage(MSG* pMsg);
    // Waits for something to arrive and handles it; FALSE when a quit is pending.
    virtual BOOL PumpMessage();
    // A handler of pMsg ended in an exception, which stops here. By default a CUserException is
    // quiet (the user was told) and any other is reported on the standard error. The answer is
    // the message's result: -1 for WM_CREATE (the window is not made), else 0.
    virtual LRESULT ProcessWndProcException(CException* e, const MSG* pMsg);

    CWnd* GetMainWnd() const { return m_pMainWnd; }
    // Keeps the command line of the program (argv[0] is the program).
    void SetCommandLine(int argc, char** argv);

private:
    CString m_strAppName;
    std::string m_cmdLine;
    POINT m_ptCursorLast{-1, -1};
    UINT m_nMsgLast = 0;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();

// Asks pMsg->hwnd and its parents, up to hWndStop, whether they take the message.
BOOL AfxWalkPreTranslateTree(HWND hWndStop, MSG* pMsg);

// The program's start: with the application object made (a global), creates the Qt application,
// runs InitInstance and then Run. Returns the exit code.
int AfxWinMain(int argc, char** argv);

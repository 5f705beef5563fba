#include "platform/gui/WinApp.h"

#include "platform/base/Exception.h"
#include "platform/base/Resource.h"
#include "platform/gui/QtText.h"
#include "platform/gui/Wnd.h"

#include <QApplication>
#include <QWidget>

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

namespace {

CWinApp* g_app = nullptr;

// A dialog running modally: its owner takes no input meanwhile.
bool IsModalWindow(CWnd* wnd)
{
    const QWidget* widget = wnd->GetQWidget();
    return widget && widget->isWindow() && widget->windowModality() != Qt::NonModal;
}

} // namespace

CWinApp* AfxGetApp()
{
    return g_app;
}

CWnd* AfxGetMainWnd()
{
    return g_app ? g_app->m_pMainWnd : nullptr;
}

CWinApp::CWinApp(LPCTSTR lpszAppName) : m_strAppName(lpszAppName)
{
    m_pszAppName = m_strAppName.IsEmpty() ? nullptr : m_strAppName.GetString();
    m_hInstance = AfxGetInstanceHandle();
    m_lpCmdLine = m_cmdLine.data();
    g_app = this;
}

CWinApp::~CWinApp()
{
    if (g_app == this) g_app = nullptr;
}

void CWinApp::SetCommandLine(int argc, char** argv)
{
    m_cmdLine.clear();
    for (int i = 1; i < argc; ++i) {
        if (i > 1) m_cmdLine += ' ';
        // Arguments arrive in UTF-8; the program reads them in its own code page.
        m_cmdLine += CString::FromUtf8(argv[i]).Str();
    }
    m_lpCmdLine = m_cmdLine.data();
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    return AfxGetQuitCode();
}

int CWinApp::Run()
{
    // The program ends through its quit message, not when Qt sees its last window close.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    CIdleLoop loop([this](LONG count) { return OnIdle(count); },
                   [this](const MSG* msg) { return IsIdleMessage(const_cast<MSG*>(msg)); });
    loop.Run();
    AfxTakeQuit();
    return ExitInstance();
}

BOOL CWinApp::OnIdle(LONG lCount)
{
    if (lCount <= 0) {
        if (m_pMainWnd && m_pMainWnd->m_hWnd) {
            m_pMainWnd->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
            m_pMainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
        }
        return TRUE;
    }
    return FALSE;
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg)
{
    const HWND mainWnd = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
    if (AfxWalkPreTranslateTree(mainWnd, pMsg)) return TRUE;
    // Windows that neither lie in the main window nor belong to it (modeless windows of their own)
    // still let the main window see their messages, so that its accelerators work there too. A modal
    // dialog does not: the main window takes no input while it runs, and its keys (F2 choosing a sire,
    // Ctrl+A going to another list) must not act behind the dialog.
    CWnd* top = CWnd::FromHandle(pMsg->hwnd);
    while (top && top->GetParent())
        top = top->GetParent();
    if (!mainWnd || !top || top == m_pMainWnd || IsModalWindow(top)) return FALSE;
    return m_pMainWnd->PreTranslateMessage(pMsg);
}

BOOL CWinApp::IsIdleMessage(MSG* pMsg)
{
    if (pMsg->message == WM_MOUSEMOVE) {
        if (pMsg->pt.x == m_ptCursorLast.x && pMsg->pt.y == m_ptCursorLast.y && pMsg->message == m_nMsgLast)
            return FALSE;
        m_ptCursorLast = pMsg->pt;
        m_nMsgLast = pMsg->message;
        return TRUE;
    }
    m_nMsgLast = pMsg->message;
    return pMsg->message != WM_PAINT;
}

BOOL CWinApp::PumpMessage()
{
    return AfxPumpMessage();
}

LRESULT CWinApp::ProcessWndProcException(CException* e, const MSG* pMsg)
{
    if (!e->IsKindOf(RUNTIME_CLASS(CUserException))) qWarning("%s", e->GetErrorMessage().ToUtf8().c_str());
    return pMsg->message == WM_CREATE ? -1 : 0;
}

BOOL AfxWalkPreTranslateTree(HWND hWndStop, MSG* pMsg)
{
    for (HWND hWnd = pMsg->hwnd; hWnd;) {
        CWnd* wnd = CWnd::FromHandle(hWnd);
        if (!wnd) break;
        if (wnd->PreTranslateMessage(pMsg)) return TRUE;
        // A modal dialog's owner sees none of its keys (see CWinApp::PreTranslateMessage).
        if (hWnd == hWndStop || IsModalWindow(wnd)) break;
        CWnd* parent = wnd->GetParent();
        hWnd = parent ? parent->m_hWnd : nullptr;
    }
    return FALSE;
}

int AfxWinMain(int argc, char** argv)
{
    QApplication application(argc, argv);
    CWinApp* app = AfxGetApp();
    if (!app) return -1;
    app->SetCommandLine(argc, argv);
    if (!app->InitInstance()) {
        if (app->m_pMainWnd) app->m_pMainWnd->DestroyWindow();
        return app->ExitInstance();
    }
    return app->Run();
}

#include "app/gui/SplashWnd.h"

#include "app/gui/PellidorApp.h"
#include "pictures/PictureObject.h"
#include "platform/gui/SystemParameters.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <algorithm>

namespace {

constexpr int kMinimumWidth = 500;
constexpr int kMaximumWidth = 600;
// The splash: the picture and the text, above all other windows. The picture panel shows the program's
// picture, so no icon goes beside it.
constexpr UINT kSplashFlags = PW_TOPMOST;
// About: the same with an OK button, which (as Escape) closes it.
constexpr UINT kAboutFlags = PW_BUTTON | PW_OK;

BOOL g_bSplashWanted = FALSE;
CSplashWnd* g_pSplash = nullptr;

} // namespace

CAboutWnd::CAboutWnd()
{
    CPictureObject picture;
    picture.LoadBusyPicture();
    if (picture.IsLoaded()) AddPicture(picture.GetDib().data(), picture.GetDib().size());
    SetWidth(WidthForWorkArea(GetWorkArea().Width()));
}

int CAboutWnd::WidthForWorkArea(int workAreaWidth)
{
    return std::clamp(workAreaWidth / 2, kMinimumWidth, kMaximumWidth);
}

BEGIN_MESSAGE_MAP(CSplashWnd, CAboutWnd)
ON_WM_TIMER()
END_MESSAGE_MAP()

CSplashWnd::~CSplashWnd()
{
    if (g_pSplash == this) g_pSplash = nullptr;
}

void CSplashWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kHideTimer) HideSplash();
}

void CSplashWnd::PostNcDestroy()
{
    delete this;
}

void EnableSplash(BOOL enable)
{
    g_bSplashWanted = enable;
}

void ShowSplash()
{
    if (!g_bSplashWanted || g_pSplash) return;
    g_bSplashWanted = FALSE;
    g_pSplash = new CSplashWnd;
    if (!g_pSplash->Create(nullptr, 0, "", CPellidorApp::AboutText(), kSplashFlags)) {
        delete g_pSplash;
        return;
    }
    g_pSplash->ShowWindow(SW_SHOWNOACTIVATE);
    g_pSplash->UpdateWindow();
    g_pSplash->SetTimer(CSplashWnd::kHideTimer, CSplashWnd::kShowMilliseconds);
}

void HideSplash()
{
    if (!g_pSplash) return;
    g_pSplash->DestroyWindow();
    if (CWnd* main = AfxGetMainWnd(); main && main->m_hWnd) main->UpdateWindow();
}

BOOL IsSplashShown()
{
    return g_pSplash && g_pSplash->m_hWnd;
}

CSplashWnd* GetSplashWnd()
{
    return g_pSplash;
}

BOOL SplashPreTranslate(const MSG* pMsg)
{
    if (!IsSplashShown()) return FALSE;
    switch (pMsg->message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        HideSplash();
        return TRUE;
    default:
        return FALSE;
    }
}

void RunAboutWindow()
{
    CAboutWnd about;
    if (!about.Show(nullptr, 0, "", CPellidorApp::AboutText(), kAboutFlags)) return;
    while (!about.m_bCancelled && about.m_hWnd)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    about.Close();
}

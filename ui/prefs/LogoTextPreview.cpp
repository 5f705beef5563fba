#include "ui/prefs/LogoTextPreview.h"

#include "platform/gui/PaintDC.h"
#include "platform/gui/SysColors.h"
#include "platform/gui/WndClassRegistry.h"
#include "ui/dialogs/DialogFonts.h"

namespace {

LogoTextDrawer g_logoTextDrawer = nullptr;
// The text style documents lay the logo text out in.
constexpr LPCTSTR kLogoStyle = "Logo";
// Room between the view's edge and the text, as a page's margin keeps the text off the box's edge.
constexpr int kMargin = 4;

} // namespace

void SetLogoTextDrawer(LogoTextDrawer drawer)
{
    g_logoTextDrawer = drawer;
}

BOOL CLogoTextPreview::PlaceOver(CWnd* pPage, int placeholderId)
{
    CWnd* placeholder = pPage->GetDlgItem(placeholderId);
    if (!placeholder) return FALSE;
    CRect rect;
    placeholder->GetWindowRect(&rect);
    pPage->ScreenToClient(&rect);
    const LPCTSTR className = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, nullptr, nullptr, nullptr);
    return CreateEx(WS_EX_CLIENTEDGE, className, "logotext", WS_CHILD | WS_VISIBLE, rect, pPage, 0);
}

void CLogoTextPreview::SetMarkup(const CString& markup)
{
    m_markup = markup;
    if (GetSafeHwnd()) Invalidate(TRUE);
}

void CLogoTextPreview::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    // Paper while the text is in use; the page's face and greyed text while it is not.
    const BOOL greyed = !IsWindowEnabled();
    dc.FillSolidRect(&client, GetSysColor(greyed ? COLOR_BTNFACE : COLOR_WINDOW));
    dc.SetTextColor(GetSysColor(greyed ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
    client.DeflateRect(kMargin, kMargin);
    if (g_logoTextDrawer) {
        g_logoTextDrawer(dc, client, kLogoStyle, m_markup, greyed);
        return;
    }
    CFont* oldFont = dc.SelectObject(GetDialogFont());
    dc.SetBkMode(TRANSPARENT);
    dc.DrawText(m_markup, &client, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    if (oldFont) dc.SelectObject(oldFont);
}

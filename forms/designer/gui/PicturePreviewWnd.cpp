#include "forms/designer/gui/PicturePreviewWnd.h"

#include "persist/PathParts.h"
#include "pictures/PictureFolders.h"
#include "platform/gui/DC.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/SysColors.h"
#include "platform/gui/WindowStyles.h"

#include <algorithm>

namespace {

constexpr COLORREF kNoInk = 0xFF000000;
constexpr int kAutomaticDepth = 0;
constexpr int kFullColour = 1;
constexpr int kFirstPage = 0;

} // namespace

BOOL CPicturePreviewWnd::CreateOver(CWnd* parent, const CRect& rect)
{
    return Create(nullptr, "img", WS_CHILD, rect, parent, 0);
}

void CPicturePreviewWnd::ShowPicture(LPCTSTR path)
{
    CClientDC screen(nullptr);
    const CString found = FindFileInFolders(path, GetPictureSearchFolders());
    m_loaded = m_picture.LoadFile(found, screen.GetDeviceCaps(LOGPIXELSX), screen.GetDeviceCaps(LOGPIXELSY),
                                  1.0, kAutomaticDepth, kFullColour, kFirstPage, kNoInk, 0.0, 0);
    ShowWindow(SW_SHOW);
    Invalidate();
}

void CPicturePreviewWnd::HidePicture()
{
    ShowWindow(SW_HIDE);
}

void CPicturePreviewWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    if (!m_loaded) return;
    const CSize size = m_picture.GetSize(dc.GetDeviceCaps(LOGPIXELSX), dc.GetDeviceCaps(LOGPIXELSY));
    if (size.cx <= 0 || size.cy <= 0) return;
    // As large as fits, never larger than the picture itself, centred.
    const double scale = std::min({double(client.Width()) / size.cx, double(client.Height()) / size.cy, 1.0});
    const int width = std::max(1, int(size.cx * scale));
    const int height = std::max(1, int(size.cy * scale));
    const int left = client.left + (client.Width() - width) / 2;
    const int top = client.top + (client.Height() - height) / 2;
    m_picture.Draw(&dc, CRect(left, top, left + width, top + height), client, CPoint(0, 0), 0, nullptr,
                   nullptr);
}

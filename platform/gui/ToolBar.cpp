#include "platform/gui/ToolBar.h"

#include "platform/base/Resource.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/DC.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/SysColors.h"
#include "platform/gui/WndRecord.h"

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

namespace {

// The classic toolbar's sizes: 23 by 22 buttons with 16 by 15 images, 8-pixel separators.
// A button is its image with this much room around it: 23 by 22 for the usual 16 by 15 images.
constexpr int kToolButtonExtraWidth = 7;
constexpr int kToolButtonExtraHeight = 7;
constexpr int kToolSeparatorWidth = 8;
constexpr int kToolBarMargin = 2;

// A TOOLBAR resource: version 1, image width and height and button count (16 bits each), then the
// command ids, 0 for a separator.
constexpr WORD kToolBarResourceVersion = 1;
constexpr size_t kToolBarHeaderSize = 8;
// Where a toolbar bitmap has no image.
constexpr COLORREF kToolBarTransparent = RGB(255, 0, 255);

WORD ResourceWord(const BYTE* bytes, size_t offset)
{
    return WORD(bytes[offset] | (bytes[offset + 1] << 8));
}

const BYTE* FindToolBarResource(HINSTANCE module, UINT id, LPCTSTR type, size_t& size)
{
    const HRSRC resource = FindResource(module, MAKEINTRESOURCE(id), type);
    if (!resource) return nullptr;
    size = SizeofResource(module, resource);
    return static_cast<const BYTE*>(LockResource(LoadResource(module, resource)));
}

// The greys of a toolbar bitmap become the system's button colours, as the common control maps them.
void MapToolBarColours(QImage& image)
{
    struct Mapping
    {
        QRgb from;
        int colour;
    };
    const Mapping mappings[] = {{qRgb(0, 0, 0), COLOR_BTNTEXT},
                                {qRgb(128, 128, 128), COLOR_BTNSHADOW},
                                {qRgb(192, 192, 192), COLOR_BTNFACE},
                                {qRgb(255, 255, 255), COLOR_BTNHIGHLIGHT}};
    image = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            for (const Mapping& mapping : mappings) {
                if ((row[x] & 0xFFFFFF) != (mapping.from & 0xFFFFFF)) continue;
                const COLORREF to = GetSysColor(mapping.colour);
                row[x] = qRgb(GetRValue(to), GetGValue(to), GetBValue(to));
                break;
            }
        }
    }
}

} // namespace

BOOL CToolBar::LoadToolBar(UINT nIDResource, HINSTANCE hModule)
{
    const HINSTANCE module = hModule ? hModule : AfxGetResourceHandle();
    size_t size = 0;
    const BYTE* bytes = FindToolBarResource(module, nIDResource, RT_TOOLBAR, size);
    if (!bytes || size < kToolBarHeaderSize || ResourceWord(bytes, 0) != kToolBarResourceVersion)
        return FALSE;
    const CSize imageSize(ResourceWord(bytes, 2), ResourceWord(bytes, 4));
    const size_t count = ResourceWord(bytes, 6);
    // A count that runs past the resource is refused rather than read beyond it.
    if (imageSize.cx <= 0 || imageSize.cy <= 0 || kToolBarHeaderSize + 2 * count > size) return FALSE;
    const CSize previousSize = m_sizeImage;
    m_sizeImage = imageSize;
    if (!LoadBitmap(nIDResource, module)) {
        m_sizeImage = previousSize;
        return FALSE;
    }
    std::vector<TBBUTTON> buttons;
    int image = 0;
    for (size_t i = 0; i < count; ++i) {
        const int id = ResourceWord(bytes, kToolBarHeaderSize + 2 * i);
        TBBUTTON button;
        button.idCommand = id;
        button.fsState = TBSTATE_ENABLED;
        button.fsStyle = id == 0 ? TBSTYLE_SEP : TBSTYLE_BUTTON;
        button.iBitmap = id == 0 ? 0 : image++;
        buttons.push_back(button);
    }
    m_buttons = std::move(buttons);
    if (m_hWnd) Invalidate();
    return TRUE;
}

BOOL CToolBar::LoadBitmap(UINT nIDResource, HINSTANCE hModule)
{
    const HINSTANCE module = hModule ? hModule : AfxGetResourceHandle();
    size_t size = 0;
    const BYTE* bytes = FindToolBarResource(module, nIDResource, RT_BITMAP, size);
    CBitmap bitmap;
    if (!bytes || !bitmap.CreateFromDib(bytes, size)) return FALSE;
    QImage strip = bitmap.GetQImage();
    MapToolBarColours(strip);
    auto images = std::make_unique<CImageList>();
    if (!images->Create(m_sizeImage.cx, m_sizeImage.cy, ILC_MASK, 0, 0) ||
        images->Add(strip, kToolBarTransparent) < 0)
        return FALSE;
    m_pImages = std::move(images);
    if (m_hWnd) Invalidate();
    return TRUE;
}

LRESULT CToolBar::NotifyCustomize(UINT nCode, NMTOOLBAR& notify)
{
    const std::shared_ptr<CWndRecord> record = FindRecord(m_hWnd);
    return record ? NotifyParent(*record, notify.hdr, nCode) : 0;
}

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    if (!pParentWnd) return FALSE;
    CRect rect;
    pParentWnd->GetClientRect(&rect);
    rect.bottom = rect.top + CalcFixedLayout(TRUE, TRUE).cy;
    return CreateBar(pParentWnd, dwStyle, rect, nID);
}

BOOL CToolBar::GetButton(int nIndex, TBBUTTON& button) const
{
    if (nIndex < 0 || nIndex >= GetButtonCount()) return FALSE;
    button = m_buttons[size_t(nIndex)];
    return TRUE;
}

BOOL CToolBar::SetButton(int nIndex, const TBBUTTON& button)
{
    if (nIndex < 0 || nIndex >= GetButtonCount()) return FALSE;
    m_buttons[size_t(nIndex)] = button;
    if (m_hWnd) Invalidate();
    return TRUE;
}

BOOL CToolBar::DeleteButton(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetButtonCount()) return FALSE;
    m_buttons.erase(m_buttons.begin() + nIndex);
    if (m_hWnd) Invalidate();
    return TRUE;
}

BOOL CToolBar::InsertButton(int nIndex, const TBBUTTON& button)
{
    if (nIndex < 0 || nIndex > GetButtonCount()) return FALSE;
    m_buttons.insert(m_buttons.begin() + nIndex, button);
    if (m_hWnd) Invalidate();
    return TRUE;
}

BOOL CToolBar::AddButtons(int nCount, const TBBUTTON* pButtons)
{
    if (nCount < 0 || (nCount > 0 && !pButtons)) return FALSE;
    m_buttons.insert(m_buttons.end(), pButtons, pButtons + nCount);
    if (m_hWnd) Invalidate();
    return TRUE;
}

int CToolBar::CommandToIndex(UINT nIDFind) const
{
    for (int i = 0; i < GetButtonCount(); ++i) {
        if (UINT(m_buttons[size_t(i)].idCommand) == nIDFind) return i;
    }
    return -1;
}

CSize CToolBar::CalcFixedLayout(BOOL bStretch, BOOL)
{
    const CSize buttonSize = GetButtonSize();
    int length = 2 * kToolBarMargin;
    for (const TBBUTTON& button : m_buttons)
        length += button.idCommand == 0 ? kToolSeparatorWidth : buttonSize.cx;
    return CSize(bStretch ? 32767 : length, buttonSize.cy + 2 * kToolBarMargin);
}

CSize CToolBar::GetButtonSize() const
{
    return CSize(m_sizeImage.cx + kToolButtonExtraWidth, m_sizeImage.cy + kToolButtonExtraHeight);
}

CRect CToolBar::GetItemRect(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetButtonCount()) return CRect();
    const CSize buttonSize = GetButtonSize();
    int x = kToolBarMargin;
    for (int i = 0;; ++i) {
        const int width = m_buttons[size_t(i)].idCommand == 0 ? kToolSeparatorWidth : buttonSize.cx;
        if (i == nIndex) return CRect(x, kToolBarMargin, x + width, kToolBarMargin + buttonSize.cy);
        x += width;
    }
}

void CToolBar::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    DrawBorders(&dc, client);
    dc.SetBkMode(TRANSPARENT);
    for (int i = 0; i < GetButtonCount(); ++i) {
        CRect rect = GetItemRect(i);
        const TBBUTTON& button = m_buttons[size_t(i)];
        if (button.idCommand == 0) {
            const int x = rect.CenterPoint().x;
            dc.FillSolidRect(x - 1, rect.top + 2, 1, rect.Height() - 4, GetSysColor(COLOR_BTNSHADOW));
            dc.FillSolidRect(x, rect.top + 2, 1, rect.Height() - 4, GetSysColor(COLOR_BTNHIGHLIGHT));
            continue;
        }
        rect.DeflateRect(1, 1);
        dc.DrawEdge(&rect, BDR_RAISEDINNER, BF_RECT);
        if (m_pImages && button.iBitmap >= 0 && button.iBitmap < m_pImages->GetImageCount()) {
            const CPoint at(rect.left + (rect.Width() - m_sizeImage.cx) / 2,
                            rect.top + (rect.Height() - m_sizeImage.cy) / 2);
            m_pImages->Draw(&dc, button.iBitmap, at, ILD_TRANSPARENT);
            continue;
        }
        CString number;
        number.Format("%d", button.iBitmap + 1);
        dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
        dc.DrawText(number, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}

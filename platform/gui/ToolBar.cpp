/*
 * Lays out, paints and runs a toolbar whose buttons live in m_buttons, in order, and whose images
 * live in m_pImages, indexed by each button's iBitmap. LoadToolBar fills both from resources, and
 * the button methods then edit the list and repaint. GetItemRect derives a button's place from the
 * lengths of those before it; painting and hit testing both use it, so a click lands on what is
 * drawn. A press is held in m_nPressed until the mouse button is released, and then becomes a
 * WM_COMMAND to the owner, or to the parent when there is no owner. Idle updates let that same
 * window's handlers set the enabled and checked bits.
 */
#include "platform/gui/ToolBar.h"

#include "platform/base/CmdUI.h"
#include "platform/base/Resource.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/Capture.h"
#include "platform/gui/DC.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/SysColors.h"
#include "platform/gui/Messages.h"
#include "platform/gui/WndRecord.h"

#include <QImage>
#include <algorithm>

#include <QWidget>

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

// A button's element while the owner's update handlers decide its state.
class CToolCmdUI : public CCmdUI
{
public:
    explicit CToolCmdUI(TBBUTTON& button) : m_button(button) {}
    void Enable(BOOL bOn) override
    {
        // In MFC this flag tells DoUpdate that a handler has set the state itself, so that no
        // default is applied over it.
        m_bEnableChanged = TRUE;
        // Only this one bit changes, so a checked button stays checked while it is disabled.
        m_button.fsState =
            BYTE(bOn ? m_button.fsState | TBSTATE_ENABLED : m_button.fsState & ~TBSTATE_ENABLED);
    }
    void SetCheck(int nCheck) override
    {
        m_button.fsState =
            BYTE(nCheck ? m_button.fsState | TBSTATE_CHECKED : m_button.fsState & ~TBSTATE_CHECKED);
    }
    void SetRadio(BOOL bOn) override { SetCheck(bOn ? 1 : 0); }
    // The buttons show images, not labels, so a text set by a handler is dropped.
    void SetText(LPCTSTR) override {}

private:
    TBBUTTON& m_button;
};

// The low byte comes first: 0x10, 0x00 gives 16. Reading single bytes means the offset needs no
// alignment, but the caller has to make sure that offset + 1 lies inside the resource.
WORD ResourceWord(const BYTE* bytes, size_t offset)
{
    return WORD(bytes[offset] | (bytes[offset + 1] << 8));
}

const BYTE* FindToolBarResource(HINSTANCE module, UINT id, LPCTSTR type, size_t& size)
{
    const HRSRC resource = FindResource(module, MAKEINTRESOURCE(id), type);
    if (!resource) return nullptr;
    // size is written only when the resource is found, so callers test the returned pointer first.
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
    // In this format each pixel is one 32-bit QRgb, which the cast of the scan line below relies
    // on.
    image = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            for (const Mapping& mapping : mappings) {
                // The masks drop the alpha byte, so only the colour has to match.
                if ((row[x] & 0xFFFFFF) != (mapping.from & 0xFFFFFF)) continue;
                const COLORREF to = GetSysColor(mapping.colour);
                row[x] = qRgb(GetRValue(to), GetGValue(to), GetBValue(to));
                // Stopping at the first match keeps a pixel from being mapped twice, as when the
                // colour just written equals the from of a later entry.
                break;
            }
        }
    }
}

} // namespace

// Checks the TOOLBAR resource, loads the bitmap of the same id and only then replaces the buttons.
// After a failure the old buttons, images and image size are all still in place.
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
    // LoadBitmap cuts the strip by m_sizeImage, so the new size has to be set before the call. If
    // the bitmap fails, the old size comes back to match the old images.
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
        // Separators take no image from the strip: the ids 100, 0, 101 get the images 0, 0 and 1,
        // and the separator's 0 is not used for drawing.
        button.iBitmap = id == 0 ? 0 : image++;
        buttons.push_back(button);
    }
    m_buttons = std::move(buttons);
    if (m_hWnd) Invalidate();
    return TRUE;
}

// Cuts the strip into images of m_sizeImage, so that size must be right before the call.
BOOL CToolBar::LoadBitmap(UINT nIDResource, HINSTANCE hModule)
{
    const HINSTANCE module = hModule ? hModule : AfxGetResourceHandle();
    size_t size = 0;
    const BYTE* bytes = FindToolBarResource(module, nIDResource, RT_BITMAP, size);
    CBitmap bitmap;
    if (!bytes || !bitmap.CreateFromDib(bytes, size)) return FALSE;
    QImage strip = bitmap.GetQImage();
    // Magenta is not among the mapped colours, so it still marks the transparent pixels when the
    // strip is added below.
    MapToolBarColours(strip);
    // The new list is built apart and takes over only when complete, so a failure leaves the old
    // images in use.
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
    // Returns the parent's answer, or 0 when the bar has no window record.
    return record ? NotifyParent(*record, notify.hdr, nCode) : 0;
}

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    if (!pParentWnd) return FALSE;
    CRect rect;
    pParentWnd->GetClientRect(&rect);
    // Only the height comes from the layout; the width stays that of the parent's client area. A
    // horizontal bar with 15-pixel images gets 15 + 7 + 2 * 2 = 26.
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
    // An index equal to the count is allowed here and appends; GetButton, SetButton and
    // DeleteButton refuse it.
    if (nIndex < 0 || nIndex > GetButtonCount()) return FALSE;
    m_buttons.insert(m_buttons.begin() + nIndex, button);
    if (m_hWnd) Invalidate();
    return TRUE;
}

BOOL CToolBar::AddButtons(int nCount, const TBBUTTON* pButtons)
{
    // A null array is accepted with a count of 0, which adds nothing.
    if (nCount < 0 || (nCount > 0 && !pButtons)) return FALSE;
    m_buttons.insert(m_buttons.end(), pButtons, pButtons + nCount);
    if (m_hWnd) Invalidate();
    return TRUE;
}

// The first match wins. Separators have the command 0, so looking for 0 finds the first of them.
int CToolBar::CommandToIndex(UINT nIDFind) const
{
    for (int i = 0; i < GetButtonCount(); ++i) {
        if (UINT(m_buttons[size_t(i)].idCommand) == nIDFind) return i;
    }
    return -1;
}

// Adds up the buttons along the bar, whichever way it runs. Three plain 23-pixel buttons and a
// separator on a horizontal bar take 4 + 69 + 8 = 81 pixels, plus the gripper. With bStretch the
// length is 32767 instead, larger than any real bar, and the caller is left to cut it to the space
// there is.
CSize CToolBar::CalcFixedLayout(BOOL bStretch, BOOL)
{
    int length = 2 * kToolBarMargin + GetGripperSize();
    for (const TBBUTTON& button : m_buttons)
        length += ButtonLength(button);
    const CSize buttonSize = GetButtonSize();
    if (IsHorizontal()) return CSize(bStretch ? 32767 : length, buttonSize.cy + 2 * kToolBarMargin);
    return CSize(ColumnWidth() + 2 * kToolBarMargin, bStretch ? 32767 : length);
}

// The width of a vertical bar's column: a single drop-down button, wider by its arrow, widens it
// for the whole bar.
int CToolBar::ColumnWidth() const
{
    int widest = GetButtonSize().cx;
    for (const TBBUTTON& button : m_buttons)
        widest = std::max(widest, ButtonWidth(button));
    return widest;
}

CSize CToolBar::GetButtonSize() const
{
    return CSize(m_sizeImage.cx + kToolButtonExtraWidth, m_sizeImage.cy + kToolButtonExtraHeight);
}

int CToolBar::ButtonWidth(const TBBUTTON& button) const
{
    if (button.idCommand == 0) return kToolSeparatorWidth;
    return GetButtonSize().cx + ((button.fsStyle & TBSTYLE_DROPDOWN) ? kDropDownArrowWidth : 0);
}

// The extent along the bar, which both the layout and GetItemRect add up; on a vertical bar that
// is the button's height, or 8 for a separator.
int CToolBar::ButtonLength(const TBBUTTON& button) const
{
    if (IsHorizontal()) return ButtonWidth(button);
    return button.idCommand == 0 ? kToolSeparatorWidth : GetButtonSize().cy;
}

// Separators are passed over but disabled buttons are found, so they still get a tooltip;
// OnLButtonDown tests the enabled bit itself.
int CToolBar::HitTest(CPoint point) const
{
    for (int i = 0; i < GetButtonCount(); ++i)
        if (m_buttons[size_t(i)].idCommand != 0 && GetItemRect(i).PtInRect(point)) return i;
    return -1;
}

void CToolBar::UpdateButtons(CCmdTarget* pTarget)
{
    if (!pTarget) return;
    BOOL changed = FALSE;
    for (TBBUTTON& button : m_buttons) {
        if (button.idCommand == 0) continue;
        CToolCmdUI state(button);
        state.m_nID = UINT(button.idCommand);
        // In MFC, m_pOther tells the handlers which window holds the element they are updating.
        state.m_pOther = this;
        const BYTE before = button.fsState;
        // In MFC, TRUE disables an element whose command has no handler.
        state.DoUpdate(pTarget, TRUE);
        // Gathers the changes so that the bar is repainted at most once, and not at all on an idle
        // pass that alters nothing.
        changed = changed || button.fsState != before;
    }
    if (changed && m_hWnd) Invalidate();
}

BOOL CToolBar::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_IDLEUPDATECMDUI) return CControlBar::OnWndMsg(message, wParam, lParam, pResult);
    CWnd* owner = GetOwner();
    // The message is answered here and goes no further; without an owner the parent's handlers
    // decide the states.
    UpdateButtons(owner ? owner : GetParent());
    *pResult = 0;
    return TRUE;
}

void CToolBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    const int index = HitTest(point);
    // Presses on the gripper, a separator, the margin or a disabled button are left to the base
    // class.
    if (index < 0 || !(m_buttons[size_t(index)].fsState & TBSTATE_ENABLED)) {
        CControlBar::OnLButtonDown(nFlags, point);
        return;
    }
    const TBBUTTON& button = m_buttons[size_t(index)];
    const CRect rect = GetItemRect(index);
    // Only the arrow's strip at the right end asks for the menu; a press on the rest of a
    // drop-down button goes on as an ordinary press.
    if ((button.fsStyle & TBSTYLE_DROPDOWN) && point.x >= rect.right - kDropDownArrowWidth) {
        NMTOOLBAR notify{};
        notify.hdr.hwndFrom = m_hWnd;
        notify.hdr.idFrom = UINT_PTR(GetDlgCtrlID());
        notify.hdr.code = TBN_DROPDOWN;
        notify.iItem = button.idCommand;
        notify.tbButton = button;
        notify.rcButton = rect;
        CWnd* owner = GetOwner() ? GetOwner() : GetParent();
        // Sent rather than posted: notify is a local, and its address is good only until this
        // method returns.
        if (owner) owner->SendMessage(WM_NOTIFY, WPARAM(notify.hdr.idFrom), LPARAM(&notify));
        return;
    }
    m_nPressed = index;
    // With the mouse captured, the release arrives here even when it happens outside the bar, so
    // m_nPressed does not stay set.
    SetCapture();
    Invalidate();
}

void CToolBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    const int pressed = m_nPressed;
    if (pressed < 0) {
        CControlBar::OnLButtonUp(nFlags, point);
        return;
    }
    m_nPressed = -1;
    ReleaseCapture();
    Invalidate();
    // Letting go anywhere but on the pressed button cancels the command. The test also proves that
    // pressed is still a valid index if buttons were deleted in the meantime.
    if (HitTest(point) != pressed) return;
    CWnd* owner = GetOwner() ? GetOwner() : GetParent();
    // Posted, so the command runs after this handler has returned and is free to change or destroy
    // the bar.
    if (owner) owner->PostMessage(WM_COMMAND, WPARAM(m_buttons[size_t(pressed)].idCommand), 0);
}

void CToolBar::OnMouseMove(UINT nFlags, CPoint point)
{
    const int index = HitTest(point);
    const UINT command = index >= 0 ? UINT(m_buttons[size_t(index)].idCommand) : 0;
    // The tooltip and the owner's message are renewed only when the pointer reaches another
    // command, not on each move.
    if (command != m_nHotCommand) {
        m_nHotCommand = command;
        const CString text = command ? LoadedString(command) : CString();
        // The string holds the message, a newline and the tip: "Open a file\nOpen" gives the tip
        // "Open". Without a newline the tooltip is empty.
        const int lineEnd = text.Find('\n');
        if (QWidget* widget = GetQWidget())
            widget->setToolTip(lineEnd >= 0 ? QString::fromStdString(text.Mid(lineEnd + 1).ToUtf8())
                                            : QString());
        // Command 0 is sent too, when the pointer moves from a button to a separator or the
        // margin.
        if (CWnd* owner = GetOwner() ? GetOwner() : GetParent())
            owner->SendMessage(WM_SETMESSAGESTRING, command);
    }
    CControlBar::OnMouseMove(nFlags, point);
}

// The caller must have checked that m_pImages is set and that iBitmap is within it, as OnPaint
// does.
void CToolBar::DrawButtonImage(CDC& dc, const TBBUTTON& button, const CRect& rect) const
{
    // Centres the image: OnPaint's rectangle for a plain 23 by 22 button is 21 by 20 after its
    // inset, so a 16 by 15 image starts 2 pixels in from the left and the top.
    const CPoint at(rect.left + (rect.Width() - m_sizeImage.cx) / 2,
                    rect.top + (rect.Height() - m_sizeImage.cy) / 2);
    if (button.fsState & TBSTATE_ENABLED) {
        m_pImages->Draw(&dc, button.iBitmap, at, ILD_TRANSPARENT);
        return;
    }
    // A disabled button shows the shape of its image in the shadow colour, etched in the highlight.
    const QImage image = m_pImages->GetImage(button.iBitmap).convertToFormat(QImage::Format_ARGB32);
    QImage grey(image.size(), QImage::Format_ARGB32);
    grey.fill(Qt::transparent);
    QImage etch = grey;
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Transparent pixels and those lighter than grey 192 stay out of the shape: white, at
            // 255, is skipped, and a grey of 128 is kept.
            if (qAlpha(pixel) == 0 || qGray(pixel) > 192) continue;
            grey.setPixel(x, y, qRgb(GetRValue(shadow), GetGValue(shadow), GetBValue(shadow)));
            etch.setPixel(x, y, qRgb(GetRValue(highlight), GetGValue(highlight), GetBValue(highlight)));
        }
    // The highlight goes first, one pixel right and down, so the shadow drawn over it leaves only
    // a lit edge.
    dc.DrawQImage(at.x + 1, at.y + 1, etch);
    dc.DrawQImage(at.x, at.y, grey);
}

// Walks from the start of the bar. On a horizontal bar without a gripper, a plain button, a
// separator and another button span 2 to 25, 25 to 33 and 33 to 56.
CRect CToolBar::GetItemRect(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetButtonCount()) return CRect();
    const CSize buttonSize = GetButtonSize();
    int along = kToolBarMargin + GetGripperSize();
    // The loop needs no end test, because the range check above ensures that i reaches nIndex.
    for (int i = 0;; ++i) {
        const TBBUTTON& button = m_buttons[size_t(i)];
        const int length = ButtonLength(button);
        if (i == nIndex) {
            if (IsHorizontal())
                return CRect(along, kToolBarMargin, along + length, kToolBarMargin + buttonSize.cy);
            // On a vertical bar a separator takes the full column width, so its line crosses the
            // bar even beside wider drop-down buttons.
            const int width = button.idCommand == 0 ? ColumnWidth() : ButtonWidth(button);
            return CRect(kToolBarMargin, along, kToolBarMargin + width, along + length);
        }
        along += length;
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
            // An etched line across the bar.
            const CPoint middle = rect.CenterPoint();
            if (IsHorizontal()) {
                dc.FillSolidRect(middle.x - 1, rect.top + 2, 1, rect.Height() - 4,
                                 GetSysColor(COLOR_BTNSHADOW));
                dc.FillSolidRect(middle.x, rect.top + 2, 1, rect.Height() - 4,
                                 GetSysColor(COLOR_BTNHIGHLIGHT));
            } else {
                dc.FillSolidRect(rect.left + 2, middle.y - 1, rect.Width() - 4, 1,
                                 GetSysColor(COLOR_BTNSHADOW));
                dc.FillSolidRect(rect.left + 2, middle.y, rect.Width() - 4, 1,
                                 GetSysColor(COLOR_BTNHIGHLIGHT));
            }
            continue;
        }
        // The inset leaves a gap of two pixels between the edges of neighbouring buttons.
        rect.DeflateRect(1, 1);
        // A button held down and a checked one look the same, sunken.
        const BOOL down = i == m_nPressed || (button.fsState & TBSTATE_CHECKED);
        dc.DrawEdge(&rect, down ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
        if (button.fsStyle & TBSTYLE_DROPDOWN) {
            // The arrow's part, split off by an etched line, with a small down arrow.
            CRect arrow(rect.right - kDropDownArrowWidth, rect.top, rect.right, rect.bottom);
            dc.FillSolidRect(arrow.left, arrow.top + 2, 1, arrow.Height() - 4, GetSysColor(COLOR_BTNSHADOW));
            const COLORREF ink =
                GetSysColor((button.fsState & TBSTATE_ENABLED) ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
            // The arrow is three rows around the centre, 5, 3 and 1 pixels wide, each starting one
            // pixel further right.
            const int cx = arrow.CenterPoint().x, cy = arrow.CenterPoint().y;
            for (int row = 0; row < 3; ++row)
                dc.FillSolidRect(cx - 2 + row, cy - 1 + row, 5 - 2 * row, 1, ink);
            // The image is centred in what is left beside the arrow.
            rect.right = arrow.left;
        }
        // Moves the image one pixel right and down, so that it seems to sink with the button.
        if (down) rect.OffsetRect(1, 1);
        if (m_pImages && button.iBitmap >= 0 && button.iBitmap < m_pImages->GetImageCount()) {
            DrawButtonImage(dc, button, rect);
            continue;
        }
        // A button without an image in the list shows its image number instead, counted from 1:
        // iBitmap 3 reads 4.
        CString number;
        number.Format("%d", button.iBitmap + 1);
        dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
        dc.DrawText(number, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}

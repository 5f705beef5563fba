#include "forms/designer/gui/DocFormWnd.h"

#include "forms/designer/gui/DocFormPages.h"
#include "forms/designer/gui/FormPrinterPage.h"
#include "forms/designer/gui/NewFormMessages.h"
#include "forms/designer/gui/PaperMarks.h"
#include "forms/designer/gui/RulerScale.h"
#include "forms/render/gui/BoxDrawing.h"
#include "forms/render/gui/FormWatermark.h"
#include "forms/model/DocForm.h"
#include "forms/model/FormBox.h"
#include "forms/model/LayoutCheck.h"
#include "platform/gui/Brush.h"
#include "platform/gui/Font.h"
#include "platform/gui/SystemMetrics.h"
#include "platform/gui/DC.h"
#include "platform/gui/Keys.h"
#include "platform/gui/Messages.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/RectTracker.h"
#include "platform/gui/ReferencePrinter.h"
#include "platform/gui/SysColors.h"
#include "persist/PreferenceValues.h"
#include "platform/gui/WaitCursor.h"
#include "store/document/RegistersDocument.h"
#include "store/document/RegisterDatabase.h"
#include "store/namedlists/PrinterPaperConfig.h"
#include "store/registers/FormListType.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "store/schema/FormType.h"
#include "ui/lists/gui/ListCursors.h"

#include <algorithm>
#include <cmath>
#include <functional>
CString FindDocFormText(CRegister& reg, LPCTSTR name)
{
    return static_cast<CFormListType&>(reg.GetFormListType(kFormKindDocument)).GetItemText(name);
}

int CZoomCombo::GetZoom() const
{
    const int selection = GetCurSel();
    const int zoom = selection < 0 ? -1 : int(GetItemData(selection));
    return zoom >= 0 && zoom < kZoomCount ? zoom : kZoomPageWidth;
}

void CZoomCombo::SetZoom(int index)
{
    if (index == kZoomCount) return;
    for (int row = 0; row < GetCount(); ++row)
        if (int(GetItemData(row)) == index) SetCurSel(row);
}

void CZoomCombo::OnSelectionChanged()
{
    if (!m_bBusy && m_pCanvas) m_pCanvas->OnZoomChanged();
}

CDocFormWnd::CDocFormWnd() = default;
CDocFormWnd::~CDocFormWnd() = default;

CRect CDocFormWnd::GetPageRect(int page) const
{
    const int top = page * m_geometry.cell.cy + m_geometry.gap.cy;
    return CRect(CPoint(m_geometry.gap.cx, top), m_geometry.paper);
}

CRect CDocFormWnd::GetFormAreaRect(int page) const
{
    const CRect paper = GetPageRect(page);
    return CRect(paper.left + m_geometry.margins.left, paper.top + m_geometry.margins.top,
                 paper.right - m_geometry.margins.right, paper.bottom - m_geometry.margins.bottom);
}

const CFormBox* CDocFormWnd::HitTest(CPoint point, UINT keyFlags, SFormHitInfo* info) const
{
    if (info) *info = SFormHitInfo();
    if (!m_form || !m_geometry.valid || m_geometry.cell.cy <= 0 || point.y < 0) return nullptr;
    const int page = point.y / m_geometry.cell.cy;
    if (page >= m_printerPage.pageCount) return nullptr;
    const CRect formArea = GetFormAreaRect(page);
    for (int i = 0; i < m_form->GetBoxCount(); ++i) {
        const CFormBox* box = m_form->GetBox(i);
        CRect rect;
        if (!GetBoxRectOnSheet(*box, page, m_printerPage.formArea, formArea, rect) || !rect.PtInRect(point))
            continue;
        if (info) box->GetHitInfo(CPoint(point - rect.TopLeft()), rect.Size(), keyFlags, *info);
        return box;
    }
    return nullptr;
}

LRESULT CDocFormWnd::NotifyParent(const CFormBox* box, int code, CPoint client, UINT keyFlags,
                                  const SFormHitInfo& hit, BOOL byKey)
{
    CWnd* parent = GetSafeHwnd() ? GetParent() : nullptr;
    if (!parent) return 0;
    SFormCanvasEvent event;
    event.code = code;
    event.box = box;
    if (box) event.boxId = box->m_geometry.m_name;
    event.keyFlags = keyFlags;
    event.x = client.x;
    event.y = client.y;
    event.hit = hit;
    event.byKey = byKey;
    return parent->SendMessage(WM_FORM_CANVAS_EVENT, 0, LPARAM(&event));
}

void CDocFormWnd::SelectHitBox(const CFormBox* hit)
{
    if (hit && !m_selectedBox.IsEmpty() && SelectBox(hit->m_geometry.m_name)) UpdateWindow();
}

LRESULT CDocFormWnd::NotifyAt(int code, UINT flags, CPoint client, BOOL select)
{
    SFormHitInfo hit;
    const CFormBox* box = HitTest(client + GetScrollPosition(), flags, &hit);
    if (select) SelectHitBox(box);
    return NotifyParent(box, code, client, flags, hit);
}

void CDocFormWnd::OnLButtonDown(UINT flags, CPoint point)
{
    // Taken first, whoever handles the press: a box's designer acting on it (a Ctrl drag making an item
    // through its dialog) still leaves the keys here, where Delete and Return reach what it selected.
    SetFocus();
    if (!NotifyAt(kCanvasLeftDown, flags, point, TRUE)) CFormSelectorWnd::OnLButtonDown(flags, point);
}

void CDocFormWnd::OnLButtonUp(UINT flags, CPoint point)
{
    CFormSelectorWnd::OnLButtonUp(flags, point);
    NotifyAt(kCanvasLeftUp, flags, point, FALSE);
}

void CDocFormWnd::OnLButtonDblClk(UINT flags, CPoint point)
{
    CFormSelectorWnd::OnLButtonDblClk(flags, point);
    NotifyAt(kCanvasOpen, flags, point, FALSE);
}

void CDocFormWnd::OnRButtonDown(UINT flags, CPoint point)
{
    CFormSelectorWnd::OnRButtonDown(flags, point);
    m_rightPressMenu.NotePress();
    NotifyAt(kCanvasRightDown, flags, point, TRUE);
}

void CDocFormWnd::OnRButtonUp(UINT flags, CPoint point)
{
    CFormSelectorWnd::OnRButtonUp(flags, point);
    NotifyAt(kCanvasRightUp, flags, point, FALSE);
}

namespace {

UINT HeldKeyFlags()
{
    return (GetKeyState(VK_SHIFT) < 0 ? MK_SHIFT : 0) | (GetKeyState(VK_CONTROL) < 0 ? MK_CONTROL : 0);
}

} // namespace

void CDocFormWnd::OnContextMenu(CWnd*, CPoint screen)
{
    if (m_rightPressMenu.IsRequestOfAnsweredPress(screen)) return;
    // From the keyboard the point stays negative, and the view opens the menu at the centre.
    CPoint at = screen;
    if (at.x >= 0 && at.y >= 0) ScreenToClient(&at);
    NotifyParent(nullptr, kCanvasContextMenu, at, HeldKeyFlags(), SFormHitInfo());
}

BOOL CDocFormWnd::PreTranslateMessage(MSG* msg)
{
    if (msg->message != WM_KEYDOWN || (msg->wParam != VK_RETURN && msg->wParam != VK_DELETE) ||
        msg->hwnd != m_hWnd || m_selectedBox.IsEmpty())
        return CFormSelectorWnd::PreTranslateMessage(msg);
    const CFormBox* box = m_form ? m_form->FindBox(m_selectedBox) : nullptr;
    CPoint centre;
    if (box && GetVisibleBoxCentre(*box, centre)) {
        const UINT flags = HeldKeyFlags();
        SFormHitInfo hit;
        HitTest(centre + GetScrollPosition(), flags, &hit);
        NotifyParent(box, msg->wParam == VK_RETURN ? kCanvasOpen : kCanvasDelete, centre, flags, hit, TRUE);
    }
    return TRUE;
}

BOOL CDocFormWnd::GetVisibleBoxCentre(const CFormBox& box, CPoint& centre) const
{
    if (!m_form || !m_geometry.valid) return FALSE;
    CRect client;
    GetClientRect(&client);
    const CPoint scroll = GetScrollPosition();
    for (int page = 0; page < m_printerPage.pageCount; ++page) {
        CRect rect, visible;
        if (!GetBoxRectOnSheet(box, page, m_printerPage.formArea, GetFormAreaRect(page), rect)) continue;
        rect.OffsetRect(-scroll.x, -scroll.y);
        if (!visible.IntersectRect(rect, client)) continue;
        centre = visible.CenterPoint();
        return TRUE;
    }
    return FALSE;
}

UINT CDocFormWnd::GetCursorAt(int x, int y, UINT flags)
{
    SFormHitInfo hit;
    const CPoint client(x, y);
    const CFormBox* box = HitTest(client + GetScrollPosition(), flags, &hit);
    int cursor = hit.cursor;
    if (cursor == kCanvasMayLinkCursor)
        cursor = box && NotifyParent(box, kCanvasLinkProbe, client, flags, hit) ? int(IDC_FOLLOW_LINK) : 0;
    return cursor > 0 ? UINT(cursor) : CFormSelectorWnd::GetCursorAt(x, y, flags);
}

void CDocFormWnd::OnKeyDown(UINT key, UINT repeats, UINT flags)
{
    int index = -1;
    if (key != VK_TAB || m_selectedBox.IsEmpty() || !m_form || !m_form->FindBox(m_selectedBox, &index)) {
        CFormSelectorWnd::OnKeyDown(key, repeats, flags);
        return;
    }
    const int count = m_form->GetBoxCount();
    const int next = GetKeyState(VK_SHIFT) < 0 ? (index - 1 + count) % count : (index + 1) % count;
    SelectBox(m_form->GetBox(next)->m_geometry.m_name);
}

BOOL CDocFormWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message != WM_GETDLGCODE) return CFormSelectorWnd::OnWndMsg(message, wParam, lParam, result);
    // Tab is asked for by name too: the dialog keys take it from a window that only wants all keys.
    *result =
        DLGC_WANTARROWS | DLGC_WANTCHARS | (m_selectedBox.IsEmpty() ? 0 : DLGC_WANTALLKEYS | DLGC_WANTTAB);
    return TRUE;
}

BOOL CDocFormWnd::AttachZoomCombo(CWnd* parent, UINT id, int initial)
{
    if (!parent || !m_zoomCombo.SubclassDlgItem(id, parent)) return FALSE;
    m_zoomCombo.m_pCanvas = this;
    m_zoomCombo.m_bBusy = TRUE;
    m_zoomCombo.ResetContent();
    const CString choices = kZoomChoices;
    for (int index = 0, start = 0; index < kZoomCount; ++index) {
        int comma = choices.Find(',', start);
        if (comma < 0) comma = choices.GetLength();
        m_zoomCombo.SetItemData(m_zoomCombo.AddString(choices.Mid(start, comma - start)), DWORD_PTR(index));
        start = comma + 1;
    }
    m_zoomCombo.SetZoom(initial >= 0 && initial < kZoomCount ? initial : kZoomPageWidth);
    m_zoomCombo.m_bBusy = FALSE;
    return TRUE;
}

int CDocFormWnd::GetZoom() const
{
    if (m_displayMode == kDisplaySample) return kZoomWholePage;
    return m_zoomCombo.GetSafeHwnd() ? m_zoomCombo.GetZoom() : m_zoom;
}

void CDocFormWnd::SetZoom(int index)
{
    if (index < 0 || index >= kZoomCount) return;
    m_zoom = index;
    OnZoomChanged();
}

void CDocFormWnd::OnZoomChanged()
{
    ComputeGeometry();
    if (GetSafeHwnd()) Invalidate(TRUE);
}

void CDocFormWnd::ComputeGeometry()
{
    m_geometry = SScreenPageGeometry();
    if (!m_form) return;
    SScreenClient client;
    client.dpi = CSize(96, 96);
    if (GetSafeHwnd()) {
        CClientDC dc(this);
        client.dpi = CSize(dc.GetDeviceCaps(LOGPIXELSX), dc.GetDeviceCaps(LOGPIXELSY));
        CRect rect;
        GetClientRect(&rect);
        client.bars = CSize(GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL));
        const DWORD style = GetStyle();
        client.size = CSize(rect.Width() + (style & WS_VSCROLL ? client.bars.cx : 0),
                            rect.Height() + (style & WS_HSCROLL ? client.bars.cy : 0));
    }
    m_geometry = ComputeScreenGeometry(m_printerPage, GetZoom(), client, m_displayMode != 2);
    // The scroll bars coming or going resize the window: that must not lay the form out again.
    const int inSize = m_inSize;
    m_inSize = 1;
    if (m_geometry.valid)
        SetScrollSizes(m_geometry.cell.cx, m_geometry.cell.cy * m_printerPage.pageCount);
    else
        SetScrollSizes(1, 1);
    m_inSize = inSize;
}

void CDocFormWnd::ShowBoxPlaceholders(BOOL show)
{
    m_bBoxPlaceholders = show;
    if (m_hWnd) Invalidate();
}

void CDocFormWnd::SetDisplayMode(int mode, BOOL refresh)
{
    if (mode == m_displayMode) return;
    m_displayMode = mode;
    if (refresh) Refresh();
}

BOOL CDocFormWnd::SelectBox(LPCTSTR name)
{
    CString chosen = name ? name : "";
    if (m_form && !chosen.IsEmpty() && !m_form->FindBox(chosen)) chosen.Empty();
    if (chosen == m_selectedBox) return FALSE;
    InvalidateSelection();
    m_selectedBox = chosen;
    InvalidateSelection();
    return TRUE;
}

void CDocFormWnd::InvalidateBox(const CFormBox& box)
{
    if (!GetSafeHwnd() || !m_form || !m_geometry.valid) return;
    const CPoint scroll = GetScrollPosition();
    for (int page = 0; page < m_printerPage.pageCount; ++page) {
        CRect rect;
        if (!GetBoxRectOnSheet(box, page, m_printerPage.formArea, GetFormAreaRect(page), rect)) continue;
        rect.OffsetRect(-scroll.x, -scroll.y);
        rect.InflateRect(kSelectionMarkRoom, kSelectionMarkRoom);
        InvalidateRect(&rect, TRUE);
    }
}

void CDocFormWnd::InvalidateSelection()
{
    if (const CFormBox* box = m_form && !m_selectedBox.IsEmpty() ? m_form->FindBox(m_selectedBox) : nullptr)
        InvalidateBox(*box);
}

BOOL CDocFormWnd::IsBoxVisible(const CFormBox& box) const
{
    CPoint centre;
    return GetVisibleBoxCentre(box, centre);
}

CString CDocFormWnd::CheckLayout()
{
    if (m_layoutNeeded) Layout();
    EnsurePrepared();
    if (!m_form) return CString();
    return CheckFormLayout(*m_form, m_printerPage.formArea.cx, m_printerPage.formArea.cy);
}

void CDocFormWnd::Layout()
{
    m_form.reset();
    m_stamp = GetRegisterStamp(m_register);
    m_layoutNeeded = 0;
    m_bPreparePending = FALSE;
    SetInfoLine(CString());
    // Shown on a page out of sight. A window never shown at all is one its owner draws by itself, and
    // prepares at once.
    if (GetSafeHwnd() && (GetStyle() & WS_VISIBLE) && !IsWindowVisible()) {
        m_bPreparePending = TRUE;
        SetScrollSizes(0, 0);
        return;
    }
    Prepare();
}

BOOL CDocFormWnd::EnsurePrepared()
{
    if (m_bPreparePending) {
        m_bPreparePending = FALSE;
        Prepare();
    }
    return m_form != nullptr;
}

void CDocFormWnd::OnSize(UINT type, int cx, int cy)
{
    CScrollWnd::OnSize(type, cx, cy);
    // The scroll bars coming or going resize the window again.
    if (m_inSize) return;
    m_inSize = 1;
    ComputeGeometry();
    Invalidate(TRUE);
    m_inSize = 0;
}

void CDocFormWnd::Prepare()
{
    // A record being written holds the document's updates: the form is laid out on the next update.
    const CRegistersDocument* document = DatabaseOf(m_register);
    if (document && document->IsUpdateLocked()) {
        m_layoutNeeded = 1;
        SetScrollSizes(0, 0);
        return;
    }
    std::unique_ptr<CDocForm> form = PrepareForm();
    if (!form) {
        SetScrollSizes(0, 0);
        return;
    }
    m_printerPage.pageCount = std::max(1, form->m_layout.pageCount);
    m_form = std::move(form);
    // A form's advice is given the first time it is browsed, not again for the next record.
    if (m_nameChanged && m_displayMode == 0) {
        m_nameChanged = 0;
        QueueNewFormMessages(*m_form);
    }
    ComputeGeometry();
    RealizePalettes(TRUE);
}

std::unique_ptr<CDocForm> CDocFormWnd::PrepareForm()
{
    const BOOL sample = m_displayMode == kDisplaySample;
    if (!m_register || (m_record == kNoRecord && !sample)) return nullptr;
    const CString text = !m_byName ? m_formText : FindDocFormText(*m_register, m_formName);
    auto form = std::make_unique<CDocForm>();
    if (text.IsEmpty() || !form->FromText(text)) return nullptr;
    CWaitCursor wait;
    // The record shown stays in memory while its texts are read, however often they trim the cache.
    CRecordPtr held;
    if (!sample && m_register->HasRecord(m_record)) held.Bind(m_register, m_record);
    form->PrepareForRecord(m_register, sample ? kNoRecord : m_record);
    // A form is shown on the printer and paper it prints on; without them it is not shown at all.
    const CNamedStringMap* configurations = PrinterPaperConfigsOf(m_register);
    CPrinterPaperConfig config;
    if (!configurations || !config.Lookup(*configurations, form->m_settings.m_printerPaperName))
        return nullptr;
    const int options = int(form->m_settings.m_printerOptions);
    CFormPrinterSource& source = GetFormPrinterSource();
    SFormPrinterPage page;
    CString error;
    if (!source.Open(DatabaseOf(m_register), config, options, page, error)) {
        SetInfoLine(FormatPrinterErrorLine(error));
        return nullptr;
    }
    m_printerPage.resolution = page.resolution;
    m_printerPage.formArea = page.formArea;
    m_printerPage.margins = ConfigMarginPixels(config, page.resolution, options);
    m_printerPage.paper = CSize(m_printerPage.margins.left + page.formArea.cx + m_printerPage.margins.right,
                                m_printerPage.margins.top + page.formArea.cy + m_printerPage.margins.bottom);
    m_printerFlags = page.flags;
    form = LayOutReadDocForm(std::move(form), *m_register, *page.pDC, page.formArea);
    if (form)
        SetInfoLine(FormatPrinterInfoLine(page, form->m_settings.m_printerPaperName, m_bInfoConfigName,
                                          m_bInfoPrefix));
    source.Close(page);
    return form;
}

BOOL CDocFormWnd::AttachInfoLine(CWnd* parent, UINT id, BOOL withConfigName, BOOL withPrefix)
{
    m_bInfoConfigName = withConfigName;
    m_bInfoPrefix = withPrefix;
    m_pInfoLine = parent ? parent->GetDlgItem(id) : nullptr;
    return m_pInfoLine != nullptr;
}

void CDocFormWnd::SetInfoLine(const CString& text)
{
    m_infoLine = text;
    if (m_pInfoLine && m_pInfoLine->GetSafeHwnd()) m_pInfoLine->SetWindowText(text);
}

void CDocFormWnd::OnDraw(CDC* pDC)
{
    // A form that waited out of sight is prepared now; its new geometry repaints the window.
    if (m_bPreparePending && EnsurePrepared()) Invalidate(FALSE);
    CRect clip;
    pDC->GetClipBox(&clip);
    pDC->FillSolidRect(&clip, GetSysColor(COLOR_3DFACE));
    if (!m_form || !m_geometry.valid) return;
    const CPoint scroll = GetScrollPosition();
    for (int page = 0; page < m_printerPage.pageCount; ++page) {
        CRect paper = GetPageRect(page);
        paper.OffsetRect(-scroll.x, -scroll.y);
        CRect visible;
        if (visible.IntersectRect(paper, clip)) DrawPage(*pDC, page, paper, visible);
    }
}

void CDocFormWnd::DrawPage(CDC& dc, int page, const CRect& paper, const CRect& clip)
{
    if (m_geometry.gap.cx > 0) DrawRaisedPaperFrame(dc, paper);
    dc.FillSolidRect(&paper, RGB(255, 255, 255));
    if (m_displayMode == 1 && m_geometry.gap.cx > 1 && m_geometry.gap.cy > 1) {
        // Each ruler one pixel thinner than its gap, the far ones' ticks a little longer.
        const CSize gap = m_geometry.gap;
        DrawRuler(dc, CRect(paper.left, paper.top - gap.cy, paper.right, paper.top - 1), TRUE, FALSE, 0);
        DrawRuler(dc, CRect(paper.left, paper.bottom + 1, paper.right, paper.bottom + gap.cy), TRUE, TRUE, 2);
        DrawRuler(dc, CRect(paper.left - gap.cx, paper.top, paper.left - 1, paper.bottom), FALSE, FALSE, 0);
        DrawRuler(dc, CRect(paper.right + 1, paper.top, paper.right + gap.cx, paper.bottom), FALSE, TRUE, 2);
    }
    const CRect formArea(paper.left + m_geometry.margins.left, paper.top + m_geometry.margins.top,
                         paper.right - m_geometry.margins.right, paper.bottom - m_geometry.margins.bottom);
    DrawCropMarks(dc, paper, formArea);
    // The page background through the one watermark routine printing uses too.
    DrawFormWatermark(dc, *m_form, page, formArea, paper, TRUE);
    DrawDocFormPage(dc, *m_form, page, m_printerPage.formArea, formArea, clip,
                    kBoxDrawScreen | (m_bBoxPlaceholders ? kBoxDrawPlaceholders : 0));
    MarkSelection(dc, page, formArea);
}

double CDocFormWnd::GetPixelsPerInchX() const
{
    const SPrinterPageGeometry& printer = m_printerPage;
    return printer.paper.cx > 0 ? m_geometry.paper.cx / (double(printer.paper.cx) / printer.resolution.cx)
                                : 0;
}

double CDocFormWnd::GetPixelsPerInchY() const
{
    const SPrinterPageGeometry& printer = m_printerPage;
    return printer.paper.cy > 0 ? m_geometry.paper.cy / (double(printer.paper.cy) / printer.resolution.cy)
                                : 0;
}

void CDocFormWnd::DrawRuler(CDC& dc, const CRect& rect, BOOL horizontal, BOOL farSide, int extra)
{
    constexpr COLORREF kRulerColour = RGB(0, 0, 139);
    const int thickness = horizontal ? rect.Height() : rect.Width();
    const int length = horizontal ? rect.Width() : rect.Height();
    if (thickness <= 0 || length <= 0) return;
    // The numbers in a small font, so that two digits fit the ruler's thickness.
    CFont small;
    small.CreatePointFont(70, "Arial", &dc);
    CFont* oldFont = dc.SelectObject(&small);
    const CSize labelSize = dc.GetTextExtent(CString("12"));
    const SRulerScale scale =
        GetRulerScale(MeasurementUnits, horizontal ? GetPixelsPerInchX() : GetPixelsPerInchY(), labelSize);
    // Ticks grow from the edge next to the paper: the near rulers' far edge, the far rulers' near one.
    const auto tickRect = [&](int position, int tickLength) {
        if (horizontal) {
            const int x = rect.left + position;
            return farSide ? CRect(x, rect.top, x + 1, rect.top + tickLength)
                           : CRect(x, rect.bottom - tickLength, x + 1, rect.bottom);
        }
        const int y = rect.top + position;
        return farSide ? CRect(rect.left, y, rect.left + tickLength, y + 1)
                       : CRect(rect.right - tickLength, y, rect.right, y + 1);
    };
    const auto tick = [&](int position, int level) {
        const CRect mark = tickRect(position, thickness / (level + 3) + extra);
        dc.FillSolidRect(&mark, kRulerColour);
        return mark;
    };
    const std::function<void(double, double, size_t)> subdivide = [&](double from, double to, size_t level) {
        if (level >= scale.subdivisions.size()) return;
        const int parts = scale.subdivisions[level];
        const double step = (to - from) / parts;
        for (int part = 0; part < parts; ++part) {
            if (part > 0) tick(int(std::floor(from + part * step + 0.5)), int(level) + 1);
            subdivide(from + part * step, from + (part + 1) * step, level + 1);
        }
    };
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    const COLORREF oldColour = dc.SetTextColor(kRulerColour);
    const std::vector<int> units = GetRulerUnitTicks(scale.pixelsPerUnit, length);
    for (size_t k = 0; k < units.size(); ++k) {
        const CRect mark = tick(units[k], scale.labels ? -1 : 0);
        subdivide(k * scale.pixelsPerUnit, (k + 1) * scale.pixelsPerUnit, 0);
        if (!scale.labels) continue;
        // The number beyond the tick's end, centred on it along the ruler.
        CString number;
        number.Format("%d", int(k));
        const CSize size = dc.GetTextExtent(number);
        CRect text;
        if (horizontal) {
            const int left = mark.left - size.cx / 2;
            text = farSide ? CRect(left, mark.bottom + 1, left + size.cx, rect.bottom)
                           : CRect(left, rect.top, left + size.cx, mark.top - 1);
        } else {
            const int top = mark.top - size.cy / 2;
            text = farSide ? CRect(mark.right + 1, top, rect.right, top + size.cy)
                           : CRect(rect.left, top, mark.left - 1, top + size.cy);
        }
        dc.DrawText(number, &text, 0);
    }
    dc.SetTextColor(oldColour);
    dc.SetBkMode(oldMode);
    dc.SelectObject(oldFont);
}

void CDocFormWnd::MarkSelection(CDC& dc, int page, const CRect& formArea)
{
    const CFormBox* box = m_selectedBox.IsEmpty() ? nullptr : m_form->FindBox(m_selectedBox);
    CRect rect;
    if (!box || !GetBoxRectOnSheet(*box, page, m_printerPage.formArea, formArea, rect)) return;
    CRectTracker(&rect, CRectTracker::hatchedBorder | CRectTracker::resizeOutside).Draw(&dc);
}

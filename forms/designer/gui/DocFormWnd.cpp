#include "forms/designer/gui/DocFormWnd.h"

#include "forms/designer/gui/DocFormPages.h"
#include "forms/model/DocForm.h"
#include "forms/model/FormBox.h"
#include "platform/gui/Brush.h"
#include "platform/gui/DC.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/ReferencePrinter.h"
#include "platform/gui/SysColors.h"
#include "store/registers/FormListType.h"
#include "store/registers/Register.h"
#include "store/schema/FormType.h"

#include <algorithm>

CString FindDocFormText(CRegister& reg, LPCTSTR name)
{
    if (!name || !*name) return CString();
    auto& forms = static_cast<CFormListType&>(reg.GetFormListType(kFormKindDocument));
    CString text;
    if (forms.m_items.Lookup(name, text) && !text.IsEmpty()) return text;
    int imageIndex = -1;
    forms.MakeStockFormByName(0, name, imageIndex, text);
    return text;
}

CDocFormWnd::CDocFormWnd() = default;
CDocFormWnd::~CDocFormWnd() = default;

CRect CDocFormWnd::GetPageRect(int page) const
{
    const int top = kPageGap + page * (m_screenPage.cy + kPageGap);
    return CRect(kPageGap, top, kPageGap + m_screenPage.cx, top + m_screenPage.cy);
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
    m_selectedBox = chosen;
    if (GetSafeHwnd()) Invalidate(TRUE);
    return TRUE;
}

void CDocFormWnd::Layout()
{
    m_form.reset();
    m_stamp = GetRegisterStamp(m_register);
    m_layoutNeeded = 0;
    const CString text = !m_byName    ? m_formText
                         : m_register ? FindDocFormText(*m_register, m_formName)
                                      : CString();
    // The page forms are laid out on until printer and paper configurations choose one: the reference
    // printer's A4 sheet, measured with its fonts, which the window keeps cached.
    if (!m_printer) m_printer = std::make_unique<CReferencePrinterDC>(EReferencePaper::A4);
    std::unique_ptr<CDocForm> form;
    if (m_register && m_record != kNoRecord) form = LayOutDocForm(*m_register, m_record, text, *m_printer);
    if (!form) {
        SetScrollSizes(0, 0);
        return;
    }
    m_layoutPage = CSize(m_printer->GetDeviceCaps(HORZRES), m_printer->GetDeviceCaps(VERTRES));
    const int screenDpi = GetSafeHwnd() ? CClientDC(this).GetDeviceCaps(LOGPIXELSX) : 96;
    const int printerDpi = std::max(1, form->m_layout.xResolution);
    m_screenPage =
        CSize(MulDiv(m_layoutPage.cx, screenDpi, printerDpi), MulDiv(m_layoutPage.cy, screenDpi, printerDpi));
    m_form = std::move(form);
    const int pages = std::max(1, m_form->m_layout.pageCount);
    const CRect last = GetPageRect(pages - 1);
    SetScrollSizes(last.right + kPageGap, last.bottom + kPageGap);
}

void CDocFormWnd::OnDraw(CDC* pDC)
{
    CRect clip;
    pDC->GetClipBox(&clip);
    pDC->FillSolidRect(&clip, GetSysColor(COLOR_3DFACE));
    if (!m_form) return;
    const CPoint scroll = GetScrollPosition();
    for (int page = 0; page < std::max(1, m_form->m_layout.pageCount); ++page) {
        CRect sheet = GetPageRect(page);
        sheet.OffsetRect(-scroll.x, -scroll.y);
        CRect visible;
        if (visible.IntersectRect(sheet, clip)) DrawPage(*pDC, page, sheet, visible);
    }
}

void CDocFormWnd::DrawPage(CDC& dc, int page, const CRect& sheet, const CRect& clip)
{
    CRect shadow = sheet;
    shadow.OffsetRect(3, 3);
    dc.FillSolidRect(&shadow, GetSysColor(COLOR_3DSHADOW));
    dc.FillSolidRect(&sheet, RGB(255, 255, 255));
    DrawDocFormPage(dc, *m_form, page, m_layoutPage, sheet, clip);
    MarkSelection(dc, page, sheet);
}

void CDocFormWnd::MarkSelection(CDC& dc, int page, const CRect& sheet)
{
    const CFormBox* box = m_selectedBox.IsEmpty() ? nullptr : m_form->FindBox(m_selectedBox);
    CRect rect;
    if (!box || !GetBoxRectOnSheet(*box, page, m_layoutPage, sheet, rect)) return;
    // Yellow hatching on blue, as wide as a tracker's border, lying inside the box.
    constexpr int kBorder = 4;
    CBrush hatch(HS_BDIAGONAL, RGB(255, 255, 0));
    const COLORREF oldBack = dc.SetBkColor(RGB(0, 0, 255));
    const int oldMode = dc.SetBkMode(OPAQUE);
    const CRect sides[] = {
        {rect.left, rect.top, rect.right, rect.top + kBorder},
        {rect.left, rect.bottom - kBorder, rect.right, rect.bottom},
        {rect.left, rect.top, rect.left + kBorder, rect.bottom},
        {rect.right - kBorder, rect.top, rect.right, rect.bottom},
    };
    for (const CRect& side : sides)
        dc.FillRect(&side, &hatch);
    dc.SetBkMode(oldMode);
    dc.SetBkColor(oldBack);
}

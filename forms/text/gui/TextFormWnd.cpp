#include "forms/text/gui/TextFormWnd.h"

#include "forms/text/TextFormOutput.h"
#include "store/document/RegisterDatabase.h"
#include "persist/ClipboardText.h"
#include "persist/FileTypes.h"
#include "persist/LineBreaks.h"
#include "persist/TextFiles.h"
#include "platform/gui/DC.h"
#include "platform/gui/Keys.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/SysColors.h"
#include "platform/gui/WaitCursor.h"
#include "store/document/DocSettings.h"
#include "store/registers/FormListType.h"
#include "store/registers/TransactionHost.h"
#include "store/registers/Register.h"
#include "store/schema/FormType.h"
#include "ui/asks/PrintTextStyle.h"
#include "ui/files/FileDialogEx.h"

#include <algorithm>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr LPCTSTR kSaveAsTitle = "Save Text Form As";

} // namespace

CString FindStoredFormText(CRegister& reg, int kind, LPCTSTR name)
{
    return static_cast<CFormListType&>(reg.GetFormListType(kind)).GetItemText(name);
}

CString FindTextFormText(CRegister& reg, LPCTSTR name)
{
    return FindStoredFormText(reg, kFormKindText, name);
}

void CTextFormWnd::SetFormName(LPCTSTR name)
{
    m_strFormName = name ? name : "";
    m_bDirectText = FALSE;
    InvalidateLayout();
}

void CTextFormWnd::SetFormText(LPCTSTR text)
{
    m_strFormText = text ? text : "";
    m_bDirectText = TRUE;
    InvalidateLayout();
}

void CTextFormWnd::SetRecord(CRegister* reg, int record)
{
    if (reg == m_pRegister && record == m_nRecord && !m_bLayoutWaited) return;
    m_pRegister = reg;
    m_nRecord = record;
    InvalidateLayout();
}

void CTextFormWnd::InvalidateLayout()
{
    m_bLaidOut = FALSE;
    if (m_hWnd) Invalidate();
}

CString CTextFormWnd::FindStoredText() const
{
    if (m_bDirectText) return m_strFormText;
    return m_pRegister ? FindNamedFormText(*m_pRegister, m_strFormName) : CString();
}

BOOL CTextFormWnd::LayOut(CDC& dc)
{
    const BOOL wasLaidOut = m_bLaidOut;
    m_bLaidOut = FALSE;
    m_bLayoutWaited = FALSE;
    if (LayOutLines(dc)) {
        m_bLaidOut = TRUE;
        if (m_hWnd) SetScrollSizes(m_laidOutSize.cx + 2 * kMargin, m_laidOutSize.cy + 2 * kMargin);
    } else if (wasLaidOut && m_hWnd) {
        SetScrollSizes(1, 1);
    }
    return m_bLaidOut;
}

BOOL CTextFormWnd::LayOutLines(CDC& dc)
{
    if (!m_pRegister || m_nRecord < 0 || m_nRecord >= CRegister::kNoRecord) return FALSE;
    if (const CTransactionHost* host = m_pRegister->GetTransactionHost(); host && host->IsUpdateLocked()) {
        m_bLayoutWaited = TRUE;
        return FALSE;
    }
    const CString stored = FindStoredText();
    if (stored.IsEmpty()) return FALSE;
    {
        const CWaitCursor wait;
        if (!ProduceLines(*m_pRegister, m_nRecord, stored, m_strTitle, m_lines)) return FALSE;
    }
    const CPrintTextStyle style(dc, TextStylesOf(m_pRegister), GetStyleName(), nullptr);
    m_textColour = dc.GetTextColor();
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    m_extents.clear();
    m_laidOutSize = CSize(0, 0);
    for (const CString& line : m_lines) {
        const CSize size = dc.GetTextExtent(line.IsEmpty() ? CString(" ") : line);
        m_extents.push_back(size);
        m_laidOutSize.cx = std::max(m_laidOutSize.cx, size.cx);
        m_laidOutSize.cy += size.cy;
    }
    m_titleSize = CSize(0, 0);
    if (!m_strTitle.IsEmpty()) {
        m_titleSize = dc.GetTextExtent(m_strTitle);
        m_laidOutSize.cx = std::max(m_laidOutSize.cx, m_titleSize.cx);
        m_laidOutSize.cy += m_titleSize.cy + m_titleSize.cy / 2;
    }
    m_laidOutSize.cx = std::max(m_laidOutSize.cx, LONG(kMinColumns * metrics.tmAveCharWidth));
    m_laidOutSize.cy = std::max(m_laidOutSize.cy, LONG(kMinLines * metrics.tmHeight));
    return TRUE;
}

BOOL CTextFormWnd::ProduceLines(CRegister& reg, int record, LPCTSTR stored, CString& title,
                                CStringArray& lines)
{
    if (!m_form.FromText(stored)) return FALSE;
    ProduceTextForm(reg, record, m_form, TRUE, title, lines);
    return TRUE;
}

COLORREF TextFormPageColour(COLORREF textColour)
{
    return textColour == kWhite ? kBlack : kWhite;
}

void CTextFormWnd::OnDraw(CDC* pDC)
{
    CRect update;
    pDC->GetClipBox(&update);
    if (!m_bLaidOut) {
        pDC->FillSolidRect(&update, GetSysColor(COLOR_3DFACE));
        CClientDC measuring(this);
        LayOut(measuring);
        if (m_bLaidOut) Invalidate();
        return;
    }
    const CPoint scroll = GetScrollPosition();
    const CSize page(m_laidOutSize.cx + 2 * kMargin, m_laidOutSize.cy + 2 * kMargin);
    update.OffsetRect(scroll.x, scroll.y);
    const COLORREF face = GetSysColor(COLOR_3DFACE);
    if (update.right > page.cx)
        pDC->FillSolidRect(page.cx - scroll.x, update.top - scroll.y, update.right - page.cx, update.Height(),
                           face);
    if (update.bottom > page.cy)
        pDC->FillSolidRect(update.left - scroll.x, page.cy - scroll.y, update.Width(),
                           update.bottom - page.cy, face);
    CRect pageRect(-scroll.x, -scroll.y, page.cx - scroll.x, page.cy - scroll.y);
    pDC->FillSolidRect(&pageRect, GetPageColour());
    pDC->Draw3dRect(&pageRect, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DDKSHADOW));
    CRect inner = pageRect;
    inner.DeflateRect(2, 2, 4, 4);
    pDC->Draw3dRect(&inner, face, face);

    const CPrintTextStyle style(*pDC, TextStylesOf(m_pRegister), GetStyleName(), nullptr);
    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    int y = kMargin - scroll.y;
    const int x = kMargin - scroll.x;
    if (!m_strTitle.IsEmpty()) {
        CRect titleRect(x, y, page.cx - kMargin - scroll.x, y + m_titleSize.cy);
        const COLORREF oldBack = pDC->SetBkColor(face);
        pDC->ExtTextOut(x, y, ETO_CLIPPED | ETO_OPAQUE, &titleRect, m_strTitle, nullptr);
        pDC->SetBkColor(oldBack);
        y += m_titleSize.cy + m_titleSize.cy / 2;
    }
    CRect visible = update;
    visible.OffsetRect(-scroll.x, -scroll.y);
    for (size_t i = 0; i < m_extents.size(); ++i) {
        const CRect lineRect(x, y, x + m_extents[i].cx, y + m_extents[i].cy);
        CRect meets;
        if (meets.IntersectRect(lineRect, visible)) {
            const CString& line = m_lines[INT_PTR(i)];
            pDC->ExtTextOut(x, y, ETO_CLIPPED, &lineRect, line.IsEmpty() ? CString(" ") : line, nullptr);
        }
        y += m_extents[i].cy;
    }
    pDC->SetBkMode(oldMode);
}

void CTextFormWnd::CopyToClipboard(CWnd* owner) const
{
    CString text;
    JoinStringRange(text, m_lines, "\r\n");
    CopyTextToClipboard(owner, text);
}

BOOL CTextFormWnd::SaveAs(CWnd* owner)
{
    CDocSettings* settings = DatabaseSettingsOf(m_pRegister);
    const int type = m_pRegister ? m_pRegister->GetTypeIndex() : 0;
    const CString last = settings ? settings->GetFormSavedAs(kFormKindText, type) : CString();
    CFileDialogEx dialog(FALSE, nullptr, last, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, nullptr, owner);
    dialog.m_strTitle = kSaveAsTitle;
    CDWordArray types;
    types.Add(DWORD(m_form.m_options.m_nFileType));
    if (m_form.m_options.m_nFileType != kFileTypeText) types.Add(DWORD(kFileTypeText));
    dialog.BuildFilters(types);
    if (dialog.DoModal() != IDOK) return FALSE;
    const CString path = dialog.GetPathName();
    if (settings) settings->SetFormSavedAs(kFormKindText, type, path);
    return SaveLines(path);
}

BOOL CTextFormWnd::SaveLines(LPCTSTR path) const
{
    return SaveTextFileLines(m_lines, path, FindFileTypeByExtension(path));
}

void CTextFormWnd::NotifyParent(int kind, int x, int y, UINT keyFlags)
{
    CTextFormMouseNotify notify{kind, x, y, keyFlags};
    if (CWnd* parent = GetParent()) parent->SendMessage(kTextFormMouseMessage, 0, LPARAM(&notify));
}

void CTextFormWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    CScrollWnd::OnLButtonDown(nFlags, point);
    NotifyParent(CTextFormMouseNotify::kLeftDown, point.x, point.y, nFlags);
}

void CTextFormWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    CScrollWnd::OnLButtonUp(nFlags, point);
    NotifyParent(CTextFormMouseNotify::kLeftUp, point.x, point.y, nFlags);
}

void CTextFormWnd::OnRButtonDown(UINT nFlags, CPoint point)
{
    CScrollWnd::OnRButtonDown(nFlags, point);
    m_rightPressMenu.NotePress();
    NotifyParent(CTextFormMouseNotify::kRightDown, point.x, point.y, nFlags);
}

void CTextFormWnd::OnRButtonUp(UINT nFlags, CPoint point)
{
    CScrollWnd::OnRButtonUp(nFlags, point);
    NotifyParent(CTextFormMouseNotify::kRightUp, point.x, point.y, nFlags);
}

void CTextFormWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CScrollWnd::OnLButtonDblClk(nFlags, point);
    NotifyParent(CTextFormMouseNotify::kLeftDoubleClick, point.x, point.y, nFlags);
}

void CTextFormWnd::OnContextMenu(CWnd*, CPoint pos)
{
    if (m_rightPressMenu.IsRequestOfAnsweredPress(pos)) return;
    CPoint point = pos;
    if (pos.x != -1 || pos.y != -1) ScreenToClient(&point);
    const UINT keys = ((GetKeyState(VK_SHIFT) < 0) ? 4 : 0) | ((GetKeyState(VK_CONTROL) < 0) ? 8 : 0);
    NotifyParent(CTextFormMouseNotify::kContextMenu, point.x, point.y, keys);
}

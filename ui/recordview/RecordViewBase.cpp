/*
 * Lays out the top row of a record view and passes the view's current record to the pane beside
 * it. The controls are bound by the data exchange; until then the layout methods find a selector
 * without a window and leave the row alone. The partner pane is remembered as a parent window
 * handle and a child id, not as an object, and is looked up again for each record shown.
 */
#include "ui/recordview/RecordViewBase.h"

#include "ui/recordview/ChildRect.h"

#include "platform/gui/DataExchange.h"
#include "resources/record_list.h"
#include "ui/controls/gui/ListExchange.h"
#include "ui/recordview/RecordFormsPage.h"
#include "ui/views/TabContainer.h"

IMPLEMENT_DYNAMIC(CRecordViewBase, CStatusFormView)

namespace {

// The row ends this far below the list.
constexpr int kRowGap = 2;

} // namespace

CRecordViewBase::CRecordViewBase(UINT nIDTemplate) : CStatusFormView(nIDTemplate)
{
    m_bStatusBar = TRUE;
    m_wndSelector.m_bOwnStore = TRUE;
}

void CRecordViewBase::DoDataExchange(CDataExchange* pDX)
{
    CStatusFormView::DoDataExchange(pDX);
    // Read before the label is bound below: binding attaches its window, after which a first
    // exchange could not be told from a later one.
    const BOOL firstExchange = m_wndLabel.m_hWnd == nullptr;
    DDX_Control(pDX, IDC_RV_VIEW_LABEL, m_wndLabel);
    DDX_ComboCtrl(pDX, IDC_RV_SELECTOR, m_wndSelector);
    if (!firstExchange || !m_wndLabel.m_hWnd || !m_wndSelector.m_hWnd) return;
    const CRect label = ChildRect(*this, m_wndLabel);
    const CRect selector = ChildRect(*this, m_wndSelector);
    m_wndLabel.MoveWindow(label.left, selector.top, label.Width(), selector.Height());
    m_wndLabel.SetFont(m_wndSelector.GetFont());
}

BOOL CRecordViewBase::LayoutHeader(CRect& rcContent)
{
    if (!m_wndSelector.m_hWnd) return FALSE;
    if (!PlaceStatusBar(rcContent)) return FALSE;
    return LayoutSelectorRow(rcContent);
}

BOOL CRecordViewBase::PlaceContent(CRect& rc)
{
    // The status bar is placed before the content.
    return !m_wndSelector.m_hWnd || LayoutSelectorRow(rc);
}

BOOL CRecordViewBase::LayoutSelectorRow(CRect& rcContent)
{
    CRect selector = ChildRect(*this, m_wndSelector);
    AdjustSelectorRect(selector, rcContent);
    m_wndSelector.MoveWindow(&selector);
    // The label is found as the window just before the selector in the Z order, so a control put
    // between the two would be resized in its place. With the label at 4 and the selector at 60,
    // the label gets a width of 55 and ends 1 pixel short.
    if (CWnd* label = m_wndSelector.GetWindow(GW_HWNDPREV)) {
        const CRect labelRect = ChildRect(*this, *label);
        label->MoveWindow(labelRect.left, labelRect.top, selector.left - 1 - labelRect.left,
                          labelRect.Height());
    }
    rcContent.top = selector.bottom + kRowGap;
    return TRUE;
}

void CRecordViewBase::AdjustSelectorRect(CRect& rcSelector, const CRect& rcContent)
{
    rcSelector.right = rcContent.right;
}

void CRecordViewBase::AttachFormsArea(CTabContainer* pArea, int nPage)
{
    m_pFormsArea = pArea;
    m_nFormsPage = nPage;
    // The area's page windows have consecutive ids, so page 2 is the child kFirstPageId + 2.
    SetPartnerPane(pArea, CTabContainer::kFirstPageId + UINT(nPage));
}

void CRecordViewBase::SetPartnerPane(CWnd* pParent, UINT nId)
{
    m_hPartnerParent = pParent ? pParent->m_hWnd : nullptr;
    m_nPartnerId = nId;
}

CWnd* CRecordViewBase::GetPartnerPane() const
{
    // The parent may have been destroyed since its handle was stored.
    if (!m_hPartnerParent || !::IsWindow(m_hPartnerParent)) return nullptr;
    CWnd* parent = CWnd::FromHandle(m_hPartnerParent);
    return parent ? parent->GetDlgItem(int(m_nPartnerId)) : nullptr;
}

void CRecordViewBase::ShowInPartnerPane(CRecordIndex* pIndex, int nRecord)
{
    CWnd* pane = GetPartnerPane();
    // A view that is its own partner is passed over, and a pane of neither kind below is ignored.
    if (!pane || pane == this) return;
    if (auto* view = DYNAMIC_DOWNCAST(CRecordViewBase, pane))
        view->ShowPartnerRecord(m_pRegister, pIndex, nRecord);
    else if (auto* forms = dynamic_cast<CRecordFormsPage*>(pane))
        forms->BindRecord(m_pRegister, pIndex, nRecord);
}

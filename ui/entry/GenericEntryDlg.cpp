/*
 * Hosts a CEntryLayout in a dialog or a property page and sizes a sheet to its pages. The host
 * creates the layout's controls when it initialises, lets the layout see messages before its own
 * message map, and passes painting and data exchange on to it. A sheet cannot know its page size
 * until the fields are laid out, so FitSheetToEntryPages first lends the page layouts to a
 * temporary dialog, reads their sizes and hands them back. This must happen before the sheet
 * opens.
 */
#include "ui/entry/GenericEntryDlg.h"

#include "platform/base/CmdUI.h"
#include "platform/gui/MessageMap.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/TabCtrl.h"
#include "platform/gui/WindowStyles.h"
#include "resources/entry_layout.h"
#include "ui/dialogs/Command.h"
#include "ui/dialogs/DialogFonts.h"

#include <QWidget>

#include <algorithm>

namespace {

// A popup item of a window built on the generic entry windows: the window itself acts on it, so the
// command only answers whether it is enabled.
class CEntryPopupCommand : public CCommand
{
public:
    CEntryPopupCommand(CWnd* pOwner, UINT nId) : CCommand(pOwner, nId) {}
    void Execute() override {}
};

} // namespace

BEGIN_MESSAGE_MAP(CGenericEntryDlg, CMyDialog)
ON_COMMAND_RANGE(IDC_ENTRY_POPUP_FIRST, IDC_ENTRY_POPUP_LAST, &CGenericEntryDlg::OnPopupCommand)
ON_UPDATE_COMMAND_UI_RANGE(IDC_ENTRY_POPUP_FIRST, IDC_ENTRY_POPUP_LAST,
                           &CGenericEntryDlg::OnUpdatePopupCommand)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CGenericEntryPage, CMyPropertyPage)
ON_COMMAND_RANGE(IDC_ENTRY_POPUP_FIRST, IDC_ENTRY_POPUP_LAST, &CGenericEntryPage::OnPopupCommand)
ON_UPDATE_COMMAND_UI_RANGE(IDC_ENTRY_POPUP_FIRST, IDC_ENTRY_POPUP_LAST,
                           &CGenericEntryPage::OnUpdatePopupCommand)
END_MESSAGE_MAP()

CSize GetClientSize(CWnd* pWnd)
{
    CRect client;
    pWnd->GetClientRect(&client);
    return client.Size();
}

// --- Dialog ---

CGenericEntryDlg::CGenericEntryDlg(CWnd* pParentWnd) : CMyDialog(IDD_ENTRY_PROTOTYPES, pParentWnd) {}

// The window has to go here, while m_layout still exists. Derived parts are already gone by now,
// so a virtual call made during the destruction reaches this class's version, not an override.
CGenericEntryDlg::~CGenericEntryDlg()
{
    if (m_hWnd) DestroyWindow();
}

void CGenericEntryDlg::OnFieldChanged(int) {}

BOOL CGenericEntryDlg::OnInitDialog()
{
    m_layout.SetHints(GetHintCtrl());
    // The measuring dialog has no fields of its own to show. It does its work and ends before any
    // of the normal initialisation.
    if (m_pMeasuredPages) {
        MeasurePages();
        return TRUE;
    }
    // The controls must exist before the base class initialises, since its data exchange fills
    // them through DoDataExchange.
    if (!m_layout.CreateControls()) return TRUE;
    CMyDialog::OnInitDialog();
    m_layout.Layout();

    CRect window;
    GetWindowRect(&window);
    const CSize client = GetClientSize(this);
    const CSize wanted = m_layout.GetClientSize();
    // Window size minus client size is the frame, which is added to the client size the layout
    // wants. A window 420 wide with a client area of 400 and a layout of 500 becomes 420 - 400 +
    // 500 = 520 wide. The move to 0,0 is temporary: CenterWindow places the window once its size
    // is final.
    SetWindowPos(nullptr, 0, 0, window.Width() - client.cx + wanted.cx,
                 window.Height() - client.cy + wanted.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    CenterWindow();
    Invalidate(TRUE);
    m_bSized = TRUE;
    // The layout gave the focus to the first field that takes it.
    return FALSE;
}

// Each page's layout already has this dialog as its host, so its controls are created here,
// arranged and removed again. Only the computed size is wanted, and FitSheetToEntryPages reads it
// after the dialog has ended. A layout that creates no controls is passed over.
void CGenericEntryDlg::MeasurePages()
{
    for (CGenericEntryPage* page : *m_pMeasuredPages) {
        CEntryLayout& layout = page->m_layout;
        if (layout.CreateControls()) {
            layout.Layout();
            layout.DestroyControls();
        }
    }
    EndDialog(kEntryNotShown);
}

void CGenericEntryDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    if (!m_pMeasuredPages) m_layout.Exchange(pDX);
}

void CGenericEntryDlg::UpdateControlsOnIdle()
{
    CMyDialog::UpdateControlsOnIdle();
    m_layout.RefreshRecordFields();
}

void CGenericEntryDlg::OnPaint()
{
    // The paint DC must be made even if the layout draws nothing: it validates the update region,
    // without which paint messages would keep coming.
    CPaintDC dc(this);
    m_layout.OnPaint(&dc);
}

BOOL CGenericEntryDlg::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The layout gets first refusal of every message. If it takes one, the message map never sees
    // it and pResult is the layout's. The lambda calls the virtual OnFieldChanged, so a derived
    // window's override hears of the changes.
    if (m_layout.FilterHostMessage(message, wParam, lParam, pResult,
                                   [this](int field) { OnFieldChanged(field); }))
        return TRUE;
    return CMyDialog::OnWndMsg(message, wParam, lParam, pResult);
}

void CGenericEntryDlg::OnPopupCommand(UINT nId)
{
    CEntryPopupCommand(this, nId).Run();
}

void CGenericEntryDlg::OnUpdatePopupCommand(CCmdUI* pCmdUI)
{
    CEntryPopupCommand(this, pCmdUI->m_nID).UpdateUI(pCmdUI);
}

// --- Page ---

CGenericEntryPage::CGenericEntryPage(UINT nIDTemplate, UINT nIDCaption)
    : CMyPropertyPage(nIDTemplate, nIDCaption)
{
}

CGenericEntryPage::~CGenericEntryPage()
{
    if (m_hWnd) DestroyWindow();
}

void CGenericEntryPage::OnFieldChanged(int) {}

// Same order as in the dialog, but without resizing, because the sheet decides the size of its
// pages. m_bInitialised stays FALSE when no controls were created.
BOOL CGenericEntryPage::OnInitDialog()
{
    m_layout.SetHints(GetHintCtrl());
    if (!m_layout.CreateControls()) return TRUE;
    CMyPropertyPage::OnInitDialog();
    m_layout.Layout();
    m_bInitialised = TRUE;
    return FALSE;
}

void CGenericEntryPage::DoDataExchange(CDataExchange* pDX)
{
    m_layout.Exchange(pDX);
}

void CGenericEntryPage::UpdateControlsOnIdle()
{
    CMyPropertyPage::UpdateControlsOnIdle();
    m_layout.RefreshRecordFields();
}

void CGenericEntryPage::OnPaint()
{
    CPaintDC dc(this);
    m_layout.OnPaint(&dc);
}

BOOL CGenericEntryPage::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (m_layout.FilterHostMessage(message, wParam, lParam, pResult,
                                   [this](int field) { OnFieldChanged(field); }))
        return TRUE;
    return CMyPropertyPage::OnWndMsg(message, wParam, lParam, pResult);
}

void CGenericEntryPage::OnPopupCommand(UINT nId)
{
    CEntryPopupCommand(this, nId).Run();
}

void CGenericEntryPage::OnUpdatePopupCommand(CCmdUI* pCmdUI)
{
    CEntryPopupCommand(this, pCmdUI->m_nID).UpdateUI(pCmdUI);
}

// --- Sheet ---

CGenericEntrySheet::CGenericEntrySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CMyPropertySheet(pszCaption, pParentWnd, iSelectPage)
{
}

CGenericEntrySheet::~CGenericEntrySheet()
{
    // The pages' windows go with the sheet's, before the pages themselves.
    if (m_hWnd) DestroyWindow();
    // The sheet owns its pages, including those an overridden CreatePage returns, so they must
    // come from new and must not be deleted elsewhere.
    for (auto page = m_entryPages.rbegin(); page != m_entryPages.rend(); ++page)
        delete *page;
}

CGenericEntryPage* CGenericEntrySheet::CreatePage(UINT nTemplateId, UINT nCaptionId)
{
    return new CGenericEntryPage(nTemplateId, nCaptionId);
}

CGenericEntryPage* CGenericEntrySheet::AddEntryPage()
{
    if (m_nPagesCreated >= kMaxPages) return nullptr;
    // Templates are used in order: the third page gets IDD_ENTRY_PAGE_FIRST + 2. The limit above
    // keeps the id within the page templates. No caption is given here; the tab text comes from
    // m_strTitle in OnInitDialog.
    const UINT templateId = IDD_ENTRY_PAGE_FIRST + UINT(m_nPagesCreated);
    ++m_nPagesCreated;
    CGenericEntryPage* page = CreatePage(templateId, 0);
    m_entryPages.push_back(page);
    AddPage(page);
    return page;
}

CGenericEntryPage* CGenericEntrySheet::GetEntryPage(int nIndex) const
{
    return nIndex >= 0 && nIndex < int(m_entryPages.size()) ? m_entryPages[size_t(nIndex)] : nullptr;
}

INT_PTR CGenericEntrySheet::DoModal()
{
    FitSheetToEntryPages(*this, m_entryPages);
    return CMyPropertySheet::DoModal();
}

void FitSheetToEntryPages(CMyPropertySheet& sheet, const std::vector<CGenericEntryPage*>& pages)
{
    CWnd* parent = sheet.m_pParentWnd;
    // Records whether this function is the one that disables the parent. A parent that was
    // disabled before stays so afterwards.
    const BOOL disabled = parent && parent->m_hWnd && parent->IsWindowEnabled();
    if (disabled) parent->EnableWindow(FALSE);

    CGenericEntryDlg measure;
    // The pages are only borrowed: the vector and the layouts must outlive the modal run below.
    measure.m_pMeasuredPages = &pages;
    for (CGenericEntryPage* page : pages)
        page->m_layout.SetHost(&measure);
    measure.DoModal();
    for (CGenericEntryPage* page : pages) {
        const CSize size = page->m_layout.GetClientSize();
        // Width and height grow separately, so pages of 300 x 200 and 250 x 280 give 300 x 280. A
        // larger minimum set earlier is kept.
        sheet.m_sizeMinPage.cx = std::max<int>(sheet.m_sizeMinPage.cx, size.cx);
        sheet.m_sizeMinPage.cy = std::max<int>(sheet.m_sizeMinPage.cy, size.cy);
        // The layout must go back to its page before the sheet opens, as the measuring dialog is a
        // local that ends with this function.
        page->m_layout.SetHost(page);
    }
    sheet.m_bGrowPages = TRUE;

    if (disabled) {
        parent->EnableWindow(TRUE);
        if (QWidget* widget = parent->GetQWidget()) widget->activateWindow();
    }
}

BOOL CGenericEntrySheet::OnInitDialog()
{
    const BOOL result = CMyPropertySheet::OnInitDialog();
    if (CTabCtrl* tab = GetTabControl()) {
        tab->SetFont(GetDialogFont());
        // Tab i is taken to be entry page i, so a page added to the sheet by other means must not
        // come before the entry pages. The base class has to have built the tabs first.
        for (int i = 0; i < int(m_entryPages.size()); ++i) {
            CString title = m_entryPages[size_t(i)]->m_strTitle;
            TCITEM item{};
            item.mask = TCIF_TEXT;
            // The item takes a writable pointer, hence the buffer, which is released only after
            // SetItem has read it.
            item.pszText = title.GetBuffer(title.GetLength());
            tab->SetItem(i, &item);
            title.ReleaseBuffer();
        }
    }
    return result;
}

/*
 * Property pages that leave the order of a wizard to their sheet. On activation a page records
 * itself there, and the sheet fits it and, in a wizard, sets the buttons from CanGoBack and
 * CanGoNext. Back and Next ask the sheet, which validates through ValidatePage and answers from
 * its path stack; OnKillActive then uses up m_bValidated. A branch page pushes the chosen path
 * first, so that the same Next enters it.
 */
#include "ui/dialogs/MyPropertyPage.h"

#include "platform/gui/DataExchange.h"
#include "platform/gui/DialogStyles.h"
#include "platform/gui/Keys.h"
#include "platform/gui/TabCtrl.h"
#include "platform/gui/WinApp.h"
#include "resources/dialogs_framework.h"
#include "ui/dialogs/ControlToolTips.h"
#include "ui/dialogs/DialogExtras.h"
#include "ui/dialogs/DialogFonts.h"

#include <cstdarg>

IMPLEMENT_DYNAMIC(CMyPropertyPage, CPropertyPage)
IMPLEMENT_DYNAMIC(CBranchChoicePage, CMyPropertyPage)

CMyPropertyPage::CMyPropertyPage(UINT nIDTemplate, UINT nIDCaption)
    : CPropertyPage(nIDTemplate, nIDCaption), CDialogAids(this), m_nTemplateId(nIDTemplate & 0xFFFF)
{
}

UINT CMyPropertyPage::GetTemplateId() const
{
    return m_nTemplateId;
}

void CMyPropertyPage::SetTitleF(LPCTSTR lpszFormat, ...)
{
    CString title;
    va_list args;
    va_start(args, lpszFormat);
    title.FormatV(lpszFormat, args);
    va_end(args);
    CPropertySheet* sheet = GetSheet();
    if (m_hWnd && sheet) {
        if (sheet->IsWizard()) {
            // Going through SetCaptionF also updates the sheet's stored caption; the fixed format
            // keeps a percent sign in the title from being read as a conversion.
            if (m_pSheet)
                m_pSheet->SetCaptionF("%s", title.GetString());
            else
                sheet->SetWindowText(title);
        } else if (CTabCtrl* tab = sheet->GetTabControl()) {
            const int index = sheet->GetPageIndex(this);
            if (index >= 0) {
                TCITEM item{};
                item.mask = TCIF_TEXT;
                item.pszText = title.GetBuffer(title.GetLength());
                tab->SetItem(index, &item);
                title.ReleaseBuffer();
            }
        }
        return;
    }
    m_strCaption = title;
    // The header keeps a bare pointer into m_strCaption, so the text must sit in the member, not
    // in the local title, and a new caption needs this pointer set again.
    m_psp.pszTitle = m_strCaption.GetString();
    m_psp.dwFlags |= PSP_USETITLE;
}

BOOL CMyPropertyPage::ValidatePage()
{
    if (!UpdateData(TRUE)) return FALSE;
    m_bValidated = TRUE;
    return TRUE;
}

void CMyPropertyPage::UpdateControlsOnIdle()
{
    UpdateDialogControls(this, FALSE);
}

BOOL CMyPropertyPage::CanGoBack()
{
    if (!m_pSheet || m_pSheet->GetPathStack().empty()) return m_bHasBack;
    const auto& stack = m_pSheet->GetPathStack();
    // Back can move within the top path or down to the one below: with two paths and the top one
    // at position 1, the size test still gives TRUE.
    return stack.back().m_nPosition > 1 || stack.size() > 1;
}

BOOL CMyPropertyPage::CanGoNext()
{
    if (!m_pSheet || m_pSheet->GetPathStack().empty()) return m_bHasNext;
    if (m_bAlwaysNext) return TRUE;
    const auto& stack = m_pSheet->GetPathStack();
    // A used-up path does not end the wizard while one below has pages left: top at 2 of 2 and
    // below at 2 of 3 gives TRUE, as GetNextWizardPage will pop the top and go on there.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (it->m_nPosition < it->GetCount()) return TRUE;
    }
    return FALSE;
}

CString CMyPropertyPage::GetToolTipText(UINT, HWND)
{
    return CString();
}

BOOL CMyPropertyPage::OnInitDialog()
{
    const BOOL result = CPropertyPage::OnInitDialog();
    if (!m_hWnd) return result;
    m_pToolTips =
        new CControlToolTips(this, [this](UINT nId, HWND hWnd) { return GetToolTipText(nId, hWnd); });
    m_resizer.RecordInitialSize();
    m_icon.Apply();
    for (const int id : {IDC_NOTE1, IDC_NOTE2, IDC_NOTE3}) {
        if (CWnd* note = GetDlgItem(id)) note->SetFont(GetDialogNoteFont(), TRUE);
    }
    // The layer asks no page for control colours: the edits listed by now take theirs here.
    m_ctlColors.ApplyTo(this);
    return result;
}

BOOL CMyPropertyPage::OnSetActive()
{
    // A page added through the framework's AddPage learns its sheet here.
    if (!m_pSheet) m_pSheet = dynamic_cast<CMyPropertySheet*>(GetSheet());
    if (m_pSheet) m_pSheet->m_pActivePage = this;
    const BOOL result = CPropertyPage::OnSetActive();
    if (m_pSheet) {
        m_pSheet->FitPage(this);
        // The sheet moved its path position before this page became active, so the buttons are
        // worked out from the new position.
        if (m_pSheet->m_psh.dwFlags & (PSH_WIZARD | PSH_WIZARD97)) m_pSheet->UpdateWizardButtons(this);
    }
    return result;
}

BOOL CMyPropertyPage::OnKillActive()
{
    // Back or Next validated the page a moment ago: once is enough.
    if (m_bValidated) {
        // Good for one deactivation only; a later change of tab validates again.
        m_bValidated = FALSE;
        return TRUE;
    }
    return CPropertyPage::OnKillActive();
}

BOOL CMyPropertyPage::OnApply()
{
    if (!CPropertyPage::OnApply()) return FALSE;
    return m_pSheet ? m_pSheet->UpdateData(TRUE) : TRUE;
}

LRESULT CMyPropertyPage::OnWizardBack()
{
    return m_pSheet ? m_pSheet->GetPrevWizardPage(this) : CPropertyPage::OnWizardBack();
}

LRESULT CMyPropertyPage::OnWizardNext()
{
    return m_pSheet ? m_pSheet->GetNextWizardPage(this) : CPropertyPage::OnWizardNext();
}

BOOL CMyPropertyPage::OnWizardFinish()
{
    // Finish does not pass through the sheet's GetNextWizardPage, so the controls are read and
    // checked here.
    if (!UpdateData(TRUE)) return FALSE;
    return CPropertyPage::OnWizardFinish();
}

BOOL CMyPropertyPage::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_CANCEL)) {
        // A multi-line edit box would keep Esc to itself: it cancels the sheet as it does elsewhere.
        CWnd* target = CWnd::FromHandle(pMsg->hwnd);
        if (target && target->GetClassName().CompareNoCase("Edit") == 0 &&
            (target->GetStyle() & ES_MULTILINE)) {
            CWnd* cancel = GetDlgItem(IDCANCEL);
            // A page without its own IDCANCEL control lets Esc through to the host; a disabled one
            // blocks this shortcut and the key takes the normal way.
            if (!cancel || cancel->IsWindowEnabled()) {
                if (CWnd* host = GetTopLevelParent()) host->SendMessage(WM_COMMAND, IDCANCEL);
                return TRUE;
            }
        }
    }
    if (m_hintHost.PreTranslate(pMsg)) return TRUE;
    if (SendHelpCommandOnF1(pMsg)) return TRUE;
    return CPropertyPage::PreTranslateMessage(pMsg);
}

void CMyPropertyPage::OnClose()
{
    // Posted, not sent, so the page finishes with this message before the parent starts to close.
    if (CWnd* parent = GetParent()) parent->PostMessage(WM_CLOSE);
    CPropertyPage::OnClose();
}

void CMyPropertyPage::OnSize(UINT nType, int cx, int cy)
{
    CPropertyPage::OnSize(nType, cx, cy);
    m_resizer.Relayout();
}

BOOL CMyPropertyPage::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_KICKIDLE) {
        UpdateControlsOnIdle();
        *pResult = 0;
        return TRUE;
    }
    // A page's default button is its sheet's: DM_SETDEFID goes on as it would.
    if (message != DM_SETDEFID && m_hintHost.OnMessage(message, wParam, lParam, pResult, nullptr))
        return TRUE;
    // Gives the framework's answer on demand, with DefWindowProc for messages that no handler
    // takes.
    const auto defaultAnswer = [&] {
        LRESULT result = 0;
        if (!CPropertyPage::OnWndMsg(message, wParam, lParam, &result))
            result = DefWindowProc(message, wParam, lParam);
        return result;
    };
    if (OnAidsMessage(message, wParam, lParam, pResult, defaultAnswer)) return TRUE;
    return CPropertyPage::OnWndMsg(message, wParam, lParam, pResult);
}

// --- Branch choice ---

CBranchChoicePage::CBranchChoicePage(UINT nIDTemplate, UINT nIDCaption)
    : CMyPropertyPage(nIDTemplate, nIDCaption)
{
    // The pages ahead are unknown until Next pushes the chosen path; at the end of the current
    // path the button would otherwise read Finish.
    m_bAlwaysNext = TRUE;
}

void CBranchChoicePage::AddPath(const CPagePath& path)
{
    m_paths.push_back(path);
}

// Called after validation and before the path is looked up, so an override can still change
// m_paths.
void CBranchChoicePage::OnChoiceMade(int) {}

void CBranchChoicePage::DoDataExchange(CDataExchange* pDX)
{
    CMyPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BRANCH_FIRST_CHOICE, m_wndFirstChoice);
    DDX_Radio(pDX, IDC_BRANCH_FIRST_CHOICE, m_nChoice);
}

BOOL CBranchChoicePage::OnInitDialog()
{
    CMyPropertyPage::OnInitDialog();
    CWnd* choice = GetDlgItem(IDC_BRANCH_FIRST_CHOICE);
    // Steps through the siblings in window order, so the radio buttons must follow each other
    // there: choice 2 takes two steps from the first button.
    for (int i = 0; choice && i < m_nChoice; ++i) {
        CWnd* next = choice->GetWindow(GW_HWNDNEXT);
        if (!next) break;
        choice = next;
    }
    if (choice) choice->SetFocus();
    return FALSE;
}

LRESULT CBranchChoicePage::OnWizardNext()
{
    if (!ValidatePage()) return -1;
    OnChoiceMade(m_nChoice);
    if (m_pSheet) {
        m_pSheet->m_pBranchPage = this;
        m_pSheet->m_nBranchChoice = m_nChoice;
        if (m_nChoice >= 0 && m_nChoice < int(m_paths.size()))
            m_pSheet->PushPagePath(m_paths[size_t(m_nChoice)]);
    }
    // With a wizard path already running, the pushed path waits at position 0 and this call enters
    // its first page. A choice without a path goes on along the current stack.
    return CMyPropertyPage::OnWizardNext();
}

#include "ui/dialogs/MyMessageBoxDlg.h"

#include "persist/PromptAnswers.h"
#include "platform/base/PlainLetters.h"
#include "ui/desktop/WindowDrawing.h"
#include "platform/gui/Button.h"
#include "platform/gui/DC.h"
#include "platform/gui/DialogItem.h"
#include "platform/gui/Font.h"
#include "platform/gui/SystemParameters.h"
#include "resources/dialogs_framework.h"
#include "text/Replace.h"
#include "ui/dialogs/MessageBoxEntry.h"
#include "ui/dialogs/MessagePrompt.h"
#include "ui/dialogs/PopupList.h"
#include "ui/dialogs/WrappedText.h"

namespace {

// WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_CENTER | BS_VCENTER.
constexpr DWORD kButtonStyle = 0x50030F00;

PrintInfoFunction g_printInfo = nullptr;

CPopupList& MessageBoxPopups()
{
    static CPopupList list;
    return list;
}

UINT IconIdOf(UINT nType)
{
    switch (GetMessageBoxIcon(nType)) {
    case EMessageBoxIcon::Stop:
        return IDI_HAND;
    case EMessageBoxIcon::Question:
        return IDI_QUESTION;
    case EMessageBoxIcon::Exclamation:
        return IDI_EXCLAMATION;
    default:
        return IDI_ASTERISK;
    }
}

// The ids every box's buttons may have, which the sizing moves.
const int kAllButtonIds[] = {IDCANCEL,          IDOK,
                             IDC_MB_OK_TO_ALL,  IDYES,
                             IDC_MB_YES_TO_ALL, IDNO,
                             IDC_MB_NO_TO_ALL,  IDRETRY,
                             IDC_MB_RETRY_ALL,  IDABORT,
                             IDC_MB_ABORT_ALL,  IDIGNORE,
                             IDC_MB_IGNORE_ALL, IDC_MB_PRINT_INFO};

} // namespace

CMyMessageBoxDlg::CMyMessageBoxDlg(CWnd* pOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType,
                                   UINT nExtFlags, UINT, int nShowAgain)
    : CMyDialog(nShowAgain >= 0 ? IDD_MESSAGE_BOX_CHECK : IDD_MESSAGE_BOX, pOwner), m_nShowAgain(nShowAgain),
      m_nType(nType), m_nExtFlags(nExtFlags), m_strText(lpszText ? lpszText : "")
{
    m_strBoxCaption = lpszCaption && *lpszCaption ? CString(lpszCaption) : GetApplicationTitle();
    // The system's icon; the dialog base puts it into the static when it initialises.
    m_icon.SetFrom(IDC_MB_ICON, nullptr, IconIdOf(nType));
}

// --- Popups ---

void CMyMessageBoxDlg::AddWndToDestroyOnMessageBox(CWnd* pWnd)
{
    MessageBoxPopups().Add(pWnd);
}

void CMyMessageBoxDlg::RemoveWndToDestroyOnMessageBox(CWnd* pWnd)
{
    MessageBoxPopups().Remove(pWnd);
}

CWnd* CMyMessageBoxDlg::FilterParent(CWnd* pWnd)
{
    return MessageBoxPopups().Contains(pWnd) ? nullptr : pWnd;
}

void CMyMessageBoxDlg::DestroyRegisteredPopups()
{
    MessageBoxPopups().DestroyAll();
}

// --- Initialisation ---

void CMyMessageBoxDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MB_TEXT, m_wndText);
    if (m_nShowAgain >= 0) {
        // Ticked means "don't show again": the check is the inverse of m_nShowAgain.
        int checked = m_nShowAgain == 0 ? 1 : 0;
        DDX_Check(pDX, IDC_MB_DONT_SHOW, checked);
        m_nShowAgain = checked ? 0 : 1;
    }
}

BOOL CMyMessageBoxDlg::OnInitDialog()
{
    CMyDialog::OnInitDialog();
    SetWindowText(m_strBoxCaption);

    const CMessageBoxButtonSet set = GetMessageBoxButtonSet(m_nType, m_nExtFlags);
    m_nDefaultId = set.GetId(GetMessageBoxDefaultIndex(m_nType, m_nExtFlags));
    CreateButtons(set);

    m_nEscapeId = set.m_nEscapeId;
    SetDefID(UINT(m_nDefaultId));
    if (CWnd* button = GetDlgItem(m_nDefaultId)) GotoDlgCtrl(button);

    m_wndText.SetFont(GetFont(), FALSE);
    if (m_textUtf8.empty())
        m_wndText.SetWindowText(m_strText);
    else
        m_wndText.SetWindowTextUtf8(m_textUtf8);
    if (m_nShowAgain >= 0) {
        CString label;
        label.LoadString(GetDontShowAgainTextId(m_nType, m_nExtFlags));
        SetDlgItemText(IDC_MB_DONT_SHOW, label);
    }
    // The etched line is one dialog unit high, which can map to a single pixel: an etched line needs two.
    if (CWnd* line = GetDlgItem(IDC_MB_LINE)) {
        const CRect rect = GetChildRectInParent(line);
        if (rect.Height() < 2) line->MoveWindow(rect.left, rect.top, rect.Width(), 2, FALSE);
    }
    SizeToText(m_nButtonRowWidth);
    CenterWindow();
    // The focus went to the default button.
    return FALSE;
}

void CMyMessageBoxDlg::CreateButtons(const CMessageBoxButtonSet& set)
{
    CWnd* templateCancel = GetDlgItem(IDC_MB_TEMPLATE_CANCEL);
    CWnd* templateOk = GetDlgItem(IDC_MB_TEMPLATE_OK);
    if (!templateCancel || !templateOk) return;
    // The template's two buttons give the size of a button and the gap between two.
    const CRect cancel = GetChildRectInParent(templateCancel);
    const CRect ok = GetChildRectInParent(templateOk);
    const int width = cancel.Width();
    const int height = cancel.Height();
    const int gap = ok.right - cancel.right - width;
    const int count = set.GetCount();
    m_nButtonRowWidth = count * width + (count - 1) * gap;
    int left = ok.right - m_nButtonRowWidth;
    templateCancel->DestroyWindow();
    templateOk->DestroyWindow();

    CWnd* previous = GetDlgItem(IDC_MB_TEXT);
    for (int i = 0; i < count; ++i) {
        const int id = set.m_ids[i];
        CDialogTemplateItem item;
        item.m_nClassOrdinal = 0x80;
        item.m_nId = DWORD(id);
        item.m_strText = GetMessageBoxButtonLabel(id);
        item.m_dwStyle = kButtonStyle | (id == m_nDefaultId ? BS_DEFPUSHBUTTON : 0);
        CWnd* button =
            CreateDialogItem(item, this, CRect(left, cancel.top, left + width, cancel.top + height),
                             GetFont(), -1, 0, 0, previous);
        if (button) previous = button;
        left += width + gap;
    }
}

void CMyMessageBoxDlg::SizeToText(int nButtonRowWidth)
{
    CRect textRect;
    m_wndText.GetClientRect(&textRect);
    const int width0 = textRect.Width();
    const int height0 = textRect.Height();
    const int limit = GetWorkArea().Width() * 9 / 10;

    const auto measure = [&](int width) { return GetWrappedTextHeight(m_wndText, width); };

    // Wider in steps of a tenth of the limit, until the text is more than three times as wide as high.
    int width = std::max(width0, nButtonRowWidth);
    while (width < limit) {
        const int height = measure(width);
        if (height <= 0 || double(width) / double(height) > 3.0) break;
        width += limit / 10;
    }
    width = std::max(std::min(width, limit), width0);
    const int height = measure(width);
    if (height <= 0 || (height <= height0 && width <= width0)) return;

    const int dx = width - width0;
    const int dy = std::max(height, height0) - height0;
    const auto resize = [this](int id, int dRight, int dBottom) {
        if (CWnd* control = GetDlgItem(id)) {
            CRect rect = GetChildRectInParent(control);
            control->MoveWindow(rect.left, rect.top, rect.Width() + dRight, rect.Height() + dBottom, FALSE);
        }
    };
    const auto move = [this](int id, int dxMove, int dyMove) {
        if (CWnd* control = GetDlgItem(id)) {
            CRect rect = GetChildRectInParent(control);
            control->MoveWindow(rect.left + dxMove, rect.top + dyMove, rect.Width(), rect.Height(), FALSE);
        }
    };
    resize(IDC_MB_TEXT, dx, dy);
    for (const int id : kAllButtonIds)
        move(id, dx, dy);
    if (CWnd* line = GetDlgItem(IDC_MB_LINE)) {
        CRect rect = GetChildRectInParent(line);
        line->MoveWindow(rect.left, rect.top + dy, rect.Width() + dx, rect.Height(), FALSE);
    }
    move(IDC_MB_DONT_SHOW, 0, dy);

    CRect window;
    GetWindowRect(&window);
    SetWindowPos(nullptr, 0, 0, window.Width() + dx, window.Height() + dy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Invalidate();
}

// --- Answers ---

BOOL CMyMessageBoxDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(DWORD(wParam));
    switch (id) {
    case IDABORT:
    case IDRETRY:
    case IDIGNORE:
    case IDYES:
    case IDNO:
    case IDC_MB_ABORT_ALL:
    case IDC_MB_IGNORE_ALL:
    case IDC_MB_NO_TO_ALL:
    case IDC_MB_OK_TO_ALL:
    case IDC_MB_RETRY_ALL:
    case IDC_MB_YES_TO_ALL:
        if (UpdateData(TRUE)) EndDialog(id);
        return TRUE;
    case IDC_MB_PRINT_INFO:
        OnPrintInfo();
        return TRUE;
    default:
        return CMyDialog::OnCommand(wParam, lParam);
    }
}

void CMyMessageBoxDlg::OnCancel()
{
    // Esc, the close box and Cancel answer the set's escape id; a box without one cannot be closed so.
    if (m_nEscapeId != 0) EndDialog(m_nEscapeId);
}

void CMyMessageBoxDlg::OnPrintInfo()
{
    if (!g_printInfo) return;
    CString caption;
    GetWindowText(caption);
    const CString text = ReplaceAll(ReplaceAll(m_strText, "\r\n", "\n"), "\n", "\r\n");
    g_printInfo(this, caption, text);
}

void SetPrintInfoFunction(PrintInfoFunction pfn)
{
    g_printInfo = pfn;
}

// --- The road of a message ---

namespace {

// `textUtf8`, when not empty, is shown in place of the text.
int ShowBox(CWnd* pOwner, LPCTSTR lpszText, const std::string& textUtf8, LPCTSTR lpszCaption, UINT nType,
            UINT nExtFlags, UINT nIcon, LPCTSTR lpszPrompt)
{
    if (!lpszPrompt || !*lpszPrompt) {
        CMyMessageBoxDlg box(pOwner, lpszText, lpszCaption, nType, nExtFlags, nIcon, -1);
        box.m_textUtf8 = textUtf8;
        return int(box.DoModal());
    }
    RegisteredPrompt prompt;
    prompt.m_strName = lpszPrompt;
    prompt.m_nStyle = nType;
    prompt.m_nExtendedButtons = nExtFlags;
    BOOL shown = TRUE;
    int answer = 0;
    GetPromptAnswer(PromptAnswers, prompt, &shown, &answer);
    if (!shown) return answer;

    if (pOwner && !::IsWindow(pOwner->m_hWnd)) pOwner = nullptr;
    CMyMessageBoxDlg box(pOwner, lpszText, lpszCaption, nType, nExtFlags, nIcon, 1);
    box.m_textUtf8 = textUtf8;
    const int result = int(box.DoModal());
    // Cancel stores nothing, whatever the check box says; so does a box that could not be shown.
    if (result == IDCANCEL || result < 0) return result;
    // The answer remembered is the button the user pressed: the box's default would replay an answer the
    // user never gave. A warning whose work goes on once switched off remembers going on, which is what
    // it will stand for, whichever button ended this box.
    if (box.m_nShowAgain == 0) {
        const CMessagePrompt* registered = FindMessagePrompt(lpszPrompt);
        const int remembered = registered && registered->m_nGoOnAnswer ? registered->m_nGoOnAnswer : result;
        SetPromptAnswer(PromptAnswers, prompt, FALSE, remembered);
    }
    return result;
}

} // namespace

int ShowMyMessageBox(CWnd* pOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType, UINT nExtFlags,
                     UINT nIcon, LPCTSTR lpszPrompt)
{
    return ShowBox(pOwner, lpszText, std::string(), lpszCaption, nType, nExtFlags, nIcon, lpszPrompt);
}

int ShowMyMessageBoxUtf8(CWnd* pOwner, const std::string& text, LPCTSTR lpszCaption, UINT nType,
                         UINT nExtFlags, UINT nIcon, LPCTSTR lpszPrompt)
{
    return ShowBox(pOwner, Utf8ToCp1252Plain(text).c_str(), text, lpszCaption, nType, nExtFlags, nIcon,
                   lpszPrompt);
}

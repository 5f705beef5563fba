/*
 * Runs the common life of a dialog, from construction through initialisation and messages to
 * destruction, and hands most of the special work to member helpers. What is set before the window
 * exists (caption, small icon, size limits, position key) is kept in fields and applied during
 * creation and the first data exchange. Messages pass the hint host and the dialog aids before the
 * framework's own handling. The position is restored during initialisation and stored in
 * OnDestroy, while the window can still be measured. Registered popups sit in one list shared by
 * all dialogs, emptied before a modal run.
 */
#include "ui/dialogs/MyDialog.h"

#include "persist/RegistryKey.h"
#include "platform/gui/DialogStyles.h"
#include "platform/gui/Font.h"
#include "platform/gui/IdleLoop.h"
#include "platform/gui/SystemParameters.h"
#include "resources/dialogs_framework.h"
#include "ui/dialogs/ControlToolTips.h"
#include "ui/dialogs/DialogFonts.h"
#include "ui/dialogs/IconHolder.h"
#include "ui/dialogs/PopupList.h"

#include <QWidget>

#include <cstdarg>

IMPLEMENT_DYNAMIC(CMyDialog, CDialog)

BEGIN_MESSAGE_MAP(CMyDialog, CDialog)
ON_COMMAND(ID_SHOW_OPENING_MESSAGE, &CMyDialog::OnShowOpeningMessage)
END_MESSAGE_MAP()

int CMyDialog::s_nContextHelpMode = 0;

namespace {

// The list is built on first use, so a popup can be registered even while other statics are still
// being initialised. Message boxes keep a separate list of their own.
CPopupList& DialogPopups()
{
    static CPopupList list;
    return list;
}

} // namespace

CMyDialog::CMyDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : CDialog(nIDTemplate, FilterPopupParent(pParentWnd)), CDialogAids(this)
{
    CommonConstruct();
    m_extras.LoadAccelerators(nIDTemplate);
}

CMyDialog::CMyDialog() : CDialogAids(this)
{
    CommonConstruct();
    m_bModeless = TRUE;
}

// Shared by both constructors. The minimum starts at 0 by 0 and the maximum at the work area; a
// derived dialog that wants other limits changes m_minMaxInfo before OnInitDialog applies it.
void CMyDialog::CommonConstruct()
{
    // The work area is read once, when the dialog is made.
    const CRect area = GetWorkArea();
    m_minMaxInfo.ptMaxSize = POINT{area.Width(), area.Height()};
    m_minMaxInfo.ptMaxPosition = POINT{area.left, area.top};
    m_minMaxInfo.ptMinTrackSize = POINT{0, 0};
    m_minMaxInfo.ptMaxTrackSize = POINT{area.Width(), area.Height()};
}

CMyDialog::~CMyDialog()
{
    // The window goes while this object is still a CMyDialog, so that OnDestroy stores its position.
    if (m_hWnd) DestroyWindow();
    RemoveFromPopupLists(this);
}

// --- Popups ---

void CMyDialog::AddWndToDestroyOnDialog(CWnd* pWnd)
{
    DialogPopups().Add(pWnd);
}

void CMyDialog::RemoveWndToDestroyOnDialog(CWnd* pWnd)
{
    DialogPopups().Remove(pWnd);
}

// DoModal destroys the registered popups, so a dialog owned by one of them would lose its parent
// just as it starts.
CWnd* CMyDialog::FilterParent(CWnd* pWnd)
{
    return DialogPopups().Contains(pWnd) ? nullptr : pWnd;
}

void CMyDialog::DestroyRegisteredPopups()
{
    DialogPopups().DestroyAll();
}

INT_PTR CMyDialog::DoModal()
{
    DestroyRegisteredPopups();
    return CDialog::DoModal();
}

// --- Caption and icon ---

void CMyDialog::SetCaptionF(LPCTSTR lpszFormat, ...)
{
    va_list args;
    va_start(args, lpszFormat);
    m_strCaption.FormatV(lpszFormat, args);
    va_end(args);
    if (m_hWnd) SetWindowText(m_strCaption);
}

CString CMyDialog::GetCaption()
{
    // Reads the window again, so a caption changed directly through SetWindowText is returned and
    // also replaces the stored one.
    if (m_hWnd) GetWindowText(m_strCaption);
    return m_strCaption;
}

void CMyDialog::SetSmallIcon(UINT nIconId)
{
    if (nIconId == 0) return;
    m_nSmallIconId = nIconId;
    ApplyWindowIcon(this, nIconId);
}

// --- Data exchange ---

void CMyDialog::DoDataExchange(CDataExchange* pDX)
{
    // Only the first exchange touches the caption; later UpdateData calls leave alone a title that
    // was changed in the meantime.
    if (!m_bCaptionApplied) {
        if (!m_strCaption.IsEmpty() && m_hWnd) SetWindowText(m_strCaption);
        m_bCaptionApplied = TRUE;
    }
    CDialog::DoDataExchange(pDX);
}

BOOL CMyDialog::UpdateDataEx(BOOL bSaveAndValidate, int nContext)
{
    m_nExchangeContext = nContext;
    const BOOL result = UpdateData(bSaveAndValidate);
    // The context is valid only during this exchange; a plain UpdateData sees 0.
    m_nExchangeContext = 0;
    return result;
}

void CMyDialog::UpdateControlsOnIdle()
{
    // FALSE leaves controls without a command handler as they are instead of disabling them.
    UpdateDialogControls(this, FALSE);
}

CString CMyDialog::GetToolTipText(UINT, HWND)
{
    return CString();
}

// --- Initialisation ---

int CMyDialog::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    const int result = CDialog::OnCreate(lpCreateStruct);
    // A result of -1 means that creation failed, so there is no window to hook.
    if (result != -1) m_paletteHook.Attach(this);
    return result;
}

BOOL CMyDialog::OnInitDialog()
{
    const BOOL result = CDialog::OnInitDialog();
    // The base initialisation may have ended with the window gone, and all the steps below need
    // one.
    if (!m_hWnd) return result;
    m_extras.PrepareOpeningMessage(this);

    // The template's size must be recorded before a restored placement changes it, as anchored
    // controls are laid out relative to it.
    m_resizer.RecordInitialSize();
    CRect window;
    GetWindowRect(&window);
    m_sizeInitial = window.Size();

    m_pToolTips =
        new CControlToolTips(this, [this](UINT nId, HWND hWnd) { return GetToolTipText(nId, hWnd); });
    m_hintHost.UpdateDefaultFrames();
    ApplyMinMaxInfo();

    // A restored position wins over centring; without a position key the restore returns FALSE and
    // the dialog is centred.
    if (!SaveRestorePlacement(FALSE) && m_bCentre) CenterWindow();
    m_icon.Apply();
    ApplyWindowIcon(this, m_nSmallIconId);

    for (const int id : {IDC_NOTE1, IDC_NOTE2, IDC_NOTE3}) {
        if (CWnd* note = GetDlgItem(id)) note->SetFont(GetDialogNoteFont());
    }
    // The layer asks no dialog for control colours: the edits listed by now take theirs here.
    m_ctlColors.ApplyTo(this);
    return result;
}

void CMyDialog::ApplyMinMaxInfo()
{
    QWidget* widget = m_hWnd ? GetQWidget() : nullptr;
    // A window without a sizing frame keeps the fixed size the window layer gave it.
    const DWORD style = GetStyle();
    if (!widget || !m_bUseMinMaxInfo || (style & WS_CHILD) || !(style & WS_THICKFRAME)) return;
    // Qt bounds the whole window through its client area: the frame is taken off.
    CRect window;
    GetWindowRect(&window);
    CRect client;
    GetClientRect(&client);
    // For example, a 400 by 300 window with a 384 by 261 client area has a frame of 16 by 39, so a
    // minimum of 200 by 100 becomes 184 by 61 for Qt.
    const int frameX = window.Width() - client.Width();
    const int frameY = window.Height() - client.Height();
    widget->setMinimumSize(std::max(0, int(m_minMaxInfo.ptMinTrackSize.x) - frameX),
                           std::max(0, int(m_minMaxInfo.ptMinTrackSize.y) - frameY));
    widget->setMaximumSize(std::max(1, int(m_minMaxInfo.ptMaxTrackSize.x) - frameX),
                           std::max(1, int(m_minMaxInfo.ptMaxTrackSize.y) - frameY));
}

void CMyDialog::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    m_resizer.Relayout();
}

void CMyDialog::EnforceMinimumSize()
{
    if (!m_hWnd) return;
    CRect window;
    GetWindowRect(&window);
    // Only grows: 300 by 150 with a minimum of 320 by 100 becomes 320 by 150. It works whether or
    // not m_bUseMinMaxInfo is set.
    const int width = std::max<int>(window.Width(), m_minMaxInfo.ptMinTrackSize.x);
    const int height = std::max<int>(window.Height(), m_minMaxInfo.ptMinTrackSize.y);
    if (width != window.Width() || height != window.Height()) {
        SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        Invalidate();
    }
}

// --- Placement ---

BOOL CMyDialog::SaveRestorePlacement(BOOL bSave)
{
    if (m_strPositionKey.IsEmpty() || !m_hWnd) return FALSE;
    CRegistryKey key;
    if (!CRegistryKey::Open(m_strPositionKey, key, FALSE, KEY_READ | KEY_CREATE_SUB_KEY | KEY_SET_VALUE))
        return FALSE;
    if (bSave) {
        // When the capture fails nothing is written, so the position stored earlier stays.
        if (!m_placement.Capture(this, m_nPlacementMode)) return FALSE;
        m_placement.Write(key, m_nPlacementMode);
    } else {
        m_placement.Read(key, m_nPlacementMode);
        m_placement.Apply(this, m_nPlacementMode);
    }
    return TRUE;
}

void CMyDialog::OnDestroy()
{
    // m_bSavePlacement governs storing only; restoring depends on the key alone. This must run
    // before the base handler, while the window still has its position.
    if (m_bSavePlacement) SaveRestorePlacement(TRUE);
    // The window's widget owns the tooltips, so the pointer is dropped and not deleted.
    m_pToolTips = nullptr;
    CDialog::OnDestroy();
}

// --- Running ---

void CMyDialog::OnCancel()
{
    m_bCancelled = TRUE;
    if (!m_bModeless) CDialog::OnCancel();
}

BOOL CMyDialog::PumpWhileModeless()
{
    // Without a window nothing is pumped. Cancel alone does not make this return TRUE, since
    // OnCancel sets only m_bCancelled; the owner has to check that flag too.
    if (!m_hWnd) return m_bDone;
    if (!m_bDone && !AfxPumpPendingMessages()) {
        // The program is quitting: the dialog is done and counts as cancelled.
        m_bCancelled = TRUE;
        m_bDone = TRUE;
    }
    return m_bDone;
}

BOOL CMyDialog::PreTranslateMessage(MSG* pMsg)
{
    if (m_hintHost.PreTranslate(pMsg)) return TRUE;
    // Accelerators come before the base class, which would otherwise take keys such as Enter, Esc
    // and Tab for dialog navigation.
    if (m_extras.TranslateMessage(m_hWnd, pMsg)) return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}

BOOL CMyDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_KICKIDLE) {
        UpdateControlsOnIdle();
        *pResult = 0;
        return TRUE;
    }
    // Lets a helper run the ordinary handling first and then build on its result. A helper that
    // calls it must return TRUE, or the last line handles the same message a second time.
    const auto defaultAnswer = [&] {
        LRESULT result = 0;
        if (!CDialog::OnWndMsg(message, wParam, lParam, &result))
            result = DefWindowProc(message, wParam, lParam);
        return result;
    };
    if (m_hintHost.OnMessage(message, wParam, lParam, pResult, defaultAnswer)) return TRUE;
    if (OnAidsMessage(message, wParam, lParam, pResult, defaultAnswer)) return TRUE;
    return CDialog::OnWndMsg(message, wParam, lParam, pResult);
}

void CMyDialog::OnShowOpeningMessage()
{
    m_extras.ShowOpeningMessage();
}

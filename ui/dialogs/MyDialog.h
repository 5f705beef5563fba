#pragma once
// CMyDialog: the base of every dialog of the program, modal or modeless. Beside the framework's
// dialog it closes registered popups before it goes modal (and never takes one as its parent), keeps
// a caption set before the window exists, handles its own accelerators and F1, shows an opening
// message, asks its controls' tooltips, colours listed edits, shows an icon in a static, moves
// anchored controls with its size, paints its face through the background painter, remembers its
// position when asked to, keeps minimum and maximum sizes, updates its controls' states when idle and
// helps long operations run it modelessly.

#include "platform/base/String.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/Dialog.h"
#include "ui/dialogs/DialogAids.h"
#include "ui/dialogs/DialogExtras.h"
#include "ui/dialogs/DialogHintHost.h"
#include "ui/dialogs/PaletteHook.h"
#include "ui/dialogs/WindowPlacementRecord.h"

class CControlToolTips;

// The sizes a window may take: maximum size and position, minimum and maximum tracking size.
struct MINMAXINFO
{
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
};

class CMyDialog : public CDialog, public CDialogAids
{
    DECLARE_DYNAMIC(CMyDialog)
public:
    // A registered popup proposed as the parent gives no parent at all. The accelerator table whose
    // id is the template's is loaded (none is fine).
    explicit CMyDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    // For modeless dialogs and dialogs built at run time: Cancel does not end them.
    CMyDialog();
    ~CMyDialog() override;

    // The popup-destroy list of dialogs.
    static void AddWndToDestroyOnDialog(CWnd* pWnd);
    static void RemoveWndToDestroyOnDialog(CWnd* pWnd);
    static CWnd* FilterParent(CWnd* pWnd);
    static void DestroyRegisteredPopups();

    // Destroys the registered popups, then runs the dialog.
    INT_PTR DoModal() override;

    // The caption, with printf rules; on the window at once when it exists, else at its first data
    // exchange.
    void SetCaptionF(LPCTSTR lpszFormat, ...) __attribute__((format(printf, 2, 3)));
    CString GetCaption();
    // The caption bar's small icon, an icon resource of the program's own; the window shows it at once,
    // or when it is made. 0 keeps the icon set before.
    void SetSmallIcon(UINT nIconId);

    // UpdateData with a context value that DoDataExchange reads in m_nExchangeContext meanwhile.
    virtual BOOL UpdateDataEx(BOOL bSaveAndValidate, int nContext);
    // The idle update of the controls' states through their command update handlers.
    virtual void UpdateControlsOnIdle();
    // Stores (TRUE) or restores the position under m_strPositionKey; FALSE without a key or when the
    // key cannot be opened.
    virtual BOOL SaveRestorePlacement(BOOL bSave);
    // The tooltip of a control; empty for none.
    virtual CString GetToolTipText(UINT nId, HWND hWnd);
    // Accepts the dialog: dialogs bind it to the double-click of a list (LBN_DBLCLK) or of a radio
    // button (BN_DOUBLECLICKED).
    void OnDoubleClickOk() { OnOK(); }

    // For a modeless dialog that a long operation shows: handles what is waiting. Returns TRUE once the
    // dialog is done (or the program is quitting, which also cancels it).
    BOOL PumpWhileModeless();
    // Widens or heightens the window to the minimum tracking size.
    void EnforceMinimumSize();

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Number of context-help modes in progress, shared with sheets and pages.
    static int s_nContextHelpMode;

    BOOL m_bCentre = TRUE;
    CString m_strCaption;
    BOOL m_bDone = FALSE;
    BOOL m_bCancelled = FALSE;
    BOOL m_bModeless = FALSE;
    BOOL m_bCaptionApplied = FALSE;
    // Below the program's registry root; empty: the position is not remembered.
    CString m_strPositionKey;
    int m_nPlacementMode = 1;
    BOOL m_bSavePlacement = FALSE;
    CWindowPlacementRecord m_placement;
    CSize m_sizeInitial;
    int m_nExchangeContext = 0;
    UINT m_nSmallIconId = 0;
    MINMAXINFO m_minMaxInfo{};
    BOOL m_bUseMinMaxInfo = FALSE;
    UINT m_nHelpId = 0;
    BOOL m_bNoHelp = FALSE;
    CPaletteHook m_paletteHook;
    // The hint control, help on controls, tool-tip texts and the default button's frame.
    CDialogHintHost m_hintHost{this, [this](UINT nId, HWND hWnd) { return GetToolTipText(nId, hWnd); }};

    // The dialog's hint control; null while no controls are installed.
    CDialogHints* GetHints() { return m_hintHost.GetHints(); }
    CHintCtrl* GetHintCtrl() override
    {
        CDialogHints* hints = GetHints();
        return hints ? hints->AsHintCtrl() : nullptr;
    }

    // The extras of this dialog: accelerators, F1 and the opening message.
    class CExtras : public CDialogExtras
    {
    public:
        explicit CExtras(CMyDialog* pDialog) : m_pDialog(pDialog) {}
        BOOL RunModalOK() override { return m_pDialog->DoModal() == IDOK; }
        CWnd* GetWindow() override { return m_pDialog; }

    private:
        CMyDialog* m_pDialog;
    };
    CExtras m_extras{this};

protected:
    // Every derived DoDataExchange calls this first: it puts a caption set early on the window.
    void DoDataExchange(CDataExchange* pDX) override;
    // Sets m_bCancelled; a modeless dialog stays open (its owner watches the flag).
    void OnCancel() override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnDestroy() override;
    // Anchored controls follow the new size.
    void OnSize(UINT nType, int cx, int cy) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // Gives the window the limits of m_minMaxInfo when m_bUseMinMaxInfo is set and it has a sizing frame.
    void ApplyMinMaxInfo();
    void OnShowOpeningMessage();

    DECLARE_MESSAGE_MAP()

private:
    void CommonConstruct();

    // Made at initialisation; the window's widget owns it.
    CControlToolTips* m_pToolTips = nullptr;
};

#pragma once
// CMyPropertySheet: the base of every property sheet and wizard of the program. Like CMyDialog it
// closes registered popups before it goes modal, keeps a caption set early, handles F1 and shows an
// opening message; it also switches pages from the keyboard (Ctrl+Tab, Alt+Shift+mnemonic), can grow
// its page area to a minimum size, can own its pages, and runs wizards along branching page paths: a
// page may push a list of pages to visit next, and Back and Next walk a stack of such lists.

#include "platform/gui/PropertySheet.h"
#include "ui/dialogs/DialogExtras.h"
#include "ui/dialogs/DialogHintHost.h"

#include <vector>

class CMyPropertyPage;

// One entry of the wizard path stack: the pages of the path in visiting order and how many of them
// were entered; the current page of the path is m_pages[m_nPosition - 1].
class CPagePath
{
public:
    std::vector<CMyPropertyPage*> m_pages;
    int m_nPosition = 0;

    int GetCount() const { return int(m_pages.size()); }
};

// The sheet's private message that fits the active page into the grown page area.
inline constexpr UINT WM_FIT_ACTIVE_PAGE = WM_USER + 23;

class CMyPropertySheet : public CPropertySheet
{
    DECLARE_DYNAMIC(CMyPropertySheet)
public:
    // A registered popup proposed as the parent gives no parent. No sheet has an Apply button.
    explicit CMyPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CMyPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    // Deletes the pages it owns.
    ~CMyPropertySheet() override;

    // The popup-destroy list of sheets.
    static void AddWndToDestroyOnPropertySheet(CWnd* pWnd);
    static void RemoveWndToDestroyOnPropertySheet(CWnd* pWnd);
    static CWnd* FilterParent(CWnd* pWnd);
    static void DestroyRegisteredPopups();

    // Destroys the registered popups, then runs the sheet; a wizard ended with Finish answers IDOK
    // while m_bFinishIsOK is set.
    INT_PTR DoModal() override;
    // A page of the program's own learns its sheet; with m_bOwnPages the sheet deletes the page.
    void AddPage(CPropertyPage* pPage);

    void SetCaptionF(LPCTSTR lpszFormat, ...) __attribute__((format(printf, 2, 3)));
    CString GetCaption();
    void SetSmallIcon(UINT nIconId);
    // The first page of the program's own with this template becomes the active page.
    BOOL SelectPageByTemplateId(UINT nTemplateId);
    // One row of tabs.
    void SetSingleLineTabs();
    void CenterOnParent(CWnd* pParent);
    // Posts Finish to the sheet, when it has the button.
    void PressFinish();

    // Pushes a path of pages, up to the first null; the first push makes the sheet a wizard and
    // selects the path's first page. An empty path is ignored.
    template <class... Pages> void PushPagePath(CMyPropertyPage* pFirst, Pages... pages)
    {
        CPagePath path;
        for (CMyPropertyPage* page :
             {pFirst, static_cast<CMyPropertyPage*>(pages)..., static_cast<CMyPropertyPage*>(nullptr)}) {
            if (!page) break;
            path.m_pages.push_back(page);
        }
        PushPagePath(path);
    }
    void PushPagePath(const CPagePath& path);
    const std::vector<CPagePath>& GetPathStack() const { return m_pathStack; }

    // Back, Next and Finish as the page's CanGoBack and CanGoNext say.
    virtual void UpdateWizardButtons(CMyPropertyPage* pPage);
    // The answers of a page's Next and Back: 0 for the pages' own order, -1 to stay, or the template
    // id of the page to go to.
    virtual LRESULT GetNextWizardPage(CMyPropertyPage* pPage);
    virtual LRESULT GetPrevWizardPage(CMyPropertyPage* pPage);

    // Lays the sheet over a placeholder window, inside the placeholder's frame.
    void FitToPlaceholder(CWnd* pPlaceholder);
    // Moves the page into the grown page area (with m_bGrowPages).
    void FitPage(CMyPropertyPage* pPage);

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    BOOL m_bCentre = TRUE;
    CString m_strCaption;
    UINT m_nSmallIconId = 0;
    CMyPropertyPage* m_pBranchPage = nullptr;
    int m_nBranchChoice = -1;
    CMyPropertyPage* m_pActivePage = nullptr;
    BOOL m_bOwnPages = FALSE;
    BOOL m_bGrowPages = FALSE;
    // The requested minimum page area in pixels; after initialisation the area used.
    CSize m_sizeMinPage;
    CPoint m_ptPageOrigin;
    BOOL m_bFinishIsOK = TRUE;

    class CExtras : public CDialogExtras
    {
    public:
        explicit CExtras(CMyPropertySheet* pSheet) : m_pSheet(pSheet) {}
        BOOL RunModalOK() override { return m_pSheet->DoModal() == IDOK; }
        CWnd* GetWindow() override { return m_pSheet; }

    private:
        CMyPropertySheet* m_pSheet;
    };
    CExtras m_extras{this};
    // The hint control, help on controls and the default button's frame; sheets have no tool-tip
    // texts of their own.
    CDialogHintHost m_hintHost{this, nullptr};

    // The sheet's hint control; null while no controls are installed.
    CDialogHints* GetHints() { return m_hintHost.GetHints(); }
    CHintCtrl* GetHintCtrl() override
    {
        CDialogHints* hints = GetHints();
        return hints ? hints->AsHintCtrl() : nullptr;
    }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnShowOpeningMessage();

    DECLARE_MESSAGE_MAP()

private:
    void CommonConstruct();
    void GrowPageArea();
    BOOL SwitchPageByKey(const MSG* pMsg);

    std::vector<CPagePath> m_pathStack;
    std::vector<CPropertyPage*> m_ownedPages;
};

// A sheet that lives as a control inside a dialog, over a placeholder window.
class CEmbeddedPropertySheet : public CMyPropertySheet
{
public:
    using CMyPropertySheet::CMyPropertySheet;

    // Modeless inside the parent (the placeholder); FALSE without a parent or without WS_CHILD.
    virtual BOOL CreateAsChild(CWnd* pParent, DWORD dwStyle, DWORD dwExStyle = 0);

    BOOL OnInitDialog() override;
    // Letters go straight to the focused control.
    BOOL PreTranslateMessage(MSG* pMsg) override;
};

#pragma once
// CPropertySheet: a dialog of pages behind tabs, with OK, Cancel, Apply and Help below; or, in wizard
// mode, pages one after another with Back, Next (or Finish), Cancel and Help. The page area is as large
// as the largest page; every page is shown at that size. Pages are made when they are first shown.

#include "platform/gui/PropertyPage.h"
#include "platform/gui/TabCtrl.h"

#include <vector>

struct PROPSHEETHEADER
{
    DWORD dwSize;
    DWORD dwFlags;
    HWND hwndParent;
    LPCTSTR pszCaption;
    UINT nPages;
    UINT nStartPage;
};

inline constexpr DWORD PSH_DEFAULT = 0x0000;
inline constexpr DWORD PSH_WIZARD = 0x0020;
inline constexpr DWORD PSH_NOAPPLYNOW = 0x0080;
inline constexpr DWORD PSH_HASHELP = 0x0200;
inline constexpr DWORD PSH_MODELESS = 0x0400;
inline constexpr DWORD PSH_WIZARD97 = 0x2000;

// The wizard buttons: Back and Next enabled; Finish shown (enabled) in place of Next, or shown disabled.
inline constexpr DWORD PSWIZB_BACK = 0x0001;
inline constexpr DWORD PSWIZB_NEXT = 0x0002;
inline constexpr DWORD PSWIZB_FINISH = 0x0004;
inline constexpr DWORD PSWIZB_DISABLEDFINISH = 0x0008;

// Messages to the sheet. PSM_CHANGED and PSM_UNCHANGED carry the page's window; PSM_SETWIZBUTTONS the
// PSWIZB_ flags in lParam; PSM_SETCURSEL the page's index in wParam.
inline constexpr UINT PSM_SETCURSEL = WM_USER + 101;
inline constexpr UINT PSM_CHANGED = WM_USER + 104;
inline constexpr UINT PSM_UNCHANGED = WM_USER + 109;
inline constexpr UINT PSM_SETWIZBUTTONS = WM_USER + 112;

class CPropertySheet : public CDialog
{
    DECLARE_DYNAMIC(CPropertySheet)
public:
    CPropertySheet();
    // The caption string (its term placeholders substituted as it loads), the owner, the first page shown.
    explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CPropertySheet() override;

    // Flags (PSH_WIZARD, PSH_NOAPPLYNOW, PSH_HASHELP) and the start page, read when the window is made.
    PROPSHEETHEADER m_psh{};

    // The sheet does not own its pages. A page added to an open sheet gets its tab at once.
    void AddPage(CPropertyPage* pPage);
    // Destroys the page's window when it has one; the page object stays its owner's.
    void RemovePage(CPropertyPage* pPage);
    void RemovePage(int nPage);
    int GetPageCount() const { return int(m_pages.size()); }
    CPropertyPage* GetPage(int nPage) const;
    int GetPageIndex(CPropertyPage* pPage) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;
    // The current page leaves first (OnKillActive); FALSE when it refuses or the new page cannot be shown.
    // Before the window exists, sets the start page.
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage);
    // The tab control (null for a wizard, or before the window exists).
    CTabCtrl* GetTabControl() const;
    void SetTitle(LPCTSTR lpszText);

    // Wizard mode: Back, Next and Finish instead of tabs and OK; set before the window is made.
    void SetWizardMode() { m_psh.dwFlags |= PSH_WIZARD; }
    BOOL IsWizard() const { return (m_psh.dwFlags & (PSH_WIZARD | PSH_WIZARD97)) != 0; }
    // PSWIZB_ flags; a page usually sets them in OnSetActive.
    void SetWizardButtons(DWORD dwFlags);
    DWORD GetWizardButtons() const { return m_dwWizardButtons; }

    // IDOK, IDCANCEL, or ID_WIZFINISH for a wizard ended with Finish; -1 when there are no pages or the
    // window could not be made.
    INT_PTR DoModal() override;
    // Modeless; with WS_CHILD in dwStyle, inside pParentWnd. dwStyle -1: a captioned pop-up.
    BOOL Create(CWnd* pParentWnd = nullptr, DWORD dwStyle = DWORD(-1), DWORD dwExStyle = 0);

    // Lays the sheet out around its largest page and shows the start page. The focus goes to the page's
    // first control: returns FALSE.
    BOOL OnInitDialog() override;
    // Alt and a tab's letter that no control of the window took chooses that tab: the controls of the
    // page shown have their letters first.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The page area in the sheet's client coordinates, where every page is shown.
    CRect GetPageRect() const { return m_rectPage; }

protected:
    // The sheet makes its own template around its pages: the dialog's forms, from a template of the
    // resources, and the window's general one would make no sheet.
    using CDialog::Create;

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void CommonConstruct(CWnd* pParentWnd, UINT iSelectPage);
    CDialogTemplate BuildTemplate(DWORD dwStyle, DWORD dwExStyle) const;
    void Layout();
    CWnd* AddButton(UINT nID, LPCTSTR lpszText, DWORD dwStyle);
    // Shows page nPage, making it first when needed; bLeave asks the current page to leave first.
    BOOL ActivatePage(int nPage, BOOL bLeave);
    BOOL CreatePage(CPropertyPage* pPage);
    void UpdateHelpButton();
    void UpdateApplyButton();
    void PressOK();
    void PressApply();
    void PressCancel();
    void PressWizardButton(UINT nID);
    void ApplyWizardButtons(DWORD dwFlags);
    // Apply for every page that was shown; FALSE when one refused.
    BOOL ApplyPages();
    int FindPageByTemplate(LRESULT templateId) const;

    std::vector<CPropertyPage*> m_pages;
    std::vector<CPropertyPage*> m_changedPages;
    int m_nActive = -1;
    CString m_strCaption;
    CTabCtrl m_tabCtrl;
    CRect m_rectPage;
    DWORD m_dwWizardButtons = PSWIZB_BACK | PSWIZB_NEXT;
};

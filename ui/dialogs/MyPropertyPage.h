#pragma once
// CMyPropertyPage: the base of every property page of the program. It tells its sheet which page is
// active, takes part in the sheet's wizard paths (Back, Next, Finish), validates itself once per
// Back or Next, keeps Esc in a multi-line edit box working as Cancel, turns F1 into help, asks its
// controls' tooltips and updates its controls' states when idle. Like the dialog base it colours
// listed edits, shows an icon in a static, moves anchored controls and paints its face. CBranchChoicePage is
// a wizard page on which the user chooses one of several page paths.

#include "platform/gui/Button.h"
#include "platform/gui/PropertyPage.h"
#include "ui/dialogs/DialogAids.h"
#include "ui/dialogs/DialogHintHost.h"
#include "ui/dialogs/MyPropertySheet.h"

class CControlToolTips;

class CMyPropertyPage : public CPropertyPage, public CDialogAids
{
    DECLARE_DYNAMIC(CMyPropertyPage)
public:
    explicit CMyPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);

    // The page's dialog template id.
    UINT GetTemplateId() const;
    // In a wizard the text becomes the sheet's caption, otherwise the page's tab text; before the
    // window exists it becomes the page's caption, used as its tab's text.
    void SetTitleF(LPCTSTR lpszFormat, ...) __attribute__((format(printf, 2, 3)));
    // Saves and validates the controls; TRUE (and the page counts as validated) when it succeeded.
    BOOL ValidatePage();

    virtual void UpdateControlsOnIdle();
    virtual BOOL CanGoBack();
    virtual BOOL CanGoNext();
    virtual CString GetToolTipText(UINT nId, HWND hWnd);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    LRESULT OnWizardBack() override;
    LRESULT OnWizardNext() override;
    BOOL OnWizardFinish() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    BOOL m_bHasBack = TRUE;
    BOOL m_bHasNext = TRUE;
    CMyPropertySheet* m_pSheet = nullptr;
    UINT m_nHelpId = 0;
    BOOL m_bNoHelp = FALSE;
    BOOL m_bAlwaysNext = FALSE;
    BOOL m_bValidated = FALSE;
    // The hint control, help on controls and tool-tip texts.
    CDialogHintHost m_hintHost{this, [this](UINT nId, HWND hWnd) { return GetToolTipText(nId, hWnd); }};

    // The page's hint control; null while no controls are installed.
    CDialogHints* GetHints() { return m_hintHost.GetHints(); }
    CHintCtrl* GetHintCtrl() override
    {
        CDialogHints* hints = GetHints();
        return hints ? hints->AsHintCtrl() : nullptr;
    }

protected:
    void OnClose() override;
    // Anchored controls follow the new size.
    void OnSize(UINT nType, int cx, int cy) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    UINT m_nTemplateId;
    // Made at initialisation; the window's widget owns it.
    CControlToolTips* m_pToolTips = nullptr;
};

class CBranchChoicePage : public CMyPropertyPage
{
    DECLARE_DYNAMIC(CBranchChoicePage)
public:
    explicit CBranchChoicePage(UINT nIDTemplate, UINT nIDCaption = 0);

    // The n-th path added is the path of choice n - 1.
    void AddPath(const CPagePath& path);
    virtual void OnChoiceMade(int nChoice);

    BOOL OnInitDialog() override;
    // Pushes the chosen path and enters its first page.
    LRESULT OnWizardNext() override;

    std::vector<CPagePath> m_paths;
    // 0 for the radio button IDC_BRANCH_FIRST_CHOICE, 1 for the next, and so on.
    int m_nChoice = 0;
    CButton m_wndFirstChoice;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

#pragma once
// CPropertyPage: one page of a property sheet or wizard, a child dialog built from its template when
// the sheet first shows it. The sheet asks the page at each change: OnKillActive (validate) before
// leaving it, OnSetActive before showing it, OnApply for OK and Apply, OnQueryCancel and OnReset for
// Cancel, and OnWizardBack / OnWizardNext / OnWizardFinish for a wizard's buttons.

#include "platform/gui/Dialog.h"

struct PROPSHEETPAGE
{
    DWORD dwSize;
    DWORD dwFlags;
    HINSTANCE hInstance;
    LPCTSTR pszTemplate; // a name, or a number through MAKEINTRESOURCE
    LPCTSTR pszTitle;    // the tab's text with PSP_USETITLE
    LPARAM lParam;
};

inline constexpr DWORD PSP_DEFAULT = 0x0000;
inline constexpr DWORD PSP_DLGINDIRECT = 0x0001;
inline constexpr DWORD PSP_USETITLE = 0x0008;
inline constexpr DWORD PSP_HASHELP = 0x0020;
inline constexpr DWORD PSP_USECALLBACK = 0x0080;

class CPropertySheet;

class CPropertyPage : public CDialog
{
    DECLARE_DYNAMIC(CPropertyPage)
public:
    // The caption string, when given, is the tab's text; otherwise the template's caption is.
    explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);
    explicit CPropertyPage(LPCTSTR lpszTemplateName, UINT nIDCaption = 0);
    CPropertyPage(UINT nIDTemplate, LPCTSTR lpszCaption);

    PROPSHEETPAGE m_psp{};

    // Marks the page changed or not: the sheet's Apply button is enabled while any page is changed.
    void SetModified(BOOL bChanged = TRUE);
    // The sheet the page is in, once it is shown in one.
    CPropertySheet* GetSheet() const;
    // The tab's text: the caption given to the constructor, else the template's.
    CString GetTitle() const;

    // Before the page shows. The first time, the controls were just loaded by OnInitDialog; later they
    // are loaded again (UpdateData(FALSE)). FALSE keeps the page from being shown.
    virtual BOOL OnSetActive();
    // Before the page is left, and before OK and Apply: saves and validates the controls
    // (UpdateData(TRUE)). FALSE keeps the user on the page.
    virtual BOOL OnKillActive();
    // OK or Apply, for every page that was shown: OnOK; FALSE stops the sheet from closing.
    virtual BOOL OnApply();
    // Cancel, for every page that was shown: OnCancel.
    virtual void OnReset();
    // Neither closes anything here: the sheet does.
    void OnOK() override;
    void OnCancel() override;
    // Cancel asks the page first; FALSE keeps the sheet open.
    virtual BOOL OnQueryCancel();
    // A wizard's Back and Next: 0 goes to the page before (after) this one, -1 stays, any other value is
    // the template id of the page to go to.
    virtual LRESULT OnWizardBack();
    virtual LRESULT OnWizardNext();
    // A wizard's Finish: FALSE keeps the wizard open.
    virtual BOOL OnWizardFinish();

protected:
    // The page description: the template, the caption (term placeholders substituted) as the tab's text
    // when there is one, the Help button when help is enabled, and the template's number as help id.
    void CommonConstruct(LPCTSTR lpszTemplateName, LPCTSTR lpszCaption);

    CString m_strCaption;
    BOOL m_bFirstSetActive = TRUE;

private:
    friend class CPropertySheet;
};

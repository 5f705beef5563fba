#pragma once
// The generic entry windows: a dialog, a property page and a property sheet that ask for a set of values
// a caller puts together at run time in their CEntryLayout (EntryLayout.h). The caller adds the fields
// (and for a sheet the pages and their fields), runs DoModal and, after IDOK, reads the values through
// the layout's accessors. A window with no fields ends at once with kEntryNotShown.
//
// Changes the user makes reach OnFieldChanged once per field, in field order, from a message posted
// after the first change, however often the field changed meanwhile.

#include "platform/base/Geometry.h"
#include "platform/base/String.h"
#include "ui/dialogs/MyDialog.h"
#include "ui/dialogs/MyPropertyPage.h"
#include "ui/dialogs/MyPropertySheet.h"
#include "ui/entry/EntryLayout.h"

#include <vector>

class CGenericEntryPage;

// The width and height of the window's client area.
CSize GetClientSize(CWnd* pWnd);

// Lays the pages out in a dialog of their own that never shows, with the sheet's parent disabled
// meanwhile, and makes the sheet grow its page area to the largest of them. CGenericEntrySheet does
// it before it opens; another sheet that holds generic pages (a record's entry sheet) calls it before
// its DoModal.
void FitSheetToEntryPages(CMyPropertySheet& sheet, const std::vector<CGenericEntryPage*>& pages);

class CGenericEntryDlg : public CMyDialog
{
public:
    explicit CGenericEntryDlg(CWnd* pParentWnd = nullptr);
    // The window goes before the fields whose objects own its controls.
    ~CGenericEntryDlg() override;

    virtual void OnFieldChanged(int nField);

    BOOL OnInitDialog() override;
    void UpdateControlsOnIdle() override;

    CEntryLayout m_layout{this, FALSE};
    BOOL m_bSized = FALSE;
    // Set only on the dialog that measures the pages of a sheet.
    const std::vector<CGenericEntryPage*>* m_pMeasuredPages = nullptr;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnPaint() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // The items of the popup menus of derived windows: enabled unless a command filter says otherwise;
    // the derived window acts on them.
    void OnPopupCommand(UINT nId);
    void OnUpdatePopupCommand(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    // Lays each page of the measured sheet out in this dialog, then ends it.
    void MeasurePages();
};

class CGenericEntryPage : public CMyPropertyPage
{
public:
    explicit CGenericEntryPage(UINT nIDTemplate, UINT nIDCaption = 0);
    ~CGenericEntryPage() override;

    virtual void OnFieldChanged(int nField);

    BOOL OnInitDialog() override;
    void UpdateControlsOnIdle() override;

    CEntryLayout m_layout{this, TRUE};
    BOOL m_bInitialised = FALSE;
    // The page's tab text.
    CString m_strTitle;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnPaint() override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnPopupCommand(UINT nId);
    void OnUpdatePopupCommand(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()
};

class CGenericEntrySheet : public CMyPropertySheet
{
public:
    // There is one page template for each of the first ten pages.
    static constexpr int kMaxPages = 10;

    CGenericEntrySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    // Deletes its pages, the last first.
    ~CGenericEntrySheet() override;

    // The next page on its own template; null once the ten templates are used.
    CGenericEntryPage* AddEntryPage();
    CGenericEntryPage* GetEntryPage(int nIndex) const;
    int GetEntryPageCount() const { return m_nPagesCreated; }

    // Measures every page first (FitSheetToEntryPages), so that each shows at the size of the largest.
    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;

protected:
    virtual CGenericEntryPage* CreatePage(UINT nTemplateId, UINT nCaptionId);

private:
    int m_nPagesCreated = 0;
    std::vector<CGenericEntryPage*> m_entryPages;
};

#pragma once
// The Index Wizard: adjusts the active index's displayed columns, its sort order and selection
// criteria or its name, deletes it, or creates a new index. Every page works on copies the sheet
// holds; only Apply, after Finish, changes the register, so Cancel on any page changes nothing.

#include "ui/indexes/gui/ColumnListEditor.h"
#include "ui/indexes/gui/SelectionCriteriaEditor.h"
#include "ui/indexes/gui/SortOrderEditor.h"
#include "ui/dialogs/MyPropertySheet.h"

class CIndexWizardSheet;
class CRecordIndex;

// The read-only "Index:" edit of the pages (IDC_INDEX_NAME).
inline constexpr int kIndexNameEditId = 39795;

// A page that shows the index's name in its "Index:" line each time it is shown: the new name once
// the New Index page took one, else the index's description.
template <class Page> class CIndexNamePage : public Page
{
public:
    template <class... Args>
    explicit CIndexNamePage(CIndexWizardSheet& sheet, Args... args) : Page(args...), m_sheet(sheet)
    {
    }
    BOOL OnSetActive() override;

protected:
    CIndexWizardSheet& m_sheet;
};

// The two option pages: the option that cannot apply to the index is disabled, and passing through
// either forgets a new name.
class CIndexWizardChoicePage : public CIndexNamePage<CBranchChoicePage>
{
public:
    CIndexWizardChoicePage(CIndexWizardSheet& sheet, UINT nIDTemplate);

    // The id of the option to disable; 0 for none.
    UINT m_nDisabledOption = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

class CNewIndexPage : public CMyPropertyPage
{
public:
    explicit CNewIndexPage(CIndexWizardSheet& sheet);

protected:
    BOOL OnSetActive() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CIndexWizardSheet& m_sheet;
    BOOL m_bShown = FALSE;
};

class CRenameIndexPage : public CIndexNamePage<CMyPropertyPage>
{
public:
    explicit CRenameIndexPage(CIndexWizardSheet& sheet);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

class CIndexWizardSheet : public CMyPropertySheet
{
public:
    explicit CIndexWizardSheet(CWnd* pParent = nullptr);

    // Takes the working copies from the register's index of that name; FALSE when there is none.
    BOOL Init(CRegister& reg, LPCTSTR indexName);
    // After Finish: does what the last option chosen asks. TRUE when the register changed, so that the
    // views are to be told.
    BOOL Apply();

    CString GetShownIndexName() const;
    // The working sort keys, conditions and columns emptied (conditions relaxed), as a new index
    // starts, and the editor pages already made shown again.
    void ClearWorkingLists();

    CRegister* m_pRegister = nullptr;
    CString m_strIndexName;
    CString m_strDescription;
    CString m_strNewName;
    BOOL m_bNewNameEntered = FALSE;
    BOOL m_bListed = TRUE;
    BOOL m_bOffered = FALSE;

    CIndexWizardChoicePage m_startPage;
    CIndexWizardChoicePage m_configurationPage;
    CNewIndexPage m_newPage;
    CIndexNamePage<CMyPropertyPage> m_deletePage;
    CRenameIndexPage m_renamePage;
    CIndexNamePage<CIndexColumnsPage> m_columnsPage;
    CIndexNamePage<CSortOrderPage> m_sortOrderPage;
    CIndexNamePage<CSelectionCriteriaPage> m_criteriaPage;

private:
    CRecordIndex* FindIndex() const;
    BOOL ApplyStartChoice(int choice);
    BOOL ApplyConfigurationChoice(int choice);
    // For an index the record type offers: whether the user wants the change anyway.
    BOOL ConfirmStandardIndexChange(LPCTSTR question) const;
};

template <class Page> BOOL CIndexNamePage<Page>::OnSetActive()
{
    if (CWnd* name = this->GetDlgItem(kIndexNameEditId)) name->SetWindowText(m_sheet.GetShownIndexName());
    return Page::OnSetActive();
}

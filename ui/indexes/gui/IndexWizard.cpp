/*
 * Runs a branching wizard that adjusts, deletes or creates an index of a register. Init copies the
 * chosen index's sort keys, conditions and columns into the editors of three pages, and the pages
 * change those working copies. The choice pages decide which path of pages follows; Apply then
 * looks at the last branching page and its choice and carries the result into the register. Init
 * has to succeed before the sheet is used, because the pages and Apply rely on the register it
 * sets.
 */
#include "ui/indexes/gui/IndexWizard.h"

#include "ui/exchange/TextExchange.h"
#include "platform/gui/DataExchange.h"
#include "resources/index_editors.h"
#include "resources/index_wizard.h"
#include "store/indexes/RecordIndex.h"
#include "store/registers/Register.h"
#include "store/registers/TransactionHost.h"
#include "ui/dialogs/MessageHelpers.h"

// The shared constant and the resource id must stay equal; a mismatch stops the build.
static_assert(kIndexNameEditId == IDC_INDEX_NAME);

namespace {

constexpr int kMaxIndexName = 50;
// The index a search fills; it keeps its name.
constexpr const char* kSearchIndexName = "subset";

// The values are the positions of the paths the constructor adds to the start page, so the two
// must be reordered together.
enum EStartChoice
{
    kAdjustIndex = 0,
    kDeleteIndex = 1,
    kCreateIndex = 2,
};

// These follow the order of the configuration page's paths in the same way: columns, definition,
// rename.
enum EConfigurationChoice
{
    kChangeColumns = 0,
    kChangeDefinition = 1,
    kRenameIndex = 2,
};

// The register and its document both changed.
void MarkModified(CRegister& reg)
{
    reg.m_bModified = TRUE;
    // A register can be without a host; then its own flag is the one that is set.
    if (CTransactionHost* host = reg.GetTransactionHost()) host->SetModified();
}

} // namespace

CIndexWizardChoicePage::CIndexWizardChoicePage(CIndexWizardSheet& sheet, UINT nIDTemplate)
    : CIndexNamePage<CBranchChoicePage>(sheet, nIDTemplate)
{
}

BOOL CIndexWizardChoicePage::OnInitDialog()
{
    const BOOL answer = CIndexNamePage<CBranchChoicePage>::OnInitDialog();
    // An id of 0 means that no option is disabled.
    if (CWnd* option = m_nDisabledOption ? GetDlgItem(int(m_nDisabledOption)) : nullptr)
        option->EnableWindow(FALSE);
    return answer;
}

void CIndexWizardChoicePage::DoDataExchange(CDataExchange* pDX)
{
    CIndexNamePage<CBranchChoicePage>::DoDataExchange(pDX);
    // This happens on loading and on saving, so going back to a choice page drops a name typed for
    // a new index and GetShownIndexName answers the existing description again.
    m_sheet.m_bNewNameEntered = FALSE;
}

CNewIndexPage::CNewIndexPage(CIndexWizardSheet& sheet) : CMyPropertyPage(IDD_NEW_INDEX), m_sheet(sheet) {}

BOOL CNewIndexPage::OnSetActive()
{
    // Init filled the lists from the existing index, but a new one starts empty. Clearing on the
    // first visit alone keeps what the user has entered when the page is shown again.
    if (!m_bShown) m_sheet.ClearWorkingLists();
    m_bShown = TRUE;
    return CMyPropertyPage::OnSetActive();
}

void CNewIndexPage::DoDataExchange(CDataExchange* pDX)
{
    CMyPropertyPage::DoDataExchange(pDX);
    DdxText(pDX, IDC_NEW_INDEX_NAME, m_sheet.m_strNewName, 1, kMaxIndexName);
    // Loading ends here; the name is looked up and marked as entered when the page saves.
    if (!pDX->m_bSaveAndValidate) return;
    if (m_sheet.m_pRegister->FindIndexByDescription(m_sheet.m_strNewName, nullptr))
        FailWithWarning(pDX, "There is already an index with this name.\n\nPlease choose a different name.");
    m_sheet.m_bNewNameEntered = TRUE;
}

CRenameIndexPage::CRenameIndexPage(CIndexWizardSheet& sheet)
    : CIndexNamePage<CMyPropertyPage>(sheet, UINT(IDD_RENAME_INDEX))
{
}

void CRenameIndexPage::DoDataExchange(CDataExchange* pDX)
{
    CIndexNamePage<CMyPropertyPage>::DoDataExchange(pDX);
    // The rename leaves m_bNewNameEntered as it is, so GetShownIndexName does not switch to the
    // new name on this path.
    DdxText(pDX, IDC_RENAME_INDEX_NAME, m_sheet.m_strNewName, 1, kMaxIndexName);
}

CIndexWizardSheet::CIndexWizardSheet(CWnd* pParent)
    : CMyPropertySheet("Index Wizard", pParent), m_startPage(*this, IDD_INDEX_WIZARD_START),
      m_configurationPage(*this, IDD_INDEX_CONFIGURATION), m_newPage(*this),
      m_deletePage(*this, UINT(IDD_DELETE_INDEX)), m_renamePage(*this), m_columnsPage(*this),
      m_sortOrderPage(*this, UINT(IDD_INDEX_SORT_ORDER_PAGE)),
      m_criteriaPage(*this, UINT(IDD_INDEX_CRITERIA_PAGE))
{
    // The pages are members of the sheet, so the sheet's page list refers to objects that live as
    // long as it does.
    for (CMyPropertyPage* page : std::initializer_list<CMyPropertyPage*>{
             &m_startPage, &m_configurationPage, &m_newPage, &m_deletePage, &m_renamePage, &m_columnsPage,
             &m_sortOrderPage, &m_criteriaPage})
        AddPage(page);
    const auto path = [](std::initializer_list<CMyPropertyPage*> pages) {
        CPagePath made;
        made.m_pages.assign(pages);
        return made;
    };
    // The order of these calls gives the choices their numbers: adjusting is 0, deleting 1 and
    // creating 2, as in EStartChoice.
    m_startPage.AddPath(path({&m_configurationPage}));
    m_startPage.AddPath(path({&m_deletePage}));
    // The name page comes first because showing it clears the working lists that the three pages
    // after it edit.
    m_startPage.AddPath(path({&m_newPage, &m_criteriaPage, &m_sortOrderPage, &m_columnsPage}));
    m_configurationPage.AddPath(path({&m_columnsPage}));
    m_configurationPage.AddPath(path({&m_criteriaPage, &m_sortOrderPage}));
    m_configurationPage.AddPath(path({&m_renamePage}));
    m_criteriaPage.m_editor.m_bAllowNoConditions = 1;
    PushPagePath(&m_startPage);
}

CRecordIndex* CIndexWizardSheet::FindIndex() const
{
    // The index is looked up by name each time instead of being kept as a pointer. The result is
    // null without a register, for an unknown name, or for an index of another class.
    return m_pRegister ? dynamic_cast<CRecordIndex*>(m_pRegister->FindIndexByName(m_strIndexName)) : nullptr;
}

BOOL CIndexWizardSheet::Init(CRegister& reg, LPCTSTR indexName)
{
    m_pRegister = &reg;
    m_strIndexName = indexName;
    const CRecordIndex* index = FindIndex();
    // FALSE means there is no such record index, and the working lists have not been filled.
    if (!index) return FALSE;
    m_bListed = index->m_bListed;
    m_bOffered = index->m_bOffered;
    m_strDescription = index->GetDescription();
    // Copies are edited from here on, so leaving the wizard without applying keeps the index as it
    // was.
    m_sortOrderPage.m_editor.m_keys.CopyFrom(index->m_sortKeys);
    m_criteriaPage.m_editor.m_conditions.Assign(index->m_conditions);
    m_columnsPage.m_editor.m_columns.CloneFrom(index->m_columns);
    for (CIndexListEditor* editor : std::initializer_list<CIndexListEditor*>{
             &m_sortOrderPage.m_editor, &m_criteriaPage.m_editor, &m_columnsPage.m_editor})
        editor->m_pRegister = &reg;
    // The second start option is deletion, so an index that is not listed cannot be deleted here.
    m_startPage.m_nDisabledOption = m_bListed ? 0 : IDC_INDEX_OPTION_SECOND;
    // The third configuration option is renaming. The comparison ignores case, so "Subset" also
    // loses it.
    m_configurationPage.m_nDisabledOption =
        m_strIndexName.CompareNoCase(kSearchIndexName) == 0 ? IDC_INDEX_OPTION_THIRD : 0;
    return TRUE;
}

CString CIndexWizardSheet::GetShownIndexName() const
{
    return m_bNewNameEntered ? m_strNewName : m_strDescription;
}

void CIndexWizardSheet::ClearWorkingLists()
{
    m_sortOrderPage.m_editor.m_keys.m_items.DeleteAll();
    m_criteriaPage.m_editor.m_conditions.RemoveAll();
    // The match mode is set as well, so that a new index does not start with the mode Init copied
    // from the existing one.
    m_criteriaPage.m_editor.m_conditions.m_bMatchAny = TRUE;
    m_columnsPage.m_editor.m_columns.DeleteAll();
    // A page without a window has no controls to refresh, so just the pages already created are
    // updated.
    if (m_sortOrderPage.m_hWnd) m_sortOrderPage.m_editor.FillLists();
    if (m_criteriaPage.m_hWnd) m_criteriaPage.UpdateData(FALSE);
    if (m_columnsPage.m_hWnd) m_columnsPage.m_editor.FillLists();
}

BOOL CIndexWizardSheet::Apply()
{
    // Choosing to adjust leads to the configuration page, whose own choice then counts: adjust
    // followed by rename arrives as that page with choice 2.
    if (m_pBranchPage == &m_startPage) return ApplyStartChoice(m_nBranchChoice);
    if (m_pBranchPage == &m_configurationPage) return ApplyConfigurationChoice(m_nBranchChoice);
    return FALSE;
}

BOOL CIndexWizardSheet::ApplyStartChoice(int choice)
{
    CRegister& reg = *m_pRegister;
    if (choice == kDeleteIndex) {
        if (reg.RemoveIndex(m_strIndexName, TRUE))
            MarkModified(reg);
        else
            ShowWarningMsg(nullptr, 0, "Failed to delete index");
        reg.SetActiveIndexName("");
        reg.m_bIndexSetChanged = TRUE;
        return TRUE;
    }
    // Adjusting has nothing to apply by itself and answers FALSE.
    if (choice != kCreateIndex) return FALSE;
    // The internal name is generated; the text the user typed becomes the description.
    const CString name = reg.MakeUniqueIndexName();
    auto* index = new CRecordIndex(name, m_strNewName, &reg, m_sortOrderPage.m_editor.m_keys,
                                   m_criteriaPage.m_editor.m_conditions, CRecordIndex::kOrdinary,
                                   &m_columnsPage.m_editor.m_columns, FALSE, CRecordIndex::kUserIndexImage);
    index->m_bListed = TRUE;
    // The index joins the register unbuilt, becomes the active one, and is rebuilt as the last
    // step.
    reg.AddIndex(index, CRegister::kAddIndexUnbuilt);
    MarkModified(reg);
    reg.SetActiveIndexName(name);
    reg.m_bIndexSetChanged = TRUE;
    index->RebuildFrom(nullptr, nullptr);
    return TRUE;
}

BOOL CIndexWizardSheet::ConfirmStandardIndexChange(LPCTSTR question) const
{
    // An index that is not a standard one needs no question. Otherwise the argument completes the
    // sentence, as in "you would not want to" followed by "rename this index".
    if (!m_bOffered) return TRUE;
    return AskYesNoDefaultNo(
        nullptr, 0,
        "Index '%s' is a standard index that was provided when the database was created. In "
        "normal use, you would not want to %s",
        LPCTSTR(m_strDescription), question);
}

BOOL CIndexWizardSheet::ApplyConfigurationChoice(int choice)
{
    CRegister& reg = *m_pRegister;
    // The index is fetched again at the time of applying; if it is gone, nothing changes and the
    // answer is FALSE.
    CRecordIndex* index = FindIndex();
    if (!index) return FALSE;
    if (choice == kChangeColumns) {
        // New columns are copied straight in without a question, unlike a changed definition or
        // name.
        index->m_columns.CloneFrom(m_columnsPage.m_editor.m_columns);
        MarkModified(reg);
        return TRUE;
    }
    if (choice == kChangeDefinition) {
        // Answering No returns before SetDefinition, so the index keeps its sort order and
        // conditions.
        if (!ConfirmStandardIndexChange(
                "modify the sort order or selection criteria of this index.\n\nAre you "
                "sure you want to proceed with these changes?"))
            return FALSE;
        index->SetDefinition(m_sortOrderPage.m_editor.m_keys, m_criteriaPage.m_editor.m_conditions, nullptr);
        MarkModified(reg);
        return TRUE;
    }
    if (choice != kRenameIndex) return FALSE;
    if (!ConfirmStandardIndexChange("rename this index.\n\nAre you sure you want to rename it?"))
        return FALSE;
    if (!reg.SetIndexDescription(m_strIndexName, m_strNewName))
        ShowWarningMsg(nullptr, 0, "Failed to rename index");
    reg.m_bIndexSetChanged = TRUE;
    return TRUE;
}

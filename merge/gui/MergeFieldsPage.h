#pragma once
// The Merge Fields page of a merge-fields box's properties: the box's items listed one line each, to
// add, duplicate, edit, delete, reorder and select together, and to give several of them common
// properties. The page works on copies; the box takes the page's list only when the sheet is confirmed
// and the list differs.

#include "forms/designer/gui/BoxPropertySheet.h"
#include "merge/MergeItemList.h"
#include "ui/controls/gui/ButtonEnabler.h"
#include "ui/controls/gui/MyButton.h"
#include "ui/controls/gui/MyListBox.h"

#include <memory>
#include <vector>

class CMergeFieldsPage;

// Move All moves the items at most this far either way, in inches.
inline constexpr double kMergeMoveAllMostInches = 10.0;

// The list buttons' actions on the page's entries.
class CMergeFieldsPageAction : public ICallbackBase
{
public:
    explicit CMergeFieldsPageAction(CMergeFieldsPage& page) : m_page(page) {}

protected:
    CMergeFieldsPage& m_page;
};

class CMoveUpAction : public CMergeFieldsPageAction
{
public:
    using CMergeFieldsPageAction::CMergeFieldsPageAction;
    DWORD OnItem(int, LPCTSTR, int, DWORD_PTR) override { return ItemMoveUp; }
};

class CMoveDownAction : public CMergeFieldsPageAction
{
public:
    using CMergeFieldsPageAction::CMergeFieldsPageAction;
    DWORD OnItem(int, LPCTSTR, int, DWORD_PTR) override { return ItemMoveDown; }
};

// Opens the Merge Field dialog for the entry's item and, after OK, puts the new description in its
// place, selected.
class CEditMergeFieldAction : public CMergeFieldsPageAction
{
public:
    using CMergeFieldsPageAction::CMergeFieldsPageAction;
    DWORD OnItem(int nRow, LPCTSTR lpszText, int nImage, DWORD_PTR dwData) override;
};

// Deletes the entry's item; the list selects the entry that moves into its place.
class CDeleteMergeFieldAction : public CMergeFieldsPageAction
{
public:
    using CMergeFieldsPageAction::CMergeFieldsPageAction;
    DWORD OnItem(int nRow, LPCTSTR lpszText, int nImage, DWORD_PTR dwData) override;
};

class CMergeFieldsPage : public CBoxPropertyPage
{
    DECLARE_DYNAMIC(CMergeFieldsPage)
public:
    explicit CMergeFieldsPage(CRegister* reg);
    ~CMergeFieldsPage() override;

    // A full copy of the box's list; the page replaces its items, the current Id and selection pass
    // through.
    CMergeItemList m_itemList;

    // Loading fills the list from the item list, saving rebuilds the item list in list order.
    void DoDataExchange(CDataExchange* pDX) override;
    void FillList();
    void SaveList();

    void OnAdd();
    void OnDuplicate();
    void OnAdvanced();
    // Every item's edges multiplied by one percentage, or moved by one offset; the list shown anew.
    void OnScaleAll();
    void OnMoveAll();
    // The printing window shown for the page's items, as a test: nothing it asks is kept.
    void OnTestPrintingWindow();
    void OnSelectAll();
    void OnCommonProperties();

    // The working copies, one for each entry, for the Id checks and the common properties.
    std::vector<CMergeItem*> WorkingItems() const;
    std::unique_ptr<CMergeItem> TakeWorkingItem(const CMergeItem* item);
    // The description of the item and its entry's place made anew, selected.
    void ReplaceEntry(int row, CMergeItem* item, BOOL select);
    CWnd* DialogParent();
    // The selected entries' rows in ascending order.
    std::vector<int> SelectedRows() const;

    CMyListBox m_list;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The Delete key acts as the Delete button.
    BOOL PreTranslateMessage(MSG* pMsg) override;

private:
    int InsertEntry(int row, CMergeItem* item);
    CString Describe(const CMergeItem& item) const;
    void FitList();

    std::vector<std::unique_ptr<CMergeItem>> m_working;
    CMyButton m_add, m_duplicate, m_edit, m_delete, m_up, m_down, m_advanced;
    CMoveUpAction m_upAction{*this};
    CMoveDownAction m_downAction{*this};
    CEditMergeFieldAction m_editAction{*this};
    CDeleteMergeFieldAction m_deleteAction{*this};
};

// The Id of the n-th copy of an item: "Copy of A", "Copy(2) of A", ... Such Ids hold spaces and
// parentheses, which the Id rule of the Merge Field dialog refuses and references between items cannot
// name; the rule applies only when the user changes an Id there, so these keep working as stored.
CString MergeCopyId(const CString& id, int n);

// The merge-fields box shows the page after its General page and takes the page's items on OK; once
// at start-up.
void InstallMergeFieldsPage();

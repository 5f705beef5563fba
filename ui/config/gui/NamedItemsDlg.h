#pragma once
// The Configure dialog of a named configuration list: the names of a working copy of the list, the
// selected item's summary, and New, Duplicate, Update, Delete and Rename in the kind's own words.
// Nothing outside the dialog changes while it runs; the caller copies the working maps back on OK.

#include "store/namedlists/NamedItemType.h"
#include "ui/config/gui/NamedItemOperations.h"
#include "ui/controls/gui/MyListBox.h"
#include "ui/dialogs/Command.h"
#include "ui/dialogs/MyDialog.h"

#include <memory>

class CConfigItem;
class CNamedItemsDlg;

// The command object of one of the Configure dialog's buttons (New, Duplicate, Update, Rename,
// Delete, by the button's id): enabled by the dialog's test for it, which also enables the button,
// and run only when enabled.
class CNamedItemsCommand : public CCommand
{
public:
    CNamedItemsCommand(CNamedItemsDlg* pDialog, UINT nId) : CCommand(pDialog, nId) {}

    BOOL IsEnabled() override;
    void Execute() override;

private:
    CNamedItemsDlg& Dialog() const { return *static_cast<CNamedItemsDlg*>(m_pOwner); }
};

class CNamedItemsDlg : public CMyDialog
{
    DECLARE_DYNAMIC(CNamedItemsDlg)
public:
    CNamedItemsDlg(LPARAM context, UINT nIDTemplate, CWnd* pParent = nullptr, LPARAM extra = 0);
    ~CNamedItemsDlg() override;

    LPARAM m_context;
    LPARAM m_extra;
    CNamedStringMap m_items;
    CNamedPictureMap m_pictures;
    CRuntimeClass* m_pItemClass = nullptr;
    NamedItemDefaultText m_pfnDefaultText = nullptr;
    CString m_strSingular;
    CString m_strPlural;
    CString m_strHelp;
    // The word the naming prompts use (new, duplicate, rename, a name taken); the singular when empty.
    CString m_strNamingWord;
    // Appended to the command buttons ("&New Type...").
    CString m_strButtonWord;
    CStringArray m_internalNames;
    CStringArray m_fixedNames;
    // The items have no properties: Duplicate and Update are unavailable.
    BOOL m_bNoProperties = FALSE;
    // Every item is internal: all are starred, none may be renamed or deleted.
    BOOL m_bAllInternal = FALSE;
    // Names may also use ",;&$*()@+#/'%".
    BOOL m_bWideNames = FALSE;
    // The list box is a plain list without pictures.
    BOOL m_bPlainList = FALSE;
    CString m_strInitialName;
    // The name selected when OK was pressed.
    CString m_strSelectedName;
    // Replaces the resource's caption when set: its "%s" takes the plural noun, and its terms are
    // substituted after, so a term is never part of a format.
    CString m_strCaptionFormat;
    // New and Duplicate are unavailable when the list holds this many items; -1 for no limit.
    int m_nMaxCount = -1;

    CMyListBox m_list;

    CString GetSelectedName() const;
    CString GetItemName(int row) const;
    // Any letter case.
    BOOL NameExists(LPCTSTR name) const;
    const CString& NamingWord() const { return m_strNamingWord.IsEmpty() ? m_strSingular : m_strNamingWord; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    // The item object through which items are edited; null without an item class.
    CConfigItem* GetItemObject() const { return m_item.get(); }
    virtual void OnItemObjectCreated() {}
    virtual void OnItemDeleted(LPCTSTR) {}
    virtual void OnItemDuplicated(LPCTSTR, LPCTSTR) {}
    virtual void OnItemUpdated(LPCTSTR) {}
    virtual void OnItemRenamed(LPCTSTR, LPCTSTR) {}
    virtual void OnItemAdded(LPCTSTR) {}
    // Before the item object reads the text of an existing item.
    virtual void PrepareItem(LPCTSTR) {}

    // The buttons run their command objects.
    void OnNew();
    void OnDuplicate();
    void OnUpdate();
    void OnDelete();
    void OnRename();
    void OnSelectionChange();

    DECLARE_MESSAGE_MAP()

private:
    friend class CNamedItemsCommand;

    BOOL IsCommandEnabled(UINT nId) const;
    void ExecuteCommand(UINT nId);
    void NewItem();
    void DuplicateItem();
    void UpdateItem();
    void RenameItem();
    void DeleteItem();
    // Sizes the list's tab-separated columns to their widest texts.
    void FitColumns();

    int AddListItem(LPCTSTR name);
    // The item object's text and picture stored under the name.
    void StoreItem(LPCTSTR name);
    // The name's row added and selected, the columns fitted and the buttons and summary brought up to
    // date.
    void SelectNewRow(LPCTSTR name);
    void UpdateCountText();
    void UpdateSelectedSummary();
    void UpdateButtons();
    void SelectName(LPCTSTR name);
    CString GetItemTextOrDefault(LPCTSTR name) const;
    int GetItemPicture(LPCTSTR name) const;
    // Reads the stored text into the item object; FALSE (object reset, beep) when it is refused.
    BOOL ReadItem(LPCTSTR name);
    // Asks for a name no item has in any letter case; FALSE when cancelled.
    BOOL PromptName(CString& name, LPCTSTR caption, LPCTSTR prompt, LPCTSTR takenFormat, LPCTSTR unchanged);
    BOOL IsInternal(LPCTSTR name) const;
    BOOL IsFixed(LPCTSTR name) const;
    BOOL CanAdd() const;
    void AppendButtonWord(int nId);
    CWnd* LabelBefore(int nId) const;

    std::unique_ptr<CConfigItem> m_item;
    BOOL m_bHasSummary = FALSE;
    CMapEx<CString, LPCTSTR, CString, LPCTSTR> m_summaries;
};

// Gives the dialog copies of the list's maps, its fixed and internal names and the name to select first.
void LoadNamedList(const CNamedItemType& list, CNamedItemsDlg& dialog, LPCTSTR initialName);
// Runs the dialog on copies of the list's maps with its fixed and internal names; on OK replaces the
// maps where they differ (marking the list's holder modified then) and gives the selected name.
BOOL ConfigureNamedList(CNamedItemType& list, CNamedItemsDlg& dialog, LPARAM context, CString& selectedName,
                        LPCTSTR initialName);

#pragma once
// The list editor of a lookup database (Configure Breeds, Configure Animal Titles): the records sorted
// by a chosen field, the details of the current one, and the commands that add, change, find and
// delete records on buttons and two drop-down menus. It works on a fresh copy that its caller loaded;
// the caller saves the copy when the editor ends with OK and the copy is modified.

#include "lookupfiles/LookupListEditorModel.h"
#include "platform/gui/ComboBox.h"
#include "ui/controls/gui/MyButton.h"
#include "ui/dialogs/MyDialog.h"
#include "ui/lists/gui/RecordColumnListWnd.h"

class CLookupDatabase;
class CMyPopupMenu;
class CRecordIndex;
class CRegister;

// Imports records from a text file into the lookup database through its import layouts; TRUE when
// records were imported. The text-file import installs it; until then the editor's Import Text File
// and Text File Import Layouts stay grey.
using LookupTextImportRunner = BOOL (*)(CLookupDatabase& database, CWnd* parent);
void SetLookupTextImportRunner(LookupTextImportRunner runner);

class CLookupListEditor : public CMyDialog
{
    DECLARE_DYNAMIC(CLookupListEditor)
public:
    CLookupListEditor(UINT nIDTemplate, CWnd* pParent = nullptr);

    // Set by the caller before the editor runs.
    CLookupDatabase* m_pDatabase = nullptr;
    CRegister* m_pRegister = nullptr;
    // The Edit Field Lists button (breeds).
    BOOL m_bFieldLists = FALSE;
    // The default-record items of the More menu (breeds).
    BOOL m_bDefaultRecordCommands = FALSE;

    // Coloured by the record type: the default record red, the user's records blue.
    CRecordColumnListWnd m_list;
    CComboBox m_sort;
    CMyButton m_advanced, m_add, m_fieldLists;

    // The current record of the list; kNoRecord for none.
    int GetCurrentRecord() const;
    // What the commands' enable rules read.
    LookupEditorState GetState() const;
    // Fills the drop-down menu of that button (IDC_LOOKUP_ADD, IDC_LOOKUP_ADVANCED or
    // IDC_LOOKUP_FIELD_LISTS); the items the editor cannot run now are greyed.
    void BuildMenu(UINT button, CMyPopupMenu& menu);
    BOOL IsFindActive() const { return m_bFindActive; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    void OnEditorCommand(UINT nId);
    void OnUpdateEditorCommand(CCmdUI* pCmdUI);
    void OnSortChange();
    DECLARE_MESSAGE_MAP()

private:
    CRecordIndex* SelectedIndex();
    // Binds the list to the sort box's index, keeping `r` current when it is listed.
    void BindList(int r);
    void RefreshDetails();
    void DropMenu(UINT button);
    void NewRecord(BOOL duplicate);
    void UpdateRecord();
    void DeleteRecord();
    void DeleteAllRecords();
    void Find(BOOL next);
    void RunRegisterOperation(UINT nId);
    void SetDefault(int r);
    void AddStandardRecords();
    void ImportTextFile();
    // The organise dialog of the lookup database's import layouts.
    void ConfigureImportLayouts();
    // After a change: the database modified, `r` current, the list and the details refreshed.
    void ShowChange(int r);

    BOOL m_bSettingUp = TRUE;
    BOOL m_bFindActive = FALSE;
};

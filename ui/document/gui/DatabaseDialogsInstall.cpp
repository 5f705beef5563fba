/*
 * Adapts dialogs to the plain function signatures that the document code calls, and registers them
 * all in InstallDatabaseDialogs. The adapters share one pattern: copy the caller's values into a
 * dialog, run it modally, and copy the result back only after OK. A caller can therefore take
 * FALSE to mean that its variables are unchanged. The dialogs for label sheets, backups and
 * configuration import are registered by installers of their own, called from the same place.
 */
#include "ui/document/gui/DatabaseDialogsInstall.h"

#include "persist/FileTypes.h"
#include "platform/gui/Messages.h"
#include "platform/gui/WinApp.h"
#include "resources/asks.h"
#include "resources/named_lists.h"
#include "store/document/DatabaseConfigure.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/DatabaseInconsistencies.h"
#include "store/document/DatabaseProperties.h"
#include "store/document/DatabaseRepair.h"
#include "store/document/RecentContactCommands.h"
#include "ui/document/gui/BackupDialogs.h"
#include "ui/document/gui/ConfigImportDialogs.h"
#include "ui/document/gui/DatabasePropertiesDlg.h"
#include "ui/document/gui/LabelSheetTypeDlg.h"
#include "store/namedlists/DocumentItemTypes.h"
#include "store/namedlists/NamedItemType.h"
#include "ui/asks/ErrorListDlg.h"
#include "ui/asks/OptionsDlg.h"
#include "ui/config/gui/ListEntriesDlg.h"
#include "ui/config/gui/PlainNameListConfigure.h"
#include "ui/entry/SelectFromListDlg.h"
#include "ui/asks/SampleDataQuestion.h"
#include "ui/files/FileDialogEx.h"
#include "ui/prefs/PrefsSheet.h"
#include "ui/prefs/TerminologyCommand.h"

namespace {

constexpr char kInconsistenciesCaption[] = "Database Inconsistencies";
constexpr char kInconsistenciesPrompt[] = "Which checks do you want to carry out?";
constexpr char kAutoCompleteTermSingular[] = "Autocompletion term";
constexpr char kAutoCompleteTermPlural[] = "Autocompletion terms";

// The path works both ways: on entry it is the file name offered, after OK the one chosen.
BOOL AskDatabasePath(const CString& title, CString& path)
{
    CFileDialogEx dialog(FALSE, nullptr, path);
    dialog.BuildFilter(kFileTypeDatabase);
    dialog.m_strTitle = title;
    if (dialog.DoModal() != IDOK) return FALSE;
    path = dialog.GetPathName();
    return TRUE;
}

void ShowRepairLog(const CStringArray& lines, LPCTSTR title, UINT kind)
{
    // The seam delivers the lines before the title and ShowErrorList takes them the other way
    // round; no parent window is given.
    ShowErrorList(nullptr, title, lines, kind, nullptr, nullptr);
}

// Dialog 424 with a check box for every offered check; disabled boxes keep their stored state.
BOOL ChooseInconsistencyChecks(const CDWordArray& bits, const CStringArray& titles, DWORD disabled,
                               DWORD& chosen)
{
    COptionsDlg dialog(IDD_OPTIONS, AfxGetMainWnd());
    dialog.SetCaptionF("%s", kInconsistenciesCaption);
    dialog.m_strPrompt = kInconsistenciesPrompt;
    // Masks and titles run in parallel: the bit at index i belongs to the title at index i.
    dialog.m_masks.Copy(bits);
    dialog.m_texts.Copy(titles);
    dialog.m_dwDisabled = disabled;
    // The stored choice sets the boxes at the start; the same member holds the new choice after
    // OK.
    dialog.m_dwChecked = chosen;
    if (dialog.DoModal() != IDOK) return FALSE;
    chosen = dialog.m_dwChecked;
    return TRUE;
}

// The list entries editor (480) over a copy of the terms; a term of other characters is refused.
BOOL EditAutoCompleteTerms(CStringArray& terms)
{
    CListEntriesDlg dialog(IDD_LIST_ENTRIES_TERMS, AfxGetMainWnd());
    dialog.m_entries.Copy(terms);
    dialog.m_strSingular = kAutoCompleteTermSingular;
    dialog.m_strPlural = kAutoCompleteTermPlural;
    dialog.m_strAllowedChars = kAutoCompleteTermCharacters;
    if (dialog.DoModal() != IDOK) return FALSE;
    // The terms are replaced as a whole, so entries removed in the dialog disappear from the
    // caller's array too.
    terms.Copy(dialog.m_entries);
    return TRUE;
}

// Dialog 608 or 652 over the contacts of the index; the contact picked, or none.
int PickRecentContact(UINT dialogId, CRecordIndex& index, LPCTSTR listName, int preselect)
{
    CSelectFromListDlg dialog(dialogId, AfxGetMainWnd());
    // The dialog gets a pointer to the caller's index, not a copy, so the index has to outlive the
    // modal run.
    dialog.m_pIndex = &index;
    dialog.m_strListKey = listName;
    dialog.m_nRow = preselect;
    // Cancelling gives kNoRecord, never the preselected row, so the caller must test for it before
    // using the result as a record.
    if (dialog.DoModal() != IDOK) return CSelectFromListDlg::kNoRecord;
    return dialog.GetSelectedRecord();
}

void ShowDatabaseProperties(const CRegistersDocument& document)
{
    CDatabasePropertiesDlg dialog(document, AfxGetMainWnd());
    // The result is ignored because the dialog has nothing to hand back.
    dialog.DoModal();
}

// The list's Configure dialog, opened on `selected`: items of a kind with its own item editor get New,
// Duplicate and Update, a list of plain names only its names.
BOOL ConfigureDatabaseList(CNamedItemType& list, CRegistersDocument& document, CString& selected)
{
    // The starting name is copied first because `selected` is also passed as the last argument: a
    // write to it must not change the name the dialog opens on.
    const CString initial = selected;
    return ConfigureDocumentList(list, DocumentContext(&document), AfxGetMainWnd(), initial, selected);
}

} // namespace

void InstallDatabaseDialogs()
{
    CDatabaseDocument::SetSampleDataQuestion([] { return AskForSampleData(); });
    CDocument::SetSavePrompt(AskDatabasePath);
    SetRepairLogViewer(ShowRepairLog);
    SetRecentContactPicker(PickRecentContact);
    SetDatabasePropertiesViewer(ShowDatabaseProperties);
    SetNamedListConfigurer(ConfigureDatabaseList);
    SetInconsistencyCheckChooser(ChooseInconsistencyChecks);
    SetAutoCompleteTermsEditor(EditAutoCompleteTerms);
    SetPreferencesEditor([] {
        // The main window is looked up when the sheet opens, not when the function is installed,
        // so installation does not depend on the window existing yet.
        CPrefsSheet sheet(AfxGetMainWnd());
        return sheet.DoModal() == IDOK;
    });
    SetTerminologyEditor(
        [](int& saveWithDatabase) { return RunTerminologyCommand(AfxGetMainWnd(), saveWithDatabase); });
    InstallLabelSheetTypeEditor();
    InstallBackupDialogs();
    InstallConfigImportDialogs();
}

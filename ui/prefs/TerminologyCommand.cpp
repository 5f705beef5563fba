/*
 * Copies the shared terminology lists into a dialog, runs it and, on OK, copies the values back.
 * The other arrays are not copied back. The new values go into the shared lists first, because
 * applying and saving take no argument and follow that copy.
 */
#include "ui/prefs/TerminologyCommand.h"

#include "persist/Terminology.h"
#include "platform/gui/Messages.h"
#include "ui/prefs/PrefsExchange.h"
#include "ui/prefs/TerminologyDlg.h"

void FillTerminologyDlg(CTerminologyDlg& dialog)
{
    const CTerminologyLists& lists = GetTerminologyLists();
    dialog.m_keys.Copy(lists.m_names);
    dialog.m_labels.Copy(lists.m_labels);
    dialog.m_comments.Copy(lists.m_helpTexts);
    dialog.m_values.Copy(lists.m_values);
    dialog.m_caseForms.Copy(lists.m_caseForms);
    dialog.m_defaults = GetDefaultTermSnapshot();
}

BOOL RunTerminologyCommand(CWnd* pParent, int& saveWithDatabase)
{
    CTerminologyLists& lists = GetTerminologyLists();
    CTerminologyDlg dialog(pParent);
    FillTerminologyDlg(dialog);
    dialog.m_bSaveWithDatabase = saveWithDatabase;
    // Leaving here drops the edits with the dialog, before the lists or the caller's flag are
    // written.
    if (dialog.DoModal() != IDOK) return FALSE;
    lists.m_values.Copy(dialog.m_values);
    ApplyTerminology();
    SaveTerminologyToRegistry();
    saveWithDatabase = dialog.m_bSaveWithDatabase;
    ShowPreferenceNotice(
        "Please restart ~AppName~ in order for changes in terminology to take effect properly.");
    return TRUE;
}

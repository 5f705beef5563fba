/*
 * Starts the printing of text forms for the view, either through the dialog or directly from the
 * recent list. Both commands look up the stored text by name first and build the same dialog
 * object; Print Recent never shows it and calls its steps in turn.
 */
#include "forms/text/gui/TextFormCommands.h"

#include "forms/text/gui/PrintTextFormDlg.h"
#include "store/document/RegisterDatabase.h"
#include "forms/text/gui/TextFormWnd.h"
#include "persist/RecentList.h"
#include "store/document/DocSettings.h"
#include "store/registers/FormListType.h"
#include "store/registers/Register.h"
#include "store/schema/FormType.h"
#include "ui/dialogs/MessageHelpers.h"

void PrintTextForm(CRegister& reg, CWnd* parent, LPCTSTR formName, CRecordIndex* index, int record)
{
    const CString stored = FindTextFormText(reg, formName);
    if (stored.IsEmpty()) {
        ShowWarningMsg(nullptr, 0, "Invalid text form name '%s'", formName ? formName : "");
        return;
    }
    CPrintTextFormDlg dialog(&reg, parent, formName, stored, index, record);
    dialog.DoModal();
}

void ListRecentTextForms(CRegister& reg, CStringArray& names)
{
    names.RemoveAll();
    CDocSettings* settings = DatabaseSettingsOf(&reg);
    const CRecentList* recent = settings ? settings->GetTextFormPrintList(reg.GetTypeIndex()) : nullptr;
    if (!recent) return;
    const auto& forms = static_cast<CFormListType&>(reg.GetFormListType(kFormKindText));
    // Names no longer among the register's forms are left out of the result, while the stored list
    // stays unchanged and its order is kept.
    for (const CString& name : recent->m_items)
        if (forms.HasItem(name)) names.Add(name);
}

void PrintRecentTextForm(CRegister& reg, CWnd* parent, LPCTSTR viewFormName, CRecordIndex* index, int record,
                         const RecentFormChooser& choose)
{
    CStringArray names;
    ListRecentTextForms(reg, names);
    if (names.IsEmpty()) {
        PrintTextForm(reg, parent, viewFormName, index, record);
        return;
    }
    const int chosen = choose ? choose(names) : -1;
    // Without a chooser the position is -1, and anything outside the list counts as no choice, so
    // nothing is printed.
    if (chosen < 0 || chosen >= names.GetSize()) return;
    const CString name = names[chosen];
    const CString stored = FindTextFormText(reg, name);
    if (stored.IsEmpty()) {
        ShowWarningMsg(nullptr, 0, "Invalid form name '%s'", LPCTSTR(name));
        return;
    }
    CPrintTextFormDlg dialog(&reg, parent, name, stored, index, record);
    // Each step runs only if the one before succeeded: the form must be parsed and the
    // configuration checked before the job uses them.
    if (dialog.ValidateForm() && dialog.ChoosePrinter(FALSE) && dialog.RunPrint()) dialog.AddToRecentList();
}

/*
 * Edits the view's active index through dialogs and starts the database repair. The three editors
 * follow one path: copy the index's part into the dialog, run it, and after OK take the update
 * lock, store the result and call ShowChangedIndex. The wizard applies its own result under the
 * same kind of lock. Nothing is written to the index before OK.
 */
#include "ui/recordview/IndexCommands.h"

#include "resources/index_editors.h"
#include "platform/gui/FrameWnd.h"
#include "store/document/RegistersDocument.h"
#include "store/indexes/RecordIndex.h"
#include "store/indexes/RecordListIndex.h"
#include "ui/indexes/gui/ColumnListEditor.h"
#include "ui/indexes/gui/IndexWizard.h"
#include "ui/indexes/gui/SelectionCriteriaEditor.h"
#include "ui/indexes/gui/SortOrderEditor.h"
#include "store/registers/Register.h"
#include "store/registers/UpdateLock.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/recordview/CommandRouting.h"
#include "ui/recordview/RecordListView.h"

namespace {

// The view's hint that its index changed.
constexpr LPARAM kIndexChangedHint = 1;

// Whether the user changes a standard index anyway; asked every time, for the question cannot be
// turned off.
BOOL ConfirmStandardIndexEdit(const CRecordIndex& index, LPCTSTR what)
{
    if (!index.m_bOffered) return TRUE;
    // The `what` text completes the closing question: "sort order" gives "change its sort order?".
    return AskYesNoDefaultNo(
        nullptr, 0,
        "Index '%s' is a standard index that was provided when the database was created. In "
        "normal use, you would not want to modify this index.\n\nAre you sure you want to "
        "change its %s?",
        LPCTSTR(index.GetDescription()), what);
}

// Null when the view's document is of another class; callers test for it and then do nothing.
CRegistersDocument* DocumentOf(CRecordListView& view)
{
    return dynamic_cast<CRegistersDocument*>(view.GetDocument());
}

class CRepairDatabaseCommand : public CRecordViewCommand
{
public:
    using CRecordViewCommand::CRecordViewCommand;
    void Execute() override
    {
        if (CRegistersDocument* doc = DocumentOf(View())) doc->CheckAndRepair(TRUE);
    }
};

} // namespace

// The base test comes first because the name comparison dereferences the active index. The subset
// index, matched without regard to case, loses criteria and wizard but keeps sort order and
// columns.
BOOL CIndexMenuCommand::IsEnabled()
{
    if (!CActiveIndexCommand::IsEnabled()) return FALSE;
    if (m_nId != ID_INDEX_SELECTION_CRITERIA && m_nId != ID_INDEX_WIZARD) return TRUE;
    return View().GetActiveIndex()->GetName().CompareNoCase(kSubsetIndexName) != 0;
}

void CIndexMenuCommand::Execute()
{
    if (m_nId == ID_INDEX_SELECTION_CRITERIA) EditCriteria();
    if (m_nId == ID_INDEX_SORT_ORDER) EditSortOrder();
    if (m_nId == ID_INDEX_DISPLAYED_COLUMNS) EditColumns();
    if (m_nId == ID_INDEX_WIZARD) RunWizard();
}

// Call it after the index holds its new state and while the caller's CUpdateLock still lives, for
// the views are told from inside it.
void CIndexMenuCommand::ShowChangedIndex()
{
    if (CRegistersDocument* doc = DocumentOf(View())) {
        doc->SetModifiedFlag(TRUE);
        doc->NotifyViews(nullptr, kIndexChangedHint);
    }
}

void CIndexMenuCommand::EditCriteria()
{
    CRecordIndex& index = *View().GetActiveIndex();
    if (!ConfirmStandardIndexEdit(index, "selection criteria")) return;
    CSelectionCriteriaDlg dialog(IDD_SELECTION_CRITERIA, View().GetParentFrame());
    dialog.m_editor.m_pRegister = View().GetRegister();
    // Lets the user accept an empty list of conditions.
    dialog.m_editor.m_bAllowNoConditions = 1;
    dialog.m_editor.m_conditions.Assign(index.m_conditions);
    if (dialog.DoModal() != IDOK) return;
    // Taken after the dialog has closed, so it isn't held while the user works, and kept to the
    // end of the function, so it covers both the change and the notice to the views. The other
    // editors do the same.
    CUpdateLock lock(View().GetRegister()->GetTransactionHost());
    index.SetConditions(dialog.m_editor.m_conditions, nullptr);
    ShowChangedIndex();
}

void CIndexMenuCommand::EditSortOrder()
{
    CRecordIndex& index = *View().GetActiveIndex();
    if (!ConfirmStandardIndexEdit(index, "sort order")) return;
    CSortOrderDlg dialog(View().GetParentFrame());
    dialog.m_editor.m_pRegister = View().GetRegister();
    // The dialog gets a copy of the keys; editing index.m_sortKeys itself would leave Cancel
    // nothing to go back to.
    dialog.m_editor.m_keys.CopyFrom(index.m_sortKeys);
    if (dialog.DoModal() != IDOK) return;
    CUpdateLock lock(View().GetRegister()->GetTransactionHost());
    index.SetSortKeys(dialog.m_editor.m_keys, nullptr);
    ShowChangedIndex();
}

// Asks no question for a standard index, unlike criteria and sort order. The columns are cloned in
// both directions, so dialog and index don't share one list, and are stored directly instead of
// through a setter.
void CIndexMenuCommand::EditColumns()
{
    CRecordIndex& index = *View().GetActiveIndex();
    CDisplayedColumnsDlg dialog(View().GetParentFrame());
    dialog.m_editor.m_pRegister = View().GetRegister();
    dialog.m_editor.m_columns.CloneFrom(index.m_columns);
    if (dialog.DoModal() != IDOK) return;
    CUpdateLock lock(View().GetRegister()->GetTransactionHost());
    index.m_columns.CloneFrom(dialog.m_editor.m_columns);
    ShowChangedIndex();
}

void CIndexMenuCommand::RunWizard()
{
    CIndexWizardSheet sheet(View().GetParentFrame());
    // A wizard that can't be set up for this register and index ends here, before the sheet is
    // shown.
    if (!sheet.Init(*View().GetRegister(), View().GetActiveIndex()->GetName())) return;
    if (sheet.DoModal() != IDOK) return;
    CUpdateLock lock(View().GetRegister()->GetTransactionHost());
    // Apply may fail after OK; then the document isn't marked as modified and the views aren't
    // told.
    if (sheet.Apply()) ShowChangedIndex();
}

BOOL RouteIndexCommand(CRecordListView& view, UINT nId, int nCode, void* pExtra)
{
    // Handled apart from the index commands because its class doesn't derive from
    // CActiveIndexCommand.
    if (nId == ID_TOOLS_REPAIR_DATABASE) {
        CRepairDatabaseCommand command(view, nId);
        return RouteCommandObject(command, nCode, pExtra);
    }
    if (nId != ID_INDEX_DISPLAYED_COLUMNS && nId != ID_INDEX_SELECTION_CRITERIA &&
        nId != ID_INDEX_SORT_ORDER && nId != ID_INDEX_WIZARD)
        return FALSE;
    CIndexMenuCommand command(view, nId);
    return RouteCommandObject(command, nCode, pExtra);
}

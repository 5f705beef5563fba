/*
 * Turns a design command id into a command object that changes the box's active merge items
 * between the view's BeginBoxEdit and EndBoxEdit. The commands on the selection share one walk:
 * Execute passes the current item and then the further selected ones to ProcessItem, and EndEdit
 * closes the bracket after any work a command keeps until the walk is over. What ProcessItem
 * gathers on the way (an answer, a list, a reference item) stays in the command object, so an
 * object serves one run, and MakeMergeDesignCommand builds a fresh one for each request.
 */
#include "merge/gui/MergeDesignCommands.h"

#include "forms/designer/gui/DocFormView.h"
#include "merge/MergeFieldsBox.h"
#include "merge/gui/MergeFieldDlg.h"
#include "merge/gui/MergeFieldsCommonDlg.h"
#include "platform/gui/WinApp.h"
#include "resources/dialogs_framework.h"
#include "resources/merge_fields.h"
#include "ui/dialogs/MessageHelpers.h"

// Copies the pointers in list order. The list goes on owning the items, so a pointer is good only
// until its item is removed.
std::vector<CMergeItem*> MergeDesignItems(const CMergeFieldsBox& box)
{
    const CMergeItemList& list = box.GetActiveItems();
    std::vector<CMergeItem*> items;
    for (int i = 0; i < list.GetCount(); ++i)
        items.push_back(list.GetAt(i));
    return items;
}

CRegister* MergeDesignRegister(const CDocFormView& view)
{
    return view.m_context.GetRegister();
}

// The target is copied but its pointers are not followed: the box and the view must outlive the
// command.
CAddMergeFieldCommand::CAddMergeFieldCommand(const SMergeDesignTarget& target)
    : CCommand(target.box, ID_MERGE_ADD_FIELD), m_target(target)
{
}

// The new item stays outside the list while the dialog runs, so the Ids it is checked against do
// not include its own. After Cancel it is dropped with the unique_ptr and the bracket closes as
// unchanged.
void CAddMergeFieldCommand::Execute()
{
    m_target.view->BeginBoxEdit();
    auto item = std::make_unique<CMergeItem>();
    const BOOL added = EditMergeItemInDialog(*item, MergeDesignRegister(*m_target.view),
                                             MergeDesignItems(*m_target.box), AfxGetMainWnd());
    if (added) m_target.box->GetActiveItems().Add(std::move(item));
    m_target.view->EndBoxEdit(added);
}

CMergeFieldSelectionCommand::CMergeFieldSelectionCommand(const SMergeDesignTarget& target, UINT id,
                                                         int mostFurther)
    : CCommand(target.box, id), m_target(target), m_nMostFurther(mostFurther)
{
}

BOOL CMergeFieldSelectionCommand::IsEnabled()
{
    if (!CCommand::IsEnabled() || m_target.pointerItem.IsEmpty() || !m_target.box->GetCurrentItem())
        return FALSE;
    // The bound is exclusive: with 1 the further selection must be empty, while 0 skips the test
    // and lets any number through.
    return m_nMostFurther < 1 || m_target.box->GetActiveItems().m_selection.GetSize() < m_nMostFurther;
}

void CMergeFieldSelectionCommand::Execute()
{
    BeginEdit();
    CMergeItemList& items = m_target.box->GetActiveItems();
    // The Ids as they stand now: deleting items leaves them naming nothing, and then they are passed.
    std::vector<CString> run = {items.m_strCurrentId};
    for (INT_PTR i = 0; i < items.m_selection.GetSize(); ++i)
        run.push_back(items.m_selection[i]);
    // The length is fixed before the walk, so an item keeps its place in the run even after
    // earlier ones are deleted.
    const int count = int(run.size());
    for (int index = 0; index < count; ++index) {
        CMergeItem* item = items.FindById(run[size_t(index)]);
        if (item && !ProcessItem(*item, index, count)) {
            // The bracket is already open here, so this way out has to close it too.
            EndEdit(FALSE);
            return;
        }
    }
    EndEdit(TRUE);
}

void CMergeFieldSelectionCommand::BeginEdit()
{
    m_target.view->BeginBoxEdit();
}

void CMergeFieldSelectionCommand::EndEdit(BOOL changed)
{
    m_target.view->EndBoxEdit(changed);
}

CDeleteMergeFieldsCommand::CDeleteMergeFieldsCommand(const SMergeDesignTarget& target)
    : CMergeFieldSelectionCommand(target, ID_MERGE_DELETE_FIELDS, 0)
{
}

// The answer is kept between calls: with three items, Yes and then No to all removes the first,
// keeps the second, and keeps the third without asking.
BOOL CDeleteMergeFieldsCommand::ProcessItem(CMergeItem& item, int index, int count)
{
    if (m_nAnswer != IDC_MB_YES_TO_ALL && m_nAnswer != IDC_MB_NO_TO_ALL) {
        constexpr LPCTSTR question = "Are you sure you want to remove the merge field '%s'?";
        if (index < count - 1)
            m_nAnswer = AskYesNoAllDefaultNo(nullptr, 0, question, LPCTSTR(item.m_strId));
        else
            m_nAnswer = AskYesNoDefaultNo(nullptr, 0, question, LPCTSTR(item.m_strId)) ? IDYES : IDNO;
    }
    // A refusal still returns TRUE, because FALSE would end the run and close the bracket as
    // unchanged although earlier items may be gone.
    if (m_nAnswer == IDC_MB_NO_TO_ALL || m_nAnswer == IDNO) return TRUE;
    m_target.box->GetActiveItems().Remove(&item);
    return TRUE;
}

void CDeleteMergeFieldsCommand::EndEdit(BOOL changed)
{
    // The current Id and the selection may name deleted items, so both are emptied before the
    // bracket closes.
    if (changed) {
        CMergeItemList& items = m_target.box->GetActiveItems();
        items.m_strCurrentId.Empty();
        items.ClearSelection();
    }
    CMergeFieldSelectionCommand::EndEdit(changed);
}

CMergeFieldPropertiesCommand::CMergeFieldPropertiesCommand(const SMergeDesignTarget& target)
    : CMergeFieldSelectionCommand(target, ID_MERGE_FIELD_PROPERTIES, 1)
{
}

BOOL CMergeFieldPropertiesCommand::ProcessItem(CMergeItem& item, int index, int)
{
    // TRUE passes a further item without a second dialog and keeps the edit; FALSE, as after
    // Cancel below, closes the bracket as unchanged.
    if (index > 0) return TRUE;
    return EditMergeItemInDialog(item, MergeDesignRegister(*m_target.view), MergeDesignItems(*m_target.box),
                                 AfxGetMainWnd());
}

CMergeFieldsCommonCommand::CMergeFieldsCommonCommand(const SMergeDesignTarget& target)
    : CMergeFieldSelectionCommand(target, ID_MERGE_FIELDS_COMMON, 0)
{
}

// Only collects: the dialog needs the whole run at once, so it opens in EndEdit, while the bracket
// is still open.
BOOL CMergeFieldsCommonCommand::ProcessItem(CMergeItem& item, int, int)
{
    m_items.push_back(&item);
    return TRUE;
}

void CMergeFieldsCommonCommand::EndEdit(BOOL changed)
{
    if (changed) {
        CMergeFieldsCommonDlg dialog(AfxGetMainWnd());
        dialog.m_pRegister = MergeDesignRegister(*m_target.view);
        dialog.m_targets = m_items;
        changed = dialog.DoModal() == IDOK;
    }
    CMergeFieldSelectionCommand::EndEdit(changed);
}

CAlignMergeFieldsCommand::CAlignMergeFieldsCommand(const SMergeDesignTarget& target, UINT id)
    : CMergeFieldSelectionCommand(target, id, 0)
{
}

// The current item must come first, at index 0, since the later calls read the reference it
// leaves. With the reference at x 1 and 2 wide, the right edge is 3, so an item 0.5 wide is moved
// to x 2.5 and keeps its width.
BOOL CAlignMergeFieldsCommand::ProcessItem(CMergeItem& item, int index, int)
{
    if (index == 0) {
        m_pReference = &item;
        m_refRight = item.m_x.ToDouble() + item.m_w.ToDouble();
        m_refBottom = item.m_y.ToDouble() + item.m_h.ToDouble();
        return TRUE;
    }
    const CMergeItem& reference = *m_pReference;
    switch (m_nId) {
    case ID_MERGE_ALIGN_LEFT:
        item.m_x = reference.m_x;
        break;
    case ID_MERGE_ALIGN_TOP:
        item.m_y = reference.m_y;
        break;
    case ID_MERGE_ALIGN_RIGHT:
        item.m_x = MergeItemInches(m_refRight - item.m_w.ToDouble());
        break;
    case ID_MERGE_ALIGN_BOTTOM:
        item.m_y = MergeItemInches(m_refBottom - item.m_h.ToDouble());
        break;
    case ID_MERGE_SAME_WIDTH:
        item.m_w = reference.m_w;
        break;
    case ID_MERGE_SAME_HEIGHT:
        item.m_h = reference.m_h;
        break;
    // ID_MERGE_SAME_SIZE ends here, taking both width and height.
    default:
        item.m_w = reference.m_w;
        item.m_h = reference.m_h;
        break;
    }
    return TRUE;
}

std::unique_ptr<CCommand> MakeMergeDesignCommand(UINT id, const SMergeDesignTarget& target)
{
    switch (id) {
    case ID_MERGE_ADD_FIELD:
        return std::make_unique<CAddMergeFieldCommand>(target);
    case ID_MERGE_DELETE_FIELDS:
        return std::make_unique<CDeleteMergeFieldsCommand>(target);
    case ID_MERGE_FIELD_PROPERTIES:
        return std::make_unique<CMergeFieldPropertiesCommand>(target);
    case ID_MERGE_FIELDS_COMMON:
        return std::make_unique<CMergeFieldsCommonCommand>(target);
    case ID_MERGE_ALIGN_LEFT:
    case ID_MERGE_ALIGN_TOP:
    case ID_MERGE_ALIGN_RIGHT:
    case ID_MERGE_ALIGN_BOTTOM:
    case ID_MERGE_SAME_WIDTH:
    case ID_MERGE_SAME_HEIGHT:
    case ID_MERGE_SAME_SIZE:
        return std::make_unique<CAlignMergeFieldsCommand>(target, id);
    default:
        return nullptr;
    }
}

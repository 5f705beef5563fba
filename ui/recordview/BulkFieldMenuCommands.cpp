/*
 * Passes the three bulk field commands to their operations, each with the active index, the
 * current record number and a proposed scope. The router builds a command object on the stack for
 * one request and lets it be run or updated.
 */
#include "ui/recordview/BulkFieldMenuCommands.h"

#include "platform/gui/FrameWnd.h"
#include "resources/index_editors.h"
#include "store/indexes/RecordScope.h"
#include "ui/entry/BulkFieldCommands.h"
#include "ui/recordview/CommandRouting.h"
#include "ui/recordview/RecordListView.h"

void CBulkFieldMenuCommand::Execute()
{
    CRecordListView& view = View();
    // The dialog proposes the records by what is tagged and listed; the user may choose others.
    const int proposed = CRecordIterator::kAutomatic;
    CWnd* parent = view.GetParentFrame();
    // Dereferenced without a test, so Execute must run only while the view has an active index.
    CRecordIndex& index = *view.GetActiveIndex();
    const int r = view.GetCurrentRecordNumber();
    // The ids are distinct, so one of these three tests at most succeeds.
    if (m_nId == ID_RECORD_FIND_REPLACE) FindReplaceRecords(parent, index, r, proposed);
    if (m_nId == ID_RECORD_CHANGE_CASE) ChangeCaseRecords(parent, index, r, proposed);
    if (m_nId == ID_RECORD_TRANSFER_FIELD) TransferFieldRecords(parent, index, r, proposed);
}

BOOL RouteBulkFieldCommand(CRecordListView& view, UINT nId, int nCode, void* pExtra)
{
    if (nId != ID_RECORD_FIND_REPLACE && nId != ID_RECORD_CHANGE_CASE && nId != ID_RECORD_TRANSFER_FIELD)
        return FALSE;
    CBulkFieldMenuCommand command(view, nId);
    return RouteCommandObject(command, nCode, pExtra);
}

// Delete Records: the choice of records, then the deletion of the chosen scope.

#include "ui/entry/DeleteRecords.h"

#include "platform/gui/Messages.h"
#include "resources/select_dialogs.h"
#include "store/indexes/ScopeDeletion.h"
#include "ui/entry/DatabaseDialog.h"

int DeleteRecords(CWnd* pParent, CRecordIndex& index, int nRecord, int nScopeKind)
{
    CDatabaseDialog dialog(IDD_DELETE_RECORDS, pParent, &index, nRecord, nScopeKind);
    if (dialog.DoModal() != IDOK || !dialog.m_pRegister) return 0;
    return DeleteRecordsInScope(*dialog.m_pRegister, dialog.m_scope);
}

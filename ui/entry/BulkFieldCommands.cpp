/*
 * Runs three bulk edits in the same way: a modal dialog settles the request, a change object is
 * built from its answers, and RunBulkFieldChange applies that object over the dialog's m_scope.
 * Without a register, or when the dialog ends with anything but IDOK, no change is run. Two of the
 * commands keep their last choices in the register.
 */
#include "ui/entry/BulkFieldCommands.h"

#include "platform/gui/Messages.h"
#include "store/indexes/BulkFieldChange.h"
#include "store/indexes/RecordIndex.h"
#include "store/indexes/RecordScope.h"
#include "store/registers/Register.h"
#include "ui/entry/ChangeCaseDlg.h"
#include "ui/entry/FindReplaceScopeDlg.h"
#include "ui/entry/TransferFieldDlg.h"

namespace {

constexpr int kTransferModeCopy = 1;
constexpr int kTransferAlways = 1;

} // namespace

void FindReplaceRecords(CWnd* pParent, CRecordIndex& index, int nRecord, int nScopeKind)
{
    CRegister* reg = index.GetRegister();
    if (!reg) return;
    CFindReplaceScopeDlg dialog(pParent, *reg, &index, nRecord, nScopeKind);
    if (dialog.DoModal() != IDOK || !dialog.m_pReplace) return;
    CFindReplaceChange change(*dialog.m_pReplace);
    RunBulkFieldChange(*reg, dialog.m_scope, change);
    reg->SetLastFindReplace(dialog.m_pReplace.get());
}

void ChangeCaseRecords(CWnd* pParent, CRecordIndex& index, int nRecord, int nScopeKind)
{
    CChangeCaseDlg dialog(pParent, &index, nRecord, nScopeKind);
    CRegister* reg = dialog.m_pRegister;
    if (!reg) return;
    // These must be set before DoModal, because the dialog's first exchange shows them. A
    // remembered field of 0 makes the dialog take the first one.
    dialog.m_nFieldId = reg->m_nChangeCaseField;
    dialog.m_nCase = reg->m_nChangeCaseCode;
    if (dialog.DoModal() != IDOK || dialog.m_nFieldId == 0) return;
    reg->m_nChangeCaseField = dialog.m_nFieldId;
    reg->m_nChangeCaseCode = dialog.m_nCase;
    CChangeCaseChange change(dialog.m_nFieldId, dialog.m_nCase);
    RunBulkFieldChange(*reg, dialog.m_scope, change);
}

void TransferFieldRecords(CWnd* pParent, CRecordIndex& index, int nRecord, int nScopeKind)
{
    CTransferFieldDlg dialog(pParent, &index, nRecord, nScopeKind);
    CRegister* reg = dialog.m_pRegister;
    if (!reg) return;
    const int answer = dialog.DoModal();
    // A type whose fields give no destination has nothing to transfer.
    if (answer != IDOK || dialog.m_nSourceId == 0 || dialog.m_nDestId == 0) return;
    // Both flags are true for choices other than 1: mode 1 passes false, and a when-choice of 2
    // passes true.
    CTransferFieldChange change(dialog.m_nSourceId, dialog.m_nDestId, dialog.m_nMode != kTransferModeCopy,
                                dialog.m_nWhen != kTransferAlways);
    RunBulkFieldChange(*reg, dialog.m_scope, change);
}

// The roads of the Add, Duplicate and Edit Record commands: a document transaction, the record's
// entry dialog through the installed opener, and the commit or the roll-back of what the user did.

#include "persist/UiServices.h"
#include "resources/records.h"
#include "store/records/Record.h"
#include "store/registers/EntryDialog.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "store/registers/UpdateLock.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"
#include "text/TextTransform.h"

#include <utility>

namespace {

CEntryDialogOpener g_entryDialogOpener = nullptr;

// The roads' own transaction mode.
constexpr int kRoadMode = 0;

CString RoadFormat(UINT id, LPCTSTR argument, LPCTSTR second = nullptr)
{
    CString format, text;
    format.LoadString(id);
    text.Format(format, argument, second);
    return text;
}

// The caller's lock holder receives a lock when it is empty; a caller that holds one keeps it.
void HandLockToCaller(std::unique_ptr<CUpdateLock>* ppLock, CTransactionHost* pHost)
{
    if (ppLock && !*ppLock) *ppLock = std::make_unique<CUpdateLock>(pHost);
}

// Whether the dialog was accepted; `changed` says whether it changed anything.
BOOL RunEntryDialog(CRecord& record, BOOL isNew, int mode, void* pContext, const CString& title,
                    BOOL* changed = nullptr)
{
    CEntryDialogRequest request;
    request.m_bNew = isNew;
    request.m_nMode = mode;
    request.m_pContext = pContext;
    request.m_strTitle = title;
    CEntryDialogResult result;
    if (!OpenEntryDialog(record, request, result)) return FALSE;
    if (changed) *changed = result.m_bChanged;
    return result.m_bAccepted;
}

} // namespace

CEntryDialogOpener SetEntryDialogOpener(CEntryDialogOpener opener)
{
    CEntryDialogOpener previous = g_entryDialogOpener;
    g_entryDialogOpener = opener;
    return previous;
}

BOOL OpenEntryDialog(CRecord& record, const CEntryDialogRequest& request, CEntryDialogResult& result)
{
    return g_entryDialogOpener ? g_entryDialogOpener(record, request, result) : FALSE;
}

BOOL CRegister::EnterNewRecord(CRecord* pRecord, int mode, void* pContext,
                               std::unique_ptr<CUpdateLock>* ppLock, int* pNumber)
{
    const CString title =
        CapitaliseWords(RoadFormat(IDS_NEW_RECORD_TITLE, SubstitutedTerms(m_pSchema->m_strSingularName)));
    BOOL accepted = FALSE;
    try {
        accepted = RunEntryDialog(*pRecord, TRUE, mode, pContext, title);
    } catch (...) {
        // No record is left open, whatever the dialog raised.
        DiscardNewRecord(pRecord);
        throw;
    }
    HandLockToCaller(ppLock, GetTransactionHost());
    const int r = pRecord->m_nRecordNumber;
    FinishNewRecord(pRecord, accepted);
    if (accepted && pNumber) *pNumber = r;
    return accepted;
}

BOOL CRegister::AddRecordWithDialog(const CObArray* presets, DWORD flags, int mode, void* pContext,
                                    std::unique_ptr<CUpdateLock>* ppLock, int* pNumber)
{
    if (pNumber) *pNumber = kNoRecord;
    CString reason;
    if (CRecord* pRecord = CreateRecord(nullptr, presets, flags, &reason))
        return EnterNewRecord(pRecord, mode, pContext, ppLock, pNumber);
    GetUiServices().ShowMessage(
        RoadFormat(IDS_UNABLE_TO_ADD_RECORD, SubstitutedTerms(m_pSchema->m_strSingularName), reason),
        kMessageBoxWarning, 0);
    return FALSE;
}

BOOL CRegister::AddNewRecord(const CRecord* pTemplate, const CObArray* presets, DWORD flags, int mode,
                             void* pContext, std::unique_ptr<CUpdateLock>* ppLock, int* pNumber)
{
    if (pNumber) *pNumber = kNoRecord;
    CDocumentTransaction transaction(*m_pTable, kRoadMode);
    const CString typeName = SubstitutedTerms(m_pSchema->m_strSingularName);
    CString reason;
    BOOL accepted = FALSE;
    int r = kNoRecord;
    CRecord* pOpen = nullptr;
    try {
        pOpen = CreateRecord(pTemplate, presets, flags, &reason);
        if (pOpen) {
            r = pOpen->m_nRecordNumber;
            CString title = RoadFormat(IDS_NEW_RECORD_TITLE, typeName);
            if (pTemplate) {
                CRegister* pTemplateRegister = pTemplate->m_pRegister ? pTemplate->m_pRegister : this;
                title += RoadFormat(IDS_BASED_ON_TITLE,
                                    pTemplateRegister->GetRecordName(pTemplate->m_nRecordNumber));
            }
            accepted = RunEntryDialog(*pOpen, TRUE, mode, pContext, CapitaliseWords(title));
            HandLockToCaller(ppLock, GetTransactionHost());
            CRecord* pFinished = std::exchange(pOpen, nullptr);
            FinishNewRecord(pFinished, accepted);
        } else {
            GetUiServices().ShowMessage(RoadFormat(IDS_CANNOT_ADD_RECORD, typeName, reason),
                                        kMessageBoxWarning, 0);
        }
    } catch (...) {
        // Whatever was raised, the record is not left open; the transaction rolls back on the way out.
        if (pOpen) DiscardNewRecord(pOpen);
        throw;
    }
    // A cancelled or failed entry leaves nothing behind: the roll-back restores the numbers, the tags
    // and the modified flag.
    transaction.End(accepted);
    if (!accepted) return FALSE;
    if (CTransactionHost* pHost = GetTransactionHost()) pHost->SetModified();
    if (pNumber) *pNumber = r;
    return TRUE;
}

BOOL CRegister::EditRecord(int r, int mode, void* pContext, std::unique_ptr<CUpdateLock>* ppLock,
                           LPCTSTR addition)
{
    if (!m_allocated.Contains(r)) return FALSE;
    // An error anywhere in the road rolls the transaction back.
    CDocumentTransaction transaction(*m_pTable, kRoadMode);
    CRecord* pCopy = BeginUpdate(r);
    CString title = RoadFormat(IDS_RECORD_DETAILS_TITLE, SubstitutedTerms(m_pSchema->m_strSingularName));
    if (addition && *addition) title += CString(" - ") + addition;
    BOOL changed = FALSE;
    BOOL accepted = FALSE;
    try {
        // An accepted dialog in which nothing changed is cancelled like a cancelled one.
        accepted = RunEntryDialog(*pCopy, FALSE, mode, pContext, CapitaliseWords(title), &changed) && changed;
    } catch (...) {
        // Put back here too: a transaction begun inside another leaves the outer road's open records.
        CancelUpdate(pCopy);
        throw;
    }
    if (ppLock) *ppLock = std::make_unique<CUpdateLock>(GetTransactionHost());
    FinishUpdate(pCopy, accepted);
    const BOOL committed = GetPendingChangeCount(*m_pTable) > 0;
    transaction.End(committed);
    if (accepted)
        if (CTransactionHost* pHost = GetTransactionHost()) pHost->SetModified();
    return committed;
}

#include "store/registers/TableTransaction.h"

#include "platform/base/Exception.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterHook.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TransactionHost.h"

#include <exception>

namespace {

constexpr int kEndPhases = 6;

template <class F> void ForEachRegister(CRegisterTable& table, F visit)
{
    for (int t = 0; t < table.GetCount(); ++t)
        visit(*table.GetAt(t));
}

void RunEndPhases(CRegisterTable& table, BOOL commit, BOOL release)
{
    // All registers finish a phase before any starts the next: a phase may touch other registers'
    // records (back-references, pending sets).
    for (int phase = 0; phase < kEndPhases; ++phase)
        ForEachRegister(table, [&](CRegister& reg) { reg.EndTransactionPhase(commit, phase, release); });
}

BOOL HasNotifications(CRegisterTable& table)
{
    BOOL any = FALSE;
    ForEachRegister(table, [&](CRegister& reg) {
        if (reg.m_notifyAdded.GetCount() || reg.m_notifyChanged.GetCount()) any = TRUE;
    });
    return any;
}

// The text of the error being handled.
CString DescribeCurrentError()
{
    try {
        throw;
    } catch (CException& e) {
        return e.GetErrorMessage();
    } catch (const std::exception& e) {
        return CString::FromUtf8(e.what());
    } catch (...) {
        return CString("An unknown error occurred");
    }
}

// An error stopped the end of the transaction. Every register leaves the transaction all the same, so
// that the document reads and works on. A roll-back runs again for every register still in it (for a
// register it had finished its lists are empty and its sets at their snapshots, so nothing changes);
// where it still cannot read what it needs, or where a commit had begun changing records, indexes and
// links, the records are not what they were before the transaction, and the host is told why.
void LeaveTableTransaction(CRegisterTable& table, BOOL commit, BOOL release, const CString& reason)
{
    CString unsound = commit ? reason : CString();
    ForEachRegister(table, [&](CRegister& reg) {
        BOOL restored = TRUE;
        // The hooks heard of a commit that did not complete; they leave the update as after a roll-back.
        // An error of theirs here is passed over: the commit's own is the one reported.
        if (commit) {
            try {
                reg.GetHook()->RollBackUpdate(reg.m_added, reg.m_changed);
            } catch (...) {
            }
        }
        if (!commit && reg.IsInTransaction()) {
            try {
                for (int phase = 2; phase < kEndPhases; ++phase)
                    reg.EndTransactionPhase(FALSE, phase, release);
            } catch (...) {
                restored = FALSE;
                if (unsound.IsEmpty()) unsound = DescribeCurrentError();
            }
        }
        try {
            reg.LeaveTransaction(!restored, release);
        } catch (...) {
            if (unsound.IsEmpty()) unsound = DescribeCurrentError();
        }
    });
    if (unsound.IsEmpty()) return;
    if (CTransactionHost* pHost = table.GetTransactionHost()) pHost->NoteUnsoundState(unsound);
}

void RunTableEnd(CRegisterTable& table, BOOL commit, int mode, BOOL release)
{
    ForEachRegister(table, [&](CRegister& reg) {
        if (commit)
            reg.GetHook()->CommitUpdate(mode, reg.m_added, reg.m_changed);
        else
            reg.GetHook()->RollBackUpdate(reg.m_added, reg.m_changed);
    });
    RunEndPhases(table, commit, release);
    if (!commit) return;

    ForEachRegister(table, [&](CRegister& reg) {
        reg.BeginTransaction(mode);
        reg.m_notifyAdded = reg.m_added;
        reg.m_notifyChanged = reg.m_changed;
    });
    // Every hook hears at least once, empty lists included; records its work adds or changes are
    // told again until nothing new comes.
    do {
        ForEachRegister(table, [&](CRegister& reg) {
            const CRecordSet added = reg.m_notifyAdded;
            const CRecordSet changed = reg.m_notifyChanged;
            reg.m_notifyAdded.Clear(TRUE);
            reg.m_notifyChanged.Clear(TRUE);
            reg.GetHook()->AfterRecordsChanged(mode, added, changed);
        });
    } while (HasNotifications(table));
    RunEndPhases(table, TRUE, release);
    ForEachRegister(table, [&](CRegister& reg) { reg.GetHook()->EndUpdate(mode); });
    if (CTransactionHost* pHost = table.GetTransactionHost()) pHost->DiscardPagingFile();
}

} // namespace

void BeginTableTransaction(CRegisterTable& table, int mode)
{
    ForEachRegister(table, [&](CRegister& reg) { reg.GetHook()->BeginUpdate(mode); });
    ForEachRegister(table, [&](CRegister& reg) { reg.BeginTransaction(mode); });
}

void EndTableTransaction(CRegisterTable& table, BOOL commit, int mode, BOOL release)
{
    try {
        RunTableEnd(table, commit, mode, release);
    } catch (...) {
        LeaveTableTransaction(table, commit, release, DescribeCurrentError());
        throw;
    }
}

int GetPendingChangeCount(const CRegisterTable& table)
{
    int count = 0;
    for (int t = 0; t < table.GetCount(); ++t) {
        const CRegister& reg = *table.GetAt(t);
        count += reg.m_added.GetCount() + reg.m_changed.GetCount();
    }
    return count;
}

void BeginDocumentTransaction(CRegisterTable& table, int mode)
{
    if (CTransactionHost* pHost = table.GetTransactionHost())
        pHost->BeginDocumentUpdate(table, mode);
    else
        BeginTableTransaction(table, mode);
}

void EndDocumentTransaction(CRegisterTable& table, BOOL commit, int mode)
{
    if (CTransactionHost* pHost = table.GetTransactionHost())
        pHost->EndDocumentUpdate(table, commit, mode);
    else
        EndTableTransaction(table, commit, mode, FALSE);
}

void CTransactionHost::BeginDocumentUpdate(CRegisterTable& table, int mode)
{
    BeginTableTransaction(table, mode);
}

void CTransactionHost::EndDocumentUpdate(CRegisterTable& table, BOOL commit, int mode)
{
    EndTableTransaction(table, commit, mode, FALSE);
}

CDocumentTransaction::CDocumentTransaction(CRegisterTable& table, int mode) : m_table(table), m_nMode(mode)
{
    ForEachRegister(table, [&](CRegister& reg) {
        if (reg.IsInTransaction()) m_bNested = TRUE;
    });
    BeginDocumentTransaction(table, mode);
}

CDocumentTransaction::~CDocumentTransaction()
{
    if (!m_bOpen) return;
    // Left by an error: the error under way is the one the user hears of.
    try {
        // Inside another transaction the open records are the outer road's, which still works on them.
        if (!m_bNested) ForEachRegister(m_table, [](CRegister& reg) { reg.DropOpenRecords(); });
        EndDocumentTransaction(m_table, FALSE, m_nMode);
    } catch (...) {
    }
}

void CDocumentTransaction::End(BOOL commit)
{
    m_bOpen = FALSE;
    EndDocumentTransaction(m_table, commit, m_nMode);
}

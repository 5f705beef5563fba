#include "store/registers/TableTransaction.h"

#include "store/registers/Register.h"
#include "store/registers/RegisterHook.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TransactionHost.h"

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

} // namespace

void BeginTableTransaction(CRegisterTable& table, int mode)
{
    ForEachRegister(table, [&](CRegister& reg) { reg.GetHook()->BeginUpdate(mode); });
    ForEachRegister(table, [&](CRegister& reg) { reg.BeginTransaction(mode); });
}

void EndTableTransaction(CRegisterTable& table, BOOL commit, int mode, BOOL release)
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

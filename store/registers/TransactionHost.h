#pragma once
// CTransactionHost: what the registers need of the document that owns their transactions. The
// document implements it and hands itself to its register table; the registers never reach the
// document any other way, so that the record store does not stand on the document layer.

#include "platform/base/String.h"
#include "platform/base/Types.h"

class CFile;
class CRegisterTable;

class CTransactionHost
{
public:
    virtual ~CTransactionHost() = default;
    // The document's paging file, opened for reading and writing on first use; null when it cannot be
    // made, in which case pre-update objects stay in memory.
    virtual CFile* GetPagingFile() = 0;
    // Closes and deletes the paging file after a committed transaction; a roll-back leaves it.
    virtual void DiscardPagingFile() = 0;
    // A pre-update object could not be written to the paging file (`reason` names the file and why)
    // and stays in memory: nothing is lost, but the user hears of it, once a transaction.
    virtual void ReportPagingWriteFailure(const CString& reason) {}
    // An error stopped the end of a transaction where the records can no longer be put back as they
    // were before it (a pre-update object that could not be read back, a commit stopped half-way):
    // the document holds a half-done state and must not be saved. `reason` says why; only a state
    // that is sound again (the database opened anew) clears it.
    virtual void NoteUnsoundState(const CString& reason) {}
    // Why the document's records are not sound, or empty when they are.
    virtual CString GetUnsoundReason() const { return CString(); }
    // A record was committed: the document counts it and marks itself modified.
    virtual void NoteRecordCommitted() = 0;
    // Marks the document modified.
    virtual void SetModified() = 0;
    // Whether the document's update lock is held.
    virtual BOOL IsUpdateLocked() const = 0;
    // Trims the record caches of every register of the document, forced, with the release flag.
    virtual void ReleaseLoadedClusters(BOOL release) = 0;
    // A record, or every record of a register, was deleted: the document drops what refers to it.
    virtual void ForgetRecord(int typeIndex, int r) {}
    virtual void ForgetRegisterRecords(int typeIndex) {}
    // Names the document keeps for a record type in its per-database settings: the record view's
    // active index (kActiveIndexName) or the item last chosen in a form kind (0 document, 1 text,
    // 2 HTML). Empty, and nothing kept, for a host without settings.
    static constexpr int kActiveIndexName = -1;
    virtual CString GetTypeSettingsName(int typeIndex, int kind) const { return CString(); }
    virtual void SetTypeSettingsName(int typeIndex, int kind, LPCTSTR name) {}
    // The document's views redraw what they show (after a question covered them, for example).
    virtual void NotifyViews() {}
    // The document's update lock, raised and lowered by CUpdateLock.
    virtual void LockUpdates() {}
    virtual void UnlockUpdates() {}
    // The document's transaction that the roads of adding and editing records open around their work.
    // The base runs the table's part alone, for a host that keeps no document transaction.
    virtual void BeginDocumentUpdate(CRegisterTable& table, int mode);
    virtual void EndDocumentUpdate(CRegisterTable& table, BOOL commit, int mode);
};

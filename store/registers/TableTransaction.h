#pragma once
// The registers' part of the document's BeginUpdate and EndUpdate, over every register of a table:
// the hooks are told, the registers take their snapshots, and the end runs the six phases for every
// register in turn, then the hooks' follow-up loop and a second pass of the phases on commit. The
// document keeps the rest (its update lock and its modified flag); the paging file is discarded
// through the table's transaction host after a commit.

#include "platform/base/Types.h"

class CRegisterTable;

void BeginTableTransaction(CRegisterTable& table, int mode);
// On commit the hooks' follow-up loop repeats while they add or change records. An error of the end
// (a pre-update object that cannot be read back from the paging file) goes on to the caller, but
// first every register leaves the transaction: a roll-back goes on as far as it can, and when the
// records cannot be what they were before the transaction (a roll-back that could not read what it
// needs, a commit stopped on its way) the table's transaction host is told why
// (CTransactionHost::NoteUnsoundState), so that the half-done state is never saved.
void EndTableTransaction(CRegisterTable& table, BOOL commit, int mode, BOOL release);
// The document's transaction when the table has a transaction host (the document, with its update
// lock and modified flag), else the table's own.
void BeginDocumentTransaction(CRegisterTable& table, int mode);
void EndDocumentTransaction(CRegisterTable& table, BOOL commit, int mode);

// A document transaction that no error leaves open: begun when made, ended by End, and rolled back
// when it is left by an error (an exception passing through), with the records left open for update
// or creation put back first unless it began inside another transaction. The error goes on to the
// command's handler, which reports it; an error of the roll-back itself is not raised over it (the
// document has been told of it).
class CDocumentTransaction
{
public:
    CDocumentTransaction(CRegisterTable& table, int mode);
    ~CDocumentTransaction();
    CDocumentTransaction(const CDocumentTransaction&) = delete;
    CDocumentTransaction& operator=(const CDocumentTransaction&) = delete;

    // Commits or rolls back; an error of the end goes on to the caller, the transaction ended.
    void End(BOOL commit);
    BOOL IsOpen() const { return m_bOpen; }

private:
    CRegisterTable& m_table;
    const int m_nMode;
    BOOL m_bOpen = TRUE;
    BOOL m_bNested = FALSE;
};
// The records added or changed in the current transaction, over every register of the table.
int GetPendingChangeCount(const CRegisterTable& table);

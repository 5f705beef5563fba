#pragma once
// The registers' part of the document's BeginUpdate and EndUpdate, over every register of a table:
// the hooks are told, the registers take their snapshots, and the end runs the six phases for every
// register in turn, then the hooks' follow-up loop and a second pass of the phases on commit. The
// document keeps the rest (its update lock and its modified flag); the paging file is discarded
// through the table's transaction host after a commit.

#include "platform/base/Types.h"

class CRegisterTable;

void BeginTableTransaction(CRegisterTable& table, int mode);
// On commit the hooks' follow-up loop repeats while they add or change records. A file error raised
// while pre-update objects are read back from the paging file reaches the caller before any register
// has changed in that phase.
void EndTableTransaction(CRegisterTable& table, BOOL commit, int mode, BOOL release);
// The document's transaction when the table has a transaction host (the document, with its update
// lock and modified flag), else the table's own.
void BeginDocumentTransaction(CRegisterTable& table, int mode);
void EndDocumentTransaction(CRegisterTable& table, BOOL commit, int mode);
// The records added or changed in the current transaction, over every register of the table.
int GetPendingChangeCount(const CRegisterTable& table);

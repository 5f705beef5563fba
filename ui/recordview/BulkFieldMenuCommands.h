#pragma once
// Record > Advanced > Find + Replace..., Change Case... and Transfer Field...: the bulk field operations
// over records of the shown record type. Their dialogs choose the records (the current one, the tagged
// or all records of the active index or of the record type); they need a current record.

#include "ui/recordview/RecordViewCommands.h"

class CBulkFieldMenuCommand : public CSelectedRecordCommand
{
public:
    using CSelectedRecordCommand::CSelectedRecordCommand;
    void Execute() override;
};

// Runs or updates one of the three commands; FALSE for any other id.
BOOL RouteBulkFieldCommand(CRecordListView& view, UINT nId, int nCode, void* pExtra);

#pragma once
// The Tag menu's commands of the record list view: tag or untag the current record, every record of
// the record type or of the active index, flip tags, move between the tagged entries of the active
// index, Search And Tag, and the favourite tag searches. A command that changes tags marks the
// database modified, rebuilds the counts and repaints the list; one with nothing to change does
// nothing at all.

#include "ui/recordview/RecordViewCommands.h"

class CIndexConditionList;

class CTagCommand : public CSelectedRecordCommand
{
public:
    using CSelectedRecordCommand::CSelectedRecordCommand;
    BOOL IsEnabled() override;
    void Execute() override;

private:
    // The position a Go To command moves to; -1 for none.
    int GoToPosition() const;
    // The seven commands that change tags; FALSE when there was nothing to change.
    BOOL ChangeTags();
};

// Runs or updates the Tag menu command of that id; FALSE for an id that is none of them.
BOOL RouteTagCommand(CRecordListView& view, UINT nId, int nCode, void* pExtra);

// Flips the tags of the records that meet the conditions; beeps when none does. With `remember` the
// conditions become the view's last tag search.
void RunSearchAndTag(CRecordListView& view, const CIndexConditionList& conditions, BOOL remember);

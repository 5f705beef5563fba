#pragma once
// The Record menu's finds and searches of the record list view: Find, Power Find and Find Next move through
// the active index; Search fills the search-results index "subset" and shows it; the favourite
// searches run again from the menu and are organised.

#include "ui/recordview/RecordViewCommands.h"

class CColumnList;
class CIndexConditionList;
class CIndexItemList;

class CSearchCommand : public CSelectedRecordCommand
{
public:
    using CSelectedRecordCommand::CSelectedRecordCommand;
    BOOL IsEnabled() override;
    void Execute() override;

private:
    void Find();
    void PowerFind();
    void FindNext();
    void Search();
};

// Runs or updates the find or search command of that id; FALSE for an id that is none of them.
BOOL RouteSearchCommand(CRecordListView& view, UINT nId, int nCode, void* pExtra);

// Moves to the first entry of the active index from the top, or after the current row, that meets the
// conditions; beeps when none does. Find Next follows whether one was found.
void FindFrom(CRecordListView& view, BOOL fromStart, const CIndexConditionList& conditions);

// Makes "subset" the search with those conditions, sort keys and columns (rebuilt, and the database
// modified, only when they differ from its own) and shows it under the description when it lists
// records; beeps and keeps the active index when it lists none. With `remember` the search becomes the
// view's last search and last tag search.
void ShowSearchResults(CRecordListView& view, const CIndexConditionList& conditions,
                       const CIndexItemList& sortKeys, const CColumnList& columns, LPCTSTR description,
                       BOOL remember);

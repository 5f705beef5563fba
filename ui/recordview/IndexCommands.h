#pragma once
// The Index menu's commands of the record list view, which change the active index: its selection
// criteria, sort order and displayed columns, each in its dialog on a copy, and the Index Wizard; and
// Repair Database, which checks and repairs the whole database. A standard index the record type
// offers asks before its criteria or sort order change; Cancel changes nothing.

#include "ui/recordview/RecordViewCommands.h"

class CIndexMenuCommand : public CActiveIndexCommand
{
public:
    using CActiveIndexCommand::CActiveIndexCommand;
    // Selection criteria and the wizard are not for the search results.
    BOOL IsEnabled() override;
    void Execute() override;

private:
    void EditCriteria();
    void EditSortOrder();
    void EditColumns();
    void RunWizard();
    // After OK: the database modified and the views told, under the update lock the change took.
    void ShowChangedIndex();
};

// Runs or updates the Index menu command or Repair Database of that id; FALSE for any other id.
BOOL RouteIndexCommand(CRecordListView& view, UINT nId, int nCode, void* pExtra);

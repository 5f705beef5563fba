#pragma once
// Add Last Search To Favourites and Add Last Tag Search To Favourites: the view's last search (or tag
// search) kept under a name the user gives, at the end of the register's favourites; offered while
// there is a last search and fewer than thirty favourites, and once only for each search.

#include "ui/recordview/RecordViewCommands.h"

class CAddFavouriteCommand : public CRecordViewCommand
{
public:
    // `tag`: the last tag search and the favourite tag searches.
    CAddFavouriteCommand(CRecordListView& view, UINT nId, BOOL tag)
        : CRecordViewCommand(view, nId), m_bTag(tag)
    {
    }
    BOOL IsEnabled() override;
    void Execute() override;

private:
    BOOL m_bTag;
};

// Runs or updates either Add command; FALSE for any other id.
BOOL RouteAddFavouriteCommand(CRecordListView& view, UINT nId, int nCode, void* pExtra);

#pragma once
// The selector-list wizard of a lookup database: which records the list that drops from its selector
// buttons shows, their order and the fields it displays, in three steps. The list is the database's
// main index; Finish changes it only when something differs, and then marks the database modified.

#include "ui/indexes/gui/SearchSheet.h"

class CLookupDatabase;

class CSelectorListSheet : public CSearchSheet
{
public:
    // The database's caption and pages (CLookupDatabase::GetSelectorListPages).
    CSelectorListSheet(CLookupDatabase& db, CWnd* pParent);

    // The pages start from the main index; IDCANCEL at once when the register has none. Whatever the
    // result, the register lets go of the record clusters above its cache limit.
    INT_PTR DoModal() override;

private:
    CLookupDatabase& m_database;
};

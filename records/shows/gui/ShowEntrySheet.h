#pragma once
// The show entry sheet in its two forms: the simplified General page, or the full Entry, Show and
// Class pages; then Results and the common Notes, User Fields and Admin pages. The fields the
// simplified form does not show keep their stored values.

#include "records/shows/gui/ShowEntryPages.h"
#include "ui/entry/RecordPages.h"

class CShowEntrySheet : public CRecordEntrySheet
{
    DECLARE_DYNAMIC(CShowEntrySheet)
public:
    // `nEntryFlags` with the form already chosen (ChooseShowEntryForm).
    CShowEntrySheet(CRecord* pRecord, BOOL bNewRecord, int nEntryFlags, LPCTSTR pszCaption, CWnd* pParentWnd,
                    const CShowEntryChoices& choices);

    CShowGeneralPage m_general;
    CShowEntryPage m_entry;
    CShowInfoPage m_show;
    CShowClassPage m_class;
    CShowResultsPage m_results;
    CRecordNotesPage m_notes;
    CRecordUserFieldsPage m_userFields;
    CRecordAdminPage m_admin;
};

class CRegister;
// What the show windows offer for the register's records: its database's lists of the show records and
// the show and class names in use.
CShowEntryChoices FindShowEntryChoices(CRegister& shows);

// Makes CShowRecord::OpenEntryDialog open the sheet, its choosers on the record's database's lists and
// its name boxes on the show and class names in use.
void InstallShowEntrySheet();

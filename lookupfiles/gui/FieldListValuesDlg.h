#pragma once
// The stored values of one drop-down field of a lookup database: the values its drop-down list always
// offers, edited beside a read-only list of the values the database's records use in that field.

#include "ui/config/gui/ListEntriesDlg.h"

class CLookupDatabase;

class CFieldListValuesDlg : public CListEntriesDlg
{
    DECLARE_DYNAMIC(CFieldListValuesDlg)
public:
    explicit CFieldListValuesDlg(CWnd* pParent = nullptr);

    // The values records use, shown read-only.
    CStringArray m_valuesInUse;
    // The database's singular title, put into the label of the read-only list.
    CString m_strDatabaseTitle;
    CMyListBox m_recordValues;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};

// Edits the stored values of the database's value-list field in the dialog; on OK with a changed list
// the list is stored and the database marked modified. TRUE when it changed.
BOOL EditLookupFieldListValues(CLookupDatabase& db, int fieldId, CWnd* pParent);

#pragma once
// CDatabaseDialog: the base of the dialogs that act on a choice of records of one type in the open
// database (exports, reports, Delete Records). It knows the index the user is looking at, its register
// and database, and the current record, offers the standard choice of records in combo box
// IDC_RECORD_SCOPE when the dialog has one, and puts the type's plural noun into a caption with "%s".
// After OK, m_scope holds the chosen records.

#include "store/indexes/RecordScope.h"
#include "ui/dialogs/MyDialog.h"

class CRecordIndex;
class CRegister;
class CTransactionHost;

class CDatabaseDialog : public CMyDialog
{
    DECLARE_DYNAMIC(CDatabaseDialog)
public:
    // nScopeKind is a CRecordIterator kind; 0 stands for the selected record and 1 lets the dialog
    // choose by what is tagged and listed. Without an index the dialog knows no records.
    CDatabaseDialog(UINT nIDTemplate, CWnd* pParentWnd, CRecordIndex* pIndex, int nRecord, int nScopeKind);

    BOOL OnInitDialog() override;

    CTransactionHost* m_pDocument = nullptr;
    CRegister* m_pRegister = nullptr;
    CRecordIndex* m_pIndex = nullptr;
    CRecordIterator m_scope;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    BOOL HasScopeChoice();
};

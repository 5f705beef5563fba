#pragma once
// Find + Replace over records of one type: the field and its replacement of the Find + Replace dialog,
// and which records to act on (the selected one, the tagged or all records listed in the index, the
// tagged or all records of the type). After OK, m_scope holds the chosen records.

#include "store/indexes/RecordScope.h"
#include "ui/schema/gui/FindReplaceDlg.h"

class CRecordIndex;
class CRegister;

class CFindReplaceScopeDlg : public CFindReplaceDlg
{
public:
    // Starts from the register's last replacement; `nScopeKind` is a CRecordIterator kind.
    CFindReplaceScopeDlg(CWnd* pParent, CRegister& reg, CRecordIndex* pIndex, int nRecord, int nScopeKind);

    BOOL OnInitDialog() override;

    CRecordIterator m_scope;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    BOOL HasScopeChoice();
};

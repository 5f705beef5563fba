#pragma once
// Change Case: which records, which of the type's case-changeable text fields, and which case. After
// OK, m_scope, m_nFieldId and m_nCase (1 UPPERCASE to 5 tOGGLE cASE) hold the choice.

#include "ui/entry/DatabaseDialog.h"

class CChangeCaseDlg : public CDatabaseDialog
{
public:
    CChangeCaseDlg(CWnd* pParent, CRecordIndex* pIndex, int nRecord, int nScopeKind);

    // Ends at once, as if cancelled, for a type without case-changeable text fields.
    BOOL OnInitDialog() override;

    // 0 chooses the first field.
    int m_nFieldId = 0;
    int m_nCase = 1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

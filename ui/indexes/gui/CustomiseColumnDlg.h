#pragma once
// Customise Column: the label of a column and, for a custom column, the template that makes its text. A
// field column shows the field's short label while it has no label of its own; typing that label back
// stores none, so the column keeps following the field's label.

#include "store/indexes/CustomColumn.h"
#include "ui/dialogs/MyDialog.h"

class CCustomiseColumnDlg : public CMyDialog
{
    DECLARE_DYNAMIC(CCustomiseColumnDlg)
public:
    // The dialog edits `column` in place; the caller passes a copy.
    CCustomiseColumnDlg(CWnd* pParent, CCustomColumn& column, CRegister& reg);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CCustomColumn& m_column;
    CRegister& m_reg;
};

// Makes CCustomColumn::Edit run the dialog.
void InstallColumnDialogs();

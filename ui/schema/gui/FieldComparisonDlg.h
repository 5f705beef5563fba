#pragma once
// Field Comparison: the direction in which one field sorts, asked of the user whatever the field's kind.

#include "ui/dialogs/MyDialog.h"

class CFieldItem;
class CRecordSchema;

class CFieldComparisonDlg : public CMyDialog
{
public:
    CFieldComparisonDlg(CWnd* pParent, LPCTSTR fieldName, int ascending);

    BOOL OnInitDialog() override;

    // Nonzero ascending, 0 descending; after OK, what the user chose.
    int m_bAscending;

protected:
    // A dialog of its own template with the same prompt and direction buttons.
    CFieldComparisonDlg(UINT templateId, CWnd* pParent, LPCTSTR fieldName, int ascending);
    void DoDataExchange(CDataExchange* pDX) override;

    // An item of a kind with further sort settings, whose own controls this dialog's template holds: it
    // sets them up after the dialog's own and exchanges them with the direction. Not owned.
    CFieldItem* m_pExtraItem = nullptr;
    const CRecordSchema* m_pExtraSchema = nullptr;

private:
    CString m_strFieldName;
};

#pragma once
// The Import Date Field dialog of an import layout's date column: the column and width, and the date
// format the column's texts are read with, kept in the options text as "A:" and the format.

#include "ui/schema/gui/FieldItemDlg.h"

class CImportDateFieldDlg : public CFieldItemDlg
{
    DECLARE_DYNAMIC(CImportDateFieldDlg)
public:
    explicit CImportDateFieldDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;

    CString m_strDateFormat;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

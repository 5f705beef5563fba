#pragma once
// The flag dialog "Import Field": besides the column and width, the text patterns that mean each value
// of the field in an imported text file, kept as the column's options text ("first:second:third").

#include "platform/base/Array.h"
#include "ui/schema/gui/FieldItemDlg.h"

class CChoiceImportDlg : public CFieldItemDlg
{
    DECLARE_DYNAMIC(CChoiceImportDlg)
public:
    // The first two value names and default patterns and, when a list holds three or more, the third.
    CChoiceImportDlg(CWnd* pParent, const CStringArray& names, const CStringArray& defaults);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CString m_names[3];
    CString m_defaults[3];
    CString m_patterns[3];
};

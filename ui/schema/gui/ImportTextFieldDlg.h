#pragma once
// The Import Text Field dialog of an import layout's text column: the column and width, the case
// conversion, the split character of a multi-line field and the lookup table of any other field, all
// kept in the options text (see store/schema/TextImportOptions.h).

#include "store/schema/TextImportOptions.h"
#include "ui/schema/gui/FieldItemDlg.h"
#include "ui/files/BrowseButton.h"

class CImportTextFieldDlg : public CFieldItemDlg
{
    DECLARE_DYNAMIC(CImportTextFieldDlg)
public:
    CImportTextFieldDlg(CWnd* pParent, BOOL multiLine);

    BOOL OnInitDialog() override;

    // Read from the options text when the dialog opens; on OK the options text is built from them.
    CTextImportOptions m_options;
    const BOOL m_bMultiLine;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CBrowseButton m_lookupButton;
};

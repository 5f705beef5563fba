#pragma once
// The Label Sheet Type dialog (553): the description, the six lengths of a sheet of labels in the user's
// unit and the number of labels down and across. It edits its own item; the caller copies the values in
// and takes them back on OK.

#include "store/namedlists/LabelSheetType.h"
#include "ui/config/gui/NamedItemWindows.h"

class CLabelSheetTypeDlg : public CNamedItemDlg
{
    DECLARE_DYNAMIC(CLabelSheetTypeDlg)
public:
    explicit CLabelSheetTypeDlg(CWnd* pParent = nullptr);

    CLabelSheetType m_sheet;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

// Lets label sheet types open this dialog as their properties window.
void InstallLabelSheetTypeEditor();

#pragma once
// CCustomTextDlg: the "Custom Text" dialog, in which a cover sheet's details or an ancestor tree's
// generation is given a text of nine areas of its own, the styles chosen from the database's text
// styles. The caller copies its areas in and takes them back only after OK.

#include "forms/designer/gui/TextAreasControls.h"
#include "ui/dialogs/MyDialog.h"

class CCustomTextDlg : public CMyDialog
{
public:
    // Without a database the style lists are disabled and every area keeps its style.
    CCustomTextDlg(CRegistersDocument* database, CWnd* pParent);

    CTextAreas m_areas;
    CTextAreasControls m_controls;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CRegistersDocument* m_pDatabase;
};

// Edits the areas in the dialog under the caption, with the text styles of the open database; the
// areas change only on OK (TRUE).
BOOL EditCustomTextInDialog(CWnd* pParent, LPCTSTR caption, CTextAreas& areas);

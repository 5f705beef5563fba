#pragma once
// CRingCustomTextDlg: the "Custom Text" dialog of a circular pedigree ring set to "Advanced": the ring's
// markup and the text style it is drawn in, chosen from the database's text styles, whose "..." button
// edits the chosen style or offers to add a new one.

#include "ui/config/gui/NamedItemChooser.h"
#include "ui/dialogs/MyDialog.h"

class CNamedItemType;

class CRingCustomTextDlg : public CMyDialog
{
public:
    // `textStyles` is the database's text style list and `context` its database's context value; without
    // a database (none) the style is chosen from the ring's own alone and "..." is off.
    CRingCustomTextDlg(CWnd* pParent, const CString& markup, const CString& styleName,
                       CNamedItemType* textStyles, LPARAM context);

    CString m_markup;
    CString m_styleName;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CNamedItemType* m_pTextStyles;
    LPARAM m_context;
    CNamedItemChooser m_style;
};

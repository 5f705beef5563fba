#pragma once
// CPrintableTextDlg: the base of the dialogs that show a text the user may copy or print (the text
// display window, the error and warning list). Each class of the family supplies the text and the
// title to print. Printing itself waits for the print engine: the Print button is taken away when
// the dialog opens.

#include "platform/base/String.h"
#include "ui/dialogs/MyDialog.h"

class CObject;

class CPrintableTextDlg : public CMyDialog
{
public:
    // The document whose printer settings and text styles printing uses; null switches printing off.
    CPrintableTextDlg(CObject* pDocument, UINT nIDTemplate, CWnd* pParentWnd);

    virtual CString GetDocNameSuffix() { return CString(); }
    virtual CString GetPrintTitle() { return CString(); }
    virtual CString GetHeader1() { return CString(); }
    virtual CString GetHeader2() { return CString(); }
    virtual CString GetFooter() { return CString(); }
    // The text to copy and print.
    virtual CString GetPrintText() = 0;

    CObject* m_pDocument;
    CString m_strConfigName = "Default-Portrait";
    int m_nCopies = 1;
    BOOL m_bPageNumbers = TRUE;
    BOOL m_bDateTime = TRUE;
    BOOL m_bInitialising = TRUE;
    // The control that prints.
    UINT m_nPrintButtonId = IDOK;

protected:
    BOOL OnInitDialog() override;
};

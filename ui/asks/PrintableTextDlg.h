#pragma once
// CPrintableTextDlg: the base of the dialogs that show a text the user may copy or print (the text
// display window, the error and warning list). Each class of the family supplies the text and the
// title to print. Without a document there is nothing to print with: the Print button is taken away
// when the dialog opens.

#include "platform/base/String.h"
#include "ui/dialogs/MyDialog.h"

class CObject;
class CPrintBodyJob;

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

    // Prints the text through the print job; FALSE without a document or when the job did not finish.
    BOOL Print();
    // The body of every copy: the text in the "Text Form" style (Courier New 10 when the database has
    // none), wrapped at the number of average characters a line of the page holds.
    BOOL PrintBody(CPrintBodyJob& job);
    // The printer is ready when there is a document and a print job to print with; the Print button
    // follows it.
    void SetUpPrinter(BOOL fromControl);

    CObject* m_pDocument;
    CString m_strConfigName = "Default-Portrait";
    int m_nCopies = 1;
    BOOL m_bPageNumbers = TRUE;
    BOOL m_bDateTime = TRUE;
    BOOL m_bInitialising = TRUE;
    BOOL m_bPrinterReady = FALSE;
    // The control that prints.
    UINT m_nPrintButtonId = IDOK;

protected:
    BOOL OnInitDialog() override;
    // The Print button, enabled while the printer is ready and there is a text.
    void UpdatePrintButton();
    void OnPrint() { Print(); }
};

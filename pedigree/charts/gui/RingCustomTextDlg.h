#pragma once
// CRingCustomTextDlg: the "Custom Text" dialog of a circular pedigree ring set to "Advanced": the ring's
// markup and the text style it is drawn in, chosen from the form's text styles.

#include "ui/dialogs/MyDialog.h"

class CRingCustomTextDlg : public CMyDialog
{
public:
    // `styleNames` are the text styles offered; the ring's own is offered too when it is not among them.
    CRingCustomTextDlg(CWnd* pParent, const CString& markup, const CString& styleName,
                       const CStringArray& styleNames);

    CString m_markup;
    CString m_styleName;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CStringArray m_styleNames;
};

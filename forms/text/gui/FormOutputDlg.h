#pragma once
// CFormOutputDlg: the base of the dialogs a form is printed or saved from. It names the form, asks for
// the records, the number of copies (1 to 99) and the printing date, each when its template has the
// control, and keeps the printing date current from the moment the dialog is accepted until it goes.

#include "platform/base/String.h"
#include "ui/entry/DatabaseDialog.h"
#include "ui/values/gui/DateButton.h"
#include "values/PartialDate.h"

class CFormOutputDlg : public CDatabaseDialog
{
    DECLARE_DYNAMIC(CFormOutputDlg)
public:
    static constexpr int kMaxCopies = 99;

    // The form name's terms are substituted; a null form text is the empty text. A register of its own
    // replaces the index's, and without a printing date current, today becomes it.
    CFormOutputDlg(UINT nIDTemplate, CRegister* pRegister, CWnd* pParentWnd, LPCTSTR formName,
                   LPCTSTR formText, CRecordIndex* pIndex, int nRecord, int nScopeKind);
    // The printing date goes back to no date.
    ~CFormOutputDlg() override;

    BOOL OnInitDialog() override;

    CString m_strFormName;
    CString m_strFormText;
    int m_nCopies = 1;
    CPartialDate m_printDate;
    CDateButton m_dateButton;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

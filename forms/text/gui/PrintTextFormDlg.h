#pragma once
// The Print Form dialog of text forms (dialog 637): for every chosen record the form's text printed on
// a page of its own in the "Text Form" style, the record's title in the page header, and the options
// (printer/paper configuration, page numbers, date and time) remembered per record type. Print Recent
// makes it without showing it and prints at once with the options last used.

#include "forms/text/TextForm.h"
#include "forms/text/TextFormPrintOptions.h"
#include "forms/designer/gui/PrinterPaperChooser.h"
#include "forms/text/gui/FormOutputDlg.h"

class CPrintBodyJob;
class CDocSettings;
class CNamedStringMap;

class CPrintTextFormDlg : public CFormOutputDlg
{
public:
    // The options are read from the database's settings of the register's record type.
    CPrintTextFormDlg(CRegister* pRegister, CWnd* pParent, LPCTSTR formName, LPCTSTR formText,
                      CRecordIndex* pIndex, int nRecord, int nFlags = 2);

    // The stored form read; "Invalid form data for '%s'" and FALSE when it does not read.
    BOOL ValidateForm();
    // The configuration is one of the database's; "Invalid printer '%s' " and FALSE when it is not.
    BOOL ChoosePrinter(BOOL fromControl);
    // The statics of the printer and the Print button, which is enabled while the printer is ready.
    void UpdatePrinterInfo(BOOL fromControl);
    // The print job over the chosen records; TRUE when every copy printed to its end.
    BOOL RunPrint();
    // The form's name at the front of the record type's recently printed text forms, while it is one
    // of the register's text forms.
    void AddToRecentList();
    // Every record of the choice on pages of its own; FALSE when cancelled or when the user declined to
    // print lines too long for the page, which abandons the whole document.
    BOOL PrintBody(CPrintBodyJob& job);

    CTextForm m_form;
    CTextFormPrintOptions m_options;
    // The printer/paper configuration, one of the database's, on combo 40182 with its "..." button.
    CPrinterPaperChooser m_printerPaper;
    CString m_strRecordTitle;
    BOOL m_bPrinterReady = FALSE;
    BOOL m_bInitialising = FALSE;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnConfigurationChanged();
    // After the "..." button changed the configurations.
    LRESULT OnConfigurationsChanged(WPARAM, LPARAM);
    CDocSettings* GetSettings() const;
    // The database's printer/paper configurations by name; none without a database.
    const CNamedStringMap* GetConfigurations() const;

    DECLARE_MESSAGE_MAP()
};

// "Invalid printer '%s' " with the name: the name is an argument, never a format.
CString InvalidPrinterMessage(LPCTSTR name);

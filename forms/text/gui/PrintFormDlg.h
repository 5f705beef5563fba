#pragma once
// The Print Form dialog of document forms (dialog 460): the form to print, chosen from the record type's
// stored document forms, the printer/paper configuration the form names, the number of copies and the
// printing date. After OK the form is printed once for every chosen record, each record from a new page,
// on the form's configuration.

#include "forms/model/DocForm.h"
#include "forms/text/gui/FormOutputDlg.h"
#include "ui/asks/PrintJobLink.h"

class CPrintBodyJob;
class CPrinterContext;

class CPrintFormDlg : public CFormOutputDlg
{
public:
    // The result when the dialog closed itself because its form or printer could not be set up.
    static constexpr int kSetupFailed = 3;
    // Records laid out between releases of the register's loaded clusters.
    static constexpr int kRecordsBetweenReleases = 100;

    // Prints record `nRecord` of the register, or with `pIndex` the records chosen from it (templates
    // with the record choice), `nScopeKind` (a CRecordIterator kind) chosen first: the selected record
    // unless asked, never the whole list unasked. Without a form text the form is looked up by its name
    // (terms substituted) among the register's stored document forms, then its stock forms.
    CPrintFormDlg(UINT nIDTemplate, CRegister* pRegister, CWnd* pParent, LPCTSTR formName, LPCTSTR formText,
                  int nRecord, CRecordIndex* pIndex = nullptr,
                  int nScopeKind = CRecordIterator::kSelectedRecord);
    ~CPrintFormDlg() override;

    // 1 after OK when every record printed, 2 on Cancel or when the run failed or was cancelled,
    // kSetupFailed when the form's configuration is not the database's. The printing runs once the
    // dialog has gone, under its parent window.
    INT_PTR DoModal() override;

    // The form text read into the form; "Invalid form data for '%s'" when it does not read. FALSE for
    // an empty or unreadable text.
    BOOL LoadForm();
    // The form read and its configuration found among the database's. TRUE, without a configuration,
    // when the form does not read; FALSE after "Form '%s' uses invalid printer '%s' ", or after
    // "Error ~initialising~ printer '%s' - %s" when no printer context can be had for it.
    BOOL LoadFormAndPrinter();
    // The context's printer, tray, paper name and paper description; empty fields without one.
    void ShowPrinterInfo();
    // One copy: every chosen record's form, its printing questions asked, laid out on the job's page and
    // drawn page by page, each form page on the next area (page or label) with its watermark behind the
    // boxes. FALSE when a form does not read or cannot be laid out, a question was refused, or the user
    // cancelled, which abandons the document.
    BOOL PrintPages(CPrintBodyJob& job);
    // The record's values put into the form (a fresh copy from LoadForm) and the form laid out on a
    // page of the body's size, measured on the device; FALSE when it cannot be laid out. The form's
    // layout then holds its page count.
    BOOL LayOutForRecord(int record, CDC& dc, const CRect& body);
    // The print job over the chosen records; TRUE when every copy printed to its end.
    virtual BOOL Print();
    // The run of the form on its configuration: the document's name, the copies, one page a record.
    CPrintRequest MakePrintRequest() const;
    // A form of the register's stored document forms goes to the front of its recently printed list.
    void RememberPrintedForm();

    CDocForm m_form;
    // Set by the dialogs that write files in place of printing: what they write is not remembered as
    // printed.
    BOOL m_bSaveToFile = FALSE;
    // The form's configuration; empty until found, and then nothing can be printed.
    CString m_strConfiguration;
    // The configuration's printer context (with the form's printer options) while the dialog shows it.
    CPrinterContext* m_pContext = nullptr;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnFormChanged();
    DECLARE_MESSAGE_MAP()

protected:
    // The printing window over the run's parent for the record's form; FALSE when it was refused.
    virtual BOOL RunPrintingWindow(const CPrintingContext& printing);

private:
    void LookUpFormText();
    // Takes the context of the form's configuration; FALSE, with the error told, when none can be had.
    BOOL HoldPrinterContext();
    void ReleasePrinterContext();
    void FillFormChooser();
};

// Print Form (459) over `parent` for the form `name` (its text `text`, or found by the name when empty),
// the records chosen from `list` with `record` selected.
void PromptPrintShownForm(CWnd* parent, CRegister& reg, CRecordIndex* list, int record, const CString& name,
                          const CString& text);

// The form `name` (its text `text`, or found by the name when empty) printed at once, without the
// dialog, for record `record` of `list`: one copy dated today on the form's configuration, as the Print
// Form dialog prints after OK. A form that does not read or names a missing configuration is told as
// the dialog tells it. Remembered as printed when the whole run printed.
void PrintShownFormNow(CWnd* parent, CRegister& reg, CRecordIndex* list, int record, const CString& name,
                       const CString& text);

// Dialog 460 over `parent` on record `record` of `reg` with `preselected` chosen: TRUE, with the form
// chosen, when it ended with OK.
BOOL PromptPrintForm(CWnd* parent, CRegister& reg, int record, const CString& preselected, CString& chosen);

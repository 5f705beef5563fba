#pragma once
// CCalibratePrinterDlg: "Calibrate Printer" (422). A printer cannot print near the paper's edges, and
// drivers do not always report that unprintable border truly; every margin is measured from the
// paper's edges, so a wrong border shifts what is printed, labels most of all. The dialog prints a test
// page with a black square in two opposite corners of the paper, on which the user measures the real
// border with a ruler, and takes the four gaps into its copy of the configuration.

#include "print/PrintJob.h"
#include "store/namedlists/PrinterPaperConfig.h"
#include "ui/dialogs/MyDialog.h"

class CRegistersDocument;

class CCalibratePrinterDlg : public CMyDialog, public CPrintJob
{
public:
    // Ends with this when no printer context can be had for the copy: the caller counts it as not
    // calibrated.
    static constexpr int kNoPrinter = 3;

    // The document gives the printer context cache its label sheets and the test page its text styles.
    CCalibratePrinterDlg(CRegistersDocument* owner, CWnd* parent);
    ~CCalibratePrinterDlg() override;

    // The configuration calibrated: filled by the caller, its four gaps read back on OK.
    CPrinterPaperConfig m_config;

    // The test page: the two squares and the instructions between them.
    BOOL PrintPages() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnPrintTestPage();

    DECLARE_MESSAGE_MAP()

private:
    CRegistersDocument* m_pOwner;
    CPrinterContext* m_pContext = nullptr;
};

#pragma once
// The properties of one printer/paper configuration: the printer (the default one or one chosen from
// the list, with its driver's own settings), portrait or landscape, plain paper or a label sheet type,
// the four print margins and colour printing (dialog 585); or the margins alone (dialog 662, which has
// no printer list). The dialog edits a working copy; the caller takes it back on OK. OK asks to
// calibrate the printer unless it was calibrated in this dialog for the printer and orientation chosen.

#include "store/namedlists/PrinterPaperConfig.h"
#include "ui/config/gui/NamedItemWindows.h"

#include <vector>

class CNamedItemType;
class CRegistersDocument;

class CPrinterPaperDlg : public CNamedItemDlg
{
    DECLARE_DYNAMIC(CPrinterPaperDlg)
public:
    // The document is the one that holds the configuration (its label sheet types are offered); none
    // outside a database.
    CPrinterPaperDlg(UINT nIDTemplate, CDocument* owner, CWnd* pParent = nullptr);
    ~CPrinterPaperDlg() override;

    // Writes the printer and paper controls into the working copy (full form only).
    void GatherPrinterChoice();
    // The smallest margins the printer can print, left, top, right, bottom; FALSE (with its message
    // shown) when they cannot be had.
    BOOL GetSmallestMargins(CFixedDecimal margins[4]);
    // The "Calibrate Printer" dialog on a copy of the working copy; on OK the gaps come back and the
    // calibration is remembered. TRUE when it ended with OK.
    BOOL RunCalibration();

    CPrinterPaperConfig m_working;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    void OnPrinterChoice();
    void OnPaperChoice();
    void OnLabelSheetChanged();
    void OnSetup();
    void OnSmallestMargins();
    void OnCalibrate();

    DECLARE_MESSAGE_MAP()

private:
    struct CPrinter
    {
        CString driver, name, port;
        // The driver's settings for this printer, made when first needed; owned.
        HGLOBAL devMode = nullptr;
    };

    BOOL IsMarginsOnly() const { return m_bMarginsOnly; }
    CNamedItemType* LabelSheetTypes() const;
    // The printer whose entry is selected while "Specific printer" is checked; null otherwise.
    CPrinter* ChosenPrinter();
    void UpdateLabelDescription();
    // Opening: tells when no printer context can be had for the working copy.
    void TryPrinter();
    // Calibrated in this dialog, and the printer, its settings and the orientation unchanged since.
    BOOL IsCalibrated() const;
    // Asks to calibrate when it is not; FALSE when a calibration was asked for and did not end with OK.
    BOOL CheckCalibration();
    BOOL CheckMarginsPrintable();

    CRegistersDocument* m_pOwner;
    BOOL m_bMarginsOnly = FALSE;
    std::vector<CPrinter> m_printers;
    // The working copy as the last calibration in this dialog left it.
    CPrinterPaperConfig m_calibrated;
    BOOL m_bCalibratedValid = FALSE;
};

// Lets printer/paper configurations open this dialog as their properties window.
void InstallPrinterPaperEditor();

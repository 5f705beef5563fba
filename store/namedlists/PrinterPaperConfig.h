#pragma once
// A printer/paper configuration: the printer (or the system default printer), the driver's own
// settings block, portrait or landscape, plain paper or a label sheet type, four print margins, an
// optional calibration of the printer's unprintable gaps, and colour. Forms, reports and print
// dialogs refer to a configuration by its name in the database's list and load it with Lookup.

#include "persist/ConfigItem.h"
#include "values/FixedDecimal.h"

#include <functional>

class CDocument;
class CNamedStringMap;

class CPrinterPaperConfig : public CConfigItem
{
    DECLARE_DYNCREATE(CPrinterPaperConfig)
public:
    // The picture of every configuration in the shared strip of small pictures.
    static constexpr int kConfigPicture = 53;

    CPrinterPaperConfig();
    CPrinterPaperConfig(const CPrinterPaperConfig& other);
    CPrinterPaperConfig& operator=(const CPrinterPaperConfig& other);
    ~CPrinterPaperConfig() override;

    // Frees the settings block and restores every default.
    void Reset() override;
    // Every value but the picture; the settings block is duplicated.
    void CopyFrom(const CPrinterPaperConfig& other);
    CConfigObject* Clone() const override;
    // Gaps count only when both are calibrated.
    BOOL IsEqual(const CConfigObject* other) const override;
    // Eighteen entries of version "b"; margins and gaps in the user's measurement unit.
    CString ToText() const override;
    // Reads versions "a" (17 entries, orientation changeable) and "b" (18). FALSE, the item partly
    // loaded, for any other text, an unreadable measurement or flag, or a settings block that does
    // not agree with the printer names.
    BOOL FromText(LPCTSTR text) override;
    // "<printer>, portrait, plain paper" or "..., label paper - <label sheet type>".
    CString GetDescription() const override;
    // The properties dialog on a working copy: context1 is the owning document (DocumentContext),
    // context2 non-zero for the margins alone. On OK the edited values come back, the picture kept.
    BOOL Edit(CWnd* parent, LPCTSTR caption, BOOL isNew, LPARAM context1, LPARAM context2) override;
    CString GetPropertiesTip(LPCTSTR kindName, BOOL marginsOnly) const;
    CString GetPropertiesCaption(LPCTSTR kindName, BOOL marginsOnly) const;

    // Loads the text stored under the name (exact case); FALSE when missing or not valid.
    BOOL Lookup(const CNamedStringMap& configurations, LPCTSTR name);
    // An empty or absent name means plain paper.
    void SetLabelSheetName(LPCTSTR name);
    // The names of a printer together with its settings block (owned from then on); none of either
    // stands for the system default printer.
    void SetPrinter(LPCTSTR driver, LPCTSTR printer, LPCTSTR port, HGLOBAL devMode);
    // Hands each calibrated gap with the id of its edit in the "Calibrate Printer" dialog, left, top,
    // right, bottom, to `exchange`, which moves the value between the two.
    using LengthExchange = std::function<void(int editId, CFixedDecimal& length)>;
    void ExchangeCalibration(const LengthExchange& exchange);

    CString m_strDriver;
    CString m_strPrinter;
    CString m_strPort;
    // The driver's device settings exactly as it gave them; owned.
    HGLOBAL m_hDevMode = nullptr;
    BOOL m_bLandscape = FALSE;
    CString m_strLabelSheet;
    BOOL m_bColour = TRUE;
    // In inches, from the paper's edge (each label's on a label sheet).
    CFixedDecimal m_topMargin, m_leftMargin, m_bottomMargin, m_rightMargin;
    // The gaps replace the printer's own unprintable gaps.
    BOOL m_bCalibrated = FALSE;
    CFixedDecimal m_topGap, m_leftGap, m_bottomGap, m_rightGap;
    BOOL m_bOrientationChangeable = TRUE;
};

// The properties dialog of a configuration, installed by printing's dialogs; until then Edit
// answers FALSE, as a cancel does.
using PrinterPaperEditor = BOOL (*)(CPrinterPaperConfig& working, CWnd* parent, LPCTSTR caption,
                                    CDocument* document, BOOL marginsOnly);
// Returns the previous editor.
PrinterPaperEditor SetPrinterPaperEditor(PrinterPaperEditor editor);

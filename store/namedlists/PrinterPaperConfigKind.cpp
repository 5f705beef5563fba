#include "store/namedlists/PrinterPaperConfigKind.h"

#include "store/namedlists/PrinterPaperConfig.h"
#include "values/PrintLength.h"

IMPLEMENT_DYNAMIC(CPrinterPaperConfigKind, CRegistersItemType)

namespace {

struct CStandardConfig
{
    LPCTSTR name;
    BOOL landscape;
    BOOL orientationChangeable;
    LPCTSTR labelSheet;
    // Inches on every side, of the paper or of each label.
    double margin;
};

// The margins of a sheet's paper; those of a label are inside each label, and the paper's half inch
// would leave little more than half of a 2.5 by 1.5 inch label to print on.
constexpr double kPaperMargin = 0.5;
constexpr double kLabelMargin = 0.1;

// In the order in which missing ones are put back. None names a printer: they print on the system's
// default printer with its own settings.
constexpr CStandardConfig kStandardConfigs[] = {
    {CPrinterPaperConfigKind::kPortrait, FALSE, FALSE, "", kPaperMargin},
    {CPrinterPaperConfigKind::kLandscape, TRUE, FALSE, "", kPaperMargin},
    {CPrinterPaperConfigKind::kLabels, FALSE, TRUE, "Avery L7160", kLabelMargin},
    {CPrinterPaperConfigKind::kEnvelope, TRUE, TRUE, "", kPaperMargin},
};

} // namespace

CPrinterPaperConfigKind::CPrinterPaperConfigKind()
{
    m_strSingular = "Printer/Paper Configuration";
    m_strPlural = "Printer/Paper Configurations";
    m_strHelp = "A 'printer/paper configuration' describes a collection of printer settings: the name of a "
                "printer connected to your computer, its printer settings (paper size, tray, etc.), print "
                "margins, and paper orientation (portrait or landscape).\r\n\r\nThis list of standard "
                "configurations may be ~customised~ by selecting Printer/Paper Configurations... from the "
                "Configure menu.";
}

void CPrinterPaperConfigKind::AddDefaults(LPARAM)
{
    CPrinterPaperConfig config;
    for (const CStandardConfig& standard : kStandardConfigs) {
        CString text;
        if (m_items.Lookup(standard.name, text) && config.FromText(text)) continue;
        config.Reset();
        config.m_bLandscape = standard.landscape;
        config.m_bOrientationChangeable = standard.orientationChangeable;
        config.SetLabelSheetName(standard.labelSheet);
        config.m_topMargin = config.m_leftMargin = config.m_bottomMargin = config.m_rightMargin =
            PrintLength(standard.margin);
        SetItem(standard.name, config.ToText(), CPrinterPaperConfig::kConfigPicture);
    }
}

void CPrinterPaperConfigKind::GetInternalNames(CStringArray& names) const
{
    names.RemoveAll();
    for (const CStandardConfig& standard : kStandardConfigs)
        names.Add(standard.name);
}

CRuntimeClass* CPrinterPaperConfigKind::GetItemClass() const
{
    return RUNTIME_CLASS(CPrinterPaperConfig);
}

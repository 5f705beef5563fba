#include "store/namedlists/PrinterPaperConfigKind.h"

#include "store/namedlists/PrinterPaperConfig.h"

IMPLEMENT_DYNAMIC(CPrinterPaperConfigKind, CRegistersItemType)

namespace {

struct CStandardConfig
{
    LPCTSTR name;
    BOOL landscape;
    BOOL orientationChangeable;
    LPCTSTR labelSheet;
};

// In the order in which missing ones are put back. None names a printer: they print on the system's
// default printer with its own settings.
constexpr CStandardConfig kStandardConfigs[] = {
    {CPrinterPaperConfigKind::kPortrait, FALSE, FALSE, ""},
    {CPrinterPaperConfigKind::kLandscape, TRUE, FALSE, ""},
    {CPrinterPaperConfigKind::kLabels, FALSE, TRUE, "Avery L7160"},
    {CPrinterPaperConfigKind::kEnvelope, TRUE, TRUE, ""},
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

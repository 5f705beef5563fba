/*
 * Holds a printer choice with its paper, margin and calibration settings, and converts it to and
 * from a versioned list of text entries. The object owns its global block of printer settings:
 * copies duplicate it, and SetPrinter, Reset and the destructor free it. FromText starts from
 * Reset and checks the entries in the order ToText writes them. Editing is passed to an installed
 * function that works on a copy, so a cancelled edit changes nothing.
 */
#include "store/namedlists/PrinterPaperConfig.h"

#include "persist/CommaText.h"
#include "persist/GlobalBlockText.h"
#include "persist/GlobalMemory.h"
#include "persist/PreferenceValues.h"
#include "persist/PrinterDefaults.h"
#include "resources/calibrate_printer.h"
#include "store/namedlists/DocumentItemTypes.h"
#include "text/NamedStringMap.h"
#include "text/NumberText.h"
#include "values/PrintLength.h"

#include <memory>
#include <utility>

IMPLEMENT_DYNCREATE(CPrinterPaperConfig, CConfigItem)

namespace {

constexpr LPCTSTR kFirstVersion = "a";
constexpr LPCTSTR kVersion = "b";
constexpr INT_PTR kFirstVersionEntries = 17;
constexpr INT_PTR kEntries = 18;
constexpr char kBlockSeparator = ':';

// Null until SetPrinterPaperEditor installs a function; Edit reports FALSE while it is null.
PrinterPaperEditor g_editor = nullptr;

BOOL ReadLength(const CString& text, CFixedDecimal& length)
{
    // The target loses its earlier value even when the parse fails.
    length = PrintLength(0);
    return length.ParseMeasurement(text, MeasurementUnits);
}

// The third state of a stored flag counts as set.
BOOL ReadFlag(const CString& text, BOOL& flag)
{
    int value = 0;
    if (!ParseTriState(text, value)) return FALSE;
    flag = value != 0;
    return TRUE;
}

LPCTSTR FlagText(BOOL flag)
{
    return flag ? "t" : "f";
}

BOOL LengthsEqual(const CFixedDecimal& a, const CFixedDecimal& b)
{
    return a.Compare(b) == 0;
}

} // namespace

PrinterPaperEditor SetPrinterPaperEditor(PrinterPaperEditor editor)
{
    // The previous editor is returned so that the caller can put it back.
    return std::exchange(g_editor, editor);
}

CPrinterPaperConfig::CPrinterPaperConfig()
{
    // Reset frees m_hDevMode before setting anything, so the member must already have a valid
    // starting value.
    Reset();
}

CPrinterPaperConfig::CPrinterPaperConfig(const CPrinterPaperConfig& other) : CConfigItem()
{
    // CopyFrom leaves the picture kind out, so copy construction and assignment carry it
    // themselves.
    m_nPictureKind = other.m_nPictureKind;
    CopyFrom(other);
}

CPrinterPaperConfig& CPrinterPaperConfig::operator=(const CPrinterPaperConfig& other)
{
    if (this != &other) {
        m_nPictureKind = other.m_nPictureKind;
        CopyFrom(other);
    }
    return *this;
}

CPrinterPaperConfig::~CPrinterPaperConfig()
{
    FreeGlobalBlock(m_hDevMode);
}

void CPrinterPaperConfig::Reset()
{
    FreeGlobalBlock(m_hDevMode);
    m_nPictureKind = kConfigPicture;
    m_strDriver.Empty();
    m_strPrinter.Empty();
    m_strPort.Empty();
    m_bLandscape = FALSE;
    m_strLabelSheet.Empty();
    m_bColour = TRUE;
    m_topMargin = m_leftMargin = m_bottomMargin = m_rightMargin = PrintLength(0.5);
    m_bCalibrated = FALSE;
    m_topGap = m_leftGap = m_bottomGap = m_rightGap = PrintLength(0);
    m_bOrientationChangeable = TRUE;
}

// Copies everything but the picture kind. The settings block is duplicated, so each object can
// free its own.
void CPrinterPaperConfig::CopyFrom(const CPrinterPaperConfig& other)
{
    if (this == &other) return;
    SetPrinter(other.m_strDriver, other.m_strPrinter, other.m_strPort,
               DuplicateGlobalBlock(other.m_hDevMode));
    m_bLandscape = other.m_bLandscape;
    m_strLabelSheet = other.m_strLabelSheet;
    m_bColour = other.m_bColour;
    m_topMargin = other.m_topMargin;
    m_leftMargin = other.m_leftMargin;
    m_bottomMargin = other.m_bottomMargin;
    m_rightMargin = other.m_rightMargin;
    m_bCalibrated = other.m_bCalibrated;
    m_topGap = other.m_topGap;
    m_leftGap = other.m_leftGap;
    m_bottomGap = other.m_bottomGap;
    m_rightGap = other.m_rightGap;
    m_bOrientationChangeable = other.m_bOrientationChangeable;
}

CConfigObject* CPrinterPaperConfig::Clone() const
{
    return std::make_unique<CPrinterPaperConfig>(*this).release();
}

BOOL CPrinterPaperConfig::IsEqual(const CConfigObject* other) const
{
    const auto* config = dynamic_cast<const CPrinterPaperConfig*>(other);
    if (!config) return FALSE;
    // Gaps count only in a calibrated configuration: two uncalibrated ones with left gaps of 0 and
    // 0.2 are equal, although their texts differ. Testing this object's flag is enough, because
    // the flags themselves are compared below.
    const BOOL gapsEqual =
        !m_bCalibrated ||
        (LengthsEqual(m_topGap, config->m_topGap) && LengthsEqual(m_leftGap, config->m_leftGap) &&
         LengthsEqual(m_bottomGap, config->m_bottomGap) && LengthsEqual(m_rightGap, config->m_rightGap));
    // The negations compare flags as true or false, so a BOOL of 1 equals one of 2.
    return config->m_nPictureKind == m_nPictureKind && config->m_strDriver == m_strDriver &&
           config->m_strPrinter == m_strPrinter && config->m_strPort == m_strPort &&
           !config->m_bLandscape == !m_bLandscape && LengthsEqual(m_topMargin, config->m_topMargin) &&
           LengthsEqual(m_leftMargin, config->m_leftMargin) &&
           LengthsEqual(m_bottomMargin, config->m_bottomMargin) &&
           LengthsEqual(m_rightMargin, config->m_rightMargin) && !config->m_bCalibrated == !m_bCalibrated &&
           !config->m_bColour == !m_bColour && gapsEqual && config->m_strLabelSheet == m_strLabelSheet &&
           GlobalBlocksEqual(m_hDevMode, config->m_hDevMode) &&
           !config->m_bOrientationChangeable == !m_bOrientationChangeable;
}

CString CPrinterPaperConfig::ToText() const
{
    // Read once, so all eight lengths are written in the same units.
    const int units = MeasurementUnits;
    CStringArray list;
    list.Add(kVersion);
    list.Add(m_strDriver);
    list.Add(m_strPrinter);
    list.Add(m_strPort);
    list.Add(GlobalBlockToText(m_hDevMode, kBlockSeparator));
    // Top, left, bottom, right is the order FromText expects, at entries 5 to 8 for margins and 12
    // to 15 for gaps.
    for (const CFixedDecimal* margin : {&m_topMargin, &m_leftMargin, &m_bottomMargin, &m_rightMargin})
        list.Add(margin->FormatMeasurement(units));
    list.Add(FlagText(m_bLandscape));
    list.Add(m_strLabelSheet);
    list.Add(FlagText(m_bCalibrated));
    for (const CFixedDecimal* gap : {&m_topGap, &m_leftGap, &m_bottomGap, &m_rightGap})
        list.Add(gap->FormatMeasurement(units));
    list.Add(FlagText(m_bColour));
    list.Add(FlagText(m_bOrientationChangeable));
    return EncodeStringList(list);
}

// A FALSE result can leave the object partly filled, since fields are stored as they are checked;
// callers must not use its contents then. Reset also puts the picture kind back to its default.
BOOL CPrinterPaperConfig::FromText(LPCTSTR text)
{
    Reset();
    CStringArray list;
    if (!DecodeStringList(text, list) || list.IsEmpty()) return FALSE;
    const BOOL firstVersion = list[0] == kFirstVersion;
    // Letter and count must match: "a" with 17 entries or "b" with 18. An "a" with 18 entries is
    // refused, and the check also makes the fixed indexes below valid.
    if (!(firstVersion && list.GetSize() == kFirstVersionEntries) &&
        !(list[0] == kVersion && list.GetSize() == kEntries))
        return FALSE;
    m_strDriver = list[1];
    m_strPrinter = list[2];
    m_strPort = list[3];
    m_hDevMode = TextToGlobalBlock(list[4], GHND, kBlockSeparator);
    if (!ReadLength(list[5], m_topMargin) || !ReadLength(list[6], m_leftMargin) ||
        !ReadLength(list[7], m_bottomMargin) || !ReadLength(list[8], m_rightMargin))
        return FALSE;
    if (!ReadFlag(list[9], m_bLandscape)) return FALSE;
    m_strLabelSheet = list[10];
    if (!ReadFlag(list[11], m_bCalibrated)) return FALSE;
    if (!ReadLength(list[12], m_topGap) || !ReadLength(list[13], m_leftGap) ||
        !ReadLength(list[14], m_bottomGap) || !ReadLength(list[15], m_rightGap))
        return FALSE;
    if (!ReadFlag(list[16], m_bColour)) return FALSE;
    // A settings block belongs to a named printer, and a named printer has its block.
    const BOOL anyName = !m_strDriver.IsEmpty() || !m_strPrinter.IsEmpty() || !m_strPort.IsEmpty();
    const BOOL allNames = !m_strDriver.IsEmpty() && !m_strPrinter.IsEmpty() && !m_strPort.IsEmpty();
    // With a block all three names must be present; without one all must be empty. A driver and
    // printer with no port therefore fail either way, while no names and no block pass.
    if (m_hDevMode ? !allNames : anyName) return FALSE;
    m_bOrientationChangeable = TRUE;
    // The first version has no entry 17, so the test stops at firstVersion and the orientation
    // stays changeable.
    return firstVersion || ReadFlag(list[17], m_bOrientationChangeable);
}

// The result reads like "<printer>, landscape, label paper - <sheet>"; an empty sheet name means
// plain paper.
CString CPrinterPaperConfig::GetDescription() const
{
    CString description = GetPrinterDisplayName(m_strPrinter, m_strPort);
    description += m_bLandscape ? ", landscape" : ", portrait";
    if (m_strLabelSheet.IsEmpty()) return description + ", plain paper";
    return description + ", label paper - " + m_strLabelSheet;
}

BOOL CPrinterPaperConfig::Edit(CWnd* parent, LPCTSTR caption, BOOL, LPARAM context1, LPARAM context2)
{
    if (!g_editor) return FALSE;
    // The editor changes only this copy, whose own settings block is freed on return. CopyFrom
    // takes the result over on success but not a changed picture kind.
    CPrinterPaperConfig working(*this);
    if (!g_editor(working, parent, caption, ContextDocument(context1), context2 != 0)) return FALSE;
    CopyFrom(working);
    return TRUE;
}

CString CPrinterPaperConfig::GetPropertiesTip(LPCTSTR kindName, BOOL marginsOnly) const
{
    return marginsOnly ? CString("Click here to alter the print margins.")
                       : CConfigItem::GetPropertiesTip(kindName);
}

CString CPrinterPaperConfig::GetPropertiesCaption(LPCTSTR kindName, BOOL marginsOnly) const
{
    return marginsOnly ? CString("Print Margins") : CConfigItem::GetPropertiesCaption(kindName);
}

// An unknown name leaves the object untouched, because FromText is not reached. A known name with
// an unreadable text leaves it reset or partly filled.
BOOL CPrinterPaperConfig::Lookup(const CNamedStringMap& configurations, LPCTSTR name)
{
    CString text;
    return configurations.Lookup(name, text) && FromText(text);
}

void CPrinterPaperConfig::SetLabelSheetName(LPCTSTR name)
{
    m_strLabelSheet = name ? name : "";
}

// Takes ownership of devMode. The old block is freed first, so the handle this object already
// holds must not be passed in. FromText later accepts the stored text only if a block comes with
// all three names and no block with none.
void CPrinterPaperConfig::SetPrinter(LPCTSTR driver, LPCTSTR printer, LPCTSTR port, HGLOBAL devMode)
{
    FreeGlobalBlock(m_hDevMode);
    m_strDriver = driver ? driver : "";
    m_strPrinter = printer ? printer : "";
    m_strPort = port ? port : "";
    m_hDevMode = devMode;
}

// Pairs each calibration control with its gap and lets the callback move the values. m_bCalibrated
// is not touched, so the caller has to set it for the gaps to count in IsEqual.
void CPrinterPaperConfig::ExchangeCalibration(const LengthExchange& exchange)
{
    exchange(IDC_CALIBRATE_LEFT, m_leftGap);
    exchange(IDC_CALIBRATE_TOP, m_topGap);
    exchange(IDC_CALIBRATE_RIGHT, m_rightGap);
    exchange(IDC_CALIBRATE_BOTTOM, m_bottomGap);
}

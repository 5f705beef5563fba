/*
 * Keeps one report column as a nested text list, compares it, and passes it to a dialog for
 * editing. The base class handles the field part, and this code adds the width and the balance
 * flag. ToText and FromText depend on the same order of four texts. Edit reaches its dialog
 * through one pointer shared by the columns, so InstallReportColumnEditor has to run first.
 */
#include "store/registers/ReportColumn.h"

#include "persist/CommaText.h"
#include "persist/PreferenceValues.h"
#include "text/NumberText.h"

#include <memory>

IMPLEMENT_DYNCREATE(CReportColumn, CCustomFieldItem)

namespace {

constexpr LPCTSTR kReportColumnVersion = "a";
constexpr INT_PTR kTextCount = 4;

ReportColumnEditor g_columnEditor = nullptr;

} // namespace

CReportColumn::CReportColumn(LPCTSTR key, double widthInches)
{
    Reset();
    m_strName = key ? key : "";
    SetWidthInches(widthInches);
}

CConfigObject* CReportColumn::Clone() const
{
    return new CReportColumn(*this);
}

BOOL CReportColumn::IsEqual(const CConfigObject* other) const
{
    const auto* column = dynamic_cast<const CReportColumn*>(other);
    // The negations make two non-zero flags equal whatever their values, so 1 matches 2.
    return column && CCustomFieldItem::IsEqual(column) && m_width.Compare(column->m_width) == 0 &&
           !m_bBalance == !column->m_bBalance;
}

void CReportColumn::Reset()
{
    CCustomFieldItem::Reset();
    SetWidthInches(1.0);
    m_bBalance = FALSE;
}

void CReportColumn::SetWidthInches(double inches)
{
    m_width = CFixedDecimal();
    m_width.SetDecimals(kWidthDecimals);
    m_width.FromDouble(inches);
}

CString CReportColumn::ToText() const
{
    CStringArray list;
    list.Add(kReportColumnVersion);
    // The base text goes in as a single element, so its own parts don't change the count of four
    // that FromText checks.
    list.Add(CCustomFieldItem::ToText());
    list.Add(m_width.FormatMeasurement(MeasurementUnits));
    list.Add(TriStateCode(m_bBalance ? 1 : 0));
    return EncodeStringList(list);
}

BOOL CReportColumn::FromText(LPCTSTR text)
{
    Reset();
    CStringArray list;
    if (!text || !DecodeStringList(text, list) || list.GetSize() != kTextCount ||
        list[0] != kReportColumnVersion)
        return FALSE;
    if (!CCustomFieldItem::FromText(list[1])) return FALSE;
    if (!m_width.ParseMeasurement(list[2], MeasurementUnits)) return FALSE;
    int flag = 0;
    if (!ParseTriState(list[3], flag)) return FALSE;
    // Another state that ParseTriState accepts also reads as FALSE.
    m_bBalance = flag == 1;
    return TRUE;
}

CString CReportColumn::GetListText(const CRegister& reg) const
{
    return GetGroupListText(reg) + ", " + m_width.FormatShownMeasurement(MeasurementUnits);
}

BOOL CReportColumn::Edit(CRegister& reg, CWnd* parent, BOOL group)
{
    if (!g_columnEditor) return FALSE;
    // The dialog works on a copy, so that Cancel leaves the column as it was.
    CReportColumn copy(*this);
    if (!g_columnEditor(copy, reg, parent, group)) return FALSE;
    *this = copy;
    return TRUE;
}

void InstallReportColumnEditor(ReportColumnEditor editor)
{
    g_columnEditor = editor;
}

void AddDefaultTypeAndRegNoColumns(CStringArray& columns, LPCTSTR prefix)
{
    // A null prefix gives the bare keys; a prefix of "X." gives "X.Type" and "X.RegNo".
    const CString start(prefix ? prefix : "");
    columns.Add(CReportColumn(start + "Type", 1.5).ToText());
    columns.Add(CReportColumn(start + "RegNo", 0.75).ToText());
}

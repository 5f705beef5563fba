#include "store/registers/ReportColumn.h"

#include "persist/CommaText.h"
#include "persist/PreferenceValues.h"
#include "text/NumberText.h"

#include <memory>

IMPLEMENT_DYNCREATE(CReportColumn, CCustomFieldItem)

namespace {

constexpr LPCTSTR kVersion = "a";
constexpr INT_PTR kTextCount = 4;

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
    list.Add(kVersion);
    list.Add(CCustomFieldItem::ToText());
    list.Add(m_width.FormatMeasurement(MeasurementUnits));
    list.Add(TriStateCode(m_bBalance ? 1 : 0));
    return EncodeStringList(list);
}

BOOL CReportColumn::FromText(LPCTSTR text)
{
    Reset();
    CStringArray list;
    if (!text || !DecodeStringList(text, list) || list.GetSize() != kTextCount || list[0] != kVersion)
        return FALSE;
    if (!CCustomFieldItem::FromText(list[1])) return FALSE;
    if (!m_width.ParseMeasurement(list[2], MeasurementUnits)) return FALSE;
    int flag = 0;
    if (!ParseTriState(list[3], flag)) return FALSE;
    m_bBalance = flag == 1;
    return TRUE;
}

CString CReportColumn::GetListText(const CRegister& reg) const
{
    return GetChosenText(reg) + ", " + m_width.FormatShownMeasurement(MeasurementUnits);
}

void AddDefaultTypeAndRegNoColumns(CStringArray& columns, LPCTSTR prefix)
{
    const CString start(prefix ? prefix : "");
    columns.Add(CReportColumn(start + "Type", 1.5).ToText());
    columns.Add(CReportColumn(start + "RegNo", 0.75).ToText());
}

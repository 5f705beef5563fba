/*
 * Gives a register's list of report layouts its display texts and item class, and ties it to the
 * ready-made layouts of the register's record type. The catalogue is looked up through the owner
 * at each call and nothing of it is kept here, so a list whose owner is no register, or a register
 * without a schema, just gets no ready-made layouts or names.
 */
#include "store/registers/ReportLayoutListType.h"

#include "store/registers/StockLayouts.h"
#include "store/registers/ReportLayout.h"
#include "store/schema/RecordSchema.h"

IMPLEMENT_DYNAMIC(CReportLayoutListType, CConfigListType)

const char* const CReportLayoutListType::kShortName = "Layout";

CReportLayoutListType::CReportLayoutListType(CObject* pOwner) : CConfigListType(pOwner, kDefaultHashSize)
{
    m_strSingular = "Report Layout";
    m_strPlural = "Report Layouts";
    m_strHelp = "A 'report layout' describes the columns of a printed report. You can control the width of "
                "each column, the column headings, and of course say what data is included.\r\n\r\nEach "
                "record type can have many report layouts associated with it.\r\n\r\nThe list of standard "
                "report layouts may be ~customised~ by selecting Report Layouts... from the Database menu.";
}

void CReportLayoutListType::AddDefaults(LPARAM)
{
    const CNamedCatalogue* pStock = StockLayoutsOf(m_pOwner, &CRecordSchema::m_reportLayouts);
    if (pStock) AddMissingStockLayouts(*this, *pStock, CReportLayout::kItemId);
}

void CReportLayoutListType::GetFixedNames(CStringArray& names) const
{
    CConfigListType::GetFixedNames(names);
    if (const CNamedCatalogue* pStock = StockLayoutsOf(m_pOwner, &CRecordSchema::m_reportLayouts))
        names.Append(pStock->m_firstNames);
}

void CReportLayoutListType::GetInternalNames(CStringArray& names) const
{
    // Starting from the fixed names keeps a layout that cannot be edited from being deleted or
    // renamed either.
    GetFixedNames(names);
    if (const CNamedCatalogue* pStock = StockLayoutsOf(m_pOwner, &CRecordSchema::m_reportLayouts))
        names.Append(pStock->m_secondNames);
}

CRuntimeClass* CReportLayoutListType::GetItemClass() const
{
    return RUNTIME_CLASS(CReportLayout);
}

/*
 * Links a record type's stock export layouts to its configured list. The schema's m_exportLayouts
 * catalogue, found through the owner, supplies the layouts that AddDefaults adds and the names
 * that GetFixedNames and GetInternalNames report. Without a catalogue, none of the three takes
 * anything from it.
 */
#include "store/registers/ExportLayoutListType.h"

#include "store/registers/ExportLayout.h"
#include "store/registers/StockLayouts.h"
#include "store/schema/RecordSchema.h"

IMPLEMENT_DYNAMIC(CExportLayoutListType, CConfigListType)

const char* const CExportLayoutListType::kShortName = "Layout";

CExportLayoutListType::CExportLayoutListType(CObject* pOwner) : CConfigListType(pOwner, kDefaultHashSize)
{
    m_strSingular = "Export Layout";
    m_strPlural = "Export Layouts";
    m_strHelp = "An 'export layout' describes a file format for use when exporting to text files. You can "
                "control the format of the file and say what data is included.\r\n\r\nEach record type can "
                "have many text file export layouts associated with it.\r\n\r\nTo ~customise~ the text file "
                "export layouts, select the Configure menu, then Advanced, and then Text File Export "
                "Layouts....";
}

void CExportLayoutListType::AddDefaults(LPARAM)
{
    // The catalogue is looked up on each call and not in the constructor, because m_pOwner may be
    // set later.
    const CNamedCatalogue* pStock = StockLayoutsOf(m_pOwner, &CRecordSchema::m_exportLayouts);
    if (pStock) AddMissingStockLayouts(*this, *pStock, CExportLayout::kItemId);
}

void CExportLayoutListType::GetFixedNames(CStringArray& names) const
{
    CConfigListType::GetFixedNames(names);
    // The first stock names are added to what the base reports and do not replace it.
    if (const CNamedCatalogue* pStock = StockLayoutsOf(m_pOwner, &CRecordSchema::m_exportLayouts))
        names.Append(pStock->m_firstNames);
}

void CExportLayoutListType::GetInternalNames(CStringArray& names) const
{
    // The base's internal names are its fixed names; this list's are its second stock list alone.
    names.RemoveAll();
    // Without a catalogue the caller gets an empty array, whatever it held before.
    if (const CNamedCatalogue* pStock = StockLayoutsOf(m_pOwner, &CRecordSchema::m_exportLayouts))
        names.Append(pStock->m_secondNames);
}

CRuntimeClass* CExportLayoutListType::GetItemClass() const
{
    return RUNTIME_CLASS(CExportLayout);
}

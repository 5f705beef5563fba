// The register's smaller services: tag reversal, emptying the index table, template texts, the stock
// export layouts, the defaults of a new database and the timed checks.

#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"

void CRegister::ReverseTags()
{
    for (int r = m_allocated.NextMember(0); r != kNoRecord; r = m_allocated.NextMember(r + 1))
        SetTagged(r, !m_tagged.Contains(r));
}

void CRegister::RemoveAllIndexes()
{
    m_indexes.clear();
    m_bIndexSetChanged = TRUE;
}

CString CRegister::GetTemplateText(int kind, LPCTSTR name)
{
    CString text;
    if (GetTemplateListType(kind).m_items.Lookup(name, text)) return text;
    return m_pSchema->GetBuiltInTemplateText(kind, name);
}

void CRegister::AddStockExportLayouts()
{
    CConfigListType& list = GetConfigList(kExportLayouts);
    const CNamedStringMap& stock = m_pSchema->m_exportLayouts.m_items;
    for (POSITION pos = stock.GetStartPosition(); pos;) {
        CString name, text;
        stock.GetNextAssoc(pos, name, text);
        CString existing;
        if (!list.m_items.Lookup(name, existing)) list.SetItem(name, text, CConfigListType::kNoPicture);
    }
}

void CRegister::SetUpDefaults()
{
    for (auto& pList : m_configLists)
        pList->AddDefaults(0);
    AddStockExportLayouts();
}

int CRegister::RunScheduledChecks(int argument)
{
    const int result = m_pPrototype ? m_pPrototype->RunScheduledChecks(this, argument) : 0;
    ReleaseLoadedClusters(FALSE);
    return result;
}

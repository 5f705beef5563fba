// The register's smaller services: tag reversal, emptying the index table, template texts, the stock
// export layouts, the defaults of a new database, the names kept in the database's settings, the last
// Find + Replace request and the timed checks.

#include "store/records/Record.h"
#include "store/registers/FormListType.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TransactionHost.h"
#include "store/schema/FieldType.h"
#include "store/schema/RecordSchema.h"

namespace {

void (*g_defaultColumnGroupsMaker)(CRegister& reg) = nullptr;
void (*g_defaultIndexesMaker)(CRegister& reg) = nullptr;

} // namespace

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
    return static_cast<CFormListType&>(GetTemplateListType(kind)).GetItemText(name);
}

void CRegister::AddStockExportLayouts()
{
    GetConfigList(kExportLayouts).AddDefaults(0);
}

void CRegister::SetUpDefaults()
{
    if (g_defaultColumnGroupsMaker) g_defaultColumnGroupsMaker(*this);
    // The export layout list's defaults are the type's stock layouts. The form lists' defaults are
    // what their refresh makes of them: form lists a clear left to their first read are left so.
    for (int n = 0; n < kConfigListCount; ++n)
        if (!IsFormOrTemplateList(n) || !m_bFormListsStale) m_configLists[n]->AddDefaults(0);
    ClearFormList();
}

void CRegister::SetDefaultColumnGroupsMaker(void (*maker)(CRegister& reg))
{
    g_defaultColumnGroupsMaker = maker;
}

void CRegister::CreateDefaultIndexes()
{
    if (g_defaultIndexesMaker) g_defaultIndexesMaker(*this);
    m_bRebuildIndexes = FALSE;
}

void CRegister::SetDefaultIndexesMaker(void (*maker)(CRegister& reg))
{
    g_defaultIndexesMaker = maker;
}

CString CRegister::GetActiveIndexName() const
{
    const CTransactionHost* pHost = GetTransactionHost();
    return pHost ? pHost->GetTypeSettingsName(m_nTypeIndex, CTransactionHost::kActiveIndexName) : CString();
}

void CRegister::SetActiveIndexName(LPCTSTR name)
{
    if (CTransactionHost* pHost = GetTransactionHost())
        pHost->SetTypeSettingsName(m_nTypeIndex, CTransactionHost::kActiveIndexName, name);
}

CString CRegister::GetSelectedItemName(int kind) const
{
    const CTransactionHost* pHost = GetTransactionHost();
    return pHost ? pHost->GetTypeSettingsName(m_nTypeIndex, kind) : CString();
}

void CRegister::SetSelectedItemName(int kind, LPCTSTR name)
{
    if (CTransactionHost* pHost = GetTransactionHost()) pHost->SetTypeSettingsName(m_nTypeIndex, kind, name);
}

void CRegister::SetLastFindReplace(const CFieldReplace* pReplace)
{
    std::unique_ptr<CConfigObject> pCopy(pReplace ? pReplace->Clone() : nullptr);
    m_pLastFindReplace.reset(dynamic_cast<CFieldReplace*>(pCopy.get()));
    if (m_pLastFindReplace) pCopy.release();
}

int CRegister::RunScheduledChecks(int argument)
{
    const int result = m_pPrototype ? m_pPrototype->RunScheduledChecks(this, argument) : 0;
    ReleaseLoadedClusters(FALSE);
    return result;
}

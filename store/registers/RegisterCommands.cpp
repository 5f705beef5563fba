// Routing commands of the record views to a record or to its record type.

#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TransactionHost.h"

BOOL CRegister::RouteCommandToRecord(int r, UINT id, int code, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The allocation test comes first, so that no number outside the register reaches the clusters.
    if (!m_allocated.Contains(r) || m_bInTransaction) return FALSE;
    if (CTransactionHost* pHost = GetTransactionHost())
        if (pHost->IsUpdateLocked()) return FALSE;
    CRecord* pRecord = GetRecord(r);
    return pRecord ? pRecord->OnCmdMsg(id, code, pExtra, pHandlerInfo) : FALSE;
}

BOOL CRegister::RouteCommandToType(UINT id, int code, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (m_bInTransaction || !m_pPrototype) return FALSE;
    return m_pPrototype->OnCmdMsg(id, code, pExtra, pHandlerInfo);
}

#include "ui/recordview/RecordPopupCommands.h"

#include "store/document/RegistersDocument.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "ui/recordview/RecordObjectCommands.h"

void CRecordPopupCommands::Reset()
{
    m_pDocument = nullptr;
    m_pParent = nullptr;
    m_entries.clear();
}

void CRecordPopupCommands::SetDocument(CRegistersDocument* pDocument, CWnd* pParent)
{
    m_pDocument = pDocument;
    m_pParent = pParent;
}

int CRecordPopupCommands::Add(UINT command, int registerIndex, int r)
{
    m_entries.push_back({command, registerIndex, r});
    return GetLastId();
}

BOOL CRecordPopupCommands::Dispatch(UINT popupId, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    const long long index = (long long)popupId - kFirstId;
    if (index < 0 || index >= (long long)m_entries.size() || m_pDocument == nullptr) return FALSE;
    const SEntry& entry = m_entries[size_t(index)];
    if (entry.registerIndex < 0 || entry.registerIndex >= m_pDocument->GetRegisterCount()) return FALSE;
    CRegister* reg = m_pDocument->GetRegister(entry.registerIndex);
    // The record may have been deleted since the popup was built.
    if (reg == nullptr || m_pDocument->IsUpdateLocked() || entry.record < 0 ||
        entry.record >= CRegister::kNoRecord || !reg->m_allocated.Contains(entry.record))
        return FALSE;
    // A record type's own handlers come first; the commands every record answers after them.
    if (CRecord* record = reg->GetRecord(entry.record))
        if (record->OnCmdMsg(entry.command, nCode, pExtra, pHandlerInfo)) return TRUE;
    return RouteRecordObjectCommand(*m_pDocument, *reg, entry.record, entry.command, nCode, pExtra,
                                    m_pParent);
}

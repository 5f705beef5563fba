#include "ui/recordview/RecordPopupCommands.h"

#include "store/document/RegistersDocument.h"
#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "ui/recordview/RecordObjectCommands.h"
#include "ui/recordview/RecordTypeCommands.h"
#include "ui/recordview/RecordViewPlaces.h"

void CRecordPopupCommands::Reset()
{
    m_pDocument = nullptr;
    m_pParent = nullptr;
    CRecordCommandTable::Reset();
}

void CRecordPopupCommands::SetDocument(CRegistersDocument* pDocument, CWnd* pParent)
{
    m_pDocument = pDocument;
    m_pParent = pParent;
}

BOOL CRecordPopupCommands::Dispatch(UINT popupId, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    const SEntry* found = Find(popupId);
    if (!found || m_pDocument == nullptr) return FALSE;
    const SEntry& entry = *found;
    if (entry.registerIndex < 0 || entry.registerIndex >= m_pDocument->GetRegisterCount()) return FALSE;
    CRegister* reg = m_pDocument->GetRegister(entry.registerIndex);
    // The record may have been deleted since the popup was built.
    if (reg == nullptr || m_pDocument->IsUpdateLocked() || entry.record < 0 ||
        entry.record >= CRegister::kNoRecord || !reg->m_allocated.Contains(entry.record))
        return FALSE;
    // A record type's own handlers come first; the commands every record answers after them. The record
    // stays pinned while its handler runs, which may load enough others to trim it.
    {
        CRecordPtr holder(reg, entry.record);
        if (CRecord* record = holder.Get())
            if (record->OnCmdMsg(entry.command, nCode, pExtra, pHandlerInfo)) return TRUE;
    }
    // The record type's own commands on the entry's record (a linked animal's Record Sale, a linked
    // contact's Send Mail), as its list would run them on its current record.
    if (!pHandlerInfo) {
        const CRecordCommandContext context{
            *m_pDocument, *reg, entry.record,
            dynamic_cast<CRecordViewPlaces*>(m_pDocument->GetRecordPlaceHost()), m_pParent};
        if (RouteRecordTypeCommand(context, entry.command, nCode, pExtra)) return TRUE;
    }
    return RouteRecordObjectCommand(*m_pDocument, *reg, entry.record, entry.command, nCode, pExtra,
                                    m_pParent);
}

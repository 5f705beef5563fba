#include "forms/designer/gui/FormRecordContext.h"

#include "platform/gui/Menu.h"
#include "platform/gui/StatusBarCtrl.h"
#include "platform/gui/WinApp.h"
#include "platform/gui/Wnd.h"
#include "store/document/RegistersDocument.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"

void CFormRecordContext::SetRecord(CRegister* reg, CRecordIndex* list, int record)
{
    if (reg && !m_register) {
        m_register = reg;
        if (m_callbacks.recordChanged) m_callbacks.recordChanged();
    }
    m_list = list;
    m_record = record;
    if (m_callbacks.recordSet) m_callbacks.recordSet();
}

BOOL CFormRecordContext::IsValidRecord() const
{
    return m_register && m_list && m_record >= 0 && m_record < kNoRecord &&
           m_register->m_allocated.Contains(m_record);
}

CString CFormRecordContext::GetRecordName() const
{
    return IsValidRecord() ? m_register->GetRecordName(m_record) : CString();
}

BOOL CFormRecordContext::RouteToMenuRecord(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    const CRecordCommandTable::SEntry* entry = m_commands.Find(id);
    if (!entry || !m_document || entry->record < 0 || entry->record >= kNoRecord) return FALSE;
    if (entry->registerIndex < 0 || entry->registerIndex >= m_document->GetRegisterCount()) return FALSE;
    CRegister* reg = m_document->GetRegister(entry->registerIndex);
    if (!reg || !reg->m_allocated.Contains(entry->record)) return FALSE;
    const CRecordPtr held(reg, entry->record);
    return m_commands.Dispatch(id, code, extra, handlerInfo);
}

BOOL CFormRecordContext::RouteCommand(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    if (int(id) >= CRecordCommandTable::kFirstId && int(id) <= m_commands.GetLastId() &&
        RouteToMenuRecord(id, code, extra, handlerInfo))
        return TRUE;
    if (IsValidRecord()) {
        const CRecordPtr held(m_register, m_record);
        if (m_register->RouteCommandToRecord(m_record, id, code, extra, handlerInfo)) return TRUE;
    }
    return m_register && m_register->RouteCommandToType(id, code, extra, handlerInfo);
}

void CFormRecordContext::PrepareContextMenu(CMenu&, UINT flags, int x, int y)
{
    m_menuAt = CPoint(x, y);
    m_menuAlignment = flags & (TPM_CENTERALIGN | TPM_RIGHTALIGN);
    m_commands.Reset();
    m_document = m_register ? dynamic_cast<CRegistersDocument*>(m_register->GetTransactionHost()) : nullptr;
    m_commands.SetDocument(m_document, AfxGetMainWnd());
}

UINT CFormRecordContext::RunContextMenu(CMenu& menu, UINT trackFlags)
{
    if (m_callbacks.addMenuItems) m_callbacks.addMenuItems(menu, m_commands);
    UINT chosen = 0;
    CWnd* main = AfxGetMainWnd();
    if (menu.GetMenuItemCount() > 0) {
        chosen = UINT(
            menu.TrackPopupMenu(trackFlags | m_menuAlignment | TPM_RETURNCMD, m_menuAt.x, m_menuAt.y, main));
        // Sent, not posted: the temporary ids must still name their records while the command runs.
        if (chosen && main) main->SendMessage(WM_COMMAND, chosen, 0);
    }
    m_commands.Reset();
    return chosen;
}

void CFormRecordContext::ClearStatusText(CStatusBarCtrl* bar)
{
    if (bar && bar->GetSafeHwnd()) bar->SetText("", 0, SBT_NOBORDERS);
}

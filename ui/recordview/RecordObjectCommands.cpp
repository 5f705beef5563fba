/*
 * Carries out the go-to, update and tag commands on one record of a register.
 * RouteRecordObjectCommand turns away other ids and builds a command object that lives only for
 * that one routing call. Execute and IsChecked both ask IsStored, so kNoRecord or a deleted
 * record's number changes nothing and shows no check mark.
 */
#include "ui/recordview/RecordObjectCommands.h"

#include "platform/base/CmdUI.h"
#include "platform/base/MessageMap.h"
#include "resources/record_list.h"
#include "store/document/RegistersDocument.h"
#include "store/registers/Register.h"
#include "store/registers/UpdateLock.h"

CRecordObjectCommand::CRecordObjectCommand(CRegistersDocument& doc, CRegister& reg, int r, UINT nId,
                                           CWnd* pParent)
    : CCommand(&reg, nId, nId == ID_RECORD_OBJECT_TAG ? KindCheck : KindPlain), m_doc(doc), m_reg(reg),
      m_nRecord(r), m_pParent(pParent)
{
}

BOOL CRecordObjectCommand::IsStored() const
{
    // The range is tested first, so Contains is not asked about a negative number or kNoRecord.
    return m_nRecord >= 0 && m_nRecord < CRegister::kNoRecord && m_reg.m_allocated.Contains(m_nRecord);
}

BOOL CRecordObjectCommand::IsChecked()
{
    return m_nId == ID_RECORD_OBJECT_TAG && IsStored() && m_reg.m_tagged.Contains(m_nRecord);
}

void CRecordObjectCommand::Execute()
{
    if (!IsStored()) return;
    switch (m_nId) {
    case ID_RECORD_OBJECT_GOTO:
        m_doc.GoToRecord(m_reg.GetTypeIndex(), nullptr, m_nRecord);
        break;
    case ID_RECORD_OBJECT_UPDATE: {
        // Declared ahead of the edit so that it outlives NotifyViews: a lock EditRecord hands back
        // is released only when this case ends.
        std::unique_ptr<CUpdateLock> lock;
        if (m_reg.EditRecord(m_nRecord, 0, m_pParent, &lock, nullptr)) m_doc.NotifyViews(nullptr);
        break;
    }
    case ID_RECORD_OBJECT_TAG:
        m_reg.SetTag(m_nRecord, !m_reg.m_tagged.Contains(m_nRecord));
        m_doc.NotifyViews(nullptr);
        break;
    default:
        break;
    }
}

BOOL RouteRecordObjectCommand(CRegistersDocument& doc, CRegister& reg, int r, UINT nId, int nCode,
                              void* pExtra, CWnd* pParent)
{
    if (nId != ID_RECORD_OBJECT_GOTO && nId != ID_RECORD_OBJECT_UPDATE && nId != ID_RECORD_OBJECT_TAG)
        return FALSE;
    CRecordObjectCommand command(doc, reg, r, nId, pParent);
    return command.Route(nCode, pExtra, nullptr);
}

#include "app/gui/BackupCommands.h"

#include "platform/base/CmdUI.h"
#include "platform/gui/Wnd.h"
#include "resources/backups.h"
#include "store/document/DatabaseBackup.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/DatabaseRestore.h"
#include "ui/dialogs/Command.h"

namespace {

class CBackupCommand : public CCommand
{
public:
    CBackupCommand(CDatabaseDocument& document, CWnd* frame, UINT nId)
        : CCommand(&document, nId), m_document(document), m_pFrame(frame)
    {
    }
    // A database never saved has no file to copy.
    BOOL IsEnabled() override
    {
        if (!CCommand::IsEnabled()) return FALSE;
        return m_nId != ID_DATABASE_BACKUP || !m_document.GetPathName().IsEmpty();
    }
    void Execute() override
    {
        // The copies' progress windows stand over the frame's active pop-up.
        CWnd* active = CWnd::GetActiveWindow();
        CWnd* parent = active ? active : m_pFrame;
        if (m_nId == ID_DATABASE_BACKUP)
            BackupDatabase(m_document, parent);
        else if (m_nId == ID_DATABASE_RESTORE)
            RestoreDatabase(m_document, parent);
        else
            TestBackup();
    }

private:
    CDatabaseDocument& m_document;
    CWnd* m_pFrame;
};

} // namespace

BOOL RouteBackupCommand(CDatabaseDocument& document, CWnd* frame, UINT nId, int nCode, void* pExtra,
                        AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (nId != ID_DATABASE_BACKUP && nId != ID_DATABASE_RESTORE && nId != ID_DATABASE_TEST_BACKUP)
        return FALSE;
    CBackupCommand command(document, frame, nId);
    if (nCode == int(CN_COMMAND)) {
        if (!pHandlerInfo) command.Run();
        return TRUE;
    }
    if (nCode == int(CN_UPDATE_COMMAND_UI) && pExtra) {
        command.UpdateUI(static_cast<CCmdUI*>(pExtra));
        return TRUE;
    }
    return FALSE;
}

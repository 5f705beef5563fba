#pragma once
// CFormRecordContext: what a form view knows of the record it shows forms for (the register, the
// record list that drives it and the record number), the routing of menu commands to that record and
// to its record type, and the view's context menus with their temporary command ids.

#include "platform/base/CmdTarget.h"
#include "platform/base/Geometry.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "ui/recordview/RecordPopupCommands.h"

#include <functional>

class CMenu;
class CRecordIndex;
class CRegister;
class CStatusBarCtrl;

class CFormRecordContext
{
public:
    // The record number that stands for no record.
    static constexpr int kNoRecord = 0x100000;

    struct CCallbacks
    {
        std::function<void()> recordChanged; // the register was set for the first time
        std::function<void()> recordSet;     // after every SetRecord
        // Adds the owner's items to a context menu about to be shown.
        std::function<void(CMenu& menu, CRecordPopupCommands& commands)> addMenuItems;
    };

    explicit CFormRecordContext(CCallbacks callbacks) : m_callbacks(std::move(callbacks)) {}

    // The first register given is kept for good; the list and number are always taken.
    void SetRecord(CRegister* reg, CRecordIndex* list, int record);
    // A register and a list are held and the number is one of the register's records.
    BOOL IsValidRecord() const;
    // The record's name; empty unless IsValidRecord.
    CString GetRecordName() const;
    // The context menu's temporary ids to their records, then the current record, then its record type.
    // The record stays pinned while its command runs, so that no cache trim can take it away.
    BOOL RouteCommand(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo);

    // Takes the screen position and alignment (TPM_CENTERALIGN, TPM_RIGHTALIGN) of the next context
    // menu and empties the temporary ids, bound to the register's document.
    void PrepareContextMenu(CMenu& menu, UINT flags, int x, int y);
    // Adds the owner's items and shows the menu (not when it has no item); the chosen command is sent
    // to the main window before the temporary ids are emptied. The command chosen, 0 for none.
    UINT RunContextMenu(CMenu& menu, UINT trackFlags);
    // The bar's first part emptied, without borders; nothing without a bar window.
    static void ClearStatusText(CStatusBarCtrl* bar);

    CRegister* GetRegister() const { return m_register; }
    CRecordIndex* GetRecordList() const { return m_list; }
    int GetRecord() const { return m_record; }
    CRecordPopupCommands& GetCommands() { return m_commands; }

private:
    // The answer of a temporary id's record; FALSE when the id names no record of the document.
    BOOL RouteToMenuRecord(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo);

    CCallbacks m_callbacks;
    CRegister* m_register = nullptr;
    CRecordIndex* m_list = nullptr;
    int m_record = kNoRecord;
    CRecordPopupCommands m_commands;
    CRegistersDocument* m_document = nullptr;
    CPoint m_menuAt;
    UINT m_menuAlignment = 0;
};

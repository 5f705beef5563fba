/*
 * Fills the menu through one wrapper, first from the record and then from the register's
 * prototype, and adds its own command last.
 */
#include "ui/registers/gui/RecordContextMenu.h"

#include "resources/records.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "ui/registers/gui/MyRecordMenu.h"
#include "ui/controls/gui/MyMenu.h"

void BuildRecordContextMenu(CRegister& reg, CRecord* pRecord, CMyMenu& menu, CRecordCommandTable& table)
{
    CMyRecordMenu items(menu);
    if (pRecord) pRecord->BuildRecordMenu(items, table);
    if (CRecord* prototype = reg.GetPrototype()) prototype->AddTypeMenuCommands(items);
    // Items already in the menu before the call count too.
    if (menu.GetItemCount() > 0) menu.AppendSeparator();
    CString text;
    text.LoadString(IDS_ADD_RECORD_MENU);
    menu.AppendCommand(MF_STRING, ID_RECORD_ADD, 0, text);
}

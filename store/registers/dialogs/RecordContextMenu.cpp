/*
 * Fills a context menu through the installed builder, then ends it with the Add Record command.
 */
#include "store/registers/dialogs/RecordContextMenu.h"

#include "platform/gui/Menu.h"
#include "resources/records.h"

namespace {

CRecordMenuBuilder g_recordMenuBuilder = nullptr;

} // namespace

CRecordMenuBuilder SetRecordMenuBuilder(CRecordMenuBuilder builder)
{
    CRecordMenuBuilder previous = g_recordMenuBuilder;
    g_recordMenuBuilder = builder;
    return previous;
}

void BuildRecordContextMenu(CRegister& reg, CRecord* pRecord, CMenu& menu, CRecordCommandTable* pTable)
{
    if (g_recordMenuBuilder) g_recordMenuBuilder(reg, pRecord, menu, pTable);
    // The count covers the whole menu, so entries the caller put in beforehand also bring a
    // separator.
    if (menu.GetMenuItemCount() > 0) menu.AppendMenu(MF_SEPARATOR);
    CString text;
    text.LoadString(IDS_ADD_RECORD_MENU);
    menu.AppendMenu(MF_STRING, ID_RECORD_ADD, text);
}

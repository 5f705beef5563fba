// The record menus every record type shares: the record's context-menu items and its popup in the
// menus of the records that link to it.

#include "platform/base/String.h"
#include "resources/record_list.h"
#include "resources/record_menus.h"
#include "store/records/Record.h"
#include "store/records/RecordCommandTable.h"
#include "store/records/RecordMenu.h"

namespace {

CRecord::CRecordIdentifier g_recordIdentifier = nullptr;

// The text of a titled item, or the empty text for the command's own.
CString TitledItemText(UINT formatId, const CString& title, BOOL titled)
{
    // Stays empty for an untitled item; AppendCommand then takes the menu text of the base
    // command.
    CString text;
    if (titled) text.Format(LoadedString(formatId), LPCTSTR(title));
    return text;
}

} // namespace

void AddCommonRecordCommands(CRecordMenu& menu)
{
    if (menu.GetItemCount() > 0) menu.AppendSeparator();
    for (UINT command : {ID_RECORD_DUPLICATE, ID_RECORD_UPDATE, ID_RECORD_DELETE, ID_TAG_RECORD})
        menu.AppendCommand(command);
}

void CRecord::SetRecordIdentifier(CRecordIdentifier identifier)
{
    g_recordIdentifier = identifier;
}

// Until an identifier is installed, the identity is a default-constructed one.
CRecord::CRecordIdentity CRecord::GetIdentity()
{
    return g_recordIdentifier ? g_recordIdentifier(*this) : CRecordIdentity();
}

// The shared commands come last, so that their leading separator appears when the record type has
// put anything before them.
void CRecord::BuildRecordMenu(CRecordMenu& menu, CRecordCommandTable& table)
{
    AddRecordCommands(menu, table);
    AddRelatedRecordCommands(menu, table);
    AddCommonRecordCommands(menu);
}

// The titled texts and the optional groups depend on the flags, but Update is offered whatever
// they say.
void CRecord::BuildRecordPopupMenu(CRecordMenu& menu, CRecordCommandTable& table, int flags)
{
    const CRecordIdentity identity = GetIdentity();
    const BOOL titled = (flags & kPopupTitled) != 0;
    if (menu.GetItemCount() > 0) menu.AppendSeparator();
    const auto append = [&](UINT command, UINT formatId) {
        // The item sends the id that Add returns, and the entry behind it keeps the command,
        // register and record number. After a Reset, with all flags set, Go To, Tag and Update get
        // 55000, 55001 and 55002.
        const int id = table.Add(command, identity.registerIndex, m_nRecordNumber);
        // The plain command goes along as the base command, because the table id has no image or
        // menu text of its own.
        menu.AppendCommand(UINT(id), command, TitledItemText(formatId, identity.title, titled));
    };
    if (flags & kPopupGoTo) append(ID_RECORD_OBJECT_GOTO, IDS_GOTO_TITLED_ITEM);
    if (flags & kPopupTag) append(ID_RECORD_OBJECT_TAG, IDS_TAG_TITLED_ITEM);
    append(ID_RECORD_OBJECT_UPDATE, IDS_UPDATE_TITLED_ITEM);
    if (flags & kPopupRecordCommands) AddRecordCommands(menu, table);
    if (flags & kPopupRelatedCommands) AddRelatedRecordCommands(menu, table);
    if (flags & kPopupCommon) AddCommonRecordCommands(menu);
}

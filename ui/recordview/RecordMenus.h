#pragma once
// The record-dependent tails of the Tools, Record and Tag menus, rebuilt each time the menu opens: what
// the last opening appended is taken away, the current record (or, without one, the record type's
// prototype) adds its own items (CRecord::AddMainMenuCommands, CRecord::AddLinkMenuCommands,
// CRecord::AddTagMenuCommands), and the
// "Advanced" popup goes back at the end after a separator, greyed when empty.

class CMenu;
class CRecordCommandTable;
class CRegister;

enum class ERecordMainMenu
{
    Tools,
    Record,
    Tag,
};

// The Tools menu keeps its items up to its first separator, the Record menu up to its second, the Tag
// menu up to its third; the "Advanced" popup (the menu's last popup after that separator) keeps its
// items before its second (Record) or first (Tools, Tag) separator, and the Record menu's popup at position 6
// ("More Data Entry Options") those before its first separator. Nothing happens to a menu without that
// separator. Items on other records become entries of the table.
void RebuildRecordMenu(CMenu& menu, ERecordMainMenu which, CRegister& reg, int r, CRecordCommandTable& table);

#pragma once
// The record-dependent tails of the Record, Tag and Tools menus, rebuilt each time the menu opens:
// what the last opening appended is taken away, the current record (or, without one, the record
// type's prototype) adds its own items (CRecord::AddLinkMenuCommands, CRecord::AddTagMenuCommands,
// CRecord::AddMainMenuCommands), and the "Advanced" popup goes back at the end after a separator,
// greyed when empty.

class CMenu;
class CRecordCommandTable;
class CRegister;

enum class ERecordMainMenu
{
    Record,
    Tag,
    Tools,
};

// The Record menu keeps its items up to its second separator, the Tag menu up to its third, the Tools
// menu up to its first; the "Advanced" popup (the menu's last popup after that separator) keeps its
// items before its second (Record) or first (Tag, Tools) separator, and the Record menu's popup at position 6
// ("More Data Entry Options") those before its first separator. Nothing happens to a menu without that
// separator. Items on other records become entries of the table.
void RebuildRecordMenu(CMenu& menu, ERecordMainMenu which, CRegister& reg, int r, CRecordCommandTable& table);

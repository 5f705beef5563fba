#pragma once
// The context menu of a register's record list: the entries of the record in hand and of its record
// type, then a separator when they gave any, then Add Record. The entries are the record types' own;
// they reach the menu through a builder installed at start-up, since the record store has no menus.

class CMenu;
class CRecord;
class CRecordCommandTable;
class CRegister;

// Appends the record's entries (a record given) and the type's (always) to the menu.
using CRecordMenuBuilder = void (*)(CRegister& reg, CRecord* pRecord, CMenu& menu,
                                    CRecordCommandTable* pTable);

// Installs the builder and returns the one it replaces; without one the menu holds Add Record alone.
CRecordMenuBuilder SetRecordMenuBuilder(CRecordMenuBuilder builder);
void BuildRecordContextMenu(CRegister& reg, CRecord* pRecord, CMenu& menu, CRecordCommandTable* pTable);

#pragma once
// The context menu of a register's record list: the items of the record in hand (its record menu) and
// of its record type, then a separator when they gave any, then Add Record.

class CMyMenu;
class CRecord;
class CRecordCommandTable;
class CRegister;

// `pRecord` may be null (no current record); items on other records become entries of the table.
void BuildRecordContextMenu(CRegister& reg, CRecord* pRecord, CMyMenu& menu, CRecordCommandTable& table);

#pragma once
// The record-dependent tails of the Record and Tag menus, rebuilt each time the menu opens: what the
// last opening appended is taken away, the current record (or, without one, the record type) adds its
// own items, and the "Advanced" popup goes back at the end after a separator, greyed when empty.

class CMenu;
class CRegister;

enum class ERecordMainMenu
{
    Record,
    Tag,
};

// A record type's items for the menu: record r's (kNoRecord for the type as a whole), put into the menu,
// into the Record menu's "More Data Entry Options" popup (null for the Tag menu) and into "Advanced".
using RecordMainMenuBuilder = void (*)(CRegister& reg, int r, ERecordMainMenu which, CMenu& menu,
                                       CMenu* pDataEntry, CMenu& advanced);
// Installed by the record types; until then the menus keep their fixed items only.
void SetRecordMainMenuBuilder(RecordMainMenuBuilder builder);

// The Record menu keeps its items up to its second separator, the Tag menu up to its third; the
// "Advanced" popup (the menu's last popup after that separator) keeps its items before its second
// (Record) or first (Tag) separator, and the Record menu's popup at position 6 ("More Data Entry
// Options") those before its first separator. Nothing happens to a menu without that separator.
void RebuildRecordMenu(CMenu& menu, ERecordMainMenu which, CRegister& reg, int r);

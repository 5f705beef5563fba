#pragma once
// The database a register belongs to and the collections of it that forms print and show with.

class CDocSettings;
class CNamedItemType;
class CNamedStringMap;
class CRegister;
class CRegistersDocument;

// None for a register outside a database.
CRegistersDocument* DatabaseOf(const CRegister* reg);
CDocSettings* DatabaseSettingsOf(const CRegister* reg);
// The items' texts by name of the database's text styles or printer/paper configurations; none outside
// a database.
const CNamedStringMap* TextStylesOf(const CRegister* reg);
const CNamedStringMap* PrinterPaperConfigsOf(const CRegister* reg);
// The database's list of printer/paper configurations, which the printer/paper choosers offer; none
// outside a database.
CNamedItemType* PrinterPaperListOf(const CRegister* reg);
// The database's list of text styles, which the style choosers offer; none outside a database.
CNamedItemType* TextStyleListOf(const CRegister* reg);

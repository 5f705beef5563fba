#pragma once
// The database a register belongs to and the collections of it that text forms print and show with.

class CDocSettings;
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

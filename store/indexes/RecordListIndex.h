#pragma once
// What the record list reads from a register's indexes: the indexes its chooser offers, the active
// index with its fallback, the status text of counts, and the quick search that finds a record by the
// first letters of its name. The list window itself is drawn above; these stay free of windows.

#include "platform/base/String.h"

#include <vector>

class CRecordIndex;
class CRegister;

// The name of the search results index, which Add Record and the go-to question treat apart.
inline constexpr LPCTSTR kSubsetIndexName = "subset";

// The indexes the chooser offers, in the register's order: every index but the pickers and those
// without a title (their description).
std::vector<CRecordIndex*> GetOfferedIndexes(const CRegister& reg);

// The index named by the register's stored active index name; when none has that name, the index
// with the empty name (every record type's default), whose name is then stored as the active one.
// Null when neither exists; the stored name is then left as it was.
CRecordIndex* ResolveActiveIndex(CRegister& reg);

// The register's index of that name (case-insensitive), or null.
CRecordIndex* FindRecordIndex(const CRegister& reg, LPCTSTR name);

// " %d" records (" %d/%d" entries of records when the index lists only some), the singular or plural
// name, the tagged records (" (%d tagged)", or " (%d/%d tagged)" with the index's tagged entries
// first), then ": " and the description. Empty without an index.
CString FormatRecordListStatus(CRegister& reg, CRecordIndex* index);

// The first position, in the index's order, whose record's value of the first sort key begins with
// `typed` (case and accents ignored); -1 when none does, when the text is empty, or when the index has
// fewer than 2 entries or no sort key. One record is loaded per halving step, each held through
// CRecordPtr while its value is read, so a trim of the register's cache cannot pull it away.
int QuickSearchPosition(CRecordIndex& index, LPCTSTR typed);

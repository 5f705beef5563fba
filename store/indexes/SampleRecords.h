#pragma once
// The sample records a record type fills a new database with: a table of value texts, one row per
// record, turned into records of its register. A row whose unique fields match a record already there
// updates that record instead, so that adding the same samples twice does not duplicate them.

#include "platform/base/String.h"

class CNamedStringMap;
class CRecord;
class CRegister;

// Completes a sample record from a lookup database once a text went into one of its fields: a full
// breed (64) brings the breed's other fields, a full title (82) the title's short form and highlight
// style. The lookup databases install it; without one a field keeps the row's text alone. Returns
// the completer it replaces.
using SampleLookupCompleter = void (*)(CRecord& record, int fieldId, const CString& text);
SampleLookupCompleter SetSampleLookupCompleter(SampleLookupCompleter completer);

// One record per row of `texts` (`fieldCount` texts a row, in the order of `fieldIds`; a field id of 0
// skips its column). Terms are substituted from `terms`. Stops at the first row for which no record can
// be made or opened.
void AddSampleRecords(CRegister& reg, const CNamedStringMap& terms, const int* fieldIds, int fieldCount,
                      const LPCTSTR* texts, int rowCount);
// The contact of a text "title^forenames^surname", found by its name conditions through the register's
// "d-uniq" index or else added; 1,048,576 for an empty surname.
int FindOrAddContactByName(CRegister& contacts, LPCTSTR text);
// The animal of the name, in any letter case, found or else added; 1,048,576 for an empty name.
int FindOrAddAnimalByName(CRegister& animals, LPCTSTR name);
// The parts before the first "^", between the first two and after the second; a missing "^" leaves the
// later parts empty. A null out is skipped.
void SplitCaretText(LPCTSTR text, CString* first, CString* second, CString* third);

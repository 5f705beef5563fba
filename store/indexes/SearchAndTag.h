#pragma once
// Search And Tag without its windows: every record that meets the conditions has its tag flipped, so
// that running the same search twice leaves the tags as they were.

#include "store/registers/IndexConditionList.h"

class CRecordIndex;
class CRegister;

// The records searched are those of the register's index that narrows the conditions to the fewest
// entries, or of `active` when that lists fewer; a long search asks first (ConfirmLengthySearch). The
// number of records whose tag flipped; -1 when the user declined the long search.
int SearchAndTag(CRegister& reg, CRecordIndex& active, const CIndexConditionList& conditions);

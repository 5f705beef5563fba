#pragma once
// What the breeds and titles databases' changing commands share: the change made to a fresh copy of
// the loaded database with a warning when it could not be made, and the requests of a new record
// with its two key texts first.

#include "lookupfiles/LoadedLookupDatabase.h"
#include "lookupfiles/LookupFieldTable.h"

#include <memory>

// Makes the change through the loaded database's copy; when the change itself fails, shows the
// warning and the loaded database stays as it was. Whether the change was made.
BOOL ChangeLookupDatabase(CLoadedLookupDatabase& loaded, const CLoadedLookupDatabase::Change& change,
                          const CString& failureWarning);

// The requests of a new record: the two key fields with their texts, then the caller's requests (at
// most kLookupRequestCount - 1 of them) as own copies; their count in `total`.
std::unique_ptr<LookupFieldRequest[]> RequestsAfterKeys(int field1, const CString& text1, int field2,
                                                        const CString& text2, int count,
                                                        const LookupFieldRequest* requests, int& total);

#pragma once
// Alternate records: a merge item may take its data from a record that the user picks before output,
// named by a number from 0 to 179, twenty for each record type.

#include "platform/base/String.h"

class CRegistersDocument;

struct SAlternateRecord
{
    int registerIndex = 0; // the record type's register in the database
    int ordinal = 0;       // 0 to 19
};

// The register and ordinal of the number; any number outside 0 to 179 names the first contact.
SAlternateRecord SplitAlternateRecord(int alternateRecord);
// The record type's name, each word capitalised, a blank and the ordinal plus 1: "Contact 6".
CString GetAlternateRecordName(const CRegistersDocument& doc, int alternateRecord);

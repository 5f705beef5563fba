#pragma once
// The substitution values the record types draw on when they make the sample records of a new
// database: the four years before this one, and the named values (sample contacts, breeds, titles)
// that may refer to values added before them.

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "text/NamedStringMap.h"

// One named sample value; the value may name earlier values between two "!".
struct CSampleValue
{
    LPCTSTR m_pszName;
    LPCTSTR m_pszValue;
};

// An empty map sized for the samples, holding "Y1" to "Y4": the year before `year` to four years
// before, with four digits.
void StartSampleValues(CNamedStringMap& values, int year);
// Adds each pair in order, its "!Name!" references replaced from the values already in the map (an
// unknown name stands bare), replacing an earlier value of the same name.
void AddSampleValues(CNamedStringMap& values, const CSampleValue* pairs, int count);
// The note after the sample data about the standard breeds and titles the samples had to add, in the
// singular for one and the plural for more, its terms not yet substituted; empty for none.
CString DescribeAddedLookupEntries(const CStringArray& added);

#pragma once
// Where a merge item's value may come from, as the Merge Field dialog offers it: the seven sources that
// need no field (the questions and the custom texts), then the fields of the form's own record type,
// then those reached through each of its link fields. Each choice names its merge type and field
// reference in one word, and the label of a field reference is the one the merge-fields list shows.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <vector>

class CRegister;

struct SMergeSourceChoice
{
    CString text;
    int image;  // of the program's image strip
    DWORD data; // (field reference << 4) | merge type
};

inline DWORD MergeSourceData(DWORD fieldRef, int mergeType)
{
    return (fieldRef << 4) | DWORD(mergeType);
}

// The record type's name for the record itself; the field's label, with ", " and the linked type's
// name for a link field; through a link, the link field's label, ", " and the field's label there.
CString MergeSourceLabel(const CRegister& reg, DWORD fieldRef);

// The seven fixed choices, then the record type's own fields sorted by text without regard to case,
// then its link fields and what each reaches, sorted together the same way.
std::vector<SMergeSourceChoice> MergeSourceChoices(const CRegister* reg);

#pragma once
// The check of an animal's record against the implies rules of the section that applies to it: the
// fields the rules expect for its genotype compared with the fields the record holds.

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <utility>
#include <vector>

class CGeneticsConfigParser;
class CGeneticsFieldSource;

// What the check needs of the record's type and of the breeds database.
class CGeneticsCheckFields
{
public:
    virtual ~CGeneticsCheckFields() = default;
    // The field's column label, as messages name it.
    virtual CString GetFieldLabel(UINT fieldId) const = 0;
    // Whether the breeds database identifies its breeds by the field.
    virtual bool IsBreedIdentifyingField(UINT fieldId) const = 0;
    // The breed whose identifying field holds the value: false when there is none, else every other
    // field of the breeds database with the breed's value of it (empty where it has none).
    virtual bool FindBreedFields(UINT fieldId, const CString& value,
                                 std::vector<std::pair<UINT, CString>>& fields) const = 0;
};

// Compares the record with the implies rules of the section (the one that applies to the animal) for
// the genotype text read as an individual of the sex. One line per problem goes to the messages, each
// beginning with "E"; the labels of the fields that agree go to *matching when given. Both lists are
// emptied first.
void CheckRecordAgainstGenetics(const CGeneticsConfigParser& section, const CString& genotypeText,
                                const CGeneticsFieldSource& record, int sex,
                                const CGeneticsCheckFields& fields, CStringArray& messages,
                                CStringArray* matching = nullptr);

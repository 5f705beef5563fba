#pragma once
// The catalogue of what a pedigree can show of each ancestor: one option per detail (sex, breed,
// breeder with phone, a user field...) with its label, its form markup, the plain markup of the
// importable text pedigree, its column key in text pedigree decoding formats and its record field.

#include "platform/base/String.h"
#include "platform/base/Types.h"

class CStyleOptionTable;
class CStyleValue;

// The option bits the pedigree code reads by number.
enum EAncestorOptionBit
{
    kAncestorFullBreed = 0,
    kAncestorShortBreed = 1,
    kAncestorDateOfBirth = 7,
    kAncestorRegNo = 8,
    kAncestorIncludeLabels = 31,
    kAncestorSex = 44,
    kAncestorVariety = 68,
    kAncestorPicture1 = 226,
    kAncestorStripPrefix = 230,
    kAncestorAdditionalTitles = 231,
    kAncestorFullTitles = 232,
};

// The catalogue's own texts beside each option (CStyleOptionTable::GetExtraText). The field label
// is term-substituted; in the markups "%s" stands for the ancestor prefix and "%%" for "%".
enum EAncestorOptionText
{
    kOptionFieldLabel = 0,
    kOptionMarkup = 1,
    kOptionPlainMarkup = 2,
    kOptionKey = 3,            // several keys separated by ","; "Ignore" for what cannot be imported
    kOptionFieldReference = 4, // "field id:sub-field id"
};

// Built on first use and kept until the program ends.
const CStyleOptionTable& GetAncestorOptionCatalogue();

// The chooser's help for an option: a help beginning with "!" as it stands, otherwise a sentence
// built on the phrase naming the detail, its default label and the markup that does the same.
CString BuildOptionHelpText(LPCTSTR help, LPCTSTR fieldLabel, LPCTSTR markup);

// ", _Key-*-0-0" for every key of every option the set selects, in catalogue order; the subject
// (generation -1) always lists its sex, first.
void AppendImportColumnKeys(int generation, const CStyleValue& options, CString& text);

// The record field behind a column key: the first option whose whole key is the key. FALSE, and
// the numbers unchanged, when no option has it.
BOOL LookupAncestorFieldReference(LPCTSTR key, int& fieldId, int& subFieldId);

// The option of the catalogue whose mask shares a bit with the set (bit 44 added for the subject
// when `subjectSex`).
BOOL IsAncestorOptionSelected(const CStyleOptionTable& catalogue, int option, const CStyleValue& options,
                              BOOL subjectSex);

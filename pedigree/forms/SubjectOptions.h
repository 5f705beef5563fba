#pragma once
// The catalogues of what a pedigree can show of its subject: one animal, a litter (its parents and
// the mating) or a trial mating (two prospective parents). Each option's texts beside it: field
// label, markup, plain markup and, for a pair option, the second field label, markup and plain markup.

class CStyleOptionTable;

// The catalogues' own texts beside each option (CStyleOptionTable::GetExtraText); labels are
// term-substituted, and in the parents' markups "%s" stands for "Father" or "Mother".
enum ESubjectOptionText
{
    kSubjectFieldLabel = 0,
    kSubjectMarkup = 1,
    kSubjectPlainMarkup = 2,
    kSubjectSecondFieldLabel = 3,
    kSubjectSecondMarkup = 4,
    kSubjectSecondPlainMarkup = 5,
};

// Each built on first use and kept until the program ends.
const CStyleOptionTable& GetAnimalSubjectCatalogue();
const CStyleOptionTable& GetLitterSubjectCatalogue();
const CStyleOptionTable& GetTrialMatingSubjectCatalogue();
// The catalogue of the layout's subject kind.
const CStyleOptionTable& GetSubjectOptionCatalogue(int layout);

#pragma once
// The rows the three subject option catalogues are built from (one animal, a litter's parents and
// mating, a trial mating's two parents), shaped like the ancestor table and built once, on first use;
// a pair option shows two contacts (the breeder and the owner) once when they are the same.

#include "pedigree/forms/AncestorOptionRows.h"

struct SSubjectOptionRow
{
    DWORD flags;
    LPCTSTR help;
    int bit; // -1 for a heading or separator
    LPCTSTR optionLabel;
    LPCTSTR fieldLabel;
    LPCTSTR markup;
    LPCTSTR plainMarkup; // the rest only for pair options
    LPCTSTR secondFieldLabel;
    LPCTSTR secondMarkup;
    LPCTSTR secondPlainMarkup;
};

const SSubjectOptionRow* GetAnimalSubjectRows(size_t& count);
const SSubjectOptionRow* GetLitterSubjectRows(size_t& count);
const SSubjectOptionRow* GetTrialMatingSubjectRows(size_t& count);

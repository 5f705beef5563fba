#pragma once
// The page layouts of the litter pedigree and the trial-mating pedigree: the pair's ancestors under a
// header of boxes (logo, the pair's details, the sire's and dam's pictures, the sire's owner, or blank
// boxes), in twenty header styles, with or without a signature line, the header normal or deep.

class CFormType;

inline constexpr int kPairPedigreeLayoutCount = 80;

// Registers the 80 layouts with the form type; the two differ only in the details element's layout
// code and the name-and-address box's text style.
void AddLitterPedigreeLayouts(CFormType& type);
void AddTrialMatingPedigreeLayouts(CFormType& type);

#pragma once
// The page layouts of the animal's pedigree form types: a header row of boxes (logo, the animal's
// details, its picture, the breeder's name and address, or blank boxes), the pedigree chart below it
// and, when asked, a footer line (a signature line or a "Printed by" line). Each type gets 31 layouts,
// named from their boxes ("Logo+Details+Signature", "No header boxes", "Blank header style A").

#include <memory>

class CFormBox;
class CFormType;

inline constexpr int kPedigreeHeaderLayoutCount = 31;

// Registers the layouts with the form type, each holding a copy of `chart` (the tree or circular
// chart as configured by the caller). A circular chart gets the shorter header and portrait paper, a
// tree the taller header and landscape paper. A layout is listed for the type's stock-form generator
// when it is offered, and its option value is 1 when the generator may combine it on its own with a
// chart style and a number of generations.
void BuildPedigreeHeaderLayouts(CFormType& type, const CFormBox& chart);

// The signature line below a pedigree chart, its words those of the moment it is made.
std::unique_ptr<CFormBox> MakePedigreeSignatureLine();

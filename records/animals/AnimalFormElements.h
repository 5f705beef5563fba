#pragma once
// The animal type's form groups on the Display menu and the elements its "Custom Form" wizard composes
// layouts from: the logo, the animal's details, picture, texts and pedigrees, and each parent's details,
// picture and pedigrees, with the rules that keep one animal's pedigree from meeting another's.

#include "platform/base/Types.h"

class CDocumentFormWizard;
class CRecordSchema;

// Show Entry Forms, Registration Forms and Stud Cards, each with the guide to adding one.
void DefineAnimalFormCategories(CRecordSchema& schema);
void DefineAnimalWizardElements(CDocumentFormWizard& wizard);
// Non-zero for a set of elements (bit i for element i) that mixes the animal's pedigree with a
// parent's, or a tree with a circular chart of the parents.
int AnimalElementsConflict(UINT elements);

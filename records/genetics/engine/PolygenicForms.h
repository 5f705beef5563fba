#pragma once
// The built-in "Polygenic Familial Analysis" forms of the animal, mating and trial-mating record types:
// a document and a text form type, each with one form per group of relatives and polygene category,
// whose one text the record type supplies when the form is made.

#include "forms/builtin/WizardFormTypes.h"

class CRecordSchema;

class CPolygenicFormType : public CWizardDocFormType
{
    DECLARE_DYNAMIC(CPolygenicFormType)
public:
    // The forms' text names the record shown by the subject ("<FullTitledName>", "~Mating~", ...).
    explicit CPolygenicFormType(LPCTSTR subject);
};

class CPolygenicTextFormType : public CWizardTextFormType
{
    DECLARE_DYNAMIC(CPolygenicTextFormType)
public:
    explicit CPolygenicTextFormType(LPCTSTR subject);
};

// Registers both form types with the schema, which owns them from then on, and their 35 built-in forms
// each, the document form type's first; the groups are named as an animal's relatives or, for a
// pairing, as its parents' children. Each built-in form keeps its variant as its template number.
void AddPolygenicForms(CRecordSchema& schema, LPCTSTR subject, bool animalRelatives);

#pragma once
// The built-in "Gene Probabilities" forms of the animal, mating and trial-mating record types: a
// document and a text form type, each with one form per variant (seven gene categories times six
// selections) and generation count (2 to 8), whose one text the record supplies when the form is made.

#include "forms/builtin/WizardFormTypes.h"

class CRecordSchema;

// The generation counts the built-in forms are offered for.
inline constexpr int kFirstInheritanceGenerations = 2;
inline constexpr int kLastInheritanceGenerations = 8;

class CGeneticsDocFormType : public CWizardDocFormType
{
    DECLARE_DYNAMIC(CGeneticsDocFormType)
public:
    // The forms' text names the record shown by the subject ("<FullTitledName>", "~Mating~", ...).
    explicit CGeneticsDocFormType(LPCTSTR subject);
};

class CGeneticsTextFormType : public CWizardTextFormType
{
    DECLARE_DYNAMIC(CGeneticsTextFormType)
public:
    explicit CGeneticsTextFormType(LPCTSTR subject);
};

// Registers both form types with the schema, which owns them from then on, and their 294 built-in
// forms each: by variant, then by generation count, the document form type's first. Each built-in form
// keeps its variant as its template number and its generation count as its extra text.
void AddGeneProbabilityForms(CRecordSchema& schema, LPCTSTR subject);

#pragma once
// The "Mating Predictions" forms of matings and trial matings: a document and a text form type, each
// with the six ready-made forms that list the pair's expected offspring, the whole page one text the
// form is given when it is made.

#include "forms/builtin/WizardFormTypes.h"

class CRecordSchema;

class CMatingPredictionsDocFormType : public CWizardDocFormType
{
    DECLARE_DYNAMIC(CMatingPredictionsDocFormType)
public:
    CMatingPredictionsDocFormType();
    // The stock form's text, numbered by the style, in the "Text" box.
    void AdjustForm(CRegister* reg, CConfigItem& form, int styleId, LPARAM extra) override;
};

class CMatingPredictionsTextFormType : public CWizardTextFormType
{
    DECLARE_DYNAMIC(CMatingPredictionsTextFormType)
public:
    CMatingPredictionsTextFormType();
    // The stock form's text, numbered by the style, as the form's text.
    void AdjustForm(CRegister* reg, CConfigItem& form, int styleId, LPARAM extra) override;
};

// Registers both types with the schema, which owns them from then on, and their six ready-made forms
// each, named "Mating Predictions - " and the listing's caption. The same for both record types: the
// text names no record type.
void DefineMatingPredictionsForms(CRecordSchema& schema);

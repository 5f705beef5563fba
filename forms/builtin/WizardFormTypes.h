#pragma once
// The bases of the form kinds whose whole page is one text the record supplies when the form is made
// (mating predictions, gene probabilities, polygenic familial analyses): the user chooses no layout,
// only a style and the printer/paper. A subclass puts the record's text into the form in AdjustForm.

#include "forms/model/DocFormType.h"
#include "forms/text/TextFormType.h"

// The kind numbers of the fixed-layout kinds, each with a document and a text variant.
enum EWizardFormKind
{
    kMatingPredictionsKind = 100,
    kGeneProbabilitiesKind = 101,
    kPolygenicFamilialAnalysisKind = 102,
};

class CWizardDocFormType : public CDocFormType
{
    DECLARE_DYNAMIC(CWizardDocFormType)
public:
    // The Configure Form dialog without a layout preview.
    static constexpr UINT kFixedWizardDialog = 566;
    static constexpr LPCTSTR kFixedTemplateName = "Fixed";

    // One template, "Fixed": a page-wide "Text" contents box, empty, on the portrait paper.
    CWizardDocFormType(LPCTSTR name, int kindNumber);
};

class CWizardTextFormType : public CTextFormType
{
    DECLARE_DYNAMIC(CWizardTextFormType)
public:
    // The text is the printed title of the text form type's own "Fixed" entry.
    CWizardTextFormType(LPCTSTR name, int kindNumber, LPCTSTR text);
};

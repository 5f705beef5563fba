#pragma once
// The bases of the form kinds whose whole page is one text the record supplies when the form is made
// (mating predictions, gene probabilities, polygenic familial analyses): the user chooses no layout,
// only a style and the printer/paper. A subclass says what text a built-in form of the kind gets.

#include "forms/model/DocFormType.h"
#include "forms/text/TextFormType.h"

#include <functional>

class CRecordSchema;

// The kind numbers of the fixed-layout kinds, each with a document and a text variant.
enum EWizardFormKind
{
    kMatingPredictionsKind = 100,
    kGeneProbabilitiesKind = 101,
    kPolygenicFamilialAnalysisKind = 102,
};

// The text of a built-in form of the kind, from the form's variant number and value text; the empty
// text when the kind writes none.
using CWizardFormText = std::function<CString(int variant, const CString& value)>;

class CWizardDocFormType : public CDocFormType
{
    DECLARE_DYNAMIC(CWizardDocFormType)
public:
    // The Configure Form dialog without a layout preview.
    static constexpr UINT kFixedWizardDialog = 566;
    static constexpr LPCTSTR kFixedTemplateName = "Fixed";

    // One template, "Fixed": a page-wide "Text" contents box, empty, on the portrait paper.
    CWizardDocFormType(LPCTSTR name, int kindNumber);

    // The built-in form's text, terms substituted, goes into the "Text" box.
    void FillBuiltInForm(CRegister* reg, CConfigItem& form, const CBuiltInForm& row) override;

    CWizardFormText m_formText;
};

class CWizardTextFormType : public CTextFormType
{
    DECLARE_DYNAMIC(CWizardTextFormType)
public:
    // The text is the printed title of the text form type's own "Fixed" entry.
    CWizardTextFormType(LPCTSTR name, int kindNumber, LPCTSTR text);

    // The built-in form's text, terms substituted, becomes the form's text; none empties it.
    void FillBuiltInForm(CRegister* reg, CConfigItem& form, const CBuiltInForm& row) override;

    CWizardFormText m_formText;
};

// The genetics forms of a record type (gene probabilities, polygenic familial analyses), which the
// animal, mating and trial-mating types add to their schemas as they are described. The genetics engine
// installs the adder at start-up, before any record type is described; until then they offer none.
using CGeneticsFormsAdder = void (*)(CRecordSchema& schema, int recordTypeIndex);
void SetGeneticsFormsAdder(CGeneticsFormsAdder adder);
void AddGeneticsForms(CRecordSchema& schema, int recordTypeIndex);

// The report form types of a record type (the ancestors, descendants and breedings reports), which the
// animal, mating and trial-mating types add to their schemas after their genetics forms. The reports
// install the adder at start-up, before any record type is described; until then they offer none.
using CReportFormsAdder = void (*)(CRecordSchema& schema, int recordTypeIndex);
void SetReportFormsAdder(CReportFormsAdder adder);
void AddReportForms(CRecordSchema& schema, int recordTypeIndex);

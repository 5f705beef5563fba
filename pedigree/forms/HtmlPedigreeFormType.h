#pragma once
// The HTML pedigree as an HTML form type of the animal, mating and trial-mating records: stock templates
// of five layouts (basic, the subject's picture, the ancestors' pictures, both, gender-coloured cells)
// for a number of generations, and the forms made from them, whose markup is the pedigree page.

#include "forms/text/HtmlFormType.h"
#include "pedigree/forms/HtmlPedigreeStyle.h"
#include "pedigree/forms/PedigreeStockTemplate.h"

// What the HTML pedigree's Configure Form dialog gives beyond an HTML form's: the pedigree's style.
class CHtmlPedigreeStyleSource
{
public:
    virtual ~CHtmlPedigreeStyleSource() = default;
    virtual CHtmlPedigreeStyle GetPedigreeStyle() const = 0;
};

class CHtmlPedigreeFormType : public CHtmlFormType
{
    DECLARE_DYNAMIC(CHtmlPedigreeFormType)
public:
    // The numbers of the type's forms: the animal's, the mating's and the trial mating's.
    static constexpr int kAnimalFormNumber = 104;
    static constexpr int kMatingFormNumber = 41;
    static constexpr int kTrialMatingFormNumber = 48;

    // `name` is the type's own name and `title` the group its forms are listed in.
    CHtmlPedigreeFormType(int pedigreeKind, int number, LPCTSTR name, LPCTSTR title);

    // Its Configure Form dialog (808) once the program's windows install it; without it none, and
    // forms are made from their template alone.
    CFormTypeWizard* CreateWizard(CRegister* reg, LPCTSTR layoutName, int styleId, CWnd* parent,
                                  BOOL isForm) override;
    // From the Configure Form dialog: the template and the page written in the dialog's style. Any
    // other wizard as an HTML form type's.
    void BuildForm(int flags, CRegister* reg, CConfigItem& form, const CFormTypeWizard* wizard,
                   LPARAM extra) override;
    // The template's options, and the page written for its layout and the choice's column style.
    void BuildFormFromChoice(int flags, CRegister* reg, CConfigItem& form, const CFormChoice& choice,
                             LPARAM extra) override;
    // The style a choice makes a page in: the type's, with its template's layout and generations and
    // the choice's column style (the template's when it has none).
    CHtmlPedigreeStyle GetChoiceStyle(const CFormChoice& choice) const;
    // The column style a choice stands for.
    int GetChoiceColumnStyle(const CFormChoice& choice) const;

    // A template whose menu name is a layout's name, " - " and the generations; FALSE, nothing added,
    // for a layout with the subject's picture on a pedigree of two parents, or a name of no layout.
    BOOL AddStockTemplate(const CPedigreeStockTemplate& stock);

    int m_nPedigreeKind;
    CHtmlPedigreeStyle m_style;
    CMapStringToString m_entryOptionsTexts; // by template name: "3", "ap3", "g4"
};

// The animal's HTML pedigree type with its six stock templates and their stock forms, named
// "Pedigree - HTML Pedigree - <column style> - <menu name>".
void RegisterAnimalHtmlPedigreeForms(CRecordSchema& schema);
const std::vector<CPedigreeStockTemplate>& AnimalHtmlPedigreeTemplates();
// A litter's or trial mating's HTML pedigree type, named `name`, with its stock templates and forms.
void RegisterPairHtmlPedigreeForms(CRecordSchema& schema, int pedigreeKind, LPCTSTR name,
                                   const std::vector<CPedigreeStockTemplate>& templates);

// The HTML pedigree's Configure Form dialog, installed by the program's windows.
using HtmlPedigreeWizardFactory = CHtmlFormTypeWizard* (*)(CHtmlPedigreeFormType& type, CRegister* reg,
                                                           LPCTSTR layoutName, int styleId, CWnd* parent,
                                                           BOOL isForm);
HtmlPedigreeWizardFactory SetHtmlPedigreeWizardFactory(HtmlPedigreeWizardFactory factory);

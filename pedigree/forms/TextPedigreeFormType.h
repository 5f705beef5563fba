#pragma once
// The text pedigree as a text form type of the animal, mating and trial-mating records: its stock
// templates (the importable pedigrees and the compact and spaced ones) and the forms made from them,
// whose text is the pedigree of the kind's subject.

#include "forms/text/TextFormType.h"
#include "pedigree/forms/PedigreeStockTemplate.h"
#include "pedigree/forms/TextPedigree.h"

#include <vector>

class CRecordSchema;

// What the text pedigree's Configure Form dialog gives beyond a text form's: the pedigree's style.
class CTextPedigreeStyleSource
{
public:
    virtual ~CTextPedigreeStyleSource() = default;
    virtual CTextPedigreeStyle GetPedigreeStyle() const = 0;
};

class CTextPedigreeFormType : public CTextFormType
{
    DECLARE_DYNAMIC(CTextPedigreeFormType)
public:
    static constexpr int kTextPedigreeFormNumber = 105;

    // `nameMarkup` titles a record in the printed form ("<FullTitledName>"); `name` is the type's own
    // name and `title` the group its forms are listed in.
    CTextPedigreeFormType(int pedigreeKind, LPCTSTR nameMarkup, LPCTSTR name = "Text Pedigree",
                          LPCTSTR title = "Pedigree - Text Pedigree");

    // Its Configure Form dialog (809) once the program's windows install it; without it none, and
    // forms are made from their template alone.
    CFormTypeWizard* CreateWizard(CRegister* reg, LPCTSTR layoutName, int styleId, CWnd* parent,
                                  BOOL isForm) override;
    // From the Configure Form dialog: the template, the dialog's title and the pedigree written in the
    // dialog's style. Any other wizard as a text form type's.
    void BuildForm(int flags, CRegister* reg, CConfigItem& form, const CFormTypeWizard* wizard,
                   LPARAM extra) override;
    // The template's options, and the pedigree written for its layout and the choice's column style.
    void BuildFormFromChoice(int flags, CRegister* reg, CConfigItem& form, const CFormChoice& choice,
                             LPARAM extra) override;
    // The style a choice makes a pedigree in: the type's, with its template's layout and generations and
    // the choice's column style (the template's when it has none).
    CTextPedigreeStyle GetChoiceStyle(const CFormChoice& choice) const;
    // The column style a choice stands for.
    int GetChoiceColumnStyle(const CFormChoice& choice) const;

    // A template: importable ones ("ci" and the generations) only compact, others compact ("c") or
    // spaced ("s") as the menu name begins; the generations are those the menu name ends with.
    BOOL AddStockTemplate(const CPedigreeStockTemplate& stock);

    int m_nPedigreeKind;
    CTextPedigreeStyle m_style;
    CString m_strNameMarkup;
    CMapStringToString m_entryOptionsTexts; // by template name: "ci4", "c10", "s3"
};

// The animal's text pedigree form type with its eleven stock templates and their stock forms, named
// "Pedigree - Text Pedigree - <column style> - <menu name>".
void RegisterAnimalTextPedigreeForms(CRecordSchema& schema);
// The animal's stock templates, in their order.
const std::vector<CPedigreeStockTemplate>& AnimalTextPedigreeTemplates();
// A litter's or trial mating's text pedigree type, named `name`, with its stock templates and forms;
// `nameMarkup` titles a record (the record type's name format).
void RegisterPairTextPedigreeForms(CRecordSchema& schema, int pedigreeKind, LPCTSTR name, LPCTSTR nameMarkup,
                                   const std::vector<CPedigreeStockTemplate>& templates);

// The text pedigree's Configure Form dialog, installed by the program's windows.
using TextPedigreeWizardFactory = CTextFormTypeWizard* (*)(CTextPedigreeFormType& type, CRegister* reg,
                                                           LPCTSTR layoutName, int styleId, CWnd* parent,
                                                           BOOL isForm);
TextPedigreeWizardFactory SetTextPedigreeWizardFactory(TextPedigreeWizardFactory factory);

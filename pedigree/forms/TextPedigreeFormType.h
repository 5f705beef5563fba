#pragma once
// The text pedigree as a text form type of the animal, mating and trial-mating records: its stock
// templates (the importable pedigrees and the compact and spaced ones) and the forms made from them,
// whose text is the pedigree of the kind's subject.

#include "forms/text/TextFormType.h"
#include "pedigree/forms/PedigreeStockTemplate.h"
#include "pedigree/forms/TextPedigree.h"

#include <vector>

class CRecordSchema;

class CTextPedigreeFormType : public CTextFormType
{
    DECLARE_DYNAMIC(CTextPedigreeFormType)
public:
    static constexpr int kTextPedigreeFormNumber = 105;

    // `nameMarkup` titles a record in the printed form ("<FullTitledName>"); `name` is the type's own
    // name and `title` the group its forms are listed in.
    CTextPedigreeFormType(int pedigreeKind, LPCTSTR nameMarkup, LPCTSTR name = "Text Pedigree",
                          LPCTSTR title = "Pedigree - Text Pedigree");

    // Its Configure Form dialog is still to come: stock forms are made from their template alone.
    CFormTypeWizard* CreateWizard(CRegister* reg, LPCTSTR layoutName, int styleId, CWnd* parent,
                                  BOOL isForm) override;
    // The template's options, and the pedigree written for its layout and the choice's column style.
    void BuildFormFromChoice(int flags, CRegister* reg, CConfigItem& form, const CFormChoice& choice,
                             LPARAM extra) override;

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

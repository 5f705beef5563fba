#pragma once
// The form type of circular pedigrees: document forms around a circular pedigree box named "Ancestors"
// with a details box named "Details" for the heading. It keeps the settings its wizard starts from,
// gives each new form's boxes the settings chosen (a stock form's generation count on top) and files its
// stock forms ("Details - 5 G").

#include "forms/model/DocFormType.h"
#include "pedigree/charts/GenerationTextTable4.h"

#include <vector>

class CDocForm;
class CRecordSchema;

// What the circular pedigree wizard edits: the chart's settings and the heading details.
class CCircularPedigreeWizardStyle : public CGenerationTextTable4
{
public:
    CCircularPedigreeWizardStyle() { ResetForWizard(); }

    // Three rings of their default sizes and no heading details; the rest stays.
    void ResetForWizard();
    // The rings' and centre's details of the overall style and the heading details of the layout code in
    // that style.
    void ApplyOverallStyle(int layoutCode, int columnStyle);

    CStyleValue m_headingStyle;
};

// What a circular pedigree form type reads from its wizard beyond a document form's choice.
class CCircularPedigreeFormTypeWizard : public CDocFormTypeWizard
{
public:
    virtual CCircularPedigreeWizardStyle GetCircularSettings() const = 0;
};

class CCircularPedigreeFormType : public CDocFormType
{
    DECLARE_DYNAMIC(CCircularPedigreeFormType)
public:
    // The pedigree layout code of the subject (2 an animal's) names the heading's details; 1 and 2 give the
    // wizard its own caption.
    explicit CCircularPedigreeFormType(int kind);

    // The circular pedigree wizard installed by the program's windows; without it the document form wizard.
    CFormTypeWizard* CreateWizard(CRegister* reg, LPCTSTR layoutName, int styleId, CWnd* parent,
                                  BOOL isForm) override;
    // A circular wizard's choice with its settings; any other wizard leaves the form as a document form
    // type makes it. `extra` is a stock form's data text (an LPCTSTR) or 0.
    void BuildForm(int flags, CRegister* reg, CConfigItem& form, const CFormTypeWizard* wizard,
                   LPARAM extra) override;
    // As if the wizard were accepted untouched: the type's settings in the choice's style.
    void BuildFormFromChoice(int flags, CRegister* reg, CConfigItem& form, const CFormChoice& choice,
                             LPARAM extra) override;

    // What the wizard starts from in the overall style (a column style; -1 the default one).
    CCircularPedigreeWizardStyle GetStyleSettings(int overallStyle) const;
    // The pedigree layout code whose subject the heading details describe.
    int GetHeadingLayout() const { return m_kind; }

    CCircularPedigreeWizardStyle m_wizardStyle;

private:
    // The settings, a stock form's generation count on top, into the form's "Ancestors" box; the heading
    // details into its "Details" box.
    void ApplySettings(CDocForm& form, CCircularPedigreeWizardStyle settings, int styleId,
                       LPARAM extra) const;

    int m_kind;
};

// A stock form's data text: a generation count of 3 to 8 takes its default sizes and the column style's
// details; anything else leaves the settings.
void ApplyCircularStockData(CGenerationTextTable4& settings, LPCTSTR data, int columnStyle);

// The stock form's name: "Details - 5 G".
CString CircularStockFormName(LPCTSTR layout, int generations);

// A stock form the record type names beyond the default ones.
struct CCircularExtraForm
{
    int fieldSetId;
    LPCTSTR name;        // "Details - 5 G"
    LPCTSTR displayName; // shown after the type's name and the field set's
    BOOL makeDefault;
};

// Files the type (the schema owns it from now on) with a stock form for every layout and count of the
// list: offered in a field set when the field set and the layout are marked for all and the count is
// the default, or when the record type names it. The data text of a stock form is its count.
void RegisterCircularPedigreeForms(CRecordSchema& schema, CCircularPedigreeFormType* type,
                                   const std::vector<int>& generationCounts, int defaultGenerations,
                                   LPCTSTR printerPaper, const std::vector<CCircularExtraForm>& extras);

// The circular pedigree wizard of the program's windows.
using CircularPedigreeWizardFactory = CCircularPedigreeFormTypeWizard* (*)(CCircularPedigreeFormType& type,
                                                                           CRegister* reg, LPCTSTR layoutName,
                                                                           int styleId, CWnd* parent,
                                                                           BOOL isForm);
CircularPedigreeWizardFactory SetCircularPedigreeWizardFactory(CircularPedigreeWizardFactory factory);

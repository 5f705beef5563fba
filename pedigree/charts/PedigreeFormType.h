#pragma once
// The form type of pedigrees and certificates drawn as document forms around an ancestor tree box: the
// animal's pedigree, the litter and trial-mating pedigrees and the mating and litter certificates. It
// keeps the tree settings its wizard starts from, gives each new form's "Ancestors" box the settings
// chosen (a stock form's table style and generations on top), and files its stock pedigree forms.

#include "forms/model/DocFormType.h"
#include "pedigree/charts/PedigreeTreeWizardStyle.h"

class CDocForm;

// What a pedigree form type reads from its wizard beyond a document form's choice: the tree settings
// and heading details of the wizard's pages.
class CPedigreeFormTypeWizard : public CDocFormTypeWizard
{
public:
    virtual CPedigreeTreeWizardStyle GetTreeSettings() const = 0;
};

class CPedigreeFormType : public CDocFormType
{
    DECLARE_DYNAMIC(CPedigreeFormType)
public:
    // The heading details' alignment of new entries: south-west on pedigrees, centred on certificates.
    static constexpr int kPedigreeHeadingAlign = 8;
    static constexpr int kCertificateHeadingAlign = 0;

    // The pedigree kind (1 or 2 an animal's, 7 and 8 the certificates, 10 a litter's, 12 a trial
    // mating's) sets the wizard's caption and the heading's alignment; the creator names the type.
    explicit CPedigreeFormType(int pedigreeKind);

    // The pedigree wizard installed by the program's windows; without it the document form wizard.
    CFormTypeWizard* CreateWizard(CRegister* reg, LPCTSTR layoutName, int styleId, CWnd* parent,
                                  BOOL isForm) override;
    // A pedigree wizard's choice with its tree settings; any other wizard leaves the form as a document
    // form type makes it. `extra` is a stock form's data text (an LPCTSTR) or 0.
    void BuildForm(int flags, CRegister* reg, CConfigItem& form, const CFormTypeWizard* wizard,
                   LPARAM extra) override;
    // As if the wizard were accepted untouched: the type's own tree settings in the choice's style.
    void BuildFormFromChoice(int flags, CRegister* reg, CConfigItem& form, const CFormChoice& choice,
                             LPARAM extra) override;

    // Three generations, no heading details (their alignment stays), the default widths.
    void ResetAncestorTreeSettings();
    // What the wizard starts from in the overall style (a column style; -1 the default one): the type's
    // tree settings with the style's columns and the heading of the kind's subject.
    CPedigreeTreeWizardStyle GetStyleTreeSettings(int overallStyle) const;
    // What the heading details describe: the pedigree kind's subject.
    int GetHeadingLayout() const { return m_nPedigreeKind; }

    int m_nPedigreeKind;
    CPedigreeTreeWizardStyle m_treeSettings;

private:
    // The tree settings, a stock form's data on top, into the form's "Ancestors" box; the heading
    // details into its "Details" box.
    void ApplyTreeSettings(CDocForm& form, CPedigreeTreeWizardStyle settings, int styleId,
                           LPARAM extra) const;
};

class CMatingCertificateFormType : public CPedigreeFormType
{
    DECLARE_DYNAMIC(CMatingCertificateFormType)
public:
    static constexpr int kKindNumber = 47;
    CMatingCertificateFormType();
};

class CLitterCertificateFormType : public CPedigreeFormType
{
    DECLARE_DYNAMIC(CLitterCertificateFormType)
public:
    static constexpr int kKindNumber = 87;
    CLitterCertificateFormType();
};

// A stock form's data text on tree settings: its letter the grid ("x" boxes, "t" table, "v" variable
// table, "k" bracketed; another letter keeps it), the number after it the generations when it is one
// a tree shows (3 to 8), which then take their default widths and the column style's option sets.
void ApplyPedigreeStockData(CGenerationTextTable3& settings, LPCTSTR data, int columnStyle);

// The pedigree wizard of the program's windows.
using PedigreeWizardFactory = CPedigreeFormTypeWizard* (*)(CPedigreeFormType& type, CRegister* reg,
                                                           LPCTSTR layoutName, int styleId, CWnd* parent,
                                                           BOOL isForm);
PedigreeWizardFactory SetPedigreeWizardFactory(PedigreeWizardFactory factory);

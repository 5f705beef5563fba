#pragma once
// The text form types of the reports made for a chosen number of generations (the ancestors and
// descendants reports). Their Configure Form dialog asks for the number besides the style (each style a
// report variant) and the printed title; the new form's text is the report text of the chosen variant
// and number from the derived type, and it is not word-wrapped, since reports are tables.

#include "forms/model/GenerationsDocFormType.h"
#include "forms/text/TextFormType.h"

class CGenerationsTextFormType : public CTextFormType
{
    DECLARE_DYNAMIC(CGenerationsTextFormType)
public:
    // The Configure Form dialog of text forms with the number of generations.
    static constexpr UINT kGenerationsTextWizardDialog = 845;

    // The wizard's count is held between the limits. The type's category is its name.
    CGenerationsTextFormType(LPCTSTR name, int formTypeId, int minGenerations, int maxGenerations);

    // A style whose option value is the report variant; the printed title starts empty.
    void AddVariantStyle(LPCTSTR name, int variant);
    // Only a generations wizard is served: the form as any text form is made, then, unless bit 0 of the
    // flags asks for the style alone, word wrapping off and the report text, terms substituted, as the
    // form's text (an empty report empties it).
    void BuildForm(int flags, CRegister* reg, CConfigItem& form, const CFormTypeWizard* wizard,
                   LPARAM extra) override;
    // The report text, before its terms are substituted; `value` is the stock form's data text.
    virtual CString GetReportText(CRegister* reg, const CConfigItem& form, int variant,
                                  const CGenerationCount& generations, LPCTSTR value) const = 0;
    // A ready-made form: word wrapping off and the report text of the row's variant (its number) and
    // generations (its extra text), as a wizard would have made it.
    void FillBuiltInForm(CRegister* reg, CConfigItem& form, const CBuiltInForm& row) override;

    CGenerationCount m_generations;
    const int m_nMinGenerations;
    const int m_nMaxGenerations;

private:
    void SetReportText(CRegister* reg, CConfigItem& form, int variant, const CGenerationCount& generations,
                       LPCTSTR value) const;
};

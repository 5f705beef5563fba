#pragma once
// The document form types of the reports made for a chosen number of generations (the ancestors and
// descendants reports). Their Configure Form dialog asks for the number besides the layout, style and
// printer/paper; each layout is a report variant, and the new form's "Text" box gets the report text of
// the chosen variant and number from the derived type.

#include "forms/model/DocFormType.h"

// A number of generations; every wizard starts from its type's, 4.
class CGenerationCount
{
public:
    virtual ~CGenerationCount() = default;

    int m_nCount = 4;
};

// What a generation-count type reads from its wizard beyond the layout, style and printer/paper.
class CGenerationsWizard
{
public:
    virtual ~CGenerationsWizard() = default;
    virtual const CGenerationCount& GetGenerationCount() const = 0;
};

class CGenerationsDocFormType : public CDocFormType
{
    DECLARE_DYNAMIC(CGenerationsDocFormType)
public:
    // The Configure Form dialog with the number of generations.
    static constexpr UINT kGenerationsWizardDialog = 844;

    // The wizard's count is held between the limits. The type's category is its name.
    CGenerationsDocFormType(LPCTSTR name, int formTypeId, int minGenerations, int maxGenerations);

    // A layout of one page-wide "Text" box, empty, whose option value is the report variant.
    void AddVariantLayout(LPCTSTR name, int variant, LPCTSTR printerPaper);
    // Only a generations wizard is served: the form as any document form is made, then, unless bit 0
    // of the flags asks for the layout alone, the report text of the chosen layout's variant and the
    // chosen count in the "Text" box.
    void BuildForm(int flags, CRegister* reg, CConfigItem& form, const CFormTypeWizard* wizard,
                   LPARAM extra) override;
    // The report text, before its terms are substituted; `value` is the stock form's data text.
    virtual CString GetReportText(CRegister* reg, const CConfigItem& form, int variant,
                                  const CGenerationCount& generations, LPCTSTR value) const = 0;
    // A ready-made form: the report text of the row's variant (its number) and generations (its extra
    // text) in the "Text" box, as a wizard would have put it there.
    void FillBuiltInForm(CRegister* reg, CConfigItem& form, const CBuiltInForm& row) override;

    CGenerationCount m_generations;
    const int m_nMinGenerations;
    const int m_nMaxGenerations;
};

#pragma once
// The VAT codes of the breeding database (tax codes when the tax is not VAT): four built-in codes
// that are always present and may not be renamed or deleted, and the user's own.

#include "store/namedlists/DocumentItemTypes.h"

class CVatCodeKind : public CDatabaseItemType
{
    DECLARE_DYNAMIC(CVatCodeKind)
public:
    // The number by which the database finds this list for resetting and importing configuration data.
    static constexpr int kConfigurationKind = 19;

    CVatCodeKind();

    // Puts back every built-in code that is missing or whose text is refused; other items, and
    // built-in codes the user changed, are left as they are. Nothing is marked modified.
    void AddDefaults(LPARAM context) override;
    void GetFixedNames(CStringArray& names) const override;
    // The four built-in names.
    void GetInternalNames(CStringArray& names) const override;

    CRuntimeClass* GetItemClass() const override;

    // The word added to the Configure dialog's buttons.
    CString GetButtonWord() const override { return "Code"; }
};

#pragma once
// The document form type of a record type's standard letters, agreements and invoices: its one layout
// puts the name-and-address block of the issuer across the top of the page and the "Text" box below it,
// and a new form's "Text" box gets the record type's standard text of the chosen style.

#include "forms/model/DocFormType.h"

class CStockTextDocFormType : public CDocFormType
{
    DECLARE_DYNAMIC(CStockTextDocFormType)
public:
    // The standard text of a style; empty for a style without one.
    using StyleText = CString (*)(int styleId);

    // `addressMarkup` fills the name-and-address box; its terms are substituted.
    CStockTextDocFormType(LPCTSTR name, LPCTSTR addressMarkup, StyleText text);
    // The style's text, terms substituted, becomes the "Text" box's text.
    void AdjustForm(CRegister* reg, CConfigItem& form, int styleId, LPARAM extra) override;

private:
    StyleText m_text;
};

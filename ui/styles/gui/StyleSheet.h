#pragma once
// CStyleSheet: the style chooser, a property sheet placed beside the style description box, with one
// page of check boxes per option group of the table and the Advanced page for the chosen options'
// labels. It edits a copy of the style value.

#include "ui/dialogs/MyPropertySheet.h"
#include "ui/styles/gui/StyleAdvancedPage.h"
#include "ui/styles/gui/StyleOptionsPage.h"
#include "values/StyleValue.h"

#include <memory>
#include <vector>

class CMyButton;
class CRegister;
class CStyleOptionTable;

class CStyleSheet : public CMyPropertySheet
{
public:
    // There are page resources for this many option groups.
    static constexpr int kMaxOptionPages = 12;

    CStyleSheet(CMyButton* pBox, const CStyleOptionTable& table, int nKind, CRegister* pRegister,
                BOOL bAlignment, const CStyleValue& value);

    // Lays the pages out and runs the sheet; IDOK when the value was changed. A table with more groups
    // than there are pages is refused with a message, as IDCANCEL.
    INT_PTR Run();
    // Sizes the sheet to hold the largest options page; Run does it before the sheet opens.
    void LayOutPages();
    BOOL OnInitDialog() override;

    // The options pages' dialog ids, in the order of the groups.
    static UINT OptionsPageTemplate(int nGroup);

    CStyleValue m_value;
    const CStyleOptionTable& m_table;
    int m_nKind;
    CRegister* m_pRegister;
    BOOL m_bAlignment;
    std::vector<std::unique_ptr<CStyleOptionsPage>> m_pages;
    CStyleAdvancedPage m_advanced;
    CPoint m_ptAnchor;
    CPoint m_ptAnchorTop;
    int m_nGroups = 0;
};

#pragma once
// The pages of a box's properties that edit the texts of the text boxes: "Text Areas" of a custom text
// box, its nine areas laid out as the compass, and "Contents" of a contents box, its one text with its
// justification, style, area and whether it is turned sideways. Each works on a copy that the box takes
// only after OK, when it differs.

#include "forms/designer/gui/BoxPropertySheet.h"
#include "forms/designer/gui/TextAreasControls.h"

class CContentsBox;
class CTextBox;

class CTextAreasPage : public CBoxPropertyPage
{
    DECLARE_DYNAMIC(CTextAreasPage)
public:
    explicit CTextAreasPage(CRegister* reg);

    CTextAreas m_areas;
    CTextAreasControls m_controls;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

class CContentsPage : public CBoxPropertyPage
{
    DECLARE_DYNAMIC(CContentsPage)
public:
    explicit CContentsPage(CRegister* reg);

    CBoxTextFormat m_format;
    CMyEdit m_text;
    CMyComboBox m_justification;
    CMyComboBox m_position;
    CNamedItemChooser m_style;

protected:
    // Over-long text refused as in the Text Areas page; the blank-line flag travels unchanged.
    void DoDataExchange(CDataExchange* pDX) override;
};

// The kinds' pages after the General and Border pages, and what the box takes from them after OK
// (TRUE when it changed).
void AddTextAreasPage(CTextBox& box, CBoxPropertySheet& sheet);
BOOL ApplyTextAreasPage(CTextBox& box, CBoxPropertySheet& sheet);
void AddContentsPage(CContentsBox& box, CBoxPropertySheet& sheet);
BOOL ApplyContentsPage(CContentsBox& box, CBoxPropertySheet& sheet);

#include "forms/designer/gui/TextAreasPage.h"

#include "forms/designer/gui/AreaChoices.h"
#include "forms/model/TextBoxes.h"
#include "platform/gui/DataExchange.h"
#include "resources/asks.h"
#include "resources/text_areas.h"
#include "store/document/RegisterDatabase.h"
#include "ui/exchange/TextExchange.h"

IMPLEMENT_DYNAMIC(CTextAreasPage, CBoxPropertyPage)
IMPLEMENT_DYNAMIC(CContentsPage, CBoxPropertyPage)

namespace {

// As much as an edit control holds.
constexpr int kLongestContentsText = 32767;

} // namespace

CTextAreasPage::CTextAreasPage(CRegister* reg) : CBoxPropertyPage(IDD_TEXT_AREAS_PAGE, reg) {}

void CTextAreasPage::DoDataExchange(CDataExchange* pDX)
{
    CBoxPropertyPage::DoDataExchange(pDX);
    m_controls.Exchange(m_areas, DatabaseOf(m_pRegister), pDX);
}

CContentsPage::CContentsPage(CRegister* reg) : CBoxPropertyPage(IDD_CONTENTS_PAGE, reg)
{
    m_text.m_nExpandDialog = IDD_EDIT_TEXT;
}

void CContentsPage::DoDataExchange(CDataExchange* pDX)
{
    CBoxPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CONTENTS_TEXT, m_text);
    DdxTextTrimRight(pDX, IDC_CONTENTS_TEXT, m_format.m_text, 0, kLongestContentsText);
    ExchangeAreaJustification(pDX, IDC_CONTENTS_JUSTIFICATION, m_justification, m_format.m_justification);
    ExchangeAreaPosition(pDX, IDC_CONTENTS_POSITION, m_position, m_format.m_position);
    ExchangeAreaStyle(pDX, IDC_CONTENTS_STYLE, IDC_CONTENTS_STYLE_BUTTON, m_style, DatabaseOf(m_pRegister),
                      m_format.m_styleName);
    // A stored value outside the check box's three states shows unticked.
    int sideways = m_format.m_sideways >= 0 && m_format.m_sideways <= 2 ? m_format.m_sideways : 0;
    DDX_Check(pDX, IDC_CONTENTS_SIDEWAYS, sideways);
    if (pDX->m_bSaveAndValidate) m_format.m_sideways = sideways;
}

namespace {

template <class Page> Page* FindPageOf(CBoxPropertySheet& sheet)
{
    for (int i = 0; i < sheet.GetPageCount(); ++i)
        if (auto* page = dynamic_cast<Page*>(sheet.GetPage(i))) return page;
    return nullptr;
}

} // namespace

void AddTextAreasPage(CTextBox& box, CBoxPropertySheet& sheet)
{
    auto* page = new CTextAreasPage(sheet.m_pRegister);
    page->m_areas = box.m_contents.m_areas;
    sheet.AddPage(page);
}

BOOL ApplyTextAreasPage(CTextBox& box, CBoxPropertySheet& sheet)
{
    const CTextAreasPage* page = FindPageOf<CTextAreasPage>(sheet);
    if (!page || page->m_areas.IsEqual(box.m_contents.m_areas)) return FALSE;
    box.m_contents.m_areas = page->m_areas;
    return TRUE;
}

void AddContentsPage(CContentsBox& box, CBoxPropertySheet& sheet)
{
    auto* page = new CContentsPage(sheet.m_pRegister);
    page->m_format = box.m_format;
    sheet.AddPage(page);
}

BOOL ApplyContentsPage(CContentsBox& box, CBoxPropertySheet& sheet)
{
    const CContentsPage* page = FindPageOf<CContentsPage>(sheet);
    if (!page || page->m_format.IsEqual(box.m_format)) return FALSE;
    box.SetTextFormat(page->m_format);
    return TRUE;
}

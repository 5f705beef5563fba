#include "forms/text/StockTextFormType.h"

#include "forms/model/DocForm.h"
#include "forms/model/FrameStyle.h"
#include "forms/model/TextBoxes.h"
#include "text/TermTable.h"

#include <memory>

IMPLEMENT_DYNAMIC(CStockTextDocFormType, CDocFormType)

namespace {

constexpr LPCTSTR kLayoutName = "Address box only";
// The name-and-address box sits in the north-east of its area, the text in the north-west.
constexpr int kNorthEast = 5;
constexpr int kNorthWest = 6;

CBoxSizeSpec PercentOfPage(double percent)
{
    CBoxSizeSpec spec;
    spec.m_kind = kSizePercentOfPage;
    spec.m_percent = MakePercent(percent);
    return spec;
}

// The address block over the whole width, the text below it over the rest of the page, growing and
// running on to further pages as its text needs.
CString BuildLayout(LPCTSTR addressMarkup)
{
    CDocForm form;
    form.m_settings.m_printerPaperName = CDocForm::kDefaultPrinterPaper;
    auto address = std::make_unique<CContentsBox>("Name & Address");
    address->m_geometry.m_width = PercentOfPage(100);
    address->m_geometry.m_height = PercentOfPage(15);
    address->m_format.Reset();
    address->m_format.m_position = kNorthEast;
    address->m_format.m_styleName = "Letter";
    address->m_format.m_text = SubstitutedTerms(addressMarkup);
    const int addressId = form.AddBox(std::move(address));

    auto text = std::make_unique<CContentsBox>("Text");
    text->m_geometry.m_allowPageSpanning = 1;
    text->m_geometry.m_stretchHeight = 1;
    text->m_geometry.m_width = PercentOfPage(100);
    text->m_geometry.m_height = PercentOfPage(85);
    text->m_geometry.m_y.Set(kAnchorAfterBox, PercentOfPage(0), addressId);
    text->m_format.Reset();
    text->m_format.m_position = kNorthWest;
    text->m_format.m_styleName = "Letter";
    form.AddBox(std::move(text));
    return form.ToText();
}

} // namespace

CStockTextDocFormType::CStockTextDocFormType(LPCTSTR name, LPCTSTR addressMarkup, StyleText text)
    : m_text(text)
{
    m_strName = name;
    if (m_strTitle.IsEmpty()) m_strTitle = name;
    // A stock form's second name reads "<type> - <name>", as the forms remembered for printing do.
    m_strTitlePrefix = name;
    AddNamedEntry(kLayoutName, BuildLayout(addressMarkup), -1, TRUE, 1);
}

void CStockTextDocFormType::AdjustForm(CRegister*, CConfigItem& form, int styleId, LPARAM)
{
    auto* docForm = dynamic_cast<CDocForm*>(&form);
    if (!docForm || !m_text) return;
    docForm->SetTextBoxText(SubstitutedTerms(m_text(styleId)));
}

// The texts of the form model that form templates carry: box geometry, size and position
// settings, frame styles, text formats, nine text areas, element content settings and whole box
// texts (kind letter first).

#include "forms/model/BoxFactory.h"
#include "forms/model/BoxGeometry.h"
#include "forms/model/FormElementSet.h"
#include "forms/model/StockFrameStyles.h"
#include "forms/model/TextAreas.h"
#include "fuzz/FuzzText.h"

void FuzzOneInput(const BYTE* data, size_t size)
{
    const CString text = FuzzText(data, size);
    CBoxGeometry().ReadText(text);
    CBoxSizeSpec().FromText(text);
    CBoxPositionSpec().FromText(text);
    CFrameStyle().ReadText(text);
    CBoxTextFormat().FromText(text);
    CTextAreas().FromText(text);
    CFormElementSet().ReadText(text);
    if (!text.IsEmpty()) {
        if (auto box = CreateFormBox(text[0])) {
            box->ReadText(LPCTSTR(text) + 1);
            box->WriteText();
        }
    }
}

std::vector<FuzzBytes> FuzzSeeds()
{
    CBoxGeometry geometry;
    geometry.m_name = "Heading";
    geometry.m_x.FromText("U4:aa0.1 in");
    geometry.m_width.FromText("ab3,12.5%");
    geometry.m_frame = GetStockFrameStyle(14);
    CTextAreas areas;
    areas.m_texts[0] = "<Name>";
    CFormElementSet elementSet;
    elementSet.m_custom = 1;
    elementSet.m_ownAreas = areas;
    std::vector<FuzzBytes> seeds = {
        FuzzTextBytes(geometry.WriteText()),      FuzzTextBytes(GetStockFrameStyle(55).WriteText()),
        FuzzTextBytes(CBoxTextFormat().ToText()), FuzzTextBytes(areas.ToText()),
        FuzzTextBytes(elementSet.WriteText()),    FuzzTextBytes(geometry.m_x.ToText())};
    for (char letter : {'t', 's', 'd', 'r'}) {
        auto box = CreateFormBox(letter);
        box->m_geometry = geometry;
        seeds.push_back(FuzzTextBytes(CString(letter, 1) + box->WriteText()));
    }
    return seeds;
}

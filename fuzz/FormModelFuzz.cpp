// The texts of the form model that form templates carry: box geometry, size and position
// settings, frame styles, text formats, nine text areas, element content settings and whole box
// texts (kind letter first), the ancestor tree's and the merge-fields box's among them, laid out and
// filled as a form would: a merge-fields box resolves its items' values, references between them included.

#include "merge/MergeFieldsBox.h"
#include "merge/MergeKinds.h"
#include "forms/model/BoxFactory.h"
#include "forms/model/BoxGeometry.h"
#include "forms/model/DocForm.h"
#include "forms/model/FormLayout.h"
#include "forms/model/FormElementSet.h"
#include "forms/model/StockFrameStyles.h"
#include "forms/model/TextAreas.h"
#include "fuzz/FuzzText.h"
#include "pedigree/charts/AncestorTreeInstall.h"

namespace {

// A box that read its text, filled and laid out on a small page.
void LayOutBox(CFormBox& box)
{
    static const CDocForm form;
    CResolutionOnlyDevice device(100, 100);
    box.m_layoutXRes = box.m_layoutYRes = 100;
    box.PrepareForRecord(nullptr, 0);
    box.LayoutContents(0, form, device, 400, 300, -1, -1);
}

} // namespace

void FuzzOneInput(const BYTE* data, size_t size)
{
    [[maybe_unused]] static const bool installed =
        (InstallAncestorTreeElement(), InstallMergeFieldsBox(), true);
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
            if (box->ReadText(LPCTSTR(text) + 1)) LayOutBox(*box);
            box->WriteText();
        }
    }
}

std::vector<FuzzBytes> FuzzSeeds()
{
    InstallAncestorTreeElement();
    InstallMergeFieldsBox();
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
    // Merge items that refer to each other, a flag, a field of the record and a question.
    CMergeFieldsBox merge;
    merge.m_geometry = geometry;
    for (const char* text : {"?B and ?C", "<Name>", "?A"}) {
        auto item = std::make_unique<CMergeItem>();
        item->m_strId = CString(char('A' + merge.m_items.GetCount()), 1);
        item->m_nMergeType = kMergeCustomText;
        item->m_sources.customText.m_strText = text;
        merge.m_items.Add(std::move(item));
    }
    auto flag = std::make_unique<CMergeItem>();
    flag->m_nMergeType = kMergeCustomFlag;
    flag->m_nRendition = kRenditionFlagGraphic;
    merge.m_items.Add(std::move(flag));
    auto field = std::make_unique<CMergeItem>();
    field->m_nMergeType = kMergeFieldText;
    field->m_nFieldRef = 2 << 10;
    merge.m_items.Add(std::move(field));
    merge.m_items.Add(std::make_unique<CMergeItem>());
    seeds.push_back(FuzzTextBytes("z" + merge.WriteText()));
    return seeds;
}

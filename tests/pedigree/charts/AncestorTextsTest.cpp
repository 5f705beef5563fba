#include "pedigree/charts/AncestorTemplates.h"

#include "forms/model/DocForm.h"
#include "forms/model/FormCanvasEvent.h"
#include "forms/model/FormLayout.h"
#include "pedigree/charts/AncestorSlots.h"
#include "pedigree/forms/AncestorOptions.h"
#include "pedigree/forms/FieldMarkup.h"
#include "values/StyleValue.h"

#include <gtest/gtest.h>

namespace {

// The date of birth and the registration number, both placed in the north-east corner.
CStyleValue TwoDetails(int align)
{
    CStyleValue options;
    for (int bit : {kAncestorDateOfBirth, kAncestorRegNo}) {
        options.SetBit(bit, TRUE);
        CStyleOptionParam param;
        param.m_nBit = bit;
        param.m_nAlign = align;
        options.m_params.Add(param.ToText());
    }
    return options;
}

TEST(AncestorTexts, StyleNamesFollowGenerationCountWordAndKind)
{
    EXPECT_EQ(AncestorTextStyleName(3, 0, kAncestorName), "3G - Parents Name");
    EXPECT_EQ(AncestorTextStyleName(3, 1, kAncestorLabel), "3G - G-Parents Label");
    EXPECT_EQ(AncestorTextStyleName(5, 3, kAncestorDetails), "5G - GGG-P Details");
    EXPECT_EQ(AncestorTextStyleName(8, 7, kAncestorLabel), "8G - GGGGGGG-P Label");
    EXPECT_EQ(AncestorTextStyleName(3, 3, kAncestorName), "");
    EXPECT_EQ(AncestorTitleStyleName(4), "4G - Gen. Titles");
}

TEST(AncestorTexts, GrandparentsInATableHaveLabelNameAndDetailsInTheirAreas)
{
    const CStyleValue options = TwoDetails(5);
    CTextAreas areas;
    GenerateGenerationText(areas, 1, 3, options, kGridTable);
    EXPECT_EQ(areas.m_texts[6], "<GenderAsAncestor>");
    EXPECT_EQ(areas.m_styleNames[6], "3G - G-Parents Label");
    EXPECT_EQ(areas.m_texts[0],
              BuildAncestorNameMarkup(options, kNameMissingWrapper | kNameHighlightTitles, "", "^"));
    EXPECT_EQ(areas.m_styleNames[0], "3G - G-Parents Name");
    EXPECT_EQ(areas.m_texts[5], BuildAncestorFieldsMarkup(options, kFieldsTreeBoxInner, TRUE, 5, "", "", 1));
    EXPECT_EQ(areas.m_styleNames[5], "3G - G-Parents Details");
    EXPECT_EQ(areas.m_texts[7], "");
}

TEST(AncestorTexts, SecondTextOfAnAreaJoinsOnANewLineThenWithCommasFurtherOut)
{
    CTextAreas areas;
    AddAreaText(areas, 0, 3, 0xFF, 5, kAncestorDetails, "first", FALSE);
    AddAreaText(areas, 0, 3, 0xFF, 5, kAncestorDetails, "second", FALSE);
    EXPECT_EQ(areas.m_texts[5], "first[e,{f3G - Parents Details}\r\n,[msecond]]");
    AddAreaText(areas, 0, 3, 0xFF, 5, kAncestorDetails, "third", TRUE);
    EXPECT_EQ(areas.m_texts[5],
              "first[e,{f3G - Parents Details}\r\n,[msecond]][:e:, {f3G - Parents Details}:[mthird]]");
    // Nothing for an empty text, a generation outside the count or one the mask leaves out.
    AddAreaText(areas, 0, 3, 0xFF, 1, kAncestorName, "", FALSE);
    AddAreaText(areas, 3, 3, 0xFF, 1, kAncestorName, "x", FALSE);
    AddAreaText(areas, 1, 3, 0x1, 1, kAncestorName, "x", FALSE);
    EXPECT_EQ(areas.m_texts[1], "");
}

TEST(AncestorTexts, GreatGrandparentsKeepAreasButFurtherOutEverythingGoesToTheCentre)
{
    // Details placed in the label's corner follow the label.
    const CStyleValue corner = TwoDetails(6);
    CTextAreas great;
    GenerateGenerationText(great, 2, 5, corner, kGridTable);
    EXPECT_EQ(great.m_texts[6],
              "<GenderAsAncestor>[:e:, {f5G - GG-P Details}:[m" +
                  BuildAncestorFieldsMarkup(corner, kFieldsTreeBoxOuter, TRUE, 6, "", "", 2) + "]]");
    CTextAreas grand;
    GenerateGenerationText(grand, 1, 5, corner, kGridTable);
    EXPECT_EQ(grand.m_texts[6].Find("<GenderAsAncestor>[e,{f5G - G-Parents Details}\r\n,[m"), 0);

    const CStyleValue options = TwoDetails(5);

    CTextAreas further;
    GenerateGenerationText(further, 3, 5, options, kGridTable);
    EXPECT_EQ(further.m_texts[6], "");
    EXPECT_EQ(further.m_texts[5], "");
    const CString name =
        BuildAncestorNameMarkup(options, kNameMissingWrapper | kNameHighlightTitles, "", "^");
    const CString details = BuildAncestorFieldsMarkup(options, kFieldsTreeBoxOuter, TRUE, 5, "", "", 3);
    EXPECT_EQ(further.m_texts[0], name + "[:e:, {f5G - GGG-P Details}:[m" + details + "]]");
}

TEST(AncestorTexts, BracketedHasNoLabelAndAllDetailsInTheCentre)
{
    const CStyleValue options = TwoDetails(5);
    CTextAreas areas;
    GenerateGenerationText(areas, 0, 3, options, kGridBracketed);
    EXPECT_EQ(areas.m_texts[6], "");
    EXPECT_EQ(areas.m_texts[5], "");
    EXPECT_NE(areas.m_texts[0].Find("{f3G - Parents Details}"), -1);
}

// An element laid out at 1000 units an inch.
struct CLaidOutTree
{
    explicit CLaidOutTree(int generations = 3)
    {
        element.m_style.m_nGenerations = generations;
        element.m_style.ResetWidths();
        element.m_layoutXRes = element.m_layoutYRes = 1000;
    }
    CSize Prepare(int width, int height)
    {
        return element.LayoutContents(0, form, device, width, height, -1, -1);
    }

    CPedigreeTreeElement element;
    CDocForm form;
    CResolutionOnlyDevice device{1000, 1000};
};

TEST(AncestorTexts, PreparationGivesKeyedCellsAndMeasuresFromTheSettings)
{
    CLaidOutTree tree;
    EXPECT_EQ(tree.Prepare(600, 400), CSize(600, 400));
    const CAncestorLayout& layout = tree.element.m_prepareLayout;
    ASSERT_TRUE(layout.m_valid);
    ASSERT_EQ(layout.m_cellKeys.size(), 14u);
    const char* keys[] = {"Father", "Mother", "FatherFather", "FatherMother", "MotherFather", "MotherMother"};
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_EQ(layout.m_cellKeys[size_t(slot)], keys[slot]);
    EXPECT_EQ(layout.m_cellKeys[13], "MotherMotherMother");
    EXPECT_EQ(tree.element.m_lineThicknessX, 5);
    EXPECT_EQ(tree.element.m_spacingY, 3); // 2.5 rounded
    // Ten points and one at 1000 units an inch, and the spacing above and below.
    EXPECT_EQ(tree.element.m_titleRowHeight, 11 * 1000 / 72 + 6);
    EXPECT_TRUE(layout.m_lineRects.empty());

    CLaidOutTree measuring;
    EXPECT_EQ(measuring.Prepare(600, -1), CSize(600, -1));
    EXPECT_FALSE(measuring.element.m_prepareLayout.m_valid);
    EXPECT_EQ(measuring.element.m_preparedWidth, 0);
}

TEST(AncestorTexts, MaskedGenerationUsesItsCustomTextForEveryAncestor)
{
    CLaidOutTree tree;
    tree.element.m_customTextMask = 0x2;
    tree.element.m_customTexts[1].m_texts[4] = "<Name> here";
    tree.element.m_sides.fatherPrefix = "Sire";
    tree.element.PrepareForRecord(nullptr, 0);
    ASSERT_EQ(tree.element.m_ancestorTexts.size(), 14u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(tree.element.m_ancestorTexts[size_t(AncestorSlot(1, i))].m_resolvedTexts[4], "<Name> here");
    EXPECT_EQ(tree.element.m_ancestorTexts[0].m_resolvedTexts[6], "<GenderAsAncestor>");
    CTextAreas scratch;
    EXPECT_EQ(&tree.element.GetGenerationText(1, scratch), &tree.element.m_customTexts[1]);
    EXPECT_EQ(&tree.element.GetGenerationText(0, scratch), &scratch);
}

TEST(AncestorTexts, DrawingLayoutIsRecomputedForANewSizeCentredAndHit)
{
    CLaidOutTree tree;
    tree.element.m_style.m_nGenerationLabels = 0;
    tree.Prepare(600, 400);
    const CAncestorLayout& drawn = tree.element.GetDrawLayout(900, 600, 0);
    ASSERT_TRUE(drawn.m_valid);
    EXPECT_EQ(drawn.m_laidOutWidth, 900);
    EXPECT_FALSE(drawn.m_lineRects.empty());
    // Thickness scales with the device: 5 units at 600 across become 8 at 900.
    EXPECT_EQ(drawn.m_lineWidth[1], 8);
    const auto lines = drawn.m_lineRects.size();
    tree.element.m_drawLayout.m_lineRects.push_back(CRect(0, 0, 1, 1));
    // The same size reuses the layout.
    EXPECT_EQ(tree.element.GetDrawLayout(900, 600, 0).m_lineRects.size(), lines + 1);

    const int dy = (drawn.m_laidOutHeight - drawn.m_usedHeight) / 2;
    const CRect mother = drawn.m_cellRects[1];
    CString key;
    int code = 0;
    EXPECT_TRUE(tree.element.HitTest(CPoint(mother.left, mother.top + dy), &key, &code));
    EXPECT_EQ(key, "Mother");
    EXPECT_EQ(code, kHitAncestorCell);
    key = "untouched";
    // The right edge is the column line's.
    EXPECT_FALSE(tree.element.HitTest(CPoint(mother.right, mother.top + dy), &key, nullptr));
    EXPECT_FALSE(tree.element.HitTest(CPoint(-5, -5), &key, &code));
    EXPECT_EQ(key, "untouched");

    // The form view asks at the size it shows the box, here half the drawn one: the mother's cell links
    // to her, a place outside every cell to nobody.
    SFormHitInfo hit;
    tree.element.GetHitInfo(CPoint((mother.left + 2) / 2, (mother.top + dy + 2) / 2), CSize(450, 300), 0,
                            hit);
    EXPECT_EQ(hit.link, "Mother");
    EXPECT_EQ(hit.cursor, kCanvasMayLinkCursor);
    const CRect fatherOfMother = drawn.m_cellRects[size_t(AncestorSlot(1, 2))];
    hit = SFormHitInfo();
    tree.element.GetHitInfo(CPoint((fatherOfMother.left + 2) / 2, (fatherOfMother.top + dy + 2) / 2),
                            CSize(450, 300), 0, hit);
    EXPECT_EQ(hit.link, "MotherFather");
    hit = SFormHitInfo();
    tree.element.GetHitInfo(CPoint(-2, -2), CSize(450, 300), 0, hit);
    EXPECT_EQ(hit.link, "");
    EXPECT_EQ(hit.cursor, 0);
}

} // namespace

/*
 * Checks how a CFormElementSet is stored as text and how it yields the text areas of a cover
 * sheet. The sample set is written and split into items, and single items are altered to imitate
 * older or broken texts before they are read again. Building areas takes one of two routes, chosen
 * by m_custom: the set's own areas, or a generator function shared by the whole program.
 */
#include "forms/model/FormElementSet.h"

#include "tests/forms/model/DecodedItems.h"

#include <gtest/gtest.h>

namespace {

CFormElementSet SampleElementSet()
{
    CFormElementSet set;
    set.m_kind = 5;
    set.m_style.SetBit(3, TRUE);
    // Bit 70 lies beyond the first 64, so the style must survive writing as more than one 64-bit
    // number.
    set.m_style.SetBit(70, TRUE);
    set.m_custom = 1;
    set.m_ownAreas.m_texts[0] = "<Name>";
    set.m_ownAreas.m_styleNames[0] = "Pedigree Cover Sheet";
    return set;
}

} // namespace

TEST(FormElementSet, WrittenTextReadsBackEqual)
{
    const CFormElementSet set = SampleElementSet();
    const CStringArray items = DecodedItems(set.WriteText());
    ASSERT_EQ(items.GetSize(), 5);
    EXPECT_EQ(items[0], "d");
    EXPECT_EQ(items[1], "c");
    EXPECT_EQ(items[3], "t");
    CFormElementSet read;
    ASSERT_TRUE(read.ReadText(set.WriteText()));
    EXPECT_TRUE(read.IsEqual(set));
}

TEST(FormElementSet, RefusedTextsLeaveTheSetResetWithItsKind)
{
    CStringArray items = DecodedItems(SampleElementSet().WriteText());
    CStringArray formE = items;
    formE[0] = "e";
    // One item too many must be refused even though the letter and the first five items are good.
    CStringArray sixItems = items;
    sixItems.Add("");
    for (const CStringArray* bad : {&formE, &sixItems}) {
        CFormElementSet set = SampleElementSet();
        // The text holds kind 5. Finding 9 afterwards shows that a refused read keeps the set's
        // earlier kind and resets the rest.
        set.m_kind = 9;
        EXPECT_FALSE(set.ReadText(EncodeStringList(*bad)));
        CFormElementSet expected;
        expected.m_kind = 9;
        EXPECT_TRUE(set.IsEqual(expected));
    }
    // Breaks one item at a time, so that each is proved to be checked by itself. Item 0, the
    // letter, is covered above.
    for (int item : {1, 2, 3, 4}) {
        CStringArray broken = items;
        broken[item] = "??";
        EXPECT_FALSE(CFormElementSet().ReadText(EncodeStringList(broken))) << item;
    }
}

TEST(FormElementSet, OlderFormsReadTheirStyles)
{
    CStringArray formA = DecodedItems(SampleElementSet().WriteText());
    formA[0] = "a";
    formA[2] = "9"; // bits 0 and 3
    CFormElementSet set;
    ASSERT_TRUE(set.ReadText(EncodeStringList(formA)));
    EXPECT_TRUE(set.m_style.IsBitSet(0));
    EXPECT_TRUE(set.m_style.IsBitSet(3));
    CStringArray formC;
    // The style is spread over the four numbers: 8 is bit 3 of the first, and 1 in the third is
    // bit 2 * 64 = 128.
    for (LPCTSTR item : {"c", "x", "8", "0", "1", "0", "f"})
        formC.Add(item);
    formC.Add(CTextAreas().ToText());
    ASSERT_TRUE(set.ReadText(EncodeStringList(formC)));
    EXPECT_EQ(set.m_kind, 9);
    EXPECT_TRUE(set.m_style.IsBitSet(3));
    EXPECT_TRUE(set.m_style.IsBitSet(128));
    EXPECT_EQ(set.m_custom, 0);
}

TEST(FormElementSet, CustomTwoEqualsOneAndIsWrittenI)
{
    CFormElementSet one = SampleElementSet();
    CFormElementSet two = one;
    two.m_custom = 2;
    // Equality treats 1 and 2 alike, but the written letter still tells them apart: "t" for 1 and
    // "i" for 2.
    EXPECT_TRUE(one.IsEqual(two));
    EXPECT_EQ(DecodedItems(two.WriteText())[3], "i");
    two.m_custom = 0;
    EXPECT_FALSE(one.IsEqual(two));
}

TEST(FormElementSet, BuildingAreasUsesOwnAreasOrTheGenerator)
{
    int generatedKind = -1;
    // The generator holds a reference to the local generatedKind, so it must be removed before
    // this test returns.
    SetCoverSheetAreaGenerator([&](CTextAreas& out, int kind, const CStyleValue&) {
        generatedKind = kind;
        out.m_texts[1] = "<Sire>";
    });
    CFormElementSet set = SampleElementSet();
    CTextAreas areas;
    // Stale text in the output, to show that building clears the areas it does not fill.
    areas.m_texts[4] = "left over";
    set.BuildTextAreas(areas, "Dam.");
    EXPECT_EQ(generatedKind, -1); // custom: kind and style are not looked at
    // The prefix goes inside the field brackets: "<Name>" with "Dam." becomes "<Dam.Name>".
    EXPECT_EQ(areas.m_texts[0], "<Dam.Name>");
    EXPECT_EQ(areas.m_texts[4], "");
    set.m_custom = 0;
    set.BuildTextAreas(areas, "");
    EXPECT_EQ(generatedKind, 5);
    EXPECT_EQ(areas.m_texts[1], "<Sire>");
    EXPECT_EQ(areas.m_texts[0], "");
    // Removes the generator and also tests its absence: a set that is not custom then yields
    // default areas.
    SetCoverSheetAreaGenerator(nullptr);
    set.BuildTextAreas(areas, "");
    EXPECT_TRUE(areas.IsEqual(CTextAreas()));
}

/*
 * Checks the box kinds a form is built from: their creation by letter, their text form, and what
 * equality, cloning and resetting keep. Most checks make a box through CreateFormBox, write it
 * with WriteText, and read that into a second box of the same kind. Where the layout of the text
 * matters, it is taken apart into its list of items, altered and encoded again. The final test
 * covers a kind whose contents are kept as they were read and written back unchanged.
 */
#include "forms/model/BoxFactory.h"

#include "forms/model/CoverSheetElement.h"
#include "forms/model/PictureBoxes.h"
#include "forms/model/TextBoxes.h"
#include "tests/forms/model/DecodedItems.h"

#include <gtest/gtest.h>

#include <memory>

TEST(FormBox, FactoryMakesTheEightKindsByTheirLetters)
{
    struct Case
    {
        char letter;
        LPCTSTR name;
    } cases[] = {{'t', ""},        {'c', ""},        {'r', ""}, {'l', "Logo"},
                 {'p', "Picture"}, {'d', "Details"}, {'s', ""}, {'z', "Page"}};
    for (const Case& c : cases) {
        const std::unique_ptr<CFormBox> box = CreateFormBox(c.letter);
        ASSERT_TRUE(box) << c.letter;
        EXPECT_EQ(box->GetKindLetter(), c.letter);
        EXPECT_EQ(box->GetGeometry().m_name, c.name) << c.letter;
        // The result is turned into a bool first, so any nonzero value counts as true in the
        // comparison.
        EXPECT_EQ(bool(box->HasFrameInsets()), c.letter != 'z') << c.letter;
        EXPECT_EQ(box->GetPropertiesCaptionFormat(), "%s Box Properties");
    }
    // Letters are case sensitive, so 'T' is refused although 't' is a kind. The failure message
    // prints the number because '\0' would not be visible.
    for (char letter : {'x', 'T', '\0'})
        EXPECT_FALSE(CreateFormBox(letter)) << int(letter);
}

TEST(FormBox, EveryKindReadsBackItsTextAndClonesEqual)
{
    for (char letter : {'t', 'c', 'r', 'l', 'p', 'd', 's', 'z'}) {
        std::unique_ptr<CFormBox> box = CreateFormBox(letter);
        // An id and a frame are set so that the round trip has to carry values a new box would not
        // already have.
        box->m_geometry.m_id = 3;
        box->m_geometry.m_frame.SetSimple(0.01, 0.02, RGB(0, 0, 0));
        std::unique_ptr<CFormBox> read = CreateFormBox(letter);
        ASSERT_TRUE(read->ReadText(box->WriteText())) << letter;
        EXPECT_TRUE(read->IsEqual(box.get())) << letter;
        EXPECT_EQ(read->WriteText(), box->WriteText()) << letter;
        const std::unique_ptr<CConfigObject> clone(box->Clone());
        EXPECT_TRUE(box->IsEqual(clone.get())) << letter;
        // Compares with a box of another kind: 's' for the 't' box, 't' for all the others.
        // Equality must fail on the kind itself.
        EXPECT_FALSE(box->IsEqual(CreateFormBox(letter == 't' ? 's' : 't').get())) << letter;
        // The text is a valid list of one item of length 1, the "a", so the refusal comes from the
        // missing item and not from a broken list.
        EXPECT_FALSE(read->ReadText("a1,1,a")) << letter; // no geometry
    }
}

TEST(FormBox, BoxesDifferingOnlyInNameAreUnequal)
{
    CTextBox one;
    CTextBox two;
    EXPECT_TRUE(one.IsEqual(&two));
    two.m_geometry.m_name = "Heading";
    EXPECT_FALSE(one.IsEqual(&two));
}

TEST(FormBox, ClearLayoutLeavesTheGeometryAndResetBaseResetsIt)
{
    CContentsBox box("Contents");
    box.m_geometry.m_id = 4;
    // Gives layout results, geometry and design state recognisable values, to show which group
    // each of the two calls clears.
    box.m_layoutKnown = TRUE;
    box.m_layoutWidth = 300;
    box.m_layoutRect = CRect(1, 2, 3, 4);
    box.m_designState[1] = 9;
    box.ClearLayout();
    EXPECT_FALSE(box.m_layoutKnown);
    EXPECT_EQ(box.m_layoutWidth, 0);
    EXPECT_TRUE(box.m_layoutRect.IsRectNull());
    EXPECT_EQ(box.m_geometry.m_id, 4);
    EXPECT_EQ(box.m_geometry.m_name, "Contents");
    // Design state is not a layout result: it outlasts ClearLayout and goes only with ResetBase.
    EXPECT_EQ(box.m_designState[1], 9u);
    box.ResetBase();
    EXPECT_TRUE(box.m_geometry.IsEqual(CBoxGeometry()));
    EXPECT_EQ(box.m_designState[1], 0u);
}

TEST(FormBox, NewTextBoxesHoldTheirDefaultContents)
{
    const CTextBox text;
    EXPECT_TRUE(text.m_contents.m_areas.IsEqual(CTextAreas()));
    EXPECT_EQ(text.m_contents.m_areas.m_justifications[0], kJustifyCentre);
    EXPECT_EQ(text.m_contents.m_areas.m_justifications[4], kJustifyLeft);
    EXPECT_EQ(text.m_contents.m_areas.m_styleNames[8], "Default");
    const CContentsBox contents;
    EXPECT_EQ(contents.m_format.m_position, 6);
    EXPECT_EQ(contents.m_format.m_justification, kJustifyLeft);
    EXPECT_EQ(contents.m_format.m_styleName, "Default");
    EXPECT_EQ(CContentsBox("").m_geometry.m_name, "");
    const CPictureBox picture;
    EXPECT_EQ(picture.m_pictureSpec.m_pictureNumber, 1);
    EXPECT_EQ(CLogoBox().m_logoSpec.m_customAreas.m_styleNames[0], "Logo");
}

TEST(FormBox, ResettingACoverSheetElementKeepsItsKind)
{
    CCoverSheetElement element;
    element.m_elementSet.m_kind = 5;
    element.m_elementSet.m_custom = 1;
    element.m_fieldPrefix = "Sire.";
    element.m_geometry.m_name = "Sire";
    // Reset on the element restores name, prefix and custom setting but spares the kind. Calling
    // Reset on the element set itself, further down, clears the kind to 0 as well.
    element.Reset();
    EXPECT_EQ(element.m_elementSet.m_kind, 5);
    EXPECT_EQ(element.m_elementSet.m_custom, 0);
    EXPECT_EQ(element.m_geometry.m_name, "Details");
    EXPECT_EQ(element.m_fieldPrefix, "");
    element.m_elementSet.Reset();
    EXPECT_EQ(element.m_elementSet.m_kind, 0);
}

TEST(FormBox, CoverSheetTextOfBothVersions)
{
    CCoverSheetElement element;
    element.m_elementSet.m_kind = 5;
    element.m_fieldPrefix = "Dam.";
    CStringArray items = DecodedItems(element.WriteText());
    // Version "b" has four items, with the field prefix as the last.
    ASSERT_EQ(items.GetSize(), 4);
    EXPECT_EQ(items[0], "b");
    EXPECT_EQ(items[3], "Dam.");
    CCoverSheetElement read;
    ASSERT_TRUE(read.ReadText(element.WriteText()));
    EXPECT_TRUE(read.IsEqual(&element));
    // Dropping the prefix and changing the letter gives the three-item version "a".
    items.SetSize(3);
    items[0] = "a";
    ASSERT_TRUE(read.ReadText(EncodeStringList(items)));
    // The same object held "Dam." from the earlier read, so the empty prefix shows that reading
    // version "a" clears the old value.
    EXPECT_EQ(read.m_fieldPrefix, "");
    EXPECT_EQ(read.m_elementSet.m_kind, 5);
    // The letter decides the item count: "b" with only three items is refused.
    items[0] = "b";
    EXPECT_FALSE(read.ReadText(EncodeStringList(items)));
}

TEST(FormBox, KeptKindsWriteBackByteForByte)
{
    // An ancestor tree's own items, written by a writer that chose the "a" form where ours would not.
    CStringArray items;
    items.Add("c");
    CBoxGeometry geometry;
    geometry.m_id = 2;
    items.Add(geometry.WriteText());
    // Six placeholder items bring the list to eight: letter, geometry and these. The tree box
    // accepts them without making sense of them.
    for (LPCTSTR item : {"x", "x", "x", "x", "x", "x"})
        items.Add(item);
    // Every length written out, where our writer gathers the six equal lengths into one run.
    CString text = "a8";
    for (INT_PTR i = 0; i < items.GetSize(); ++i)
        text += "," + IntToText(items[i].GetLength());
    text += ",";
    // The finished text is "a8", then the eight lengths, each after a comma, then a comma and the
    // items run together. The first length is 1 for "c", the second that of the geometry, and the
    // last six are 1 each.
    for (INT_PTR i = 0; i < items.GetSize(); ++i)
        text += items[i];
    ASSERT_TRUE(DecodeStringList(text, items));
    // Proves that encoding the items afresh gives a different text. Without this, the
    // byte-for-byte check below would also pass for a box that simply encoded its items again.
    ASSERT_NE(EncodeStringList(items), text);

    std::unique_ptr<CFormBox> tree = CreateFormBox('r');
    ASSERT_TRUE(tree->ReadText(text));
    EXPECT_EQ(tree->WriteText(), text);
    std::unique_ptr<CConfigObject> copy(tree->Clone());
    // The clone must carry the kept text too, or copying a form would change how its trees are
    // written.
    EXPECT_EQ(static_cast<CFormBox*>(copy.get())->WriteText(), text);
    std::unique_ptr<CFormBox> other = CreateFormBox('r');
    EXPECT_FALSE(other->IsEqual(tree.get()));

    tree->m_geometry.m_name = "Tree"; // a changed geometry is written around the kept items
    const CStringArray written = DecodedItems(tree->WriteText());
    ASSERT_EQ(written.GetSize(), 8);
    EXPECT_EQ(written[0], "c");
    EXPECT_EQ(written[7], "x");
    CBoxGeometry read;
    // Only the geometry item is new; it is read on its own to see that the changed name reached
    // it.
    ASSERT_TRUE(read.ReadText(written[1]));
    EXPECT_EQ(read.m_name, "Tree");
}

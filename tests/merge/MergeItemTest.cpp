// Merge items and their list: the stored texts of every version, the Ids, the selection, moving and
// scaling, and the field reference checked against the record type.

#include "merge/MergeItemList.h"
#include "merge/MergeKinds.h"
#include "persist/CommaText.h"
#include "persist/PreferenceValues.h"
#include "tests/merge/MergeSourceFixtures.h"
#include "tests/merge/PackedList.h"

#include <gtest/gtest.h>

namespace {

// Uses EXPECT_TRUE because googletest's ASSERT macros work only in functions returning void. After
// a failed decode the test is marked failed but goes on with whatever the list holds.
CStringArray Elements(const CString& text)
{
    CStringArray list;
    EXPECT_TRUE(DecodeStringList(text, list));
    return list;
}

CString Joined(const CStringArray& list)
{
    return EncodeStringList(list);
}

// The stored text of a new item with one element changed.
CString ItemTextWith(int element, const char* value)
{
    // The index counts from 0, so element 0 is the version letter and element 8 the merge type.
    CStringArray list = Elements(CMergeItem().WriteText());
    list[element] = value;
    return Joined(list);
}

// A new item's text as an older version: "b" without Flags, "a" without Flags and kind 17.
CString OlderItemText(const char* version)
{
    // Starts from the 33 elements of version "c". Taking out index 11, the flags, leaves the 32 of
    // "b"; dropping the last as well, the source of kind 17, leaves the 31 of "a".
    CStringArray list = Elements(CMergeItem().WriteText());
    list.RemoveAt(11);
    if (CString(version) == "a") list.RemoveAt(list.GetSize() - 1);
    list[0] = version;
    return Joined(list);
}

std::unique_ptr<CMergeItem> ItemCalled(const char* id)
{
    auto item = std::make_unique<CMergeItem>();
    item->m_strId = id;
    return item;
}

class MergeItemTest : public ::testing::Test
{
protected:
    // MeasurementUnits is a global that decides the unit in which positions are written. It is
    // saved, set to 0 for inches, and put back by the destructor even when an ASSERT ends a test
    // early, so that no other test sees the change.
    MergeItemTest() : m_units(MeasurementUnits) { MeasurementUnits = 0; }
    ~MergeItemTest() override { MeasurementUnits = m_units; }

private:
    int m_units;
};

} // namespace

TEST_F(MergeItemTest, NewItemWritesVersionCWithItsDefaultsAndTheTextsOfItsParts)
{
    CMergeItem item;
    // 33 elements are 12 plain settings, 3 rendition texts and the 18 sources of kinds 0 to 17,
    // which start at index 15.
    const CStringArray list = Elements(item.WriteText());
    ASSERT_EQ(33, list.GetSize());
    const char* expected[] = {
        "c", "", "1 in", "1 in", "1 in", "0.25 in", "w", "Merge - Proportional - Medium", "1", "0", "1", "0"};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(expected[i], list[i]) << "element " << i + 1;
    EXPECT_EQ(item.m_flagRendition.WriteText(), list[12]);
    EXPECT_EQ(item.m_multiTextRendition.WriteText(), list[14]);
    for (int kind = 0; kind < kMergeKindCount; ++kind)
        EXPECT_EQ(item.GetDataSource(kind)->WriteText(), list[15 + kind]) << "kind " << kind;

    // The unit is written with each number, so 1 in becomes 25.4 mm and reads back equal to the
    // original item, with nothing lost in the conversion.
    MeasurementUnits = 1;
    const CStringArray metric = Elements(item.WriteText());
    EXPECT_EQ("25.4 mm", metric[2]) << "positions in the preferred unit";
    CMergeItem back;
    ASSERT_TRUE(back.ReadText(item.WriteText()));
    EXPECT_TRUE(back == item);
}

TEST_F(MergeItemTest, EverySettingComesBackAndOnlyStoredSettingsCompare)
{
    // Values differ from the defaults, so a setting that was not stored would show. The style name
    // holds a comma to prove that it does not split the list, and 0.33333333 uses all eight
    // decimals a size keeps.
    CMergeItem item;
    item.m_strId = "Price";
    item.m_x = MergeItemInches(0.125);
    item.m_h = MergeItemInches(0.33333333);
    item.m_nAnchor = 7;
    item.m_strStyleName = "Arial,12";
    item.m_nMergeType = kMergeFieldCurrency;
    item.m_nFieldRef = MergeFieldRef(kTestNumber, kTestSireLink);
    item.m_nFlags = kMergeItemHidden | kMergeItemFramed;
    item.m_sources.customText.m_strText = "?Other";
    item.m_textRendition.m_strTextIfNotGiven = "none";
    CMergeItem back;
    ASSERT_TRUE(back.ReadText(item.WriteText()));
    EXPECT_TRUE(back == item);
    EXPECT_EQ(item.WriteText(), back.WriteText());

    // Values worked out during a run are left out of both comparison and copying, so a copied item
    // starts without an old result.
    back.m_strValueText = "run time";
    back.m_nFlagValue = kMergeFlagTrue;
    EXPECT_TRUE(back == item) << "run-time fields are not compared";
    CMergeItem copy(back);
    EXPECT_TRUE(copy.m_strValueText.IsEmpty()) << "nor copied";
    back.m_sources.askDate.m_strPrompt = "changed";
    EXPECT_FALSE(back == item) << "a kind not selected still counts";
}

TEST_F(MergeItemTest, OlderVersionsReadWithTheirExactCounts)
{
    CMergeItem item;
    ASSERT_TRUE(item.ReadText(OlderItemText("b")));
    EXPECT_EQ(0u, item.m_nFlags);
    ASSERT_TRUE(item.ReadText(OlderItemText("a")));
    EXPECT_EQ(0u, item.m_nFlags);
    EXPECT_TRUE(item == CMergeItem()) << "kind 17 at its defaults";

    // Only the letter changes here, not the number of elements, so each text has one element too
    // many or too few for the version it claims. The count must match the version exactly.
    CStringArray list = Elements(OlderItemText("b"));
    list[0] = "a";
    EXPECT_FALSE(item.ReadText(Joined(list))) << "\"a\" with 32 elements";
    list = Elements(OlderItemText("a"));
    list[0] = "c";
    EXPECT_FALSE(item.ReadText(Joined(list))) << "\"c\" with 31 elements";
    EXPECT_FALSE(item.ReadText("")) << "no elements";
    EXPECT_FALSE(item.ReadText("not a list"));
}

TEST_F(MergeItemTest, ElementsOutOfRangeAreRefused)
{
    // Tries one stored element at a time against its limits. The merge type at index 8 takes 12
    // but not 13, the rendition at index 10 takes 2 but not 3, and the field reference at index 9
    // takes the full unsigned range but no minus sign. Sizes may carry another unit, such as "2.5
    // cm", but a unit without a number is refused.
    const struct
    {
        int element;
        const char* value;
        bool reads;
    } cases[] = {
        {8, "13", false},    {8, "-1", false},    {8, "12", true},      {8, "x", false},
        {10, "3", false},    {10, "2", true},     {10, "-0", true},     {6, "NE", true},
        {6, "north", false}, {6, "", false},      {9, "-5", false},     {9, "4294967295", true},
        {11, "x", false},    {2, "2.5 cm", true}, {2, "inches", false}, {4, "1001", false},
        {3, "-1000", true},  {5, "2000", false},  {7, "", true},        {12, "not a rendition", false},
    };
    for (const auto& c : cases) {
        // A fresh item for every case, so that a failed read cannot affect the next one.
        CMergeItem item;
        EXPECT_EQ(c.reads, bool(item.ReadText(ItemTextWith(c.element, c.value))))
            << "element " << c.element + 1 << " \"" << c.value << "\"";
    }
    CMergeItem item;
    ASSERT_TRUE(item.ReadText(ItemTextWith(6, "SW")));
    EXPECT_EQ(8, item.m_nAnchor) << "capitals read as lower case";
}

TEST_F(MergeItemTest, KindsAndNames)
{
    // Kind 0 is the result for a pair that has no kind of its own, such as Ask-Text as a flag
    // graphic, or for a type past the last one, 12.
    EXPECT_EQ(0, KindIndexOf(kMergeAskText, kRenditionFlagGraphic));
    EXPECT_EQ(0, KindIndexOf(13, kRenditionText));
    CMergeItem item;
    EXPECT_EQ(item.GetDataSource(3), &item.GetSelectedSource()) << "Ask-Text as Text is kind 3";
    EXPECT_EQ(nullptr, item.GetDataSource(18));
    EXPECT_STREQ("Field-Text (Multiline)", MergeTypeName(kMergeFieldMultiText));
    EXPECT_STREQ("?", MergeTypeName(13));
    EXPECT_STREQ("Text (Multiline)", RenditionName(kRenditionMultiText));
    EXPECT_STREQ("?", RenditionName(-1));
    // An Id starts with a letter or an underscore; digits are accepted only after that, and
    // hyphens, blanks and an empty Id are refused.
    for (const char* id : {"_a1", "A", "x_9"})
        EXPECT_TRUE(IsValidMergeItemId(id)) << id;
    for (const char* id : {"1a", "a-b", "", "a b"})
        EXPECT_FALSE(IsValidMergeItemId(id)) << id;
}

TEST_F(MergeItemTest, ListTextsCountsAndSelection)
{
    CMergeItemList list;
    list.Add(ItemCalled("First"));
    list.Add(ItemCalled("second"));
    list.m_strCurrentId = "First";
    list.AddToSelection("second");
    CMergeItemList back;
    ASSERT_TRUE(back.ReadText(list.WriteText()));
    EXPECT_TRUE(back == list);

    // The list text is "d", the item count, one text per item, the current Id and the selection.
    // Reading replaces what the list held, so the two items from above must be gone.
    ASSERT_TRUE(back.ReadText(Packed({"d", "0", "", "a0,"})));
    EXPECT_EQ(0, back.GetCount());
    EXPECT_TRUE(back.m_strCurrentId.IsEmpty());
    EXPECT_EQ(0, back.m_selection.GetSize());

    const CString item = CMergeItem().WriteText();
    EXPECT_FALSE(back.ReadText(Packed({"d", "2", item, item, item, "", "a0,"}))) << "3 items counted as 2";
    EXPECT_FALSE(back.ReadText(Packed({"d", "-1", "", "a0,"})));
    EXPECT_FALSE(back.ReadText(Packed({"e", "0", "", "a0,"})));
    EXPECT_FALSE(back.ReadText(Packed({"d", "0", ""})));
    // The count is right, but the second item cannot be read. A failed read does not restore the
    // earlier contents, so after FALSE the list may be partly filled.
    EXPECT_FALSE(back.ReadText(Packed({"d", "2", item, "bad", "", "a0,"})));
    EXPECT_EQ(1, back.GetCount()) << "the items read before the faulty one stay";

    // Looking up an Id ignores letter case, whereas the selection compares it exactly. An empty Id
    // finds nothing.
    EXPECT_EQ(list.GetAt(1), list.FindById("SECOND"));
    EXPECT_EQ(nullptr, list.FindById(""));
    EXPECT_FALSE(list.RemoveFromSelection("Second")) << "letter case counts";
    EXPECT_TRUE(list.RemoveFromSelection("second"));
    // The selection is kept sorted: "a" is added after "b" but stands first.
    list.AddToSelection("b");
    list.AddToSelection("a");
    EXPECT_EQ("a", list.m_selection[0]);

    // Remove hands ownership to the caller, so the item outlives its place in the list. Asking
    // again for the same item gives null and leaves the list alone.
    std::unique_ptr<CMergeItem> taken = list.Remove(list.GetAt(0));
    ASSERT_TRUE(taken);
    EXPECT_EQ("First", taken->m_strId);
    EXPECT_EQ(1, list.GetCount());
    EXPECT_EQ(nullptr, list.Remove(taken.get()));
}

TEST_F(MergeItemTest, MoveAndScaleKeepEightDecimals)
{
    CMergeItemList list;
    list.Add(ItemCalled("A"));
    CMergeItem& item = *list.GetAt(0);
    item.m_w = MergeItemInches(0.5);
    item.m_textRendition.m_cellSize = MergeItemInches(0.25);
    // Positions and sizes both scale: x goes from its default of 1 to 2, and w from 0.5 to 1.
    // Moving by -1 then changes x alone, back to 1.
    list.ScaleAll(2, 2);
    EXPECT_DOUBLE_EQ(2.0, item.m_x.ToDouble());
    EXPECT_DOUBLE_EQ(1.0, item.m_w.ToDouble());
    EXPECT_DOUBLE_EQ(0.5, item.m_textRendition.m_cellSize.ToDouble()) << "the rendition scales too";
    list.MoveAll(-1, 0);
    EXPECT_DOUBLE_EQ(1.0, item.m_x.ToDouble());
    EXPECT_DOUBLE_EQ(1.0, item.m_w.ToDouble());
    // 1 times 1/3 has endless decimals; the stored position is cut to eight, which is why the text
    // is compared here and not a double.
    list.ScaleAll(1.0 / 3, 1);
    EXPECT_EQ("0.33333333", item.m_x.ToText());
}

TEST_F(MergeItemTest, FieldReferencesTheRecordTypeLacksAreDropped)
{
    CMergeTestDocument document;
    const struct
    {
        DWORD ref;
        DWORD kept;
    } cases[] = {
        {MergeFieldRef(kTestText), MergeFieldRef(kTestText)},
        {MergeFieldRef(1000), 0},
        {MergeFieldRef(kTestText, 1000), 0},
        {MergeFieldRef(0, kTestFlag), 0},
        {0, 0},
    };
    for (const auto& c : cases) {
        CMergeItem item;
        // The type need not suit the field: the text field in the first case keeps both its
        // reference and the date type.
        item.m_nMergeType = kMergeFieldDate;
        item.m_nFieldRef = c.ref;
        item.ValidateFieldRef(document.m_register);
        EXPECT_EQ(c.kept, item.m_nFieldRef) << c.ref;
        // The || binds tighter than the ?:, so the date type is expected when there was no
        // reference or when it was kept. Only dropping a reference turns the item into Field-Text.
        EXPECT_EQ(c.ref == 0 || c.kept ? kMergeFieldDate : kMergeFieldText, item.m_nMergeType) << c.ref;
    }
}

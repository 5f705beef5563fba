/*
 * Checks how CPictureBox and its CBoxPictureSpec are stored, compared and turned into picture
 * markup. Several versions of both texts are read, and older subject codes end up as a field
 * prefix on the box, which is then put in front of field names when the markup is built. The
 * markup wording depends on the global term table, so that test uses a fixture which fills the
 * table and restores it.
 */
#include "forms/model/PictureBoxes.h"

#include "persist/CommaText.h"
#include "tests/forms/model/DecodedItems.h"
#include "text/DefaultTerms.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

namespace {

CString List(std::initializer_list<LPCTSTR> items)
{
    CStringArray list;
    for (LPCTSTR item : items)
        list.Add(item);
    return EncodeStringList(list);
}

// A box text of the version around a geometry text, the settings and, for "b", the prefix.
CString PictureBoxText(LPCTSTR version, const CString& spec, LPCTSTR prefix = nullptr)
{
    CStringArray items;
    items.Add(version);
    items.Add(CBoxGeometry().WriteText());
    items.Add(spec);
    // A null prefix leaves the item out, whereas "" adds a blank one. The count differs, and the
    // version tests rely on that.
    if (prefix) items.Add(prefix);
    return EncodeStringList(items);
}

// The picture markup names the animal by the term of the default vocabulary.
class PictureMarkup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The whole table is copied before terms are added, so TearDown can put it back by a
        // single assignment.
        m_saved = GetTermTable();
        for (const CDefaultTerm& term : DefaultTermTable())
            AddTerm(term.m_pszName, SubstitutedTerms(term.m_pszValue), 0);
    }
    void TearDown() override { GetTermTable() = m_saved; }

    CNamedStringMap m_saved;
};

} // namespace

TEST(PictureBox, NewBoxWritesTheFirstPictureWithoutLabelOrPrefix)
{
    const CPictureBox box;
    const CStringArray items = DecodedItems(box.WriteText());
    ASSERT_EQ(items.GetSize(), 4);
    EXPECT_EQ(items[0], "b");
    EXPECT_EQ(items[1], box.m_geometry.WriteText());
    // The spec is a nested list: version "c", subject "i", picture number 1 and an empty label.
    EXPECT_EQ(items[2], List({"c", "i", "1", ""}));
    EXPECT_EQ(items[3], "");
    EXPECT_EQ(box.m_geometry.m_name, "Picture");
}

TEST(PictureBox, SettingsVersions)
{
    CBoxPictureSpec spec;
    // Values other than the defaults are set first, because a version "a" text carries neither
    // number nor label and must reset them to 1 and empty.
    spec.m_pictureNumber = 3;
    spec.m_label = "Old";
    ASSERT_TRUE(spec.ReadText(List({"a", "i"})));
    EXPECT_EQ(spec.m_pictureNumber, 1);
    EXPECT_EQ(spec.m_label, "");
    ASSERT_TRUE(spec.ReadText(List({"b", "g", "4"})));
    EXPECT_EQ(spec.m_pictureNumber, 4);
    EXPECT_EQ(spec.m_subjectCode, 3);
    ASSERT_TRUE(spec.ReadText(List({"c", "i", "2", "Sire: <Name>"})));
    EXPECT_EQ(spec.m_label, "Sire: <Name>");
    CBoxPictureSpec read;
    ASSERT_TRUE(read.ReadText(spec.WriteText()));
    EXPECT_EQ(read.m_pictureNumber, 2);
    EXPECT_EQ(read.m_label, "Sire: <Name>");

    // Picture numbers run from 1 to 4, so 0 and 5 are refused. So are unknown, doubled or capital
    // subject letters, a number in words, and an item count that does not fit the version: two for
    // "a", three for "b", four for "c".
    for (const CString& text : {List({"b", "i", "5"}), List({"b", "i", "0"}), List({"c", "q", "1", ""}),
                                List({"b", "ii", "1"}), List({"b", "i", "1", ""}), List({"c", "i", "1"}),
                                List({"a", "I"}), List({"b", "i", "one"}), CString(""), CString("a1")})
        EXPECT_FALSE(CBoxPictureSpec().ReadText(text)) << LPCTSTR(text);
}

TEST(PictureBox, OlderSubjectCodesFoldIntoTheFieldPrefix)
{
    CPictureBox box;
    // Subject "m" turns into the prefix "Father" and the subject code goes back to 0, while
    // picture number 2 is kept.
    ASSERT_TRUE(box.ReadText(PictureBoxText("b", List({"b", "m", "2"}), "")));
    EXPECT_EQ(box.m_fieldPrefix, "Father");
    EXPECT_EQ(box.m_pictureSpec.m_subjectCode, 0);
    EXPECT_EQ(box.m_pictureSpec.m_pictureNumber, 2);
    // With subject "s" the prefix stored in the box text is the one that counts.
    ASSERT_TRUE(box.ReadText(PictureBoxText("b", List({"a", "s"}), "Mother")));
    EXPECT_EQ(box.m_fieldPrefix, "Mother");
    ASSERT_TRUE(box.ReadText(PictureBoxText("a", List({"a", "b"}))));
    EXPECT_EQ(box.m_fieldPrefix, "Father");
    // Written again, the box carries the record's own subject and the prefix.
    const CStringArray items = DecodedItems(box.WriteText());
    EXPECT_EQ(DecodedItems(items[2])[1], "i");
    EXPECT_EQ(items[3], "Father");

    // The box still had "Father" from the previous read, so the prefix must be cleared when the
    // text gives none.
    ASSERT_TRUE(box.ReadText(PictureBoxText("a", List({"a", "i"}))));
    EXPECT_EQ(box.m_fieldPrefix, "");
    // A version "a" box takes exactly three items and "b" exactly four, so a prefix too many or
    // missing is refused.
    EXPECT_FALSE(box.ReadText(PictureBoxText("a", List({"a", "i"}), "")));
    EXPECT_FALSE(box.ReadText(PictureBoxText("b", List({"a", "i"}))));
    EXPECT_FALSE(box.ReadText(PictureBoxText("b", List({"a", "q"}), "")));
}

TEST_F(PictureMarkup, CentreAreaHoldsTheLabelAndThePictureMarkup)
{
    CBoxPictureSpec spec;
    spec.m_pictureNumber = 2;
    spec.m_label = "Sire: <ShortTitledName>";
    CTextAreas areas;
    // Text left in another area must be gone afterwards, which the loop below checks.
    areas.m_texts[4] = "stale";
    // The prefix goes right after the "<" of the label's field and of the picture field, and the
    // number goes at the end: <ShortTitledName> becomes <FatherShortTitledName>, and picture 2
    // becomes <FatherPictureFileName2>.
    spec.BuildAreaTexts(areas, "Father");
    EXPECT_EQ(areas.m_texts[0],
              "{fPicture Label}Sire: <FatherShortTitledName>\r\n"
              "[e*** Picture Not Given For This Cavy ***,{p%},[u[m<FatherPictureFileName2>]]]");
    for (int area = 1; area < kTextAreaCount; ++area)
        EXPECT_EQ(areas.m_texts[area], "") << area;

    spec.m_label.Empty();
    spec.m_pictureNumber = 1;
    // An empty label drops the label line with its line break, and a null prefix leaves the field
    // name bare.
    spec.BuildAreaTexts(areas, nullptr);
    EXPECT_EQ(areas.m_texts[0], "[e*** Picture Not Given For This Cavy ***,{p%},[u[m<PictureFileName1>]]]");

    CPictureBox box;
    box.PrepareForRecord(nullptr, 1);
    EXPECT_EQ(box.m_areaLayout.m_resolvedTexts[0], areas.m_texts[0]);
}

TEST(PictureBox, EqualityAndCopies)
{
    CPictureBox one;
    CPictureBox two;
    // The subject code takes no part in the comparison, and the clone below comes back with 0 in
    // its place; prefix and label do count.
    two.m_pictureSpec.m_subjectCode = 7;
    EXPECT_TRUE(one.IsEqual(&two));
    two.m_fieldPrefix = "Mother";
    EXPECT_FALSE(one.IsEqual(&two));
    two.m_pictureSpec.m_label = "Dam";
    const std::unique_ptr<CConfigObject> clone(two.Clone());
    EXPECT_TRUE(two.IsEqual(clone.get()));
    EXPECT_EQ(static_cast<CPictureBox*>(clone.get())->m_pictureSpec.m_subjectCode, 0);
    const CLogoBox logo;
    // A box of another class is unequal whatever its contents.
    EXPECT_FALSE(one.IsEqual(&logo));
}

TEST(PictureBox, PageSettingsCountAsAChangeWhenEitherDiffers)
{
    CPictureBox box;
    // These are the values of a new box, so nothing changes. The next calls alter just the label
    // and then just the number, and each reports a change.
    EXPECT_FALSE(box.ApplyPictureSettings(1, ""));
    EXPECT_TRUE(box.ApplyPictureSettings(1, "Portrait"));
    EXPECT_EQ(box.m_pictureSpec.m_label, "Portrait");
    EXPECT_TRUE(box.ApplyPictureSettings(3, "Portrait"));
    EXPECT_EQ(box.m_pictureSpec.m_pictureNumber, 3);
}

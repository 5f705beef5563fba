/*
 * Checks how an import layout is turned into a comma text and read back, which texts are refused,
 * and how layouts compare, clone, load by name and give their delimiter and quote characters.
 * CommaList joins separate texts into the stored form and CommaTexts splits it again, so
 * expectations are stated item by item. The tests share no layout, only the constant for an empty
 * field list.
 */
#include "CommaTextLists.h"

#include "persist/CommaText.h"
#include "store/registers/ImportLayout.h"
#include "store/registers/ImportLayoutListType.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The stored form of a field list without fields; its own comma must not split it when it stands
// as one item of the layout's text.
const std::string kEmptyList = "a0,";

TEST(ImportLayout, NewLayoutIsStoredAsTheEightTextsOfVersionB)
{
    CImportLayout layout;
    // The first text is the version letter and the last the ignore header flag, which version a
    // lacks.
    EXPECT_EQ((std::vector<std::string>{"b", "t", "1", "", "0", "", kEmptyList, "t"}),
              CommaTexts(layout.ToText()));
    EXPECT_EQ(CImportLayout::kItemId, layout.m_nPictureKind);

    // Stored members are moved off their defaults, so one lost on the way would leave the fresh
    // layout unequal.
    layout.m_bDelimited = FALSE;
    layout.m_nDelimiter = CImportLayout::kOtherDelimiter;
    layout.m_strDelimiter = "|";
    layout.m_nQuote = CImportLayout::kOtherQuote;
    layout.m_strQuote = "~";
    layout.AddFieldText("+;7;0;4;10;x;y");
    layout.AddFieldText("+;1;0;1;1;");
    layout.m_bIgnoreHeader = FALSE;
    CImportLayout back;
    ASSERT_TRUE(back.FromText(layout.ToText()));
    EXPECT_TRUE(back.IsEqual(&layout));
    ASSERT_EQ(2, back.m_fields.GetSize());
    EXPECT_EQ("+;7;0;4;10;x;y", back.m_fields[0]);
}

TEST(ImportLayout, VersionAHasNoHeaderFlagAndEachVersionItsOwnCount)
{
    const std::vector<std::string> versionA = {"a", "f", "0", "", "2", "", kEmptyList};
    CImportLayout layout;
    // Set against the expected result, so that the TRUE below can only come from reading a version
    // a text.
    layout.m_bIgnoreHeader = FALSE;
    ASSERT_TRUE(layout.FromText(CommaList(versionA)));
    EXPECT_TRUE(layout.m_bIgnoreHeader);
    EXPECT_FALSE(layout.m_bDelimited);
    EXPECT_EQ(CImportLayout::kTab, layout.m_nDelimiter);
    EXPECT_EQ(CImportLayout::kDoubleQuote, layout.m_nQuote);

    // Version a takes seven texts and version b eight; each count under the other letter is
    // refused, as is an empty list.
    std::vector<std::string> aWithEight = versionA;
    aWithEight.push_back("f");
    std::vector<std::string> bWithSeven = versionA;
    bWithSeven[0] = "b";
    for (const auto& texts : {aWithEight, bWithSeven, std::vector<std::string>{}})
        EXPECT_FALSE(layout.FromText(CommaList(texts))) << texts.size();
    EXPECT_FALSE(layout.FromText("not a list"));
}

TEST(ImportLayout, FlagsReadFromOneLetter)
{
    struct Case
    {
        const char* flag;
        BOOL ok;
        BOOL value;
    } cases[] = {
        {"Y", TRUE, TRUE}, {"n", TRUE, FALSE}, {"I", TRUE, 2}, {"YY", FALSE, TRUE}, {"x", FALSE, TRUE}};
    for (const Case& c : cases) {
        CImportLayout layout;
        EXPECT_EQ(c.ok, layout.FromText(CommaList({"b", c.flag, "1", "", "0", "", kEmptyList, "t"})))
            << c.flag;
        EXPECT_EQ(c.value, layout.m_bDelimited) << c.flag;
    }
    CImportLayout badNumber;
    EXPECT_FALSE(badNumber.FromText(CommaList({"b", "t", "one", "", "0", "", kEmptyList, "t"})));
}

TEST(ImportLayout, EqualWhateverNonZeroValueAFlagHolds)
{
    CImportLayout one, two;
    one.m_bDelimited = 1;
    two.m_bDelimited = 2;
    EXPECT_TRUE(one.IsEqual(&two));
    two.m_strDelimiter = "x";
    EXPECT_FALSE(one.IsEqual(&two));
    // Clone hands back a new object through a base pointer, which the caller must delete.
    CImportLayout* copy = static_cast<CImportLayout*>(two.Clone());
    EXPECT_TRUE(copy->IsEqual(&two));
    delete copy;
}

TEST(ImportLayout, LoadByNameFindsOnlyTheExactName)
{
    CImportLayoutListType list;
    CImportLayout stored;
    // Tab differs from a new layout's comma, so it shows that the load really filled the layout.
    stored.m_nDelimiter = CImportLayout::kTab;
    list.SetItem("Club List", stored.ToText(), CImportLayout::kItemId);
    CImportLayout layout;
    EXPECT_FALSE(layout.LoadByName(list, "club list"));
    ASSERT_TRUE(layout.LoadByName(list, "Club List"));
    EXPECT_EQ(CImportLayout::kTab, layout.m_nDelimiter);
    EXPECT_EQ("Import Layouts", list.GetPluralName());
}

TEST(ImportLayout, KindsGiveTheirCharacters)
{
    CImportLayout layout;
    EXPECT_EQ(',', layout.GetDelimiterChar());
    EXPECT_EQ('\0', layout.GetQuoteChar());
    layout.m_nDelimiter = CImportLayout::kTab;
    layout.m_nQuote = CImportLayout::kSingleQuote;
    EXPECT_EQ('\t', layout.GetDelimiterChar());
    EXPECT_EQ('\'', layout.GetQuoteChar());
    layout.m_nDelimiter = CImportLayout::kOtherDelimiter;
    // Only the first character of a longer text is used.
    layout.m_strDelimiter = ";x";
    layout.m_nQuote = CImportLayout::kOtherQuote;
    layout.m_strQuote = "~";
    EXPECT_EQ(';', layout.GetDelimiterChar());
    EXPECT_EQ('~', layout.GetQuoteChar());
    // Kinds outside the known ones fall back to comma and double quote, ignoring the texts still
    // set; the quote fallback is not the none of a new layout.
    layout.m_nDelimiter = 7;
    layout.m_nQuote = 9;
    EXPECT_EQ(',', layout.GetDelimiterChar());
    EXPECT_EQ('"', layout.GetQuoteChar());
}

} // namespace

#include "store/namedlists/VatCodeKind.h"

#include "store/namedlists/VatCodeItem.h"

#include "persist/CommaText.h"
#include "persist/PreferenceValues.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <memory>

namespace {

CString CommaList(std::initializer_list<const char*> entries)
{
    CStringArray list;
    for (const char* entry : entries)
        list.Add(entry);
    return EncodeStringList(list);
}

CVatCodeItem ItemNamed(const CVatCodeKind& kind, LPCTSTR name)
{
    CVatCodeItem item;
    CString text;
    EXPECT_TRUE(kind.m_items.Lookup(name, text)) << name;
    EXPECT_TRUE(item.FromText(text)) << text.GetString();
    return item;
}

TEST(VatCodeKind, ANewListHoldsTheFourBuiltInCodes)
{
    CVatCodeKind kind;
    kind.AddDefaults(0);
    ASSERT_EQ(kind.GetCount(), 4);
    const struct
    {
        const char* name;
        const char* summary;
    } expected[] = {{"Standard", "S (17.5%)"},
                    {"Zero-rated", "Z (0%)"},
                    {"Exempt", "E (0%)"},
                    {"Not Registered", "N (0%)"}};
    for (const auto& e : expected) {
        EXPECT_STREQ(ItemNamed(kind, e.name).GetDescription(), e.summary);
        EXPECT_EQ(kind.GetPicture(e.name), CVatCodeItem::kVatCodePicture);
    }
    CString text;
    kind.m_items.Lookup("Standard", text);
    EXPECT_EQ(text, CommaList({"a", "S", "17.5%"}));
    EXPECT_STREQ(kind.GetPluralName(), "VAT Codes");
}

TEST(VatCodeKind, DefaultsRestoreDamagedBuiltInsAndKeepTheUsersRates)
{
    CVatCodeKind kind;
    kind.SetItem("Standard", CommaList({"a", "S", "20%"}), 56);
    kind.SetItem("Exempt", "damaged", 56);
    kind.SetItem("Reduced", CommaList({"a", "R", "5"}), 56);
    kind.AddDefaults(0);
    EXPECT_EQ(kind.GetCount(), 5);
    EXPECT_STREQ(ItemNamed(kind, "Standard").GetDescription(), "S (20%)");
    EXPECT_STREQ(ItemNamed(kind, "Exempt").GetDescription(), "E (0%)");
    EXPECT_STREQ(ItemNamed(kind, "Reduced").GetDescription(), "R (5%)");

    kind.RemoveAll();
    kind.AddDefaults(0);
    EXPECT_EQ(kind.GetCount(), 4);
    EXPECT_STREQ(ItemNamed(kind, "Standard").GetDescription(), "S (17.5%)");
}

TEST(VatCodeKind, BuiltInNamesAreInternalButNotFixed)
{
    CVatCodeKind kind;
    CStringArray names;
    kind.GetFixedNames(names);
    EXPECT_EQ(names.GetSize(), 0);
    kind.GetInternalNames(names);
    ASSERT_EQ(names.GetSize(), 4);
    EXPECT_STREQ(names[0], "Standard");
    EXPECT_STREQ(names[3], "Not Registered");
}

TEST(VatCodeItem, TextIsCheckedForItsVersionAndEntries)
{
    CVatCodeItem item;
    const struct
    {
        CString text;
        BOOL accepted;
    } cases[] = {
        {CommaList({"a", "S", "17.5%"}), TRUE}, {CommaList({"a", "S", "17.5"}), TRUE}, // a rate without "%"
        {CommaList({"a", "S"}), FALSE},         {CommaList({"b", "S", "0%"}), FALSE},
        {CommaList({"a", "S", "abc"}), FALSE},  {"not a comma text", FALSE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(item.FromText(c.text), c.accepted) << c.text.GetString();
}

TEST(VatCodeItem, CopiesCompareByCodeRateAndPicture)
{
    CVatCodeItem item;
    ASSERT_TRUE(item.FromText(CommaList({"a", "S", "17.5%"})));
    std::unique_ptr<CConfigObject> copy(item.Clone());
    EXPECT_TRUE(item.IsEqual(copy.get()));
    static_cast<CVatCodeItem*>(copy.get())->m_strCode = "s";
    EXPECT_FALSE(item.IsEqual(copy.get()));
    item.Reset();
    EXPECT_TRUE(item.m_strCode.IsEmpty());
    EXPECT_EQ(item.m_nPictureKind, 56);
    EXPECT_EQ(item.ToText(), CommaList({"a", "", "0%"}));
}

} // namespace

namespace {

// The words are fixed by the preference as the program started, so the child process that the test
// starts afresh reads the preference before anything asks for the words.
TEST(VatCodeKindDeathTest, TaxWordsWhenTheTaxWasNotVatAtStart)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            TaxIsVAT = FALSE;
            CVatCodeKind kind;
            TaxIsVAT = TRUE;
            CVatCodeKind later;
            const bool tax = kind.GetPluralName() == "Tax Codes" && later.GetSingularName() == "Tax Code";
            std::exit(tax ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace

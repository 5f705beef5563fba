#include "persist/PersonName.h"

#include <gtest/gtest.h>

TEST(PersonName, SplitsTitleForenamesAndSurname)
{
    const struct
    {
        const char* name;
        const char* title;
        const char* forenames;
        const char* surname;
    } cases[] = {
        {"Mr John Smith", "Mr", "John", "Smith"},
        {"dr & mrs J. Brown", "Dr & Mrs", "J.", "Brown"},
        {"Prof Ann Lee", "Prof.", "Ann", "Lee"},
        {"Smith", "", "", "Smith"},
        {"Mr Smith", "Mr", "", "Smith"},
        {"John Smith 3rd", "", "John", "Smith 3rd"},
        {"  Mr   and  Mrs  Ann   Lee ", "Mr and Mrs", "Ann", "Lee"},
        {"Mary Ann Lee", "", "Mary Ann", "Lee"},
        {"Reverend Dr Lee", "Reverend", "Dr", "Lee"},
    };
    for (const auto& c : cases) {
        CString title("x"), forenames("x"), surname("x");
        EXPECT_TRUE(SplitPersonName(c.name, &surname, &title, &forenames)) << c.name;
        EXPECT_EQ(title, c.title) << c.name;
        EXPECT_EQ(forenames, c.forenames) << c.name;
        EXPECT_EQ(surname, c.surname) << c.name;
    }
}

TEST(PersonName, EmptyNameGivesFalseAndEmptiedOutputs)
{
    CString surname("x");
    EXPECT_FALSE(SplitPersonName("   ", &surname, nullptr, nullptr));
    EXPECT_EQ(surname, "");
    EXPECT_FALSE(SplitPersonName(nullptr, nullptr, nullptr, nullptr));
    EXPECT_TRUE(SplitPersonName("Ann Lee", nullptr, nullptr, nullptr));
}

TEST(PersonName, MatchNameTitleUsesTheListsSpelling)
{
    CString text("REV");
    EXPECT_TRUE(MatchNameTitle(text));
    EXPECT_EQ(text, "Rev.");
    text = "dr.";
    EXPECT_TRUE(MatchNameTitle(text));
    EXPECT_EQ(text, "Dr");
    text = "Duke";
    EXPECT_FALSE(MatchNameTitle(text));
    EXPECT_EQ(text, "Duke");
    text = "";
    EXPECT_FALSE(MatchNameTitle(text));
    EXPECT_EQ(PersonalTitleList().GetSize(), 19);
}

/*
 * Pins the tables behind the show forms: the order of the form types, their stock forms, the
 * default titles and the letter texts. The tests address types and forms by position, so
 * reordering or inserting an entry breaks them even if its content is right.
 */
#include "records/shows/ShowFormTypes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Sizes are checked with ASSERT before indexing, so a shorter table ends the test instead of being
// read past its end.
TEST(ShowFormTypes, KeepTheirOrderStockFormsAndDefaultTitles)
{
    const auto& types = ShowFormTypes();
    ASSERT_EQ(types.size(), 6u);
    const char* kinds[] = {"RecordDetailsDocument", "LetterWizard", "DocumentWizard", "Standard",
                           "RecordDetailsText",     "Custom"};
    for (size_t i = 0; i < types.size(); ++i)
        EXPECT_STREQ(types[i].kind, kinds[i]) << i;
    EXPECT_STREQ(types[4].name, "<ShowDate>, <ShowName>, <RavoShortTitledName>");
    EXPECT_STREQ(types[5].name, types[4].name);
    // The details forms by variant; "All Details" is variant 1 and the default of both kinds.
    ASSERT_EQ(types[0].forms.size(), 5u);
    EXPECT_EQ(types[0].forms[2].name, "Results");
    EXPECT_EQ(types[0].forms[4].name, "User Defined Fields");
    EXPECT_EQ(types[1].forms[0].number, 1);
    EXPECT_EQ(types[1].forms[0].name, "Sample");
    // Entry n stands for n + 1 pages, so index 0 is the singular "1 page" and index 8 is "9
    // pages".
    const auto& merge = types[3].forms;
    ASSERT_EQ(merge.size(), 9u);
    EXPECT_EQ(merge[0].name, "1 page");
    EXPECT_EQ(merge[8].name, "9 pages");
    EXPECT_TRUE(types[5].forms.empty());
    int defaults = 0;
    for (const CShowFormTitle& title : ShowFormTitles())
        if (title.makeDefault) {
            // Counts the defaults over all nine titles; there must be two, both captioned "All
            // Details".
            ++defaults;
            EXPECT_STREQ(title.caption, "All Details");
        }
    EXPECT_EQ(ShowFormTitles().size(), 9u);
    EXPECT_EQ(defaults, 2);
}

TEST(ShowFormTypes, OnlyTheSampleLetterHasAText)
{
    // Copied into a std::string because the returned CString is a temporary that ends with this
    // statement.
    const std::string sample = LPCTSTR(GetShowLetterText(1));
    EXPECT_EQ(
        sample.rfind("\r\n<$Date>\r\n\r\nThis is an example of the type of form you might use for a letter "
                     "or other document that is associated with show records.",
                     0),
        0u);
    for (const char* example :
         {"{b+}\\<JudgeFullName>{b-} is the full name of the judge.",
          "{b+}\\<Comments>{b-} is the judge's critique or comments.",
          "{b+}\\<RavoShortTitledName>{b-} is the normal titled name of the ~animal~ concerned."})
        EXPECT_NE(sample.find(example), std::string::npos) << example;
    EXPECT_NE(sample.find("\r\ne. Look through"), std::string::npos) << "the tip ends with its fifth step";
    // The numbers on either side of the sample's 1 give an empty text.
    EXPECT_TRUE(GetShowLetterText(0).IsEmpty());
    EXPECT_TRUE(GetShowLetterText(2).IsEmpty());
}

} // namespace

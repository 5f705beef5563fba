/*
 * Pins down the built-in table of appointment form types and the letter texts that go with it.
 * Types, forms and letter texts are reached by position, so the tests fix the order as well as the
 * wording.
 */
#include "records/diary/DiaryFormTypes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DiaryFormTypes, KeepTheirOrderAndStockForms)
{
    const auto& types = AppointmentFormTypes();
    // Stops the test on a wrong size, since the lines below index up to element 5.
    ASSERT_EQ(types.size(), 6u);
    const char* kinds[] = {"RecordDetailsDocument", "LetterWizard", "DocumentWizard", "Standard",
                           "RecordDetailsText",     "Custom"};
    for (size_t i = 0; i < types.size(); ++i)
        EXPECT_STREQ(types[i].kind, kinds[i]) << i;
    EXPECT_STREQ(types[4].name, "<Date> <Time>");
    EXPECT_STREQ(types[5].name, "<Date> <Time>");
    ASSERT_EQ(types[0].forms.size(), 4u);
    EXPECT_EQ(types[0].forms[3].name, "User Defined Fields");
    // The merge forms: one page, then two to nine.
    const auto& merge = types[3].forms;
    ASSERT_EQ(merge.size(), 9u);
    EXPECT_EQ(merge[0].name, "1 page");
    EXPECT_EQ(merge[1].name, "2 pages");
    EXPECT_EQ(merge[8].name, "9 pages");
    // The stored number counts from zero, so "9 pages" carries 8.
    EXPECT_EQ(merge[8].number, 8);
    EXPECT_TRUE(types[5].forms.empty());
    EXPECT_EQ(AppointmentFormTitles().size(), 7u);
}

TEST(DiaryFormTypes, OnlyTheSampleLetterHasAText)
{
    // rfind with position 0 can match at the very start alone, so a result of 0 means that the
    // text begins with this passage; what follows it is left open.
    const std::string sample = LPCTSTR(GetAppointmentLetterText(1));
    EXPECT_EQ(
        sample.rfind("\r\n<$Date>\r\n\r\nThis is an example of the type of form you might use for a letter "
                     "or other document that is associated with appointment/task records.",
                     0),
        0u);
    for (const char* example :
         {"{b+}\\<ContactFullName>{b-}", "{b+}\\<Description>{b-}", "{b+}\\<RavoFullTitledName>{b-}"})
        EXPECT_NE(sample.find(example), std::string::npos) << example;
    EXPECT_TRUE(GetAppointmentLetterText(0).IsEmpty());
    EXPECT_TRUE(GetAppointmentLetterText(2).IsEmpty());
    EXPECT_EQ(std::string(LPCTSTR(GetAppointmentLetterhead())).rfind("[\r\nj<$LicencedUserFullName>", 0), 0u);
}

} // namespace

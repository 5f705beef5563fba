/*
 * Checks which names CheckNewFormName refuses for a new form, with the exact warning, and that it
 * trims the name it is given. An empty warning means the name is accepted.
 */
#include "forms/model/NewFormName.h"

#include <gtest/gtest.h>

namespace {

TEST(NewFormNameTest, RefusedNamesAndTheirWarnings)
{
    CMapStringToString documentForms;
    CMapStringToString textForms;
    textForms["Hutch Card"] = "text";
    struct Case
    {
        CString name;
        LPCTSTR warning;
    };
    // Length is judged after trimming, so three blanks count as empty; 255 characters pass and 256
    // do not. Existing names are matched with their case, which lets "hutch card" through.
    const Case cases[] = {
        {CString('x', 256), "Please enter between 1 and 255 characters."},
        {"   ", "Please enter between 1 and 255 characters."},
        {"Pedigrees: Mine", "You may not use the : character here"},
        // A text form's name is refused for a new document form too.
        {"Hutch Card", "There is already a form with this name. Please choose a different name."},
        {"hutch card", ""},
        {CString('x', 255), ""},
        {"Pedigrees - 100% (Mine)", ""},
    };
    for (const Case& c : cases) {
        // The call changes its argument, so it gets a copy of the constant case.
        CString name = c.name;
        EXPECT_EQ(CheckNewFormName(name, {&documentForms, &textForms, nullptr}), c.warning) << c.name;
    }
}

TEST(NewFormNameTest, BlanksAroundTheNameAreDropped)
{
    CString name = "  My Card \t";
    EXPECT_EQ(CheckNewFormName(name, {}), "");
    EXPECT_EQ(name, "My Card");
}

} // namespace

#include "store/namedlists/TextStyleKind.h"

#include <gtest/gtest.h>

namespace {

// Stands in for the form rendering's default styles.
void AddTwoDefaults(CNamedStringMap& styles)
{
    for (const auto& [name, description] :
         {std::pair{"Default", "Times New Roman,10"}, std::pair{"Caption", "Arial,8"}}) {
        CString text;
        if (!styles.Lookup(name, text)) styles.SetAt(name, description);
    }
}

// The defaults come through the installed step, each with the style picture, and a style the database
// already has keeps its description; without the step nothing is added.
TEST(TextStyleKind, TheInstalledDefaultsFillInWhatIsMissing)
{
    CTextStyleKind kind;
    kind.SetItem("Default", "Arial,12", CTextStyleKind::kStylePicture);
    kind.AddDefaults(0);
    EXPECT_EQ(kind.GetCount(), 1) << "no defaults installed";

    const TextStyleDefaultsAdder previous = SetTextStyleDefaultsAdder(AddTwoDefaults);
    kind.AddDefaults(0);
    SetTextStyleDefaultsAdder(previous);
    ASSERT_EQ(kind.GetCount(), 2);
    CString text;
    ASSERT_TRUE(kind.m_items.Lookup("Default", text));
    EXPECT_EQ(text, "Arial,12");
    ASSERT_TRUE(kind.m_items.Lookup("Caption", text));
    EXPECT_EQ(text, "Arial,8");
    EXPECT_EQ(kind.GetPicture("Caption"), CTextStyleKind::kStylePicture);
    EXPECT_EQ(kind.GetSingularName(), "Text Style");
}

} // namespace

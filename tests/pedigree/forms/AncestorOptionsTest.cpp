#include "pedigree/forms/AncestorOptions.h"

#include "values/StyleOptionTable.h"
#include "values/StyleValue.h"

#include <gtest/gtest.h>

namespace {

int OptionOfBit(int bit)
{
    const CStyleOptionTable& catalogue = GetAncestorOptionCatalogue();
    for (int option = 0; option < catalogue.GetCount(); ++option)
        if (catalogue.FirstBit(option) == bit) return option;
    return -1;
}

TEST(AncestorOptions, CatalogueHoldsTheOptionRowsWithTheirPagesAndFamilies)
{
    const CStyleOptionTable& catalogue = GetAncestorOptionCatalogue();
    ASSERT_EQ(catalogue.GetCount(), 134);
    EXPECT_EQ(catalogue.FirstBit(0), 31);
    EXPECT_EQ(catalogue.GetFlags(0), DWORD(STYLE_STARTS_GROUP));
    struct SCase
    {
        int bit;
        DWORD flags;
        const char* group;
    } cases[] = {
        {226, 0x52, ""},     {229, 0x90, ""},       {44, 0x02, ""},  {29, 0x03, "Health/Genetics"},
        {12, 0x01, "User"},  {40, 0x43, "Breeder"}, {135, 0x80, ""}, {136, 0x42, ""},
        {36, 0x43, "Owner"}, {2, 0x02, ""},         {65, 0x00, ""},
    };
    for (const SCase& c : cases) {
        const int option = OptionOfBit(c.bit);
        ASSERT_GE(option, 0) << c.bit;
        EXPECT_EQ(catalogue.GetFlags(option), c.flags) << c.bit;
        CString group;
        catalogue.StartsGroup(option, &group);
        EXPECT_EQ(group, c.group) << c.bit;
    }
    const int regNoAndBody = OptionOfBit(10);
    EXPECT_EQ(catalogue.GetExtraText(regNoAndBody, kOptionPlainMarkup), "<%sRegNo>, <%sRegBody>");
    EXPECT_EQ(catalogue.GetExtraText(regNoAndBody, kOptionKey), "RegNo,RegBody");
    const int breederPhone = OptionOfBit(41);
    EXPECT_EQ(catalogue.GetText(breederPhone), "Breeder & Phone");
    EXPECT_EQ(catalogue.GetExtraText(breederPhone, kOptionMarkup),
              "[j<%sBreederFullName>[e,\r\n[m~Phone~]: ,[m<%sBreederPhone>]]]");
    EXPECT_EQ(catalogue.GetExtraText(breederPhone, kOptionKey), "Ignore");
}

TEST(AncestorOptions, ImportColumnKeysFollowTheCatalogueAndTheSubjectShowsItsSex)
{
    CStyleValue options;
    for (int bit : {0, 7, 8, 10, 15, int(kAncestorFullTitles), int(kAncestorIncludeLabels)})
        options.SetBit(bit, TRUE);
    CString parents;
    AppendImportColumnKeys(0, options, parents);
    EXPECT_EQ(parents, ", _DateOfBirth-*-0-0, _RegNo-*-0-0, _RegNo-*-0-0, _RegBody-*-0-0, _Type-*-0-0, "
                       "_Ignore-*-0-0");
    CString subject;
    AppendImportColumnKeys(-1, CStyleValue(), subject);
    EXPECT_EQ(subject, ", _Sex-*-0-0");
}

TEST(AncestorOptions, FieldReferencesByWholeKey)
{
    struct SCase
    {
        const char* key;
        BOOL found;
        int field, subField;
    } cases[] = {
        {"RegNo,RegBody", TRUE, 0, 0},    {"BreederFullName", TRUE, 25, 332}, {"RegNo", TRUE, 40, 0},
        {"OwnerFullName", TRUE, 24, 332}, {"regno", FALSE, -1, -1},           {"Nothing", FALSE, -1, -1},
    };
    for (const SCase& c : cases) {
        int field = -1, subField = -1;
        EXPECT_EQ(LookupAncestorFieldReference(c.key, field, subField), c.found) << c.key;
        EXPECT_EQ(field, c.field) << c.key;
        EXPECT_EQ(subField, c.subField) << c.key;
    }
}

TEST(AncestorOptions, HelpTexts)
{
    const CString tattoo = BuildOptionHelpText("the ancestor's ~tattoo~", "~Tattoo~", "<%sTattoo>");
    EXPECT_EQ(tattoo.Find("Causes the ancestor's tattoo to be included."), 0) << tattoo;
    EXPECT_NE(tattoo.Find("; by default this is 'Tattoo'"), -1) << tattoo;
    EXPECT_EQ(tattoo.Right(9), "\n<Tattoo>") << tattoo;
    // A remark in brackets follows the phrase; a markup with a bracket construct has no advanced part.
    const CString titles =
        BuildOptionHelpText("the ancestor's additional titles (after titles, separate to the name)",
                            "~AdditionalTitles~", "[j<%sAdditionalTitles>]");
    EXPECT_EQ(titles.Find("Causes the ancestor's additional titles to be included (after titles, separate to "
                          "the name)."),
              0)
        << titles;
    EXPECT_EQ(titles.Find("Customisation Mode"), -1);
    EXPECT_EQ(BuildOptionHelpText("!As it stands", "x", "<%sX>"), "As it stands");
    EXPECT_EQ(BuildOptionHelpText("", "x", "<%sX>"), "");
    EXPECT_EQ(
        BuildOptionHelpText("the [primary] ~breeder~", "", ""),
        "Causes the (primary) breeder to be included. If the 'Include Field Labels' option (on the General "
        "tab) is turned on, this will be displayed with a label to the left.\n\nClick the Advanced tab to "
        "alter the label or the positioning of this field.");
}

} // namespace

/*
 * Checks the fixed tables of forms offered for matings and trial matings, and the rule on which
 * custom form elements may be combined. The table tests pin counts, order and single values,
 * because variants are reached by their index and a moved entry would select another form.
 */
#include "records/matings/MatingStockItems.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Returns the first entry of the kind. The name is needed only where a kind occurs under several
// names, and an empty one matches any.
const CMatingFormType& FormType(const std::vector<CMatingFormType>& types, const std::string& kind,
                                const std::string& name = "")
{
    for (const CMatingFormType& type : types)
        if (type.kind == kind && (name.empty() || type.name == name)) return type;
    // Static, so that the returned reference stays valid after the call.
    static const CMatingFormType none{"", "", {}, {}, {}};
    return none;
}

// Variants that share a name stay apart, in their order: they are told apart by index.
TEST(MatingStockItems, FormTypesKeepTheirVariantsInOrderWithTheirRepeatedNames)
{
    const auto& matings = MatingFormTypes();
    ASSERT_EQ(matings.size(), 20u);
    EXPECT_STREQ(matings[0].kind, "MatingCertificateWizard");
    EXPECT_STREQ(matings[19].kind, "HtmlPedigree");
    const CMatingFormType& certificate = matings[0];
    ASSERT_EQ(certificate.variants.size(), 4u);
    // The first and last variants have one name but styles 0x12 and 0x62, so a search by name
    // could not reach the last.
    EXPECT_STREQ(certificate.variants[0].name, certificate.variants[3].name);
    EXPECT_EQ(certificate.variants[0].style, 0x12u);
    EXPECT_EQ(certificate.variants[3].style, 0x62u);
    EXPECT_EQ(certificate.variants[3].setting, 1);
    const CMatingFormType& html = FormType(matings, "HtmlPedigree");
    EXPECT_STREQ(html.variants[1].name, "Basic Layout - 4 G");
    EXPECT_STREQ(html.variants[3].name, "Basic Layout - 4 G");
    EXPECT_STRNE(html.variants[1].description, html.variants[3].description);

    const auto& trials = TrialMatingFormTypes();
    ASSERT_EQ(trials.size(), 16u);
    EXPECT_EQ(FormType(trials, "Pedigree").numbers, (std::vector<int>{48, 12}));
    EXPECT_EQ(FormType(trials, "Pedigree").variants[1].setting, 1);
    EXPECT_EQ(FormType(matings, "Pedigree").variants[1].setting, 0);
    // The letter wizards number their blank and sample letters the other way round.
    EXPECT_STREQ(FormType(trials, "LetterWizard").forms[1].name, "Blank");
    EXPECT_STREQ(FormType(matings, "LetterWizard", "Letter").forms[1].name, "Sample");
    EXPECT_EQ(MatingFormTitles().size(), 9u);
    EXPECT_EQ(TrialMatingFormTitles().size(), 7u);
}

TEST(MatingStockItems, TheCustomFormWizardKeepsExclusiveElementsApart)
{
    // Bits 0x80 and 0x800 each clash with a neighbour, and 0x10 clashes with 0x800 yet goes with
    // 0x1. The empty set is allowed.
    const struct
    {
        DWORD elements;
        bool allowed;
    } cases[] = {{0x0, true},  {0x80, true},       {0x80 | 0x100, false}, {0x800 | 0x1000, false},
                 {0x10, true}, {0x10 | 0x1, true}, {0x10 | 0x800, false}, {0x1 | 0x2 | 0x4, true}};
    for (const auto& c : cases)
        EXPECT_EQ(IsMatingFormElementSetAllowed(c.elements), c.allowed) << std::hex << c.elements;
}

} // namespace

/*
 * Checks the option catalogues for pedigree subjects and the markup that BuildSubjectDetailsMarkup
 * makes from chosen options. A CStyleValue selects options by bit, and its m_params add labels and
 * influence the order; the builder turns both into nested bracket markup that differs with the
 * output kind. Bits link the two halves: the catalogue tests look rows up by bit, and the markup
 * tests switch bits on.
 */
#include "pedigree/forms/SubjectDetails.h"

#include "pedigree/forms/AncestorOptions.h"
#include "pedigree/forms/FieldMarkup.h"
#include "pedigree/forms/SubjectOptions.h"
#include "text/TermTable.h"
#include "values/StyleOptionTable.h"
#include "values/StyleValue.h"

#include <gtest/gtest.h>

namespace {

// Returns the lowest index whose first bit matches, or -1 if there is none. An option's index and
// its bit are different numbers, so a test that starts from a bit has to go through here before it
// can ask for a text.
int OptionOfBit(const CStyleOptionTable& catalogue, int bit)
{
    for (int option = 0; option < catalogue.GetCount(); ++option)
        if (catalogue.FirstBit(option) == bit) return option;
    return -1;
}

// Gives the text form because m_params holds strings, not CStyleOptionParam objects.
CString Setting(int bit, LPCTSTR label, int useLabel, int showEmpty = 0)
{
    CStyleOptionParam param;
    param.m_nBit = bit;
    param.m_strLabel = label;
    param.m_nUseLabel = useLabel;
    param.m_nShowEmpty = showEmpty;
    return param.ToText();
}

TEST(SubjectOptions, ThreeCataloguesWithTheirOwnBits)
{
    const CStyleOptionTable& animal = GetAnimalSubjectCatalogue();
    const CStyleOptionTable& litter = GetLitterSubjectCatalogue();
    EXPECT_EQ(animal.GetCount(), 154);
    EXPECT_EQ(litter.GetCount(), 202);
    EXPECT_EQ(GetTrialMatingSubjectCatalogue().GetCount(), 157);
    // Addresses are compared, so the selector must hand back the shared catalogue object itself;
    // an equal copy would fail.
    EXPECT_EQ(&GetSubjectOptionCatalogue(8), &litter);
    EXPECT_EQ(&GetSubjectOptionCatalogue(12), &GetTrialMatingSubjectCatalogue());
    EXPECT_EQ(&GetSubjectOptionCatalogue(0), &animal);

    const int sex = OptionOfBit(animal, 5);
    ASSERT_GE(sex, 0);
    EXPECT_EQ(animal.GetText(sex), SubstitutedTerms("~Sex~"));
    EXPECT_EQ(animal.GetExtraText(sex, kSubjectMarkup), "<Sex>");
    const int child = OptionOfBit(litter, 79);
    EXPECT_EQ(litter.GetExtraText(child, kSubjectMarkup), "<LitterMate3ShortTitledName>");
    // The %s is where the parent's prefix goes, giving <FatherStatus> and <MotherStatus> for a
    // litter. Bit 79 above has no %s, and its field stays out of the parents' parts in the litter
    // test below.
    EXPECT_EQ(litter.GetExtraText(OptionOfBit(litter, 25), kSubjectMarkup), "<%sStatus>");

    const int pair = OptionOfBit(animal, 230);
    EXPECT_EQ(animal.GetExtraText(pair, kSubjectPlainMarkup), "<BreederFullName>");
    EXPECT_EQ(animal.GetExtraText(pair, kSubjectSecondPlainMarkup), "<OwnerFullName>");
    EXPECT_EQ(animal.GetHint(pair).Find("Customisation Mode"), -1);
    EXPECT_NE(animal.GetHint(sex).Find("Customisation Mode"), -1);
    // The primary owner's family stands with the address before the phone.
    const int ownerAddress = OptionOfBit(animal, 207);
    EXPECT_EQ(animal.GetText(ownerAddress), SubstitutedTerms("~Owner~ & ~Address~"));
    EXPECT_NE(animal.GetHint(ownerAddress).Find(SubstitutedTerms("~address~")), -1);
    EXPECT_EQ(animal.GetHint(ownerAddress).Find(SubstitutedTerms("~phone~")), -1);
}

TEST(SubjectDetails, TextPedigreeLabelsArePaddedToTheWidest)
{
    CStyleValue options;
    options.SetBit(kAncestorIncludeLabels, TRUE);
    for (int bit : {5, 6, 7})
        options.SetBit(bit, TRUE);
    // Options with a setting come first, in the order added: 6, 7, then 5, which has none and
    // takes its label from the catalogue. "Birth date: " is 12 characters, so the empty label of 7
    // becomes 12 blanks, and a label of 3 letters would get a colon and 8 blanks.
    options.m_params.Add(Setting(6, "Birth date", 1));
    options.m_params.Add(Setting(7, "", 1));
    const CString sex = SubstitutedTerms("~Sex~");
    EXPECT_EQ(BuildSubjectDetailsMarkup(0, 2, options, kDetailsTextPedigree, FALSE, 0),
              "[\r\nj[m[e,[mBirth date: ]%\r\n,[m<DateOfBirth>]]][m[e,[m            ]%\r\n,[m<RegNo>]]]"
              "[m[e,[m" +
                  sex + ":" + CString(' ', 11 - sex.GetLength()) + "]%\r\n,[m<Sex>]]]]");

    // A tabbed block without labels writes no tab codes; blanks become "_" on cover sheets.
    options.SetBit(kAncestorIncludeLabels, FALSE);
    const CString tabbed = BuildSubjectDetailsMarkup(0, 2, options, kDetailsCoverSheetTabbed, FALSE, 0);
    EXPECT_EQ(tabbed.Find("{T"), -1);
    EXPECT_EQ(tabbed.Find("{L"), -1);
    EXPECT_EQ(tabbed.Find("{t}"), -1);
    options.SetBit(kAncestorIncludeLabels, TRUE);
    // A result of 0 from Find means the tab code must open the text, while the -1 above means it
    // is absent.
    EXPECT_EQ(
        BuildSubjectDetailsMarkup(0, 2, options, kDetailsCoverSheetTabbed, FALSE, 0).Find("{T16}[\r\nj"), 0);
    EXPECT_NE(BuildSubjectDetailsMarkup(0, 2, options, kDetailsCoverSheet, FALSE, 0).Find("Birth_date:_"),
              -1);
    EXPECT_EQ(BuildSubjectDetailsMarkup(0, 2, options, kDetailsHtml + 1, FALSE, 0), "");
    EXPECT_EQ(BuildSubjectDetailsMarkup(0, 2, CStyleValue(), kDetailsTextPedigree, FALSE, 0), "");
}

TEST(SubjectDetails, LitterParentsThenTheMating)
{
    CStyleValue options;
    options.SetBit(kAncestorIncludeLabels, TRUE);
    options.SetBit(25, TRUE); // each parent's status
    options.SetBit(92, TRUE); // the mating's start date
    options.SetBit(79, TRUE); // a litter mate: never under a parent
    const CString text = BuildSubjectDetailsMarkup(0, 8, options, kDetailsTextPedigree, FALSE, 0);
    // Once the father is known to be found, the rising positions also prove that the other two are
    // present, since a missing one would give -1.
    const int father = text.Find("<FatherStatus>");
    const int mother = text.Find("<MotherStatus>");
    const int start = text.Find("<StartDate>");
    ASSERT_GE(father, 0) << text;
    EXPECT_GT(mother, father);
    EXPECT_GT(start, mother);
    EXPECT_NE(text.Find(SubstitutedTerms("~Father~ ~Status~:")), -1) << text;
    EXPECT_EQ(text.Find("<FatherLitterMate3"), -1);
    EXPECT_NE(text.Find("<LitterMate3ShortTitledName>"), -1);
    // Without the term the label stands alone; the mother alone shows no mating details.
    const CString plain =
        BuildSubjectDetailsMarkup(kDetailsMotherPlain, 8, options, kDetailsTextPedigree, FALSE, 0);
    EXPECT_NE(plain.Find(SubstitutedTerms("~Status~:")), -1);
    EXPECT_EQ(plain.Find(SubstitutedTerms("~Mother~ ~Status~")), -1);
    EXPECT_EQ(plain.Find("<StartDate>"), -1);
}

TEST(SubjectDetails, PairsShowOnceWhenTheContactsAreEqual)
{
    CStyleValue options;
    options.SetBit(230, TRUE);
    options.m_params.Add(Setting(230, "Bred,Kept", 1));
    options.SetBit(kAncestorIncludeLabels, TRUE);
    // The outer [s...] markup compares the two names and then holds two outcomes: one row when
    // they are equal, two when they differ. The label "Bred,Kept" is split at its comma, so the
    // shared row reads Bred/Kept and the separate rows read Bred and Kept.
    EXPECT_EQ(
        BuildSubjectDetailsMarkup(0, 1, options, kDetailsList, FALSE, 0),
        "[,_j[s[m<BreederFullName>],[m<OwnerFullName>],[m[e,[mBred/Kept:_]%\r\n,[m<BreederFullName>]]],[m"
        "[e,[mBred:_]%\r\n,[m<BreederFullName>]][e,[mKept:_]%\r\n,[m<OwnerFullName>]]]]]");
    // In HTML a row each, or the pair's two rows when the contacts differ.
    CHtmlDetailsFrame frame;
    frame.labelWidth = 20;
    frame.labelPrefix = "(";
    frame.labelSuffix = ")";
    const CString html = BuildSubjectDetailsMarkup(0, 1, options, kDetailsHtml, FALSE, 0, frame);
    EXPECT_EQ(html.Find("[s[m<BreederFullName>],[m<OwnerFullName>],[m"), 0);
    EXPECT_NE(html.Find("\\<td width=\"20%\">(Bred/Kept)\\</td>"), -1);
    EXPECT_NE(html.Find("(Bred)"), -1);
    EXPECT_NE(html.Find("(Kept)"), -1);
    EXPECT_EQ(html.Find('_'), -1);
    // The stored label stays in m_params, so this shows that the option bit decides whether labels
    // are written.
    options.SetBit(kAncestorIncludeLabels, FALSE);
    EXPECT_EQ(BuildSubjectDetailsMarkup(0, 1, options, kDetailsHtml, FALSE, 0, frame).Find("Bred"), -1);
    EXPECT_EQ(GetFirstSubjectPrefix(10), "Father");
    EXPECT_EQ(GetFirstSubjectPrefix(2), "");
}

} // namespace

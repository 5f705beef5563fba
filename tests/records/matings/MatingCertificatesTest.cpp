// The mating certificate's nine styles and the litter certificate: their names and flags, how their
// boxes share the printable page once laid out, and the words their texts were made with.

#include "forms/model/DocForm.h"
#include "forms/model/DocFormType.h"
#include "forms/model/TextBoxes.h"
#include "records/matings/MatingCertificates.h"
#include "tests/records/matings/LaidOutLayouts.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The count together with the default and the eight names looked up here pins the set exactly:
// nothing is missing and nothing extra is present.
TEST(MatingCertificates, NineStylesTheFirstTheDefaultAndTheSireOwnersOnesPreferred)
{
    CDocFormType type;
    BuildMatingCertificateForms(type);
    EXPECT_EQ(type.GetEntryCount(), kMatingCertificateStyleCount);
    EXPECT_EQ(type.m_defaultChoice.m_strLayoutName, "Logo+Name & Address");
    for (LPCTSTR name :
         {"Logo+Picture+Name & Address", "Logo+Picture", "Logo", "Picture", "Picture+Name & Address",
          "Blank header style A", "Blank header style B", "Blank header style C"})
        EXPECT_TRUE(type.HasEntry(name)) << name;

    // ListLayouts offers six of the nine; the three blank header styles exist as entries but are
    // left out. The star is this test's own mark for a layout whose preferred flag is set.
    CStringArray names;
    CDWordArray preferred;
    type.ListLayouts(names, preferred);
    std::vector<std::string> listed;
    for (int i = 0; i < names.GetSize(); ++i)
        listed.push_back(std::string(names[i]) + (preferred[i] ? " *" : ""));
    // Sorted so that the comparison does not depend on the order in which the layouts are listed.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{"Logo", "Logo+Name & Address *", "Logo+Picture",
                                                "Logo+Picture+Name & Address *", "Picture",
                                                "Picture+Name & Address *"}));
}

TEST(MatingCertificates, EveryStyleSharesThePageFromHeaderToFees)
{
    CDocFormType type;
    BuildMatingCertificateForms(type);
    // The walk covers every entry in whatever order the map gives, so failures name the style they
    // belong to.
    POSITION pos = type.m_entryTexts.GetStartPosition();
    while (pos) {
        CString name, text;
        type.m_entryTexts.GetNextAssoc(pos, name, text);
        const auto form = LaidOutEntry(type, name);
        EXPECT_EQ(form->m_settings.m_printerPaperName, "Default-Portrait");
        // Five rows with four gaps between them: 15+1+25+1+36+3+14+1+4 = 100, so the last row ends
        // exactly at the foot of the page. A change to one height has to be made up elsewhere in
        // the list.
        EXPECT_EQ(VerticalBudget(*form), (std::vector<int>{15, 1, 25, 1, 36, 3, 14, 1, 4})) << LPCTSTR(name);

        // The dates and the dam's owner stand side by side, one from each margin, 2 % apart.
        const CFormBox* dates = form->FindBox("Dates");
        // The box is named with the current word for the mother, so the name looked up goes
        // through the same substitution.
        const CFormBox* owner = form->FindBox(SubstitutedTerms("~Mother~ Owner"));
        ASSERT_NE(dates, nullptr);
        ASSERT_NE(owner, nullptr);
        EXPECT_EQ(dates->m_layoutRect.top, owner->m_layoutRect.top);
        EXPECT_EQ(dates->m_layoutRect.left, 0);
        EXPECT_EQ(owner->m_layoutRect.right, kLaidOutPage);
        EXPECT_EQ(owner->m_layoutRect.left - dates->m_layoutRect.right, 200);
    }
    // The header rows: two 49 % boxes 2 % apart, or thirds with 1 % gaps.
    const auto logoAddress = LaidOutEntry(type, "Logo+Name & Address");
    // With 49 % boxes the first ends at 4900 and the second starts at 5100, which leaves the 200
    // units.
    EXPECT_EQ(logoAddress->GetBox(1)->m_layoutRect.left - logoAddress->GetBox(0)->m_layoutRect.right, 200);
    const auto thirds = LaidOutEntry(type, "Logo+Picture+Name & Address");
    // The boxes start at 34 % and 67 %. After the 1 % gaps that leaves 33 % for the outer boxes
    // and 32 % for the middle one.
    EXPECT_EQ(thirds->GetBox(1)->m_layoutRect.left, 3400);
    EXPECT_EQ(thirds->GetBox(2)->m_layoutRect.left, 6700);
    EXPECT_EQ(thirds->GetBox(2)->m_layoutRect.right, kLaidOutPage);
}

TEST(MatingCertificates, TheTextsHoldTheWordsOfTheirMomentAndTheFieldCodes)
{
    // The term table is shared by the whole process, so the current word is kept and put back
    // straight after the build, before any check that could leave the test early.
    const CString kept = SubstitutedTerms("~Father~");
    AddTerm("Father", "Stud", 0);
    CDocFormType type;
    BuildMatingCertificateForms(type);
    AddTerm("Father", kept, 0);
    // By now the old word is in force again. Finding Stud in the laid-out text therefore proves
    // that the words were filled in when the forms were built, not when they are laid out.
    const auto form = LaidOutEntry(type, "Picture+Name & Address");
    const auto* address = dynamic_cast<const CContentsBox*>(form->FindBox("Name & Address"));
    ASSERT_NE(address, nullptr);
    const CString& text = address->m_format.m_text;
    // Only the term between tildes changes; the field codes keep the name Father, because they
    // identify fields and not wording.
    EXPECT_NE(text.Find("Stud:{i-}\r\n<FatherOwnerFullName>\r\n<FatherOwnerAddress>"), -1) << LPCTSTR(text);
    EXPECT_EQ(text.Find('~'), -1);
    EXPECT_EQ(address->m_format.m_styleName, "Mating Cert. - Name & Address");

    const auto* fees = dynamic_cast<const CTextBox*>(form->FindBox("Fees"));
    ASSERT_NE(fees, nullptr);
    EXPECT_EQ(fees->m_contents.m_areas.m_texts[6], SubstitutedTerms("[e,[m~StudFee~]: %,[m<Fee>]]"));
    EXPECT_EQ(fees->m_contents.m_areas.m_texts[2], SubstitutedTerms("~Pleaseadviseresults~."));
    EXPECT_TRUE(fees->m_contents.m_areas.m_texts[0].IsEmpty());
}

TEST(MatingCertificates, TheLitterCertificateListsFifteenLitterMatesAboveBothParentsAncestors)
{
    CDocFormType type;
    BuildLitterCertificateForm(type);
    ASSERT_EQ(type.GetEntryCount(), 1);
    CStringArray names;
    CDWordArray preferred;
    type.ListLayouts(names, preferred);
    ASSERT_EQ(names.GetSize(), 1);
    EXPECT_EQ(names[0], "Standard");
    EXPECT_EQ(preferred[0], 1u);

    const auto form = LaidOutEntry(type, "Standard");
    // Again five rows that use up the page: 5+1+10+1+32+1+38+2+10 = 100.
    EXPECT_EQ(VerticalBudget(*form), (std::vector<int>{5, 1, 10, 1, 32, 1, 38, 2, 10}));
    const auto* mates = dynamic_cast<const CContentsBox*>(form->FindBox("Litter Mates"));
    ASSERT_NE(mates, nullptr);
    const CString& text = mates->m_format.m_text;
    // Each row is expected to hold one code ending in Name>, so counting those counts the rows.
    // Searching on from at + 1 moves past the last hit and lets the loop end.
    int rows = 0;
    for (int at = text.Find("Name>"); at >= 0; at = text.Find("Name>", at + 1))
        ++rows;
    EXPECT_EQ(rows, kLitterMateRows);
    EXPECT_NE(text.Find("<LitterMate15Name>{t}<LitterMate15Sex>{t}<LitterMate15RegNo>{t}{L61}<"
                        "LitterMate15AbbrevType>{L0}\r\n"),
              -1);
    EXPECT_EQ(text.Find("<LitterMate16"), -1);
    // Position 0 means this code opens the text, ahead of the first litter mate's row.
    EXPECT_EQ(text.Find("{T42,49,61}"), 0);
}

} // namespace

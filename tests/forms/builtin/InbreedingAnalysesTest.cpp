/*
 * Checks the stored texts of animal stock forms 34 to 42, which lay out inbreeding figures as text
 * with tab stops. Form 34 is compared character for character, and its markup is then the pattern
 * from which the expected markup of 35 to 37 is made. The larger tables, 38 to 42, are only
 * sampled by their tab stops, some rows and their last fields. Forms are found by position, so a
 * form inserted earlier in the table shifts every number used here.
 */
#include "forms/builtin/StockForms.h"
#include "forms/model/DocForm.h"
#include "forms/model/TextBoxes.h"

#include <gtest/gtest.h>

namespace {

// The markup of the one contents box of animal stock form `number` (from 1).
CString AnalysisMarkup(int number)
{
    // A missing box, or one that is not a contents box, gives an empty string instead of a null
    // dereference.
    CDocForm form;
    EXPECT_TRUE(form.FromText(AnimalStockForms().GetEntries()[number - 1].m_pszTemplateText));
    const auto* box = dynamic_cast<const CContentsBox*>(form.FindBox("Text"));
    return box ? box->m_format.m_text : CString();
}

// The generation count stands in two shapes, as the last argument before each closing bracket and
// as the bare 8 after the bold label. The test for 16 to 32 generations replaces exactly these
// two.
const CString kCoefficientTo8G =
    "{T35}[e,{b+}[mName]:{t}{b-}%,[m<Name>]]\r\n"
    "[e,{b+}[mSuffix]:{t}{b-}%,[m<Suffix>]]\r\n"
    "[e,{b+}[mFull Title]:{t}{b-}%,[m<FullTitle>]]\r\n"
    "\r\n"
    "{b+}[mMax generations]:{t}{b-}8\r\n"
    "[e,{b+}[mInbreeding Coefficient(F)]:{t}{b-}%,[m<InbreedingCoefficient,0,8>]]\r\n"
    "[e,{b+}[mRate of inbreeding]:{t}{b-}%,[m<InbreedingCoefficient,10,8>]]\r\n"
    "[e,{b+}[mLoss of heterozygosity]:{t}{b-}%,[m<InbreedingCoefficient,11,8>]]\r\n"
    "[e,{b+}[mGenerations found]:{t}{b-}%,[m<InbreedingCoefficient,1,8>]]\r\n"
    "[e,{b+}[mFull generations found]:{t}{b-}%,[m<InbreedingCoefficient,2,8>]]\r\n"
    "[e,{b+}[mTheoretical max. ancestors]:{t}{b-}%,[m<InbreedingCoefficient,3,8>]]\r\n"
    "[e,{b+}[mTotal ancestors found]:{t}{b-}%,[m<InbreedingCoefficient,4,8>]]\r\n"
    "[e,{b+}[mUnique ancestors]:{t}{b-}%,[m<InbreedingCoefficient,5,8>]]\r\n"
    "[e,{b+}[mCommon ancestors]:{t}{b-}%,[m<InbreedingCoefficient,6,8>]]\r\n"
    "[e,{b+}[mDuplicate ancestors]:{t}{b-}%,[m<InbreedingCoefficient,7,8>]]\r\n"
    "[e,{b+}[mCPU time to calculate F]:{t}{b-}%,[m<InbreedingCoefficient,8,8>]]\r\n"
    "\r\n"
    "<InbreedingCoefficient,9,8>";

TEST(InbreedingAnalyses, TheCoefficientTo8GenerationsIsStoredExactly)
{
    // The same 1002 stands in the expected text just before the markup, so a change to the markup
    // has to change both numbers.
    ASSERT_EQ(kCoefficientTo8G.GetLength(), 1002);
    const CString expected =
        "a6,1,6,118,2:1,1133,"
        "b"
        "a1,1,a"
        "a28,1,16,1,2:0,4:1,0,2:1,0,3:1,4,2,2:4,1,2:0,9,2:2,7,1,hDefault-Portraitt0cntafatf100%1-0 in0 "
        "infa2,2:1,"
        "d0720%Defaultf"
        "f"
        "1"
        "sa3,1,88,1030,a"
        "a15,1,4,0,1,2:9,2:6,2:0,2:1,0,7,9,bText1p0:aa0 inp0:aa0 inap100%ap100%ttDefaulta2,2:1,d0"
        "a7,1,1002,7,4:1,c" +
        kCoefficientTo8G + "Default06tf";
    // Entries count from 0, so index 33 is form 34.
    const CString text = AnimalStockForms().GetEntries()[33].m_pszTemplateText;
    EXPECT_EQ(text.GetLength(), 1280);
    EXPECT_EQ(text, expected);
}

TEST(InbreedingAnalyses, TheCoefficientsTo16To32GenerationsAreTheOneTo8WithTheirNumber)
{
    const CString to8 = AnalysisMarkup(34);
    for (const auto& [number, generations] : {std::pair{35, "16"}, {36, "24"}, {37, "32"}}) {
        CString expected = to8;
        // The closing bracket in the pattern keeps the other arguments unchanged: for 16
        // generations, "8,8>" becomes "8,16>", with the first 8 left alone.
        expected.Replace(",8>", CString(",") + generations + ">");
        expected.Replace("{b-}8\r\n", CString("{b-}") + generations + "\r\n");
        EXPECT_EQ(AnalysisMarkup(number), expected) << number;
    }
}

TEST(InbreedingAnalyses, TheTablesHaveTheirTabStopsRowsAndLastFields)
{
    EXPECT_EQ(AnalysisMarkup(38).Left(14), "{T35,52,71,90}");
    // The field is 28 characters long, so this also proves that nothing follows it, not even a
    // line break.
    EXPECT_EQ(AnalysisMarkup(38).Right(28), "<InbreedingCoefficient,9,32>");
    for (const auto& [number, last] : {std::pair{39, 10}, {40, 16}}) {
        const CString markup = AnalysisMarkup(number);
        EXPECT_EQ(markup.Left(13), "{T8,28,48,68}") << number;
        // Form 39 has rows 2G to 10G and form 40 has 2G to 16G, each with four fields; row 2G
        // needs "0,2,1" to "0,2,4".
        for (int g = 2; g <= last; ++g) {
            CString row;
            row.Format("%dG:", g);
            EXPECT_GE(markup.Find(row), 0) << number << " " << row;
            for (int setting = 1; setting <= 4; ++setting) {
                CString field;
                field.Format("<InbreedingCoefficient,0,%d,%d>", g, setting);
                EXPECT_GE(markup.Find(field), 0) << number << " " << field;
            }
        }
        // The table must stop at its last row: form 39 may not contain "11G:".
        CString beyond;
        beyond.Format("%dG:", last + 1);
        EXPECT_LT(markup.Find(beyond), 0) << number;
        EXPECT_GE(markup.Find("search for the section on {b+}Inbreeding Configuration{b-}."), 0);
    }
    for (int number : {41, 42})
        EXPECT_EQ(AnalysisMarkup(number).Left(11), "{T15,35,53}") << number;
    const CString rate = AnalysisMarkup(41);
    EXPECT_GE(rate.Find("<InbreedingCoefficient,13,10>"), 0);
    EXPECT_EQ(rate.Right(28), "<InbreedingCoefficient,9,10>");
    EXPECT_EQ(AnalysisMarkup(42).Right(28), "<InbreedingCoefficient,9,16>");
}

} // namespace

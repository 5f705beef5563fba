#include "pedigree/reports/ReportFormTypes.h"

#include <gtest/gtest.h>

namespace {

const CReportStockForm* FindForm(const CReportFormType& type, const char* name)
{
    for (const CReportStockForm& form : type.forms)
        if (form.name == name) return &form;
    return nullptr;
}

std::vector<CString> ListTitles(const CReportFormType& type)
{
    std::vector<CString> titles;
    for (const CReportStockForm& form : type.forms)
        if (!form.listTitle.IsEmpty()) titles.push_back(form.listTitle);
    return titles;
}

TEST(ReportFormTypesTest, AncestorsFormsCoverEveryVariantInSixteenGenerationSettings)
{
    const auto& types = AncestorsFormTypes();
    ASSERT_EQ(types.size(), 2u);
    const CReportFormType& document = types[0];
    const CReportFormType& text = types[1];
    EXPECT_EQ(document.id, 82);
    EXPECT_EQ(document.caption, "Ancestors - Document Forms");
    EXPECT_EQ(text.caption, "Ancestors");
    EXPECT_EQ(document.forms.size(), size_t(19 * 16));
    const CReportStockForm* common = FindForm(document, "Ancestors - Common Ancestors - By Name - 8 G");
    ASSERT_NE(common, nullptr);
    EXPECT_EQ(common->variant, 1);
    EXPECT_EQ(common->generations, 8);
    EXPECT_EQ(common->printerPaper, "Default-Portrait");
    const CReportStockForm* zavedudodi = FindForm(text, "Ancestors - Zavedudodi Info - 4 G");
    ASSERT_NE(zavedudodi, nullptr);
    EXPECT_EQ(zavedudodi->variant, 3);
    EXPECT_EQ(FindForm(text, "Ancestors - Zavedudodi Info - By Name - 4 G"), nullptr);
    EXPECT_EQ(FindForm(document, "Ancestors - Ancestors Analysis - By % Of Blood - 32 G")->printerPaper,
              "Default-Landscape");
    EXPECT_EQ(FindForm(document, "Ancestors - All Ancestors - By Sex Linkage Probability - 2 G")->variant,
              20);

    EXPECT_EQ(ListTitles(document),
              (std::vector<CString>{"Ancestors - Document Forms - 8 G Listing, By Closest Ancestor",
                                    "Ancestors - Document Forms - 8 G Listing, By % Of Blood",
                                    "Ancestors - Document Forms - 8 G Common Ancestors, By Name",
                                    "Ancestors - Document Forms - 4 G Analysis, By Name",
                                    "Ancestors - Document Forms - 8 G Analysis, By % Of Blood"}));
    const auto textTitles = ListTitles(text);
    EXPECT_EQ(textTitles.size(), 7u);
    EXPECT_EQ(textTitles[5], "Ancestors - 4 G Zavedudodi Info");
    EXPECT_EQ(textTitles[6], "Ancestors - 8 G Zavedudodi Info");
}

TEST(ReportFormTypesTest, BreedingsFormsListTwoSortsUnderTheRecordTypesShortTitles)
{
    const auto animalTypes = BreedingsFormTypes(TRUE);
    ASSERT_EQ(animalTypes.size(), 2u);
    EXPECT_EQ(animalTypes[0].id, 122);
    EXPECT_EQ(animalTypes[0].forms.size(), 6u);
    EXPECT_EQ(animalTypes[0].forms[4].name, "Breedings - By ~DOB~ then ~Father~ then ~Mother~");
    EXPECT_EQ(ListTitles(animalTypes[0]),
              (std::vector<CString>{"Breedings - Document Forms - By Opposite Parent",
                                    "Breedings - Document Forms - By ~DOB~"}));
    EXPECT_EQ(ListTitles(BreedingsFormTypes(FALSE)[1]),
              (std::vector<CString>{"Breedings - By ~Father~, ~Mother~, ~DOB~",
                                    "Breedings - By ~DOB~, ~Father~, ~Mother~"}));
}

} // namespace

namespace {

TEST(ReportFormTypesTest, DescendantsFormsCoverEveryVariantFromOneToThirtyGenerations)
{
    const auto& types = DescendantsFormTypes();
    ASSERT_EQ(types.size(), 2u);
    const CReportFormType& document = types[0];
    EXPECT_EQ(document.id, 83);
    EXPECT_EQ(document.caption, "Descendants - Document Forms");
    EXPECT_EQ(types[1].caption, "Descendants");
    EXPECT_EQ(document.forms.size(), size_t(24 * 30));
    const CReportStockForm* pedigree = FindForm(document, "Descendants - Reverse Pedigree - By Name - 4 G");
    ASSERT_NE(pedigree, nullptr);
    EXPECT_EQ(pedigree->variant, 2);
    EXPECT_EQ(pedigree->printerPaper, "Default-Portrait");
    struct Case
    {
        const char* name;
        int variant;
        const char* paper;
    };
    for (const Case& c :
         {Case{"Descendants - Reverse Pedigree, Compact - By No. Of Occurrences - 8 G", 21,
               "Default-Landscape"},
          Case{"Descendants - Descendants Listing - By ~DateOfBirth~ - 30 G", 6, "Default-Portrait"},
          Case{"Descendants - Descendants Analysis - By Closest Descendant - 1 G", 13,
               "Default-Landscape"}}) {
        const CReportStockForm* form = FindForm(types[1], c.name);
        ASSERT_NE(form, nullptr) << c.name;
        EXPECT_EQ(form->variant, c.variant) << c.name;
        EXPECT_EQ(form->printerPaper, c.paper) << c.name;
    }
    EXPECT_EQ(FindForm(document, "Descendants - Reverse Pedigree - By Name - 31 G"), nullptr);
    EXPECT_EQ(ListTitles(types[1]),
              (std::vector<CString>{
                  "Descendants - 1 G Analysis, By Name (Direct Descendants)",
                  "Descendants - 4 G Analysis, By Name",
                  "Descendants - 4 G Analysis, By Closest Descendant",
                  "Descendants - 1 G Analysis, By ~DateOfBirth~ (Direct Descendants)",
                  "Descendants - Reverse Pedigrees - 1 G By ~DateOfBirth~ (Direct Descendants)",
                  "Descendants - Reverse Pedigrees - 4 G By ~DateOfBirth~",
                  "Descendants - Reverse Pedigrees - 1 G By Name (Compact) (Direct Descendants)",
                  "Descendants - Reverse Pedigrees - 4 G By Name (Compact)",
              }));
    EXPECT_EQ(ListTitles(document).size(), 8u);
}

} // namespace

#include "pedigree/charts/CoverSheetFormType.h"
#include "pedigree/charts/PedigreeFormType.h"
#include "pedigree/forms/PedigreeColumnStyles.h"
#include "records/animals/AnimalSchema.h"
#include "store/schema/BuiltInItems.h"
#include "store/schema/RecordSchema.h"

#include <gtest/gtest.h>

namespace {

TEST(AnimalCoverSheets, TheAnimalLayoutWithItsFourReadyMadeSheets)
{
    const CRecordSchema& schema = AnimalSchema();
    auto* type =
        dynamic_cast<CCoverSheetFormType*>(schema.FindFormType(kFormKindDocument, "Pedigree Cover Sheet"));
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->GetLayoutCode(), 5);
    CStringArray layouts;
    CDWordArray allStyles;
    type->ListLayouts(layouts, allStyles);
    EXPECT_EQ(layouts.GetSize(), 18);
    std::vector<CString> titles;
    for (int i = 0; i < schema.GetBuiltInFormCount(kFormKindDocument); ++i) {
        const CBuiltInForm& form = schema.GetBuiltInForm(kFormKindDocument, i);
        if (form.m_strFormTypeName != "Pedigree Cover Sheet") continue;
        EXPECT_TRUE(type->HasEntry(form.m_strTemplateName)) << form.m_strTemplateName;
        titles.push_back(form.m_strTitle);
    }
    ASSERT_EQ(titles.size(), 4u);
    const CString regNos = "Pedigree Cover Sheet - " +
                           GetColumnStyleName(kColumnVariety | kColumnInbreeding | kColumnRegNos) +
                           " - Folded+Logo+Picture";
    const CBuiltInForm* form = schema.FindBuiltInForm(kFormKindDocument, regNos);
    ASSERT_NE(form, nullptr);
    EXPECT_NE(form->m_strTitle.Find("Folded, Logo, Picture, Inbreeding, Reg. No.s"), -1) << form->m_strTitle;
}

TEST(AnimalPedigreeForms, ThePedigreeIsATreeFormTypeOfTheAnimalsKind)
{
    auto* type = dynamic_cast<CPedigreeFormType*>(AnimalSchema().FindFormType(kFormKindDocument, "Pedigree"));
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->m_nPedigreeKind, 2);
    EXPECT_EQ(type->m_nDefaultImageIndex, 41);
    EXPECT_EQ(type->GetWizardTitle(TRUE), "Pedigree Wizard");
    EXPECT_EQ(type->m_treeSettings.m_headingStyle.m_nAlign, CPedigreeFormType::kPedigreeHeadingAlign);
}

} // namespace

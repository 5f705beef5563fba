/*
 * Checks the cover sheet and pedigree form types of the animal schema together with the ready-made
 * forms supplied for them. A form type is looked up by kind and name and cast to its own class to
 * reach its settings. Built-in forms are then taken from the same schema, and the template name of
 * each one examined in the loops must have an entry in the form type.
 */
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
    // The pointer is null when the name is missing and also when another class is registered under
    // it. The assertion stops the test before it is used.
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->GetLayoutCode(), 5);
    CStringArray layouts;
    CDWordArray allStyles;
    type->ListLayouts(layouts, allStyles);
    EXPECT_EQ(layouts.GetSize(), 18);
    std::vector<CString> titles;
    for (int i = 0; i < schema.GetBuiltInFormCount(kFormKindDocument); ++i) {
        const CBuiltInForm& form = schema.GetBuiltInForm(kFormKindDocument, i);
        // The schema lists the document forms of all types together, so the others are passed over
        // by type name.
        if (form.m_strFormTypeName != "Pedigree Cover Sheet") continue;
        EXPECT_TRUE(type->HasEntry(form.m_strTemplateName)) << form.m_strTemplateName;
        titles.push_back(form.m_strTitle);
    }
    ASSERT_EQ(titles.size(), 4u);
    // The middle part comes from GetColumnStyleName, so the lookup follows any change in its
    // wording; only the text around it is fixed here.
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
    EXPECT_EQ(type->GetEntryCount(), 31);
    // The six further stock forms, found by their new names and titled by their old ones.
    const struct
    {
        // The style goes into the lookup name, while the title mentions only inbreeding or
        // registration numbers and never the variety. Names say Table where titles say Grid. The
        // data joins a layout letter to the number of generations, as k5 for Bracketed with 5 G or
        // x4 for Boxed with 4 G.
        int style;
        LPCTSTR name;
        LPCTSTR title;
        LPCTSTR data;
    } extras[] = {
        {kColumnVariety | kColumnInbreeding, "Bracketed, Logo+Details - 5 G",
         "5 G Bracketed, Logo, Inbreeding", "k5"},
        {kColumnVariety | kColumnInbreeding, "Table, Logo+Details - 3 G", "3 G Grid, Logo, Inbreeding", "t3"},
        {kColumnVariety, "Boxed, Logo+Details+Picture - 4 G", "4 G Boxed, Logo, Picture", "x4"},
        {kColumnVariety, "Table, Logo+Details+ByLine - 3 G", "3 G Grid, Logo, Printed By Line", "t3"},
        {kColumnVariety | kColumnRegNos, "Table, Logo+Details+Signature - 3 G",
         "3 G Grid, Logo, Signature, Reg. No.s", "t3"},
        {kColumnVariety | kColumnRegNos, "Table, Logo+Details+Signature - 5 G",
         "5 G Grid, Logo, Signature, Reg. No.s", "t5"},
    };
    for (const auto& extra : extras) {
        // The first row gives "Pedigree - ", the style's name, then " - Bracketed, Logo+Details -
        // 5 G", and its title must be "Pedigree - 5 G Bracketed, Logo, Inbreeding".
        const CString name = "Pedigree - " + GetColumnStyleName(extra.style) + " - " + extra.name;
        const CBuiltInForm* form = AnimalSchema().FindBuiltInForm(kFormKindDocument, name);
        ASSERT_NE(form, nullptr) << name;
        EXPECT_EQ(form->m_strTitle, CString("Pedigree - ") + extra.title);
        EXPECT_EQ(form->m_strExtra, extra.data);
        EXPECT_TRUE(type->HasEntry(form->m_strTemplateName)) << form->m_strTemplateName;
    }
}

} // namespace

/*
 * Checks the pedigree, certificate and cover sheet form types that the schemas of matings and
 * trial matings offer. Each test finds a type by kind and name, casts it to its expected class,
 * and then compares its settings with the stock forms filed under the same name. For a litter the
 * text and HTML pedigrees are also made and parsed back, to see what a user would get. The
 * recurring rule is that a stock form's template name must be one that its form type knows.
 */
#include "forms/model/HtmlFormTemplate.h"
#include "forms/text/TextForm.h"
#include "pedigree/charts/CoverSheetFormType.h"
#include "pedigree/charts/PedigreeFormType.h"
#include "pedigree/forms/HtmlPedigreeFormType.h"
#include "pedigree/forms/TextPedigreeFormType.h"
#include "records/matings/MatingSchema.h"
#include "records/matings/MatingStockItems.h"
#include "store/schema/BuiltInItems.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

namespace {

// The built-in forms of a kind filed by the form type of that name.
std::vector<const CBuiltInForm*> FormsOf(const CRecordSchema& schema, int kind, LPCTSTR typeName)
{
    // The pointers refer to forms held by the schema and keep the schema's order, which the tests
    // rely on when they pick a form by index.
    std::vector<const CBuiltInForm*> forms;
    for (int i = 0; i < schema.GetBuiltInFormCount(kind); ++i)
        if (schema.GetBuiltInForm(kind, i).m_strFormTypeName == typeName)
            forms.push_back(&schema.GetBuiltInForm(kind, i));
    return forms;
}

TEST(MatingPedigreeForms, ALitterHasTheTextAndHtmlPedigreesOfItsRows)
{
    const CRecordSchema& schema = MatingSchema();
    // Null stands for a missing type as well as one of the wrong class, so the assertion comes
    // before any use.
    auto* text =
        dynamic_cast<CTextPedigreeFormType*>(schema.FindFormType(kFormKindText, "Text Litter Pedigree"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->m_nPedigreeKind, kLitterPedigree);
    EXPECT_EQ(text->GetWizardTitle(TRUE), "Text Litter Pedigree Wizard");
    const auto textForms = FormsOf(schema, kFormKindText, "Text Litter Pedigree");
    ASSERT_EQ(textForms.size(), 5u);
    EXPECT_EQ(textForms[0]->m_strTemplateName, "5 G Compact, Inbreeding");
    // An entry's options are kept as a short text under the entry's name.
    EXPECT_EQ(text->m_entryOptionsTexts["3 G Compact"], "c3");

    // The litter stands in the centre of its tree, titled by the mating's name.
    CString made;
    int imageIndex = -1;
    // The choice names the layout by the stock form's template name. The result comes back as text
    // in made, which is parsed below as a stored form would be.
    text->MakeFormFromChoice(0, nullptr, {textForms[1]->m_strTemplateName, -1}, made, imageIndex, 0);
    CTextForm form;
    ASSERT_TRUE(form.FromText(made));
    EXPECT_NE(form.m_strText.Find("\r\n +-- " + SubstitutedTerms("~Mating~")), -1);
    // The title is the schema's name format itself, not a finished name, so the form is not tied
    // to one mating.
    EXPECT_EQ(form.m_options.m_strTitle, schema.m_strNameFormat);

    auto* html =
        dynamic_cast<CHtmlPedigreeFormType*>(schema.FindFormType(kFormKindHtml, "HTML Litter Pedigree"));
    ASSERT_NE(html, nullptr);
    const auto htmlForms = FormsOf(schema, kFormKindHtml, "HTML Litter Pedigree");
    ASSERT_EQ(htmlForms.size(), 5u);
    // The variables made and imageIndex are used again here, so both must be overwritten by this
    // call; the checks below would otherwise see the text form's values.
    html->MakeFormFromChoice(0, nullptr, {htmlForms[0]->m_strTemplateName, -1}, made, imageIndex, 0);
    CHtmlFormTemplate page;
    ASSERT_TRUE(page.FromText(made));
    EXPECT_EQ(imageIndex, CHtmlPedigreeFormType::kMatingFormNumber);
    EXPECT_NE(page.m_strMarkup.Find(SubstitutedTerms("~LitterPedigree~ ~Of~ ")), -1);
}

TEST(MatingPedigreeForms, ATrialMatingHasItsOwn)
{
    const CRecordSchema& schema = TrialMatingSchema();
    auto* text = dynamic_cast<CTextPedigreeFormType*>(
        schema.FindFormType(kFormKindText, "Text Trial Mating Pedigree"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->m_nPedigreeKind, kTrialMatingPedigree);
    EXPECT_EQ(FormsOf(schema, kFormKindText, "Text Trial Mating Pedigree").size(), 5u);
    auto* html = dynamic_cast<CHtmlPedigreeFormType*>(
        schema.FindFormType(kFormKindHtml, "HTML Trial Mating Pedigree"));
    ASSERT_NE(html, nullptr);
    EXPECT_EQ(html->m_nPedigreeKind, kTrialMatingPedigree);
    EXPECT_EQ(html->GetWizardTitle(TRUE), "HTML Trial Mating Pedigree Wizard");
    EXPECT_EQ(FormsOf(schema, kFormKindHtml, "HTML Trial Mating Pedigree").size(), 5u);
}

TEST(MatingPedigreeForms, BothPairTypesHaveCoverSheetsOfTheirOwnLayoutCode)
{
    // Both schemas use the same type name and the same class for the cover sheet. The layout code
    // is what tells their types apart.
    const struct
    {
        const CRecordSchema* schema;
        int layout;
    } cases[] = {{&MatingSchema(), 9}, {&TrialMatingSchema(), 13}};
    for (const auto& c : cases) {
        auto* type = dynamic_cast<CCoverSheetFormType*>(
            c.schema->FindFormType(kFormKindDocument, "Pedigree Cover Sheet"));
        ASSERT_NE(type, nullptr) << c.layout;
        EXPECT_EQ(type->GetLayoutCode(), c.layout);
        CStringArray layouts;
        CDWordArray allStyles;
        type->ListLayouts(layouts, allStyles);
        EXPECT_EQ(layouts.GetSize(), 30);
        // Each ready-made sheet is offered with its style and titled by its description.
        const auto forms = FormsOf(*c.schema, kFormKindDocument, "Pedigree Cover Sheet");
        ASSERT_EQ(forms.size(), 5u) << c.layout;
        int titled = 0;
        for (const CBuiltInForm* form : forms) {
            // A stock form refers to its layout by name alone, so a renamed layout would leave the
            // form without one.
            EXPECT_TRUE(type->HasEntry(form->m_strTemplateName)) << form->m_strTemplateName;
            // Searched for as a part of the title, because the sheets with and without
            // registration numbers share this description.
            if (form->m_strTitle.Find("Folded, Logo, Sire & Dam Pictures, Inbreeding") >= 0) ++titled;
        }
        EXPECT_EQ(titled, 2) << c.layout; // with and without registration numbers
    }
}

TEST(MatingPedigreeForms, TheTreePedigreesAndCertificatesAreFormTypesOfTheirKinds)
{
    // The image number and the wizard caption are checked along with the kind, since types of one
    // class differ only in such settings. The two certificates give their kinds as plain numbers,
    // 7 and 8.
    const struct
    {
        const CRecordSchema* schema;
        LPCTSTR name;
        int pedigreeKind;
        int image;
        LPCTSTR caption;
    } cases[] = {
        {&MatingSchema(), "Litter Pedigree", kLitterPedigree, 41, "Litter Pedigree Wizard"},
        {&MatingSchema(), "Mating Certificate", 7, 47, "Mating Certificate Wizard"},
        {&MatingSchema(), "Litter Certificate", 8, 87, "Litter Certificate Wizard"},
        {&TrialMatingSchema(), "Trial Mating Pedigree", kTrialMatingPedigree, 48,
         "Trial Mating Pedigree Wizard"},
    };
    for (const auto& c : cases) {
        // One class serves pedigrees and certificates alike, so a successful cast alone does not
        // show that the right type was found; the kind below does.
        auto* type = dynamic_cast<CPedigreeFormType*>(c.schema->FindFormType(kFormKindDocument, c.name));
        ASSERT_NE(type, nullptr) << c.name;
        EXPECT_EQ(type->m_nPedigreeKind, c.pedigreeKind) << c.name;
        EXPECT_EQ(type->m_nDefaultImageIndex, c.image) << c.name;
        EXPECT_EQ(type->GetWizardTitle(TRUE), c.caption) << c.name;
        // No stock form names a layout the type lacks.
        for (const CBuiltInForm* form : FormsOf(*c.schema, kFormKindDocument, c.name))
            EXPECT_TRUE(type->HasEntry(form->m_strTemplateName)) << form->m_strName;
    }
    // The pedigrees have their 80 layouts and the forms of their rows, titled by their old names.
    for (const CRecordSchema* schema : {&MatingSchema(), &TrialMatingSchema()}) {
        // Comparing addresses works because the schema function returns a reference to the same
        // object on every call.
        const bool trial = schema == &TrialMatingSchema();
        const CString name = trial ? "Trial Mating Pedigree" : "Litter Pedigree";
        const CFormType* type = schema->FindFormType(kFormKindDocument, name);
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->GetEntryCount(), 80);
        int titled = 0;
        // The count must be exactly 1, so both a missing form and a doubled one fail. For a litter
        // the full title is "Litter Pedigree - 4 G Bracketed, Predicted Phenotypes".
        for (const CBuiltInForm* form : FormsOf(*schema, kFormKindDocument, name))
            if (form->m_strTitle == name + " - 4 G Bracketed, Predicted Phenotypes") ++titled;
        EXPECT_EQ(titled, 1) << name;
    }
    // Certificates belong to real matings, so the trial mating schema must not find this one.
    EXPECT_EQ(TrialMatingSchema().FindFormType(kFormKindDocument, "Mating Certificate"), nullptr);
}

} // namespace

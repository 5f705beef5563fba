/*
 * Follows the stock text pedigrees of animals from registration to finished form. Registering
 * fills the schema with a form type, which holds the templates, and with 11 built-in forms; a
 * form's template name and number then make up the choice from which the type produces text.
 * CTextForm reads that text back, so its options and body can be checked separately.
 */
#include "pedigree/forms/TextPedigreeFormType.h"

#include "forms/text/TextForm.h"
#include "pedigree/forms/PedigreeColumnStyles.h"
#include "store/schema/BuiltInItems.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(TextPedigreeFormType, AnimalStockTemplatesAndTheirForms)
{
    CRecordSchema schema;
    RegisterAnimalTextPedigreeForms(schema);
    auto* type = dynamic_cast<CTextPedigreeFormType*>(schema.FindFormType(kFormKindText, "Text Pedigree"));
    // The cast gives null both when no type is found and when it is of another class, and stopping
    // here keeps the later lines from using it.
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->GetWizardTitle(TRUE), "Text Pedigree Wizard");

    CStringArray names;
    CDWordArray styles;
    type->ListLayouts(names, styles);
    ASSERT_EQ(names.GetSize(), 11);
    for (const CPedigreeStockTemplate& stock : AnimalTextPedigreeTemplates()) {
        int style = -1;
        ASSERT_TRUE(type->m_entryOptionValues.Lookup(stock.templateName, style)) << stock.templateName;
        EXPECT_EQ(style, stock.columnStyle);
    }
    EXPECT_EQ(type->m_defaultChoice.m_strLayoutName, "Importable 2 G");
    // The digits are the generations and may be two, as in c10; ci, s and c go with the
    // importable, spaced and compact templates.
    EXPECT_EQ(type->m_entryOptionsTexts["Importable 6 G"], "ci6");
    EXPECT_EQ(type->m_entryOptionsTexts["3 G Spaced"], "s3");
    EXPECT_EQ(type->m_entryOptionsTexts["10 G Compact, Inbreeding"], "c10");

    ASSERT_EQ(schema.GetBuiltInFormCount(kFormKindText), 11);
    const CBuiltInForm& first = schema.GetBuiltInForm(kFormKindText, 0);
    EXPECT_EQ(first.m_strName, "Pedigree - Text Pedigree - Importable - 2 G");
    EXPECT_EQ(first.m_strTemplateName, "Importable 2 G");
    EXPECT_EQ(first.m_nTemplateNumber, kColumnImportable);
    EXPECT_EQ(schema.GetBuiltInForm(kFormKindText, 8).m_strName,
              "Pedigree - Text Pedigree - " + GetColumnStyleName(kColumnVariety | kColumnRegNos) +
                  " - Compact - 5 G");

    // A stock form is the pedigree of its template, unwrapped, titled by the record's name.
    CString text;
    int imageIndex = -1;
    type->MakeFormFromChoice(0, nullptr, {first.m_strTemplateName, first.m_nTemplateNumber}, text, imageIndex,
                             0);
    CTextForm form;
    ASSERT_TRUE(form.FromText(text));
    EXPECT_EQ(imageIndex, CTextPedigreeFormType::kTextPedigreeFormNumber);
    EXPECT_EQ(form.m_options.m_nMaxLineLength, 0);
    EXPECT_EQ(form.m_options.m_strTitle, "<FullTitledName>");
    // The expected body is built directly with ci2 instead of through the template, so both routes
    // must lead to the same text.
    EXPECT_EQ(form.m_strText,
              BuildTextPedigreeText(CTextPedigreeStyle(), kAnimalPedigree, "ci2", kColumnImportable));
    EXPECT_NE(form.m_strText.Find("+-- <MotherMotherShortTitledName>"), -1);
    EXPECT_EQ(form.m_strText.Find("MotherMotherMother"), -1);

    // The default choice (no wizard) is the first template.
    const std::unique_ptr<CConfigItem> made(type->CreateForm());
    // With null for the wizard the type falls back on its default choice, seen above to name this
    // same template, so the two texts must match completely.
    type->BuildForm(0, nullptr, *made, nullptr, 0);
    EXPECT_EQ(made->ToText(), text);
}

} // namespace

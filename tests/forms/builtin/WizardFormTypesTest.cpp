#include "forms/builtin/WizardFormTypes.h"
#include "forms/model/DocForm.h"
#include "forms/model/TextBoxes.h"
#include "resources/form_wizards.h"

#include <gtest/gtest.h>

namespace {

TEST(WizardFormTypes, EachKindIsNamedNumberedAndTitled)
{
    for (const auto& [name, kind] : {std::pair<LPCTSTR, int>{"Mating Predictions", kMatingPredictionsKind},
                                     {"Gene Probabilities", kGeneProbabilitiesKind},
                                     {"Polygenic Familial Analysis", kPolygenicFamilialAnalysisKind}}) {
        const CWizardDocFormType type(name, kind);
        EXPECT_EQ(type.m_strName, name);
        EXPECT_EQ(type.m_strTitle, name);
        EXPECT_EQ(type.m_nDefaultImageIndex, kind);
        EXPECT_EQ(type.m_nWizardDialogId, UINT(IDD_FIXED_FORM_WIZARD));
        EXPECT_EQ(type.GetKind(), kFormKindDocument);
    }
    EXPECT_EQ(kMatingPredictionsKind, 100);
    EXPECT_EQ(kGeneProbabilitiesKind, 101);
    EXPECT_EQ(kPolygenicFamilialAnalysisKind, 102);

    const CWizardDocFormType genes("Gene Probabilities", kGeneProbabilitiesKind);
    EXPECT_EQ(genes.m_strWizardCaption, "Gene Probabilities %sWizard");
    EXPECT_EQ(genes.GetWizardTitle(TRUE), "Gene Probabilities Wizard");
    EXPECT_EQ(genes.GetWizardTitle(FALSE), "Gene Probabilities Template Wizard");
    const CWizardTextFormType text("Gene Probabilities", kGeneProbabilitiesKind, "Gene Probabilities");
    EXPECT_EQ(text.m_strWizardCaption, "Gene Probabilities %sWizard");
    EXPECT_EQ(text.m_strTitle, "Gene Probabilities");
    EXPECT_EQ(text.GetKind(), kFormKindText);
}

TEST(WizardFormTypes, ANameIsNeverReadAsAFormat)
{
    const CWizardDocFormType odd("100%s %d Sure", kGeneProbabilitiesKind);
    EXPECT_EQ(odd.m_strWizardCaption, "100%s %d Sure %sWizard");
    EXPECT_EQ(odd.GetWizardTitle(FALSE), "100%s %d Sure Template Wizard");
}

TEST(WizardFormTypes, TheFixedTemplateIsOneEmptyPageWideTextBox)
{
    CWizardDocFormType type("Polygenic Familial Analysis", kPolygenicFamilialAnalysisKind);
    ASSERT_EQ(type.GetEntryCount(), 1);
    const CString* text = type.m_entryTexts.PLookup("Fixed");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(type.m_entryImageIndexes["Fixed"], kPolygenicFamilialAnalysisKind);
    CDocForm form;
    ASSERT_TRUE(form.FromText(*text));
    EXPECT_EQ(form.m_settings.m_printerPaperName, "Default-Portrait");
    ASSERT_EQ(form.GetBoxCount(), 1);
    const auto* box = dynamic_cast<const CContentsBox*>(form.GetBox(0));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_geometry.m_name, "Text");
    EXPECT_EQ(box->m_geometry.m_width.m_kind, kSizePercentOfPage);
    EXPECT_EQ(box->m_geometry.m_width.m_percent.FormatPercent(), "100%");
    EXPECT_EQ(box->m_geometry.m_height.m_percent.FormatPercent(), "100%");
    EXPECT_TRUE(box->m_geometry.m_allowPageSpanning);
    EXPECT_TRUE(box->m_geometry.m_stretchHeight);
    EXPECT_EQ(box->m_format.m_position, 6);
    EXPECT_EQ(box->m_format.m_styleName, "Default");
    EXPECT_EQ(box->m_format.m_text, "");

    // Without a subclass to fill it, a new form keeps the empty text.
    CString made;
    int image = -1;
    type.MakeFormFromChoice(0, nullptr, CFormChoice{"Fixed", -1}, made, image, 0);
    CDocForm newForm;
    ASSERT_TRUE(newForm.FromText(made));
    ASSERT_NE(newForm.FindTextBox(), nullptr);
    EXPECT_EQ(static_cast<const CContentsBox*>(newForm.FindTextBox())->m_format.m_text, "");
}

} // namespace

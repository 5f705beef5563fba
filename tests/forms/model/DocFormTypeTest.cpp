/*
 * Checks how a form type turns its one fixed layout into a new form. Made takes the long path:
 * MakeForm writes a form as text, guided by the wizard's layout choice and page settings, and a
 * fresh CDocForm reads that text back. Several tests call OnNewForm directly instead, to look at
 * the prompt and message on the form it fills without the trip through text. The fixture is set up
 * anew for each test, so layouts and terms start the same. The last test needs no fixture and
 * checks a rule on sets of element bits.
 */
#include "forms/model/DocFormType.h"

#include "forms/model/DocForm.h"
#include "forms/model/ElementCombinations.h"
#include "forms/model/TextBoxes.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class CChosenLayout : public CDocFormTypeWizard
{
public:
    CChosenLayout(LPCTSTR layout, LPCTSTR printerPaper) : m_layout(layout)
    {
        // The paper name is the only page setting changed, so differences between the cases come
        // from it alone.
        m_settings.m_printerPaperName = printerPaper;
    }
    // The -1 matches the choice that the tests pass to OnNewForm directly, so both paths ask for
    // the same layout.
    CFormChoice GetFormChoice() const override { return {m_layout, -1}; }
    CPrintSettings GetPageSettings() const override { return m_settings; }
    CString m_layout;
    CPrintSettings m_settings;
};

// A type with one fixed layout, "Notes", made on the default printer/paper.
class DocFormTypeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AddTerm("AppName", "Pellidor", 0);
        m_type.m_nNewFormFlag = 1;
        m_type.AddFixedForm("Notes", "<Name>", "Heading", 17, "");
    }
    // The form the type makes through the wizard.
    std::unique_ptr<CDocForm> Made(int flags, const CFormTypeWizard* wizard)
    {
        CString text;
        // Starts at -1 so that a picture kind of 17 on the result can only have come from
        // MakeForm.
        int image = -1;
        m_type.MakeForm(flags, nullptr, wizard, text, image, 0);
        auto form = std::make_unique<CDocForm>();
        // An empty text is not parsed: the form then stays as constructed, and a test sees it as
        // having no boxes.
        if (!text.IsEmpty()) {
            EXPECT_TRUE(form->FromText(text));
        }
        form->m_nPictureKind = image;
        return form;
    }
    CDocFormType m_type;
};

TEST_F(DocFormTypeTest, AFixedFormIsOneFullPageSpanningStretchedTextBoxOnTheDefaultPrinterPaper)
{
    EXPECT_EQ(m_type.m_defaultChoice.m_strLayoutName, "Notes");
    EXPECT_EQ(m_type.m_entryListed["Notes"], 1);
    EXPECT_EQ(m_type.m_entryOptionValues["Notes"], 1);
    CDocForm form;
    ASSERT_TRUE(form.FromText(m_type.m_entryTexts["Notes"]));
    EXPECT_EQ(form.m_settings.m_printerPaperName, CDocForm::kDefaultPrinterPaper);
    ASSERT_EQ(form.GetBoxCount(), 1);
    auto* box = dynamic_cast<CContentsBox*>(form.FindTextBox());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_geometry.m_allowPageSpanning, 1);
    EXPECT_EQ(box->m_geometry.m_stretchHeight, 1);
    for (const CBoxSizeSpec* size : {&box->m_geometry.m_width, &box->m_geometry.m_height}) {
        EXPECT_EQ(size->m_kind, kSizePercentOfPage);
        EXPECT_EQ(size->ToText(), "ap100%");
    }
    EXPECT_EQ(box->m_format.m_position, 6);
    EXPECT_EQ(box->m_format.m_styleName, "Heading");
    EXPECT_EQ(box->m_format.m_text, "<Name>");
}

TEST_F(DocFormTypeTest, FormsForLabelsAndEnvelopesCarryTheirAdvice)
{
    struct Case
    {
        LPCTSTR printerPaper;
        LPCTSTR promptName;
    };
    const Case cases[] = {
        {"Default-Labels", "DisplayFormDesignedForLabels"},
        {"Default-Envelope", "DisplayFormDesignedForEnvelopes"},
        {"Default-Portrait", ""},
    };
    for (const Case& c : cases) {
        const CChosenLayout wizard("Notes", c.printerPaper);
        const auto form = Made(0, &wizard);
        EXPECT_EQ(form->m_settings.m_printerPaperName, c.printerPaper);
        EXPECT_EQ(form->m_nPictureKind, 17);
        EXPECT_EQ(form->GetBoxCount(), 1);
        EXPECT_EQ(form->m_reservedFlag, 1);
        CDocForm made;
        // Repeats the creation without the text step, on the same settings the wizard handed to
        // MakeForm.
        m_type.OnNewForm(0, nullptr, made, {"Notes", -1}, wizard.m_settings, 0);
        EXPECT_EQ(made.m_settings.m_newFormPromptName, c.promptName) << c.printerPaper;
        // The message must be empty exactly when the prompt name is; the first character being 0
        // marks the case without advice.
        EXPECT_EQ(made.m_settings.m_newFormMessage.IsEmpty(), *c.promptName == 0) << c.printerPaper;
    }
    CDocForm labels;
    // The temporary wizard lives until the end of the whole statement, so its settings stay valid
    // during the call.
    m_type.OnNewForm(0, nullptr, labels, {"Notes", -1}, CChosenLayout("Notes", "Default-Labels").m_settings,
                     0);
    // Find counts from 0, so the phrase begins at the 36th character.
    EXPECT_EQ(labels.m_settings.m_newFormMessage.Find("onto labels"), 35);
    EXPECT_GE(labels.m_settings.m_newFormMessage.Find("within Pellidor until"), 0);
}

TEST_F(DocFormTypeTest, FlagBitZeroGivesOnlyTheLayoutsImageIndex)
{
    CDocForm made;
    CPrintSettings labels;
    labels.m_printerPaperName = "Default-Labels";
    // Label settings are passed on purpose: with bit 0 set the paper must stay the default and no
    // prompt may appear.
    m_type.OnNewForm(1, nullptr, made, {"Notes", -1}, labels, 0);
    EXPECT_EQ(made.m_nPictureKind, 17);
    EXPECT_EQ(made.GetBoxCount(), 0);
    EXPECT_EQ(made.m_settings.m_printerPaperName, CDocForm::kDefaultPrinterPaper);
    EXPECT_EQ(made.m_settings.m_newFormPromptName, "");
    EXPECT_EQ(made.m_reservedFlag, 0);
}

TEST_F(DocFormTypeTest, WithoutAWizardTheDefaultLayoutIsMadeOnItsOwnSettings)
{
    EXPECT_EQ(m_type.CreateWizard(nullptr, "Notes", -1, nullptr, TRUE), nullptr);
    const auto form = Made(0, nullptr);
    EXPECT_EQ(form->GetBoxCount(), 1);
    EXPECT_EQ(form->m_settings.m_printerPaperName, CDocForm::kDefaultPrinterPaper);
    EXPECT_EQ(form->m_nPictureKind, 17);
}

TEST_F(DocFormTypeTest, AnotherKindOfWizardLeavesTheFormAsMade)
{
    // Derives from the general wizard class, not from CDocFormTypeWizard, yet names a layout that
    // exists. The missing box is therefore due to the kind of wizard and not to an unknown name.
    class COtherWizard : public CFormTypeWizard
    {
    public:
        CFormChoice GetFormChoice() const override { return {"Notes", -1}; }
    } other;
    const auto form = Made(0, &other);
    EXPECT_EQ(form->GetBoxCount(), 0);
}

TEST(ElementCombinationsTest, OnlyBothAncestorsElementsTogetherAreRefused)
{
    // Bits 0x20 and 0x40 must both be present for a refusal; 0x7F shows that further bits do not
    // lift it.
    for (UINT set : {0x60u, 0x7Fu})
        EXPECT_EQ(RefuseBothAncestorElements(set), 1) << set;
    // 0x3F holds 0x20 without 0x40, and 0x5F holds 0x40 without 0x20, so both pass although many
    // other bits are set.
    for (UINT set : {0x0u, 0x20u, 0x40u, 0x3Fu, 0x5Fu})
        EXPECT_EQ(RefuseBothAncestorElements(set), 0) << set;
}

} // namespace

/*
 * Checks where a cover sheet form gets the contents of its details box. A cover sheet wizard
 * supplies its own details, a bare choice of layout and column style supplies the style's
 * defaults, and a wizard of another class supplies none. Expected values come from
 * CWizardDetailsChoice, whose own behaviour the last test covers. The first argument of the build
 * calls is a mode, and with its bit zero set an existing form is left as it is.
 */
#include "pedigree/charts/CoverSheetFormType.h"

#include "forms/model/CoverSheetElement.h"
#include "forms/model/DocForm.h"
#include "pedigree/charts/WizardDetailsChoice.h"
#include "pedigree/forms/PedigreeColumnStyles.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Given to the form type and to CWizardDetailsChoice alike, and expected back as the details box's
// kind; the two have to agree for the defaults to match.
constexpr int kAnimalCoverLayout = 5;
constexpr LPCTSTR kCoverLayout = "Folded+Logo+Picture";

// A cover sheet wizard accepted with the details given.
class CAcceptedCoverWizard : public CCoverSheetFormTypeWizard
{
public:
    explicit CAcceptedCoverWizard(const CStyleValue& options) : m_options(options) {}
    // The style here is variety alone, while the first test passes details for variety and
    // inbreeding. The two differ so that the test can tell the wizard's details from the defaults
    // of its chosen style.
    CFormChoice GetFormChoice() const override { return {kCoverLayout, kColumnVariety}; }
    CPrintSettings GetPageSettings() const override
    {
        CPrintSettings settings;
        settings.m_printerPaperName = "Default-Landscape";
        return settings;
    }
    CStyleValue GetDetailsOptions() const override { return m_options; }

private:
    CStyleValue m_options;
};

// A document form wizard of no cover sheet.
class CPlainDocWizard : public CDocFormTypeWizard
{
public:
    // Makes the same choice as the cover sheet wizard, but its base class is the general one, so
    // there are no details to ask it for.
    CFormChoice GetFormChoice() const override { return {kCoverLayout, kColumnVariety}; }
    CPrintSettings GetPageSettings() const override { return CPrintSettings(); }
};

const CCoverSheetElement* CoverDetails(const CDocForm& form)
{
    return dynamic_cast<const CCoverSheetElement*>(form.FindBox("Details"));
}

CStyleValue CoverStyleDefaults(int style)
{
    // Goes through the same class as a user's choice of style, so the expected details follow any
    // change to the defaults.
    CWizardDetailsChoice choice;
    choice.Apply(kAnimalCoverLayout, style);
    return choice.m_options;
}

TEST(CoverSheetFormType, TheWizardsDetailsGoIntoTheDetailsBoxGenerated)
{
    CCoverSheetFormType type("Pedigree Cover Sheet", kAnimalCoverLayout);
    const CStyleValue chosen = CoverStyleDefaults(kColumnVariety | kColumnInbreeding);
    // Empty details would make the comparison below pass even if nothing had been copied.
    ASSERT_NE(chosen, CStyleValue());
    const CAcceptedCoverWizard wizard(chosen);
    CDocForm form;
    type.BuildForm(0, nullptr, form, &wizard, 0);
    ASSERT_NE(CoverDetails(form), nullptr);
    // 0 marks the contents as generated from the style, not custom text.
    EXPECT_EQ(CoverDetails(form)->m_elementSet.m_custom, 0);
    EXPECT_EQ(CoverDetails(form)->m_elementSet.m_style, chosen);
    EXPECT_EQ(CoverDetails(form)->m_elementSet.m_kind, kAnimalCoverLayout);
    EXPECT_NE(form.FindBox("Picture"), nullptr);
    EXPECT_EQ(form.m_settings.m_printerPaperName, "Default-Landscape");
}

TEST(CoverSheetFormType, ModeBitZeroLeavesTheDetailsBoxAlone)
{
    CCoverSheetFormType type("Pedigree Cover Sheet", kAnimalCoverLayout);
    CDocForm form;
    auto details = std::make_unique<CCoverSheetElement>();
    details->m_elementSet.m_kind = kAnimalCoverLayout;
    // Custom contents with a text of their own, which switching to generated details would visibly
    // change.
    details->m_elementSet.m_custom = 1;
    details->m_elementSet.m_ownAreas.SetArea(0, "Normal", "Own text");
    form.AddBox(std::move(details));
    const CString before = form.ToText();

    const CAcceptedCoverWizard wizard(CoverStyleDefaults(kColumnVariety));
    type.BuildForm(1, nullptr, form, &wizard, 0);
    // Comparing the whole form also covers the page settings, so the wizard's landscape paper must
    // not have been taken over either.
    EXPECT_EQ(form.ToText(), before);
}

TEST(CoverSheetFormType, WithoutTheWizardTheStylesDefaultsAndAnotherWizardNoDetails)
{
    CCoverSheetFormType type("Pedigree Cover Sheet", kAnimalCoverLayout);
    const int style = kColumnVariety | kColumnInbreeding;
    CDocForm fromChoice;
    // No wizard is passed, so the details can come from the style in the choice alone.
    type.BuildFormFromChoice(0, nullptr, fromChoice, {kCoverLayout, style}, 0);
    ASSERT_NE(CoverDetails(fromChoice), nullptr);
    EXPECT_EQ(CoverDetails(fromChoice)->m_elementSet.m_style, CoverStyleDefaults(style));

    // No style chosen stands for the default one.
    CDocForm noStyle;
    type.BuildFormFromChoice(0, nullptr, noStyle, {kCoverLayout, -1}, 0);
    EXPECT_EQ(CoverDetails(noStyle)->m_elementSet.m_style,
              CoverStyleDefaults(GetDefaultPedigreeColumnStyle()));

    const CPlainDocWizard plain;
    CDocForm other;
    type.BuildForm(0, nullptr, other, &plain, 0);
    // The box itself is still built from the layout; it is just its style that stays empty,
    // without falling back to the defaults of the chosen style.
    ASSERT_NE(CoverDetails(other), nullptr);
    EXPECT_EQ(CoverDetails(other)->m_elementSet.m_style, CStyleValue());
}

TEST(WizardDetailsChoice, ApplyGivesTheStylesDefaultsAndClearEmpties)
{
    CWizardDetailsChoice choice;
    // Starts from another style's details, so Apply has to replace what is there.
    choice.m_options = CoverStyleDefaults(kColumnVariety);
    choice.Apply(kAnimalCoverLayout, kColumnVariety | kColumnInbreeding);
    EXPECT_EQ(choice.m_options, CoverStyleDefaults(kColumnVariety | kColumnInbreeding));
    // Proves that the two styles really have different defaults; otherwise the check above would
    // also pass if Apply did nothing.
    EXPECT_NE(choice.m_options, CoverStyleDefaults(kColumnVariety));
    choice.Clear();
    EXPECT_EQ(choice.m_options.m_params.GetSize(), 0);
    // Parameters and masks are held separately, so clearing has to empty both.
    for (ULONGLONG mask : choice.m_options.m_masks)
        EXPECT_EQ(mask, 0u);
}

} // namespace

// The ancestor tree wizard's Details page: the overall style's columns and heading details, a new
// overall style from the Layout page, and its reset commands.

#include "pedigree/charts/gui/windows/PedigreeTreeDetailsPage.h"

#include "pedigree/forms/PedigreeColumnStyles.h"
#include "resources/pedigree_charts.h"
#include "resources/pedigree_forms.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "ui/controls/gui/DialogControlsInstall.h"
#include "ui/dialogs/MyPropertySheet.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int kOneAnimal = 1;
constexpr int kRegNosStyle = kColumnVariety | kColumnRegNos;

CStyleValue AncestorDefaults(int style, int generation, int generations)
{
    CStyleValue value;
    SetDefaultAncestorOptions(style, generation, generations, value);
    return value;
}

CStyleValue HeadingDefaults(int style)
{
    CStyleValue value;
    SetDefaultSubjectOptions(kOneAnimal, style, value);
    return value;
}

class PedigreeTreeDetailsPageTest : public ::testing::Test
{
protected:
    void SetUp() override { InstallDialogControls(); }
    // Shows the page in a wizard-like sheet, lets `act` work on it and closes with OK.
    void Run(CPedigreeTreeDetailsPage& page, const std::function<void()>& act)
    {
        CMyPropertySheet sheet("Pedigree Wizard");
        sheet.AddPage(&page);
        WhenDialogShows([&](CDialog* shown) {
            act();
            ClickButton(shown, IDOK);
        });
        ASSERT_EQ(sheet.DoModal(), IDOK);
    }

    CMessageRecorder m_messages;
};

TEST_F(PedigreeTreeDetailsPageTest, TheOverallStyleSetsTheColumnsAndTheHeadingAndANewOneReplacesThem)
{
    CPedigreeTreeWizardStyle start;
    start.m_nGenerations = 4;
    start.ResetWidths();
    start.m_styles[0].Clear();
    CPedigreeTreeDetailsPage page(start, kOneAnimal, kColumnVariety);
    CStyleValue shownHeading;
    Run(page, [&] {
        shownHeading = page.m_heading.m_value;
        page.SetOverallStyle(kRegNosStyle);
    });
    EXPECT_EQ(shownHeading, HeadingDefaults(kColumnVariety));
    EXPECT_NE(HeadingDefaults(kColumnVariety), HeadingDefaults(kRegNosStyle));
    EXPECT_EQ(page.m_style.m_headingStyle, HeadingDefaults(kRegNosStyle));
    for (int g = 0; g < 4; ++g)
        EXPECT_EQ(page.m_style.m_styles[g], AncestorDefaults(kRegNosStyle, g, 4)) << g;
    EXPECT_EQ(page.m_nOverallStyle, kRegNosStyle);
}

TEST_F(PedigreeTreeDetailsPageTest, TheResetsTakeTheGenerationsTypedAndTheStyleLastApplied)
{
    CPedigreeTreeWizardStyle start;
    CPedigreeTreeDetailsPage page(start, kOneAnimal, kRegNosStyle);
    BOOL disabledOnNine = TRUE;
    Run(page, [&] {
        page.SetDlgItemText(IDC_PEDIGREE_GENERATIONS, "9");
        disabledOnNine = !page.GetDlgItem(IDC_TREE_DETAILS_RESET_STYLES)->IsWindowEnabled();
        page.SetDlgItemText(IDC_PEDIGREE_GENERATIONS, "5");
        page.m_heading.SetStyle(CStyleValue());
        ClickButton(&page, IDC_TREE_DETAILS_RESET_STYLES);
        ClickButton(&page, IDC_TREE_DETAILS_RESET_WIDTHS);
    });
    EXPECT_TRUE(disabledOnNine);
    CGenerationTextTable3 defaults;
    defaults.m_nGenerations = 5;
    defaults.ResetWidths();
    EXPECT_EQ(page.m_style.m_nGenerations, 5);
    for (int g = 0; g < 5; ++g) {
        EXPECT_EQ(page.m_style.m_widths[g].Compare(defaults.m_widths[g]), 0) << g;
        EXPECT_EQ(page.m_style.m_styles[g], AncestorDefaults(kRegNosStyle, g, 5)) << g;
    }
    EXPECT_EQ(page.m_style.m_headingStyle, HeadingDefaults(kRegNosStyle));
}

TEST(PedigreeTreeWizardStyle, ResetGivesThreeGenerationsTheirWidthsAndNoHeading)
{
    CPedigreeTreeWizardStyle style;
    style.m_nGenerations = 6;
    style.m_headingStyle.SetBit(3, TRUE);
    style.m_gridStyle = kGridBracketed;
    style.ResetForWizard();
    CGenerationTextTable3 three;
    EXPECT_EQ(style.m_nGenerations, 3);
    EXPECT_EQ(style.m_headingStyle, CStyleValue());
    for (int g = 0; g < 3; ++g)
        EXPECT_EQ(style.m_widths[g].Compare(three.m_widths[g]), 0) << g;
    EXPECT_EQ(style.m_gridStyle, kGridBracketed);
}

} // namespace

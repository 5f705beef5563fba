// The pedigree wizard: untouched it makes what a stock form's choice makes; the Details page follows
// the overall style; what is typed on it reaches the new form's tree; the Layout page previews the
// chosen layout.

#include "pedigree/charts/gui/windows/PedigreeTreeWizardSheet.h"

#include "forms/model/CoverSheetElement.h"
#include "forms/model/DocForm.h"
#include "forms/model/TextBoxes.h"
#include "pedigree/charts/AncestorTreeInstall.h"
#include "pedigree/charts/PedigreeTreeElement.h"
#include "pedigree/forms/PedigreeColumnStyles.h"
#include "pedigree/forms/TextPedigree.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/PropertySheet.h"
#include "resources/form_wizards.h"
#include "resources/pedigree_charts.h"
#include "resources/pedigree_forms.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "ui/controls/gui/DialogControlsInstall.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A header of logo and details above the tree, as the pedigree layouts are built.
CString LayoutText()
{
    CDocForm form;
    form.m_settings.m_printerPaperName = "Default-Landscape";
    form.AddBox(std::make_unique<CCoverSheetElement>());
    form.AddBox(std::make_unique<CPedigreeTreeElement>());
    form.AddBox(std::make_unique<CContentsBox>("Signature"));
    return form.ToText();
}

class PedigreeTreeWizardSheetTest : public ::testing::Test
{
protected:
    PedigreeTreeWizardSheetTest()
    {
        InstallDialogControls();
        InstallAncestorTreeElement();
        m_type.m_strName = "Pedigree";
        m_type.AddNamedEntry("Logo+Details+Signature", LayoutText(), -1, TRUE, 1);
    }
    ~PedigreeTreeWizardSheetTest() override { InstallFormBoxMaker('r', nullptr); }

    std::unique_ptr<CDocForm> Made(const CFormTypeWizard* wizard, LPCTSTR data)
    {
        CString text;
        int image = 0;
        if (wizard)
            m_type.MakeForm(0, nullptr, wizard, text, image, reinterpret_cast<LPARAM>(data));
        else
            m_type.MakeFormFromChoice(0, nullptr, {"Logo+Details+Signature", kStyle}, text, image,
                                      reinterpret_cast<LPARAM>(data));
        auto form = std::make_unique<CDocForm>();
        EXPECT_TRUE(form->FromText(text));
        return form;
    }
    static const CPedigreeTreeElement& Tree(const CDocForm& form)
    {
        return *dynamic_cast<const CPedigreeTreeElement*>(form.FindBox("Ancestors"));
    }

    static constexpr int kStyle = kColumnVariety | kColumnInbreeding;
    CMessageRecorder m_messages;
    CPedigreeFormType m_type{kAnimalPedigree};
};

TEST_F(PedigreeTreeWizardSheetTest, UntouchedItMakesWhatTheStockChoiceMakes)
{
    const CPedigreeTreeWizardSheet sheet(m_type, nullptr, "Logo+Details+Signature", kStyle, nullptr, TRUE);
    const auto fromSheet = Made(&sheet, "k4");
    const auto fromChoice = Made(nullptr, "k4");
    EXPECT_EQ(fromSheet->ToText(), fromChoice->ToText());
    EXPECT_EQ(Tree(*fromSheet).m_style.m_gridStyle, kGridBracketed);
    EXPECT_EQ(Tree(*fromSheet).m_style.m_nGenerations, 4);
    EXPECT_EQ(fromSheet->m_settings.m_printerPaperName, "Default-Landscape");
    // The heading shows the animal's details of the style.
    CStyleValue heading;
    SetDefaultSubjectOptions(kAnimalPedigree, kStyle, heading);
    const auto* details = dynamic_cast<const CCoverSheetElement*>(fromSheet->FindBox("Details"));
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->m_elementSet.m_style.m_masks[0], heading.m_masks[0]);
}

TEST_F(PedigreeTreeWizardSheetTest, TheDetailsFollowTheOverallStyleChosen)
{
    CPedigreeTreeWizardSheet sheet(m_type, nullptr, "Logo+Details+Signature", kColumnVariety, nullptr, TRUE);
    const CPedigreeTreeWizardStyle plain = sheet.GetTreeSettings();
    sheet.OnOverallStyleChanged(kColumnVariety | kColumnRegNos);
    const CPedigreeTreeWizardStyle regNos = sheet.GetTreeSettings();
    EXPECT_FALSE(plain.IsEqual(regNos));
    EXPECT_TRUE(regNos.IsEqual(m_type.GetStyleTreeSettings(kColumnVariety | kColumnRegNos)));
    EXPECT_EQ(regNos.m_headingStyle,
              m_type.GetStyleTreeSettings(kColumnVariety | kColumnRegNos).m_headingStyle);
}

TEST_F(PedigreeTreeWizardSheetTest, TheLayoutIsPreviewedAndTheDetailsTypedReachTheTree)
{
    bool previewed = false;
    UINT secondPage = 0;
    WhenDialogShows([&](CDialog* dialog) {
        auto* sheet = static_cast<CPropertySheet*>(dialog);
        CWnd* layoutPage = sheet->GetActivePage();
        previewed = layoutPage->GetDlgItem(IDC_FORM_WIZARD_SAMPLE) != nullptr;
        SaveShot(dialog, "pedigree_wizard_layout");
        ClickButton(dialog, ID_WIZNEXT);
        PumpPending(); // the Details page asks for Finish with a posted message
        CPropertyPage* details = sheet->GetActivePage();
        secondPage = static_cast<CMyPropertyPage*>(details)->GetTemplateId();
        details->SetDlgItemText(IDC_PEDIGREE_GENERATIONS, "5");
        ClickButton(details, IDC_TREE_DETAILS_RESET_WIDTHS);
        SaveShot(dialog, "pedigree_wizard_details");
        ClickButton(dialog, ID_WIZFINISH);
        // A page that refused to finish leaves the sheet open: end it, so the test tells why.
        if (dialog->IsWindowVisible()) dialog->EndDialog(kAbandoned);
    });
    CPedigreeTreeWizardSheet sheet(m_type, nullptr, "Logo+Details+Signature", kStyle, nullptr, TRUE);
    ASSERT_EQ(sheet.DoModal(), IDOK) << (m_messages.Texts().empty() ? "" : m_messages.Texts()[0]);
    EXPECT_TRUE(previewed);
    EXPECT_EQ(secondPage, UINT(IDD_PEDIGREE_TREE_DETAILS));
    const auto form = Made(&sheet, nullptr);
    EXPECT_EQ(Tree(*form).m_style.m_nGenerations, 5);
    EXPECT_TRUE(m_messages.Texts().empty());
}

} // namespace

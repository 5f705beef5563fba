// The Configure Form dialog of the reports made for a number of generations: the count starts at 4,
// is held between the report's limits with the framework's range message, enables the rows of
// per-generation controls as it is typed, and the chosen report and count reach the new form's text.

#include "forms/designer/gui/DocFormWizardDlg.h"
#include "forms/designer/gui/FormWizardRunner.h"
#include "forms/designer/gui/GenerationsControl.h"
#include "forms/designer/gui/GenerationsWizardDlg.h"
#include "forms/model/DocForm.h"
#include "forms/model/GenerationsDocFormType.h"
#include "forms/model/TextBoxes.h"
#include "resources/form_wizards.h"
#include "resources/generations_forms.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "ui/drawing/SystemColours.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace generations_wizard {

// A report of two variants whose text names the variant and the count.
class CCountingReportType : public CGenerationsDocFormType
{
public:
    CCountingReportType(int minGenerations, int maxGenerations)
        : CGenerationsDocFormType("Counting", 90, minGenerations, maxGenerations)
    {
        AddVariantLayout("Tally - By Name", 5, "Default-Portrait");
        AddVariantLayout("Tally - By Age", 9, "Default-Landscape");
    }
    CString GetReportText(CRegister*, const CConfigItem&, int variant, const CGenerationCount& generations,
                          LPCTSTR) const override
    {
        CString text;
        text.Format("<Tally,%d,%d>", variant, generations.m_nCount);
        return text;
    }
};

CString TextBoxText(const CDocForm& form)
{
    const auto* box = dynamic_cast<const CContentsBox*>(form.FindTextBox());
    return box ? box->m_format.m_text : CString("(no text box)");
}

class GenerationsWizardTest : public ::testing::Test
{
protected:
    GenerationsWizardTest() : m_previous(SetDocFormWizardFactory(nullptr))
    {
        RefreshSystemColours();
        InstallDocFormWizard();
    }
    ~GenerationsWizardTest() override { SetDocFormWizardFactory(m_previous); }

    const DocFormWizardFactory m_previous;
};

TEST_F(GenerationsWizardTest, TheCountIsHeldBetweenTheLimitsAndStartsAtFour)
{
    const struct
    {
        int minimum, maximum;
        std::vector<LPCTSTR> refused;
        LPCTSTR accepted;
        const char* message;
    } cases[] = {
        {2, 32, {"1", "33"}, "32", "Please enter an integer between 2 and 32."},
        {1, 30, {"0", "31"}, "1", "Please enter an integer between 1 and 30."},
    };
    for (const auto& c : cases) {
        CCountingReportType type(c.minimum, c.maximum);
        const std::unique_ptr<CFormTypeWizard> wizard(type.CreateWizard(nullptr, "", -1, nullptr, TRUE));
        auto* dialog = dynamic_cast<CGenerationsWizardDlg*>(wizard.get());
        ASSERT_TRUE(dialog);
        CString initial;
        CMessageRecorder messages;
        WhenDialogShows([&](CDialog* open) {
            initial = ControlText(open, IDC_GENERATIONS_COUNT);
            if (c.minimum == 2) SaveShot(open, "generations_wizard");
            for (LPCTSTR refused : c.refused) {
                open->SetDlgItemText(IDC_GENERATIONS_COUNT, refused);
                ClickButton(open, IDOK);
            }
            open->SetDlgItemText(IDC_GENERATIONS_COUNT, c.accepted);
            ClickButton(open, IDOK);
        });
        EXPECT_EQ(dialog->DoModal(), IDOK);
        EXPECT_EQ(initial, "4");
        EXPECT_EQ(messages.Texts(), std::vector<std::string>(c.refused.size(), c.message));
        EXPECT_EQ(dialog->GetGenerationCount().m_nCount, atoi(c.accepted));
        EXPECT_EQ(type.m_generations.m_nCount, 4) << "the next wizard starts at 4 again";
    }
}

TEST_F(GenerationsWizardTest, TheChosenReportAndCountMakeTheFormsText)
{
    CCountingReportType type(2, 32);
    const std::unique_ptr<CFormTypeWizard> wizard(type.CreateWizard(nullptr, "", -1, nullptr, TRUE));
    WhenDialogShows([](CDialog* open) {
        auto* layouts = static_cast<CComboBox*>(open->GetDlgItem(IDC_FORM_WIZARD_LAYOUT));
        layouts->SetCurSel(layouts->FindStringExact(-1, "Tally - By Age"));
        open->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_FORM_WIZARD_LAYOUT, CBN_SELCHANGE),
                          LPARAM(layouts->GetSafeHwnd()));
        open->SetDlgItemText(IDC_GENERATIONS_COUNT, "6");
        ClickButton(open, IDOK);
    });
    ASSERT_EQ(dynamic_cast<CDialog*>(wizard.get())->DoModal(), IDOK);
    CDocForm form;
    type.BuildForm(0, nullptr, form, wizard.get(), 0);
    EXPECT_EQ(TextBoxText(form), "<Tally,9,6>");
    EXPECT_EQ(form.m_settings.m_printerPaperName, "Default-Landscape");
    // Bit 0 of the flags: the layout alone.
    CDocForm layoutOnly;
    type.BuildForm(1, nullptr, layoutOnly, wizard.get(), 0);
    EXPECT_EQ(layoutOnly.GetBoxCount(), 0);
    // Only a generations wizard is served.
    CDocForm untouched;
    type.BuildForm(0, nullptr, untouched, nullptr, 0);
    EXPECT_EQ(untouched.GetBoxCount(), 0);
}

TEST_F(GenerationsWizardTest, TypingACountEnablesExactlyTheRowsBelowIt)
{
    CCountingReportType type(2, 32);
    const std::unique_ptr<CFormTypeWizard> wizard(type.CreateWizard(nullptr, "", -1, nullptr, TRUE));
    std::vector<bool> atTwo, afterOutOfRange;
    WhenDialogShows([&](CDialog* open) {
        // Three rows of one control each, standing in for per-generation controls.
        const std::vector<std::vector<int>> rows = {{IDC_FORM_WIZARD_STYLE},
                                                    {IDC_FORM_WIZARD_PRINTER_PAPER},
                                                    {IDC_FORM_WIZARD_PRINTER_PAPER_CONFIGS}};
        CGenerationsControl control(2, 32, rows);
        control.OnInit(open);
        control.m_bInitialising = FALSE;
        auto enabled = [&] {
            std::vector<bool> states;
            for (const auto& row : rows)
                states.push_back(open->GetDlgItem(row[0])->IsWindowEnabled());
            return states;
        };
        open->SetDlgItemText(IDC_GENERATIONS_COUNT, "2");
        control.OnCountChanged(IDC_GENERATIONS_COUNT);
        atTwo = enabled();
        open->SetDlgItemText(IDC_GENERATIONS_COUNT, "40");
        control.OnCountChanged(IDC_GENERATIONS_COUNT);
        afterOutOfRange = enabled();
        ClickButton(open, IDCANCEL);
    });
    dynamic_cast<CDialog*>(wizard.get())->DoModal();
    EXPECT_EQ(atTwo, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(afterOutOfRange, atTwo);
}

} // namespace generations_wizard

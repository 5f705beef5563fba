// The Configure Form dialog of the text forms of the reports made for a number of generations: the
// reports as the styles, the count held between the limits from 4, and a new form whose text is the
// report's, not word-wrapped; a report that comes out empty leaves the form empty.

#include "forms/text/GenerationsTextFormType.h"
#include "forms/text/TextForm.h"
#include "forms/text/gui/GenerationsTextWizardDlg.h"
#include "forms/text/gui/TextFormWizardDlg.h"
#include "platform/gui/ComboBox.h"
#include "resources/generations_forms.h"
#include "resources/text_forms.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "ui/drawing/SystemColours.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace generations_text_wizard {

// Two reports: "Tally" writes its variant and count, "Nothing" writes no text at all.
class CTallyTextType : public CGenerationsTextFormType
{
public:
    CTallyTextType() : CGenerationsTextFormType("Tally", 91, 2, 32)
    {
        AddVariantStyle("Tally - By Name", 5);
        AddVariantStyle("Nothing", 6);
    }
    CString GetReportText(CRegister*, const CConfigItem&, int variant, const CGenerationCount& generations,
                          LPCTSTR) const override
    {
        if (variant == 6) return CString();
        CString text;
        text.Format("<Tally,%d,%d>", variant, generations.m_nCount);
        return text;
    }
};

class GenerationsTextWizardTest : public ::testing::Test
{
protected:
    GenerationsTextWizardTest() : m_previous(SetTextFormWizardFactory(nullptr))
    {
        RefreshSystemColours();
        InstallTextFormWizard();
    }
    ~GenerationsTextWizardTest() override { SetTextFormWizardFactory(m_previous); }

    // The wizard run with `act`; the form made from it with the flags.
    std::unique_ptr<CTextForm> Make(const std::function<void(CDialog*)>& act, int flags = 0)
    {
        const std::unique_ptr<CFormTypeWizard> wizard(m_type.CreateWizard(nullptr, "", -1, nullptr, TRUE));
        auto* dialog = dynamic_cast<CGenerationsTextWizardDlg*>(wizard.get());
        EXPECT_TRUE(dialog);
        if (!dialog) return nullptr;
        WhenDialogShows(act);
        if (dialog->DoModal() != IDOK) return nullptr;
        auto form = std::make_unique<CTextForm>();
        form->m_strText = "left over";
        m_type.BuildForm(flags, nullptr, *form, wizard.get(), 0);
        return form;
    }

    const TextFormWizardFactory m_previous;
    CTallyTextType m_type;
};

void ChooseStyle(CDialog* open, LPCTSTR style)
{
    auto* styles = static_cast<CComboBox*>(open->GetDlgItem(IDC_TEXT_FORM_STYLE));
    styles->SetCurSel(styles->FindStringExact(-1, style));
}

TEST_F(GenerationsTextWizardTest, TheCountStartsAtFourAndTheReportBecomesTheUnwrappedText)
{
    CString initial, styles;
    CMessageRecorder messages;
    const auto form = Make([&](CDialog* open) {
        initial = ControlText(open, IDC_GENERATIONS_COUNT);
        auto* list = static_cast<CComboBox*>(open->GetDlgItem(IDC_TEXT_FORM_STYLE));
        CString row;
        for (int i = 0; i < list->GetCount(); ++i) {
            list->GetLBText(i, row);
            styles += (i ? "|" : "") + row;
        }
        SaveShot(open, "generations_text_wizard");
        ChooseStyle(open, "Tally - By Name");
        for (LPCTSTR refused : {"1", "33"}) {
            open->SetDlgItemText(IDC_GENERATIONS_COUNT, refused);
            ClickButton(open, IDOK);
        }
        open->SetDlgItemText(IDC_GENERATIONS_COUNT, "8");
        ClickButton(open, IDOK);
    });
    ASSERT_TRUE(form);
    EXPECT_EQ(initial, "4");
    EXPECT_EQ(styles, "Nothing|Tally - By Name");
    EXPECT_EQ(messages.Texts(), std::vector<std::string>(2, "Please enter an integer between 2 and 32."));
    EXPECT_EQ(form->m_strText, "<Tally,5,8>");
    EXPECT_EQ(form->m_options.m_nMaxLineLength, 0);
}

TEST_F(GenerationsTextWizardTest, AnEmptyReportEmptiesTheFormAndBitZeroMakesTheStyleAlone)
{
    const auto empty = Make([](CDialog* open) {
        ChooseStyle(open, "Nothing");
        ClickButton(open, IDOK);
    });
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->m_strText, "");
    const auto styleOnly = Make(
        [](CDialog* open) {
            ChooseStyle(open, "Tally - By Name");
            ClickButton(open, IDOK);
        },
        1);
    ASSERT_TRUE(styleOnly);
    EXPECT_EQ(styleOnly->m_options.m_nMaxLineLength, CTextFormOptions::kDefaultLineLength);
    EXPECT_EQ(styleOnly->m_strText.Find("<Tally"), -1);
}

} // namespace generations_text_wizard

// The HTML pedigree's Configure Form dialog: where it starts, the rows and reset buttons following the
// generations typed, the default widths, the picture switch and what OK gives the form type.

#include "pedigree/forms/gui/HtmlPedigreeConfigDlg.h"

#include "forms/model/HtmlFormTemplate.h"
#include "pedigree/forms/TextPedigree.h"
#include "platform/gui/Dialog.h"
#include "resources/pedigree_forms.h"
#include "tests/support/MessageRecorder.h"
#include "text/TermTable.h"
#include "tests/support/ModalDialogs.h"
#include "ui/controls/gui/DialogControlsInstall.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Holds what the dialog tests share: a form type filled with the animal HTML templates, a message
// recorder and helpers that read the open dialog by control id. A test first hands WhenDialogShows
// a callback and then calls DoModal, during which it runs; what the callback saw goes into
// captured variables and is checked after the dialog has closed.
class HtmlPedigreeConfigDlgTest : public ::testing::Test
{
protected:
    // Members are built before this body runs, so m_type is ready to take the templates, which the
    // tests later pick by name.
    HtmlPedigreeConfigDlgTest()
    {
        InstallDialogControls();
        for (const CPedigreeStockTemplate& stock : AnimalHtmlPedigreeTemplates())
            m_type.AddStockTemplate(stock);
    }

    CString MadeMarkup(const CFormTypeWizard& wizard)
    {
        CString text;
        int image = 0;
        m_type.MakeForm(0, nullptr, &wizard, text, image, 0);
        CHtmlFormTemplate form;
        // EXPECT is needed because ASSERT returns without a value, which would not compile in a
        // function that returns a CString.
        EXPECT_TRUE(form.FromText(text));
        return form.m_strMarkup;
    }

    static std::vector<int> EnabledRows(CDialog* open)
    {
        std::vector<int> rows;
        // Label ids are four apart, so row index 2 is read at the base id plus 8. The result
        // counts from 1, to match the generation numbers.
        for (int row = 0; row < CHtmlPedigreeConfigDlg::kMaxGenerations; ++row)
            if (open->GetDlgItem(IDC_PEDIGREE_ROW_LABEL + 4 * row)->IsWindowEnabled())
                rows.push_back(row + 1);
        return rows;
    }
    static bool Enabled(CDialog* open, int nId) { return open->GetDlgItem(nId)->IsWindowEnabled(); }

    CMessageRecorder m_messages;
    CHtmlPedigreeFormType m_type{kAnimalPedigree, CHtmlPedigreeFormType::kAnimalFormNumber, "HTML Pedigree",
                                 "Pedigree - HTML Pedigree"};
};

TEST_F(HtmlPedigreeConfigDlgTest, GenerationsTypedOutsideTheRangeChangeNothingAndDisableTheResets)
{
    std::vector<int> atStart, afterSeven, afterThree;
    // Both start opposite to the values expected at the end, so the test fails if the callback
    // doesn't run.
    bool resetsAfterSeven = true, resetsAfterThree = false;
    WhenDialogShows([&](CDialog* open) {
        atStart = EnabledRows(open);
        open->SetDlgItemText(IDC_PEDIGREE_GENERATIONS, "7");
        afterSeven = EnabledRows(open);
        // Either button being enabled counts as a failure here, hence the "or"; after typing 3
        // both must be enabled, hence the "and" below.
        resetsAfterSeven = Enabled(open, IDC_HTML_RESET_STYLES) || Enabled(open, IDC_HTML_RESET_WIDTHS);
        open->SetDlgItemText(IDC_PEDIGREE_GENERATIONS, "3");
        afterThree = EnabledRows(open);
        resetsAfterThree = Enabled(open, IDC_HTML_RESET_STYLES) && Enabled(open, IDC_HTML_RESET_WIDTHS);
        // DoModal doesn't return until the dialog is closed, so the callback has to end with a
        // closing click.
        ClickButton(open, IDCANCEL);
    });
    CHtmlPedigreeConfigDlg dialog(m_type, nullptr, "4 G Basic Layout", -1, nullptr, TRUE);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(atStart, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(afterSeven, atStart);
    EXPECT_FALSE(resetsAfterSeven);
    EXPECT_EQ(afterThree, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(resetsAfterThree);
}

TEST_F(HtmlPedigreeConfigDlgTest, ResetWidthsGivesTheDefaultWidthsOfTheGenerationsTyped)
{
    std::vector<CString> widths;
    WhenDialogShows([&](CDialog* open) {
        open->SetDlgItemText(IDC_PEDIGREE_GENERATIONS, "4");
        // An odd width goes into the first row so that the reset has something to replace, and the
        // fourth row, which the three-generation template doesn't use, has to get a width as well.
        // The four defaults 21, 22, 25 and 32 add up to 100.
        open->SetDlgItemText(IDC_PEDIGREE_ROW_WIDTH, "70");
        ClickButton(open, IDC_HTML_RESET_WIDTHS);
        for (int row = 0; row < 4; ++row)
            widths.push_back(ControlText(open, IDC_PEDIGREE_ROW_WIDTH + 4 * row));
        ClickButton(open, IDOK);
    });
    CHtmlPedigreeConfigDlg dialog(m_type, nullptr, "3 G Basic Layout", -1, nullptr, TRUE);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(widths.size(), 4u);
    for (size_t i = 0; i < widths.size(); ++i)
        EXPECT_EQ(atoi(widths[i]), (std::vector<int>{21, 22, 25, 32})[i]) << widths[i];
    const CHtmlPedigreeStyle style = dialog.GetPedigreeStyle();
    EXPECT_EQ(style.m_nGenerations, 4);
    EXPECT_EQ(style.m_widths[3].m_nWhole, 32u);
    EXPECT_TRUE(m_messages.Texts().empty());
}

TEST_F(HtmlPedigreeConfigDlgTest, UntouchedItMakesWhatTheTemplateMakesAndThePictureSwitchGovernsItsControls)
{
    const CFormChoice choice{SubstitutedTerms("3 G Inbreeding, ~Animal~'s Picture"), -1};
    CString fromChoice;
    int image = 0;
    // The same template takes two routes: straight from the choice here, and through the dialog
    // confirmed with OK below.
    m_type.MakeFormFromChoice(0, nullptr, choice, fromChoice, image, 0);
    CHtmlFormTemplate expected;
    ASSERT_TRUE(expected.FromText(fromChoice));

    bool fieldEnabled = false, fieldAfterClick = true, urlEnabled = true;
    WhenDialogShows([&](CDialog* open) {
        fieldEnabled = Enabled(open, IDC_HTML_PICTURE_FIELD);
        urlEnabled = Enabled(open, IDC_HTML_URL_PREFIX);
        // The switch is clicked off and on again, so the form made after OK must still equal the
        // template's even though the picture controls were disabled in between.
        ClickButton(open, IDC_HTML_SHOW_PICTURE);
        fieldAfterClick = Enabled(open, IDC_HTML_PICTURE_WIDTH);
        ClickButton(open, IDC_HTML_SHOW_PICTURE);
        ClickButton(open, IDOK);
    });
    CHtmlPedigreeConfigDlg dialog(m_type, nullptr, choice.m_strLayoutName, -1, nullptr, TRUE);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(fieldEnabled); // the template shows the animal's picture
    EXPECT_FALSE(fieldAfterClick);
    EXPECT_FALSE(urlEnabled);
    EXPECT_EQ(MadeMarkup(dialog), expected.m_strMarkup);
    EXPECT_TRUE(m_messages.Texts().empty());
}

} // namespace

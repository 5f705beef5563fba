// The text form's properties dialog and the Configure Form dialog of text form types.

#include "forms/text/gui/TextFormPropertiesDlg.h"
#include "forms/text/gui/TextFormWizardDlg.h"

#include "forms/text/TextForm.h"
#include "resources/text_forms.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Runs the two text form dialogs as a user would and checks what reaches the form. Each test
// installs the hook that supplies its dialog, sets up steps with WhenDialogShows and then opens
// the dialog modally. The steps read the controls into locals before changing them, and the checks
// follow once the dialog has closed. The hooks are shared state outside the tests, so each test
// sets its own back to null.
TEST(TextFormWizardDlg, OpenedOnFixedItShowsTheEntrysTitleAndLengthAndRefuses1025)
{
    CMessageRecorder messages;
    // Both arguments show up later: the text as the title first offered, the 9 as the picture kind
    // of the form that is built.
    CTextFormType type(9, "<FullName>");
    InstallTextFormWizard();
    const std::unique_ptr<CFormTypeWizard> wizard(type.CreateWizard(nullptr, "Fixed", -1, nullptr, TRUE));
    // The pointer is borrowed: wizard still owns the dialog and must outlive its use.
    auto* dialog = dynamic_cast<CTextFormWizardDlg*>(wizard.get());
    ASSERT_NE(dialog, nullptr);
    // The wizard already exists, so the factory can be withdrawn here.
    SetTextFormWizardFactory(nullptr);

    CString title, length, style, caption;
    std::vector<std::string> refused;
    WhenDialogShows([&](CDialog* open) {
        title = ControlText(open, IDC_TEXT_FORM_TITLE);
        length = ControlText(open, IDC_TEXT_FORM_LINE_LENGTH);
        style = ControlText(open, IDC_TEXT_FORM_STYLE);
        open->GetWindowText(caption);
        SaveShot(open, "text_form_wizard");
        // One above the limit. OK is refused and the dialog stays open, so the same steps can go
        // on to enter 1024.
        open->SetDlgItemText(IDC_TEXT_FORM_LINE_LENGTH, "1025");
        ClickButton(open, IDOK);
        // Copied before the second OK, so it holds just what the first one brought up.
        refused = messages.Texts();
        open->SetDlgItemText(IDC_TEXT_FORM_LINE_LENGTH, "1024");
        open->SetDlgItemText(IDC_TEXT_FORM_TITLE, "Details of <FullName>");
        ClickButton(open, IDOK);
    });
    ASSERT_EQ(dialog->DoModal(), IDOK);
    EXPECT_STREQ(title, "<FullName>");
    EXPECT_STREQ(length, "80");
    EXPECT_STREQ(style, "Fixed");
    EXPECT_STREQ(caption, "Form Wizard");
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].rfind("Please enter an integer between 0 and 1024", 0), 0u) << refused[0];

    CTextForm made;
    // The form is filled from the dialog's values, so this has to follow the DoModal that ended
    // with OK.
    type.BuildForm(0, nullptr, made, dialog, 0);
    EXPECT_STREQ(made.m_options.m_strTitle, "Details of <FullName>");
    EXPECT_EQ(made.m_options.m_nMaxLineLength, 1024);
    EXPECT_EQ(made.m_nPictureKind, 9);
}

TEST(TextFormPropertiesDlg, EditsACopyThatTheFormTakesOnlyOnOk)
{
    CMessageRecorder messages;
    InstallTextFormPropertiesDialog();
    CTextForm form;
    form.m_nPictureKind = 43;
    form.m_options.m_strTitle = "Title";
    // The outer spaces and the line break must survive the trip into the control, and the spaces
    // in the new body the trip back.
    form.m_strText = "  Indented\r\nbody  ";

    CString text, caption;
    WhenDialogShows([&](CDialog* open) {
        text = ControlText(open, IDC_TEXT_FORM_TEXT);
        open->GetWindowText(caption);
        SaveShot(open, "text_form_properties");
        open->SetDlgItemText(IDC_TEXT_FORM_TEXT, "  New body  ");
        // The lowest length allowed; it is taken without a message, as the empty recorder confirms
        // at the end.
        open->SetDlgItemText(IDC_TEXT_FORM_LINE_LENGTH, "0");
        ClickButton(open, IDOK);
    });
    ASSERT_TRUE(form.EditSettings(nullptr, "Text Form Properties", 0, TRUE, 1));
    EXPECT_STREQ(text, "  Indented\r\nbody  ");
    EXPECT_STREQ(caption, "Text Form Properties");
    EXPECT_STREQ(form.m_strText, "  New body  ");
    EXPECT_EQ(form.m_options.m_nMaxLineLength, 0);
    // The dialog's edits leave the picture kind as it was.
    EXPECT_EQ(form.m_nPictureKind, 43);

    WhenDialogShows([&](CDialog* open) {
        open->SetDlgItemText(IDC_TEXT_FORM_TEXT, "Dropped");
        ClickButton(open, IDCANCEL);
    });
    // Cancel makes EditSettings return false, and the form keeps the body from the first round.
    EXPECT_FALSE(form.EditSettings(nullptr, "Text Form Properties", 0, TRUE, 1));
    EXPECT_STREQ(form.m_strText, "  New body  ");
    EXPECT_TRUE(messages.Texts().empty());
    SetTextFormPropertiesEditor(nullptr);
}

} // namespace

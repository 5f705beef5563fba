// The Configure Form dialog of HTML form types and the list dialog of HTML forms and templates.

#include "forms/text/gui/HtmlFormConfigDlg.h"
#include "forms/text/gui/HtmlFormListDlg.h"

#include "forms/model/HtmlFormItemKind.h"
#include "forms/model/HtmlFormTemplate.h"
#include "resources/named_lists.h"
#include "resources/text_forms.h"
#include "ui/registers/gui/RegisterListConfigure.h"
#include "tests/support/ListBoxRows.h"
#include "tests/support/ModalDialogs.h"
#include "ui/drawing/SystemColours.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(HtmlFormConfigDlg, TitledForAFormOrATemplateItOffersTheTypesTemplates)
{
    CHtmlFormType type(104);
    CHtmlFormTemplate page;
    page.m_strMarkup = "\\<p><Name>\\</p>";
    type.m_entryTexts["Fixed"] = page.ToText();
    InstallHtmlFormWizard();
    for (const BOOL isForm : {TRUE, FALSE}) {
        const std::unique_ptr<CFormTypeWizard> wizard(type.CreateWizard(nullptr, "", -1, nullptr, isForm));
        auto* dialog = dynamic_cast<CHtmlFormConfigDlg*>(wizard.get());
        ASSERT_NE(dialog, nullptr);
        CString caption, style;
        WhenDialogShows([&](CDialog* open) {
            open->GetWindowText(caption);
            style = ControlText(open, IDC_TEXT_FORM_STYLE);
            SaveShot(open, isForm ? "html_form_wizard" : "html_form_template_wizard");
            ClickButton(open, IDOK);
        });
        ASSERT_EQ(dialog->DoModal(), IDOK);
        EXPECT_EQ(caption, isForm ? "HTML Wizard" : "HTML Template Wizard");
        EXPECT_EQ(style, "Fixed");
        CHtmlFormTemplate made;
        type.BuildForm(0, nullptr, made, dialog, 0);
        EXPECT_EQ(made.m_strMarkup, page.m_strMarkup);
        EXPECT_EQ(made.m_nPictureKind, 104);
    }
    SetHtmlFormWizardFactory(nullptr);
}

TEST(HtmlFormListDlg, ListsInItsOwnWordsButNamesTemplates)
{
    RefreshSystemColours();
    struct SCase
    {
        BOOL forms;
        LPCTSTR caption;
        LPCTSTR shot;
    } cases[] = {
        {TRUE, "Organise Forms", "organise_html_forms"},
        {FALSE, "HTML Form Templates", "organise_html_form_templates"},
    };
    for (const SCase& c : cases) {
        CHtmlFormItemKind list(nullptr, c.forms);
        list.SetItem("Web Page", CHtmlFormTemplate().ToText(), 104);
        CHtmlFormListDlg dialog(list, 0);
        EXPECT_EQ(dialog.m_pItemClass, RUNTIME_CLASS(CHtmlFormTemplate));
        CString caption, rows, prompt;
        WhenDialogShows([&](CDialog* open) {
            open->GetWindowText(caption);
            rows = ListBoxRows(dialog.m_list);
            SaveShot(open, c.shot);
            // The naming prompt of a new item.
            WhenDialogShows([&](CDialog* naming) {
                naming->GetWindowText(prompt);
                ClickButton(naming, IDCANCEL);
            });
            ClickButton(open, IDC_NAMED_NEW);
            ClickButton(open, IDCANCEL);
        });
        CString selected;
        ConfigureNamedList(list, dialog, 0, selected, "");
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(rows, "Web Page");
        EXPECT_EQ(prompt, "New Template");
    }
}

} // namespace

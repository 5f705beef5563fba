#include "forms/designer/gui/DocFormsOrganiseDlg.h"

#include "forms/model/DocForm.h"
#include "forms/model/DocFormListType.h"
#include "tests/support/ListBoxRows.h"
#include "tests/support/ModalDialogs.h"
#include "text/TermTable.h"
#include "text/gui/SystemColours.h"
#include "ui/config/gui/NamedItemsDlg.h"

#include <gtest/gtest.h>

namespace {

TEST(DocFormsOrganiseDlg, IsCaptionedInTheBreedersWordsForFormsAndTemplates)
{
    RefreshSystemColours();
    AddTerm("Organise", "Tidy 100%s", 0);
    struct Case
    {
        BOOL forms;
        LPCTSTR caption;
        LPCTSTR shot;
    } cases[] = {
        {TRUE, "Tidy 100%s Forms", "organise_document_forms"},
        {FALSE, "Document Form Templates", "organise_document_form_templates"},
    };
    for (const Case& c : cases) {
        CDocFormListType list(nullptr, c.forms);
        list.SetItem("Pedigree", CDocForm().ToText(), 41);
        list.SetItem("Certificate", CDocForm().ToText(), 42);
        CDocFormsOrganiseDlg dialog(list, 0);
        EXPECT_EQ(dialog.m_pItemClass, RUNTIME_CLASS(CDocForm));
        CString caption, rows;
        WhenDialogShows([&](CDialog* open) {
            auto* organise = static_cast<CDocFormsOrganiseDlg*>(open);
            organise->GetWindowText(caption);
            rows = ListBoxRows(organise->m_list);
            SaveShot(open, c.shot);
            ClickButton(open, IDCANCEL);
        });
        CString selected;
        ConfigureNamedList(list, dialog, 0, selected, "");
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(rows, "Certificate|Pedigree");
    }
    AddTerm("Organise", "Organise", 0);
}

} // namespace

/*
 * Opens the organise dialog for document forms and templates, drives it from a callback and checks
 * its caption, its rows and its effect on the list. Each callback is registered before the call
 * that shows the dialog, because that call is modal and ends when the callback clicks a button.
 * The first test hands its own dialog to ConfigureNamedList, while the second installs a maker and
 * goes through ConfigureRegisterList. Terms and makers are shared between tests, so both tests
 * reset them at the end.
 */
#include "forms/designer/gui/DocFormsOrganiseDlg.h"

#include "forms/model/DocForm.h"
#include "forms/model/DocFormListType.h"
#include "resources/named_lists.h"
#include "store/document/DatabaseDocument.h"
#include "store/registers/Register.h"
#include "ui/registers/gui/RegisterListConfigure.h"
#include "tests/store/registers/RegisterFixtures.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ListBoxRows.h"
#include "tests/support/ModalDialogs.h"
#include "text/TermTable.h"
#include "ui/drawing/SystemColours.h"
#include "ui/config/gui/NamedItemsDlg.h"

#include <gtest/gtest.h>

namespace {

TEST(DocFormsOrganiseDlg, IsCaptionedInTheBreedersWordsForFormsAndTemplates)
{
    RefreshSystemColours();
    // The term contains %s so that a caption used as a format string would show: the sequence has
    // to come out unchanged for forms, while the template caption does not use the term.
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
        // Pedigree was set first and has the lower number, yet Certificate is the first row: the
        // rows are ordered by name.
        EXPECT_EQ(rows, "Certificate|Pedigree");
    }
    AddTerm("Organise", "Organise", 0);
}

// A database with one register whose document form lists are the form model's.
class CFormsDatabase : public CDatabaseDocument
{
public:
    CFormsDatabase()
    {
        m_register.Attach(GetRegisterTable(), TestRegisterSchema());
        m_register.GetTemplateListType(kFormKindDocument).SetItem("Pedigree", CDocForm().ToText(), 41);
        m_register.GetTemplateListType(kFormKindDocument).SetItem("Certificate", CDocForm().ToText(), 42);
        // Starts unmodified, so a flag found set later comes from the dialog run.
        SetModifiedFlag(FALSE);
    }
    CRegister m_register;
};

TEST(DocFormsOrganiseDlg, TheTemplatesOfARecordTypeAreOrganisedInItAndAChangeMarksTheDatabaseModified)
{
    RefreshSystemColours();
    // Passing nullptr here serves to obtain the previous maker, which is put back at the end.
    const FormListTypeMaker previousLists = SetFormListTypeMaker(nullptr);
    InstallDocumentFormLists();
    InstallDocFormsOrganiseDialog();
    CMessageRecorder messages{IDYES};
    for (const int button : {IDCANCEL, IDOK}) {
        for (const bool remove : {false, true}) {
            CFormsDatabase doc;
            CConfigListType& templates = doc.m_register.GetTemplateListType(kFormKindDocument);
            CString caption;
            WhenDialogShows([&](CDialog* open) {
                open->GetWindowText(caption);
                if (remove) ClickButton(open, IDC_NAMED_DELETE);
                ClickButton(open, button);
            });
            CString selected = "Pedigree";
            EXPECT_EQ(ConfigureRegisterList(templates, reinterpret_cast<LPARAM>(&doc.m_register), nullptr,
                                            selected),
                      button == IDOK);
            EXPECT_EQ(caption, "Document Form Templates");
            // Of the four runs, only a removal confirmed with IDOK takes the list from 2 items to
            // 1 and sets the flag. Cancel after a removal keeps both items, and IDOK without one
            // returns TRUE but leaves the database unmodified.
            const bool changed = button == IDOK && remove;
            EXPECT_EQ(templates.m_items.GetCount(), changed ? 1 : 2);
            EXPECT_EQ(doc.IsModified(), changed) << button << remove;
        }
    }
    SetOrganiseDialogMaker(RUNTIME_CLASS(CDocFormListType), nullptr);
    SetFormListTypeMaker(previousLists);
}

} // namespace

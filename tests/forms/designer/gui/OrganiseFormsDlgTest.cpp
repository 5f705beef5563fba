// Form > Organise Forms: the forms of every kind in one list, their names asked for in Duplicate and
// Rename until no other form of any kind bears them, Delete and Properties enabled as the selection
// allows, and the register changed only at OK, once, when something changed.

#include "forms/designer/gui/OrganiseFormsDlg.h"

#include "platform/gui/ListBox.h"
#include "platform/gui/Messages.h"
#include "resources/asks.h"
#include "resources/organise_forms.h"
#include "forms/model/DocFormType.h"
#include "store/document/DatabaseDocument.h"
#include "store/registers/FormListType.h"
#include "store/registers/Register.h"
#include "store/schema/FormType.h"
#include "store/schema/RecordSchema.h"
#include "tests/store/registers/RegisterFixtures.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "ui/controls/gui/MyPopupMenu.h"
#include "ui/drawing/SystemColours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace organise_forms {

class CFormsDatabase : public CDatabaseDocument
{
public:
    CFormsDatabase()
    {
        m_register.Attach(GetRegisterTable(), TestRegisterSchema());
        m_register.GetFormListType(kFormKindDocument).SetItem("Stud Card", "stud card text", 3);
        m_register.GetFormListType(kFormKindDocument).SetItem("Pedigree", "pedigree text", 4);
        m_register.GetFormListType(kFormKindText).SetItem("Notes", "notes text", 5);
        m_register.GetFormListType(kFormKindHtml).SetItem("Web Page", "<html>", 6);
        SetModifiedFlag(FALSE);
    }
    CRegister m_register;
};

CString Rows(CWnd* dialog)
{
    auto* list = static_cast<CListBox*>(dialog->GetDlgItem(IDC_ORGANISE_FORMS_LIST));
    CString all, text;
    for (int i = 0; i < list->GetCount(); ++i) {
        list->GetText(i, text);
        all += (i ? "|" : "") + text;
    }
    return all;
}

CString Selected(CWnd* dialog)
{
    auto* list = static_cast<CListBox*>(dialog->GetDlgItem(IDC_ORGANISE_FORMS_LIST));
    CString text;
    if (list->GetCurSel() >= 0) list->GetText(list->GetCurSel(), text);
    return text;
}

void Select(CWnd* dialog, LPCTSTR row)
{
    auto* list = static_cast<CListBox*>(dialog->GetDlgItem(IDC_ORGANISE_FORMS_LIST));
    list->SetCurSel(list->FindStringExact(-1, row));
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_ORGANISE_FORMS_LIST, LBN_SELCHANGE),
                        LPARAM(list->GetSafeHwnd()));
}

bool Enabled(CWnd* dialog, int id)
{
    return dialog->GetDlgItem(id)->IsWindowEnabled();
}

// What a name dialog showed, and the name typed into it.
struct SNameAsked
{
    CString caption;
    CString prompt;
    CString initial;
};

class OrganiseFormsTest : public ::testing::Test
{
protected:
    OrganiseFormsTest() { RefreshSystemColours(); }

    // Runs the dialog with `act` on it once it shows.
    INT_PTR Run(COrganiseFormsDlg& dialog, const std::function<void(CDialog*)>& act)
    {
        WhenDialogShows(act);
        return dialog.DoModal();
    }

    // Clicks the button; the name dialogs it opens are answered from `names` and recorded.
    void ClickWithNames(CDialog* dialog, int id, std::vector<CString> names)
    {
        size_t next = 0;
        WhileDialogsShow([&](CDialog* asked) {
            SNameAsked seen;
            asked->GetWindowText(seen.caption);
            seen.prompt = ControlText(asked, IDC_TE_PROMPT);
            seen.initial = ControlText(asked, IDC_TE_EDIT);
            m_asked.push_back(seen);
            if (next < names.size()) {
                asked->SetDlgItemText(IDC_TE_EDIT, names[next++]);
                ClickButton(asked, IDOK);
            } else {
                ClickButton(asked, IDCANCEL);
            }
            return next < names.size();
        });
        ClickButton(dialog, id);
    }

    std::unique_ptr<CFormsDatabase> m_database = std::make_unique<CFormsDatabase>();
    std::vector<SNameAsked> m_asked;
};

TEST_F(OrganiseFormsTest, ListsEveryKindSelectsTheShownFormAndEnablesAsTheSelectionAllows)
{
    COrganiseFormsDlg dialog(m_database->m_register, nullptr);
    dialog.CopyFromRegister();
    dialog.m_currentKind = kFormKindText;
    dialog.m_currentName = "Notes";
    CString caption, rows, selected;
    bool htmlProperties = true, textProperties = false, deleteEnabled = false;
    Run(dialog, [&](CDialog* open) {
        open->GetWindowText(caption);
        rows = Rows(open);
        selected = Selected(open);
        textProperties = Enabled(open, IDC_ORGANISE_FORMS_PROPERTIES);
        deleteEnabled = Enabled(open, IDC_ORGANISE_FORMS_DELETE);
        SaveShot(open, "organise_forms");
        Select(open, "Web Page [html]");
        htmlProperties = Enabled(open, IDC_ORGANISE_FORMS_PROPERTIES);
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(caption, "Organise Forms");
    EXPECT_EQ(rows, "Notes [text]|Pedigree|Stud Card|Web Page [html]");
    EXPECT_EQ(selected, "Notes [text]");
    EXPECT_TRUE(textProperties);
    EXPECT_FALSE(htmlProperties);
    EXPECT_TRUE(deleteEnabled);
    // OK without a change: the chosen form is told, the register and database are untouched.
    EXPECT_EQ(dialog.m_chosenKind, kFormKindHtml);
    EXPECT_EQ(dialog.m_chosenName, "Web Page");
    EXPECT_FALSE(dialog.StoreIntoRegister());
    EXPECT_FALSE(m_database->IsModified());
}

TEST_F(OrganiseFormsTest, DuplicateAndRenameRefuseNamesOfEveryKindAndTakeTheirsAtOkOnly)
{
    COrganiseFormsDlg dialog(m_database->m_register, nullptr);
    dialog.CopyFromRegister();
    CString afterDuplicate, afterRename, afterSameName;
    CMessageRecorder messages;
    Run(dialog, [&](CDialog* open) {
        Select(open, "Stud Card");
        // A text form's name is refused for a document form, and the proposal comes again.
        ClickWithNames(open, IDC_ORGANISE_FORMS_DUPLICATE, {"Notes", "Show 100% Card"});
        afterDuplicate = Selected(open);
        Select(open, "Pedigree");
        ClickWithNames(open, IDC_ORGANISE_FORMS_RENAME, {"pedigree"});
        afterRename = Selected(open);
        ClickWithNames(open, IDC_ORGANISE_FORMS_RENAME, {"pedigree"});
        afterSameName = Rows(open);
        ClickButton(open, IDOK);
    });
    ASSERT_EQ(m_asked.size(), 4u);
    EXPECT_EQ(m_asked[0].caption, "Duplicate Form");
    EXPECT_EQ(m_asked[0].prompt, "Enter a name for the new form:");
    EXPECT_EQ(m_asked[0].initial, "Copy of Stud Card");
    EXPECT_EQ(m_asked[1].initial, "Copy of Stud Card");
    EXPECT_EQ(m_asked[2].caption, "Rename Form");
    EXPECT_EQ(m_asked[2].prompt, "Enter the new name for the form currently named 'Pedigree':");
    EXPECT_EQ(m_asked[2].initial, "Pedigree");
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"There is already a form with the name 'Notes'.\n\n"
                                                          "Please choose a different name."}));
    EXPECT_EQ(afterDuplicate, "Show 100% Card");
    EXPECT_EQ(afterRename, "pedigree");
    EXPECT_EQ(afterSameName, "Notes [text]|pedigree|Show 100% Card|Stud Card|Web Page [html]");

    CConfigListType& documents = m_database->m_register.GetFormListType(kFormKindDocument);
    EXPECT_EQ(documents.GetCount(), 2) << "nothing reaches the register before OK is stored";
    EXPECT_TRUE(dialog.StoreIntoRegister());
    EXPECT_TRUE(m_database->IsModified());
    EXPECT_EQ(documents.GetCount(), 3);
    EXPECT_EQ(documents.m_items["Show 100% Card"], "stud card text");
    EXPECT_EQ(documents.GetPicture("Show 100% Card"), 3);
    EXPECT_EQ(documents.m_items["pedigree"], "pedigree text");
    EXPECT_FALSE(documents.m_items.PLookup("Pedigree"));
    EXPECT_EQ(m_database->m_register.GetFormListType(kFormKindText).GetCount(), 1);
}

TEST_F(OrganiseFormsTest, DeletingTheLastRowSelectsTheNewLastAndTheLastFormStays)
{
    COrganiseFormsDlg dialog(m_database->m_register, nullptr);
    dialog.CopyFromRegister();
    std::vector<CString> selections;
    bool deleteAtOne = true;
    Run(dialog, [&](CDialog* open) {
        Select(open, "Web Page [html]");
        ClickButton(open, IDC_ORGANISE_FORMS_DELETE);
        selections.push_back(Selected(open));
        Select(open, "Notes [text]");
        ClickButton(open, IDC_ORGANISE_FORMS_DELETE);
        selections.push_back(Selected(open));
        ClickButton(open, IDC_ORGANISE_FORMS_DELETE);
        selections.push_back(Selected(open));
        deleteAtOne = Enabled(open, IDC_ORGANISE_FORMS_DELETE);
        ClickButton(open, IDC_ORGANISE_FORMS_DELETE);
        selections.push_back(Rows(open));
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(selections, (std::vector<CString>{"Stud Card", "Pedigree", "Stud Card", "Stud Card"}));
    EXPECT_FALSE(deleteAtOne);
    EXPECT_TRUE(dialog.StoreIntoRegister());
    for (int kind : {kFormKindText, kFormKindHtml})
        EXPECT_EQ(m_database->m_register.GetFormListType(kind).GetCount(), 0) << kind;
}

TEST_F(OrganiseFormsTest, ThePreviewMenuShowsAnAmpersandInANameAsItStands)
{
    m_database->m_register.GetFormListType(kFormKindDocument).SetItem("Sale & Stud Card", "sale text", 7);
    COrganiseFormsDlg dialog(m_database->m_register, nullptr);
    dialog.CopyFromRegister();
    std::vector<CString> texts;
    Run(dialog, [&](CDialog*) {
        CMyPopupMenu menu;
        ASSERT_TRUE(dialog.BuildPreviewMenu(menu));
        for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
            CString text;
            menu.GetMenuString(UINT(i), text, MF_BYPOSITION);
            texts.push_back(text);
        }
        ClickButton(&dialog, IDCANCEL);
    });
    EXPECT_NE(std::find(texts.begin(), texts.end(), CString("Sale && Stud Card")), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), CString("Notes")), texts.end());
}

TEST_F(OrganiseFormsTest, CancelLeavesTheRegisterAsItWas)
{
    COrganiseFormsDlg dialog(m_database->m_register, nullptr);
    dialog.CopyFromRegister();
    EXPECT_EQ(Run(dialog,
                  [&](CDialog* open) {
                      Select(open, "Pedigree");
                      ClickButton(open, IDC_ORGANISE_FORMS_DELETE);
                      ClickButton(open, IDCANCEL);
                  }),
              IDCANCEL);
    EXPECT_EQ(m_database->m_register.GetFormListType(kFormKindDocument).GetCount(), 2);
    EXPECT_FALSE(m_database->IsModified());
}

// A record type with one stock document form, "Report - Sample", made from the layout "Plain".
class CStockFormDatabase : public CDatabaseDocument
{
public:
    CStockFormDatabase()
    {
        m_schema.m_pRecordClass = TestRegisterSchema().m_pRecordClass;
        auto* type = new CDocFormType;
        type->m_strName = "Report";
        type->AddFixedForm("Plain", "Report body", "Default", -1, "Default-Portrait");
        type->m_strDefaultTemplateName = "Plain";
        m_schema.RegisterItemByKind(type);
        m_schema.DefineFromText(*type, 0, "Sample", "");
        m_register.Attach(GetRegisterTable(), m_schema);
        SetModifiedFlag(FALSE);
    }
    CRecordSchema m_schema;
    CRegister m_register;
};

TEST_F(OrganiseFormsTest, AFormLeftAsItsStockFormIsStoredEmptyAtOk)
{
    CStockFormDatabase database;
    CConfigListType& documents = database.m_register.GetFormListType(kFormKindDocument);
    const CString stock = static_cast<CFormListType&>(documents).GetStockItemText("Report - Sample");
    ASSERT_FALSE(stock.IsEmpty());
    documents.SetItem("Report - Sample", stock, 3);
    documents.SetItem("Own Report", stock, 4);
    COrganiseFormsDlg dialog(database.m_register, nullptr);
    dialog.CopyFromRegister();
    EXPECT_EQ(Run(dialog, [](CDialog* open) { ClickButton(open, IDOK); }), IDOK);
    EXPECT_TRUE(dialog.StoreIntoRegister());
    EXPECT_EQ(documents.m_items["Report - Sample"], "") << "made from its form type when needed";
    EXPECT_EQ(documents.m_items["Own Report"], stock) << "a form of another name keeps its text";
    EXPECT_TRUE(database.IsModified());
}

} // namespace organise_forms

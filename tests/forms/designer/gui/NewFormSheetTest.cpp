#include "forms/designer/gui/NewFormSheet.h"

#include "forms/model/DocForm.h"
#include "persist/UserPrompts.h"
#include "resources/form_wizards.h"
#include "store/document/DatabaseDocument.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/FormType.h"
#include "store/schema/RecordSchema.h"
#include "tests/store/registers/RegisterFixtures.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "ui/drawing/SystemColours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CKindType : public CFormType
{
public:
    CKindType(LPCTSTR name, int kind) : m_nKind(kind) { m_strName = name; }
    CConfigItem* CreateForm() const override { return new CDocForm; }
    int GetKind() const override { return m_nKind; }
    int m_nKind;
};

// A record type offering form types of the kinds given, and its register with templates of the text kind.
struct CNewFormRecordType
{
    // The register is in the given table (a database's) or in a table of its own.
    explicit CNewFormRecordType(std::initializer_list<int> kinds, bool templates = false,
                                CRegisterTable* inTable = nullptr)
    {
        schema.m_pRecordClass = TestRegisterSchema().m_pRecordClass;
        for (int kind : kinds) {
            schema.RegisterItemByKind(new CKindType("Custom Form", kind));
            schema.RegisterItemByKind(new CKindType("Record Details", kind));
        }
        reg.Attach(inTable ? *inTable : table, schema);
        if (templates) reg.GetTemplateListType(kFormKindText).SetItem("Record Details - Notes", "", 43);
        sheet.m_pRegister = &reg;
        sheet.m_existingForms[kFormKindText] = &textForms;
        textForms["Notes"] = "a text form";
    }
    CRecordSchema schema;
    CRegisterTable table;
    CRegister reg;
    CMapStringToString textForms;
    CNewFormSheet sheet;
};

bool Enabled(CDialog* sheet, int id)
{
    CWnd* page = static_cast<CPropertySheet*>(sheet)->GetActivePage();
    return page->GetDlgItem(id)->IsWindowEnabled();
}

TEST(NewFormSheet, OpensOnTheFirstKindTheRecordTypeOffers)
{
    RefreshSystemColours();
    struct Case
    {
        std::initializer_list<int> kinds;
        int kind;
        bool documentEnabled;
    } cases[] = {{{kFormKindText}, kFormKindText, false},
                 {{}, kFormKindDocument, false},
                 {{kFormKindDocument, kFormKindText}, kFormKindDocument, true}};
    for (const Case& c : cases) {
        CNewFormRecordType type(c.kinds);
        bool document = true, documentNote = true;
        WhenDialogShows([&](CDialog* open) {
            document = Enabled(open, IDC_NEW_FORM_DOCUMENT);
            documentNote = Enabled(open, IDC_NEW_FORM_DOCUMENT_NOTE);
            ClickButton(open, IDCANCEL);
        });
        EXPECT_EQ(type.sheet.DoModal(), IDCANCEL);
        EXPECT_EQ(type.sheet.m_nKind, c.kind);
        EXPECT_EQ(document, c.documentEnabled);
        EXPECT_EQ(documentNote, c.documentEnabled);
    }
}

TEST(NewFormSheet, RefusesNamesBeforeTheSecondPageAndKeepsTheNameTrimmed)
{
    CNewFormRecordType type({kFormKindDocument, kFormKindText});
    CMessageRecorder messages;
    std::vector<int> activePages;
    WhenDialogShows([&](CDialog* open) {
        auto* sheet = static_cast<CPropertySheet*>(open);
        SaveShot(open, "new_form_type");
        for (LPCTSTR name : {"My:Form", "Notes", "  Pedigree Card  "}) {
            sheet->GetActivePage()->SetDlgItemText(IDC_NEW_FORM_NAME, name);
            ClickButton(open, ID_WIZNEXT);
            activePages.push_back(sheet->GetActiveIndex());
        }
        ClickButton(open, IDCANCEL);
    });
    type.sheet.DoModal();
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{
                  "You may not use the : character here. ", // sentences are finished as every box shows them
                  "There is already a form with this name. Please choose a different name."}));
    EXPECT_EQ(activePages, (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(type.sheet.m_strName, "Pedigree Card");
}

TEST(NewFormSheet, TheSourcePageOffersTemplatesOnlyWhenThereAreSome)
{
    struct Case
    {
        bool templates;
        bool templateRadio;
    } cases[] = {{false, false}, {true, true}};
    for (const Case& c : cases) {
        CNewFormRecordType type({kFormKindText}, c.templates);
        CMessageRecorder messages;
        bool templateRadio = !c.templateRadio;
        CString newCaption, copyCaption;
        INT_PTR stayed = -1;
        WhenDialogShows([&](CDialog* open) {
            auto* sheet = static_cast<CPropertySheet*>(open);
            sheet->GetActivePage()->SetDlgItemText(IDC_NEW_FORM_NAME, "Mine");
            ClickButton(open, ID_WIZNEXT);
            PumpPending(); // the wizard's buttons follow the page
            templateRadio = Enabled(open, IDC_NEW_FORM_FROM_TEMPLATE);
            newCaption = ControlText(open, int(ID_WIZFINISH));
            if (c.templates) {
                ClickButton(sheet->GetActivePage(), IDC_NEW_FORM_FROM_TEMPLATE);
                copyCaption = ControlText(open, int(ID_WIZFINISH));
                SaveShot(open, "new_form_source");
                ClickButton(open, ID_WIZFINISH); // no template chosen yet
                stayed = sheet->GetActiveIndex();
                ClickButton(open, IDCANCEL);
                return;
            }
            // A double click on a type presses Finish.
            sheet->GetActivePage()->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_NEW_FORM_TYPES, LBN_DBLCLK), 0);
        });
        EXPECT_EQ(type.sheet.DoModal(), c.templates ? IDCANCEL : IDOK);
        EXPECT_EQ(templateRadio, c.templateRadio);
        EXPECT_EQ(newCaption, "Continue");
        EXPECT_EQ(type.sheet.m_strTypeName, "Custom Form") << "the first type of the kind";
        if (!c.templates) continue;
        EXPECT_EQ(copyCaption, "Finish");
        EXPECT_EQ(stayed, 1);
        EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Please select a form template."});
    }
}

TEST(NewFormSheet, TheFormIsMadeWithTheTypeOrCopiedFromTheTemplateUnderItsName)
{
    struct Case
    {
        BOOL createNew;
        LPCTSTR templateName;
        bool made;
        int imageIndex;
    } cases[] = {{TRUE, "", true, -1}, {FALSE, "Mine", true, 7}, {FALSE, "Nothing Like It", false, 0}};
    for (const Case& c : cases) {
        CNewFormRecordType type({kFormKindDocument});
        type.reg.GetTemplateListType(kFormKindDocument).SetItem("Mine", "my template", 7);
        type.sheet.m_strName = "Pedigree Card";
        type.sheet.m_bCreateNew = c.createNew;
        type.sheet.m_strTypeName = "Custom Form";
        type.sheet.m_strTemplateName = c.templateName;
        EXPECT_EQ(MakeNewForm(type.sheet, nullptr), c.made) << c.templateName;
        const CNamedItemType& forms = type.reg.GetFormListType(kFormKindDocument);
        const CString* text = forms.m_items.PLookup("Pedigree Card");
        ASSERT_EQ(text != nullptr, c.made);
        if (!c.made) continue;
        EXPECT_EQ(*text, c.createNew ? CDocForm().ToText() : CString("my template"));
        EXPECT_EQ(forms.GetPicture("Pedigree Card"), c.imageIndex);
    }
}

TEST(NewFormSheet, AFormMadeMarksItsDatabaseModifiedAndSaysWhereItIsChangedFurther)
{
    static std::vector<std::string> prompts;
    SetShowPromptedInfoHook([](LPCTSTR name, LPCTSTR) { prompts.emplace_back(name); });
    struct Case
    {
        int kind;
        LPCTSTR templateName;
        bool made;
        std::vector<std::string> prompts;
    } cases[] = {{kFormKindDocument, "Mine", true, {"DesignModePrompt"}},
                 {kFormKindText, "Mine", true, {"TextFormPropertiesPrompt"}},
                 {kFormKindHtml, "Mine", true, {}},
                 {kFormKindDocument, "Nothing Like It", false, {}}};
    for (const Case& c : cases) {
        CDatabaseDocument doc;
        doc.SetModifiedFlag(FALSE);
        CNewFormRecordType type({kFormKindDocument, kFormKindText, kFormKindHtml}, false,
                                &doc.GetRegisterTable());
        type.reg.GetTemplateListType(c.kind).SetItem("Mine", "my template", 7);
        type.sheet.m_strName = "Pedigree Card";
        type.sheet.m_nKind = c.kind;
        type.sheet.m_bCreateNew = FALSE;
        type.sheet.m_strTemplateName = c.templateName;
        prompts.clear();
        EXPECT_EQ(FileNewForm(type.sheet, nullptr), c.made) << c.kind;
        EXPECT_EQ(doc.IsModified(), c.made) << c.kind << " (saving keeps the new form)";
        EXPECT_EQ(prompts, c.prompts) << c.kind;
    }
    SetShowPromptedInfoHook(nullptr);
}

} // namespace

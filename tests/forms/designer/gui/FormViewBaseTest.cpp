// The form view base: which form it shows for a record type, when its Form commands are enabled, the
// forms listed in the Form menu, and the export of the displayed form into a database file of its own.

#include "forms/designer/gui/DocFormWnd.h"
#include "forms/designer/gui/FormCommands.h"
#include "forms/designer/gui/FormViewBase.h"

#include "platform/base/CmdUI.h"
#include "resources/form_views.h"
#include "resources/views.h"
#include "store/document/DatabaseDocument.h"
#include "store/registers/FormListType.h"
#include "store/registers/Register.h"
#include "store/schema/FormType.h"
#include "store/schema/RecordSchema.h"
#include "tests/persist/TextConfigItem.h"
#include "tests/store/document/DatabaseFolderFixture.h"
#include "tests/store/registers/RegisterFixtures.h"
#include "ui/controls/gui/MyMenu.h"
#include "ui/lists/gui/RecordListWnd.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Both stock document forms are drawn from this type: the schema finds it as "Cards" and its
// entries as "Plain" and "Fancy", so these spellings must match the AddBuiltInForm calls below.
class CCardType : public CFormType
{
public:
    CCardType()
    {
        Reset();
        m_strName = "Cards";
        AddNamedEntry("Plain", "plain card", 21, TRUE, 0);
        AddNamedEntry("Fancy", "fancy card", 22, TRUE, 0);
    }
    CConfigItem* CreateForm() const override { return new CTextConfigItem; }
    int GetKind() const override { return CFormViewBase::kDocumentKind; }
};

// The registers' test record type with two stock document forms, "Fancy Card" the default.
const CRecordSchema& CardSchema()
{
    // Built once, on the first call, and never deleted, so every document in the test program
    // shares one schema and none can outlive it. A test must therefore change its own register's
    // lists, not the schema.
    static CRecordSchema* schema = [] {
        auto* made = new CRecordSchema;
        made->AddTextField(kTestText, 0, "Name\nName\nName\nName\n20", "");
        made->RegisterItemByKind(new CCardType);
        made->AddBuiltInForm(CFormViewBase::kDocumentKind, "Plain Card", "Cards", "Plain", 0, "", 0, FALSE,
                             FALSE, "", "Plain Card");
        made->AddBuiltInForm(CFormViewBase::kDocumentKind, "Fancy Card", "Cards", "Fancy", 0, "", 0, FALSE,
                             FALSE, "", "Fancy Card");
        // The default is the second form added, so a view that merely took the first one added
        // would be caught.
        made->SetDefaultFormName(CFormViewBase::kDocumentKind, "Fancy Card");
        made->Finish();
        made->m_nRecordTag = 0x9E;
        made->m_nRecordVersion = 1;
        made->m_strTypeName = "Cavy";
        made->m_pRecordClass = RUNTIME_CLASS(CTestRegisterRecord);
        return made;
    }();
    return *schema;
}

// The base class is complete before the constructor body runs, so its table is there to attach to.
// On destruction the register goes first, then the base with its table.
class CCardDocument : public CDatabaseDocument
{
public:
    CCardDocument() { m_register.Attach(GetRegisterTable(), CardSchema()); }
    CRegister m_register;
};

// Lets a test pick the kind for each view and see the names the base asks to show, with no window
// or drawing. The base constructor cannot see m_kind: it is set only after that constructor has
// returned.
class CTestFormView : public CFormViewBase
{
public:
    explicit CTestFormView(int kind) : CFormViewBase(0), m_kind(kind) {}
    int GetKind() const override { return m_kind; }
    void ShowForm(LPCTSTR name) override { m_shown.push_back(name); }

    int m_kind;
    // Names in the order they were asked for, so back() is the latest form shown. They are held as
    // CString, because the pointer passed to ShowForm need not outlive the call.
    std::vector<CString> m_shown;
};

// The export with its question and file choice answered by the test.
class CScriptedExport : public CExportDisplayedFormCommand
{
public:
    // An empty path plays the user cancelling the file chooser, since ChooseFile then returns
    // FALSE. A FALSE answer plays the user declining the question.
    CScriptedExport(CFormViewBase* view, BOOL answer, CString path)
        : CExportDisplayedFormCommand(view), m_answer(answer), m_path(std::move(path))
    {
    }
    int m_asked = 0;

protected:
    BOOL AskToContinue() override
    {
        ++m_asked;
        return m_answer;
    }
    BOOL ChooseFile(CString& path) override
    {
        path = m_path;
        return !m_path.IsEmpty();
    }

private:
    BOOL m_answer;
    CString m_path;
};

// An address that is aligned and not null but has no object behind it. It only tells the view that
// some list is shown, so nothing reached from these tests may dereference it.
CRecordIndex* const kShownList = reinterpret_cast<CRecordIndex*>(alignof(std::max_align_t));

// Each test gets a new document and so an untouched register. The folder for files, m_folder,
// comes from the base fixture.
class FormViewBaseTest : public DatabaseFolderFixture
{
protected:
    CCardDocument m_document;
    CRegister& Reg() { return m_document.m_register; }
};

// The enabled state a command's update gives a menu item.
class CEnableRecorder : public CCmdUI
{
public:
    void Enable(BOOL on) override { m_enabled = on; }
    // Starts as neither TRUE nor FALSE, so a comparison with either fails when the update never
    // calls Enable.
    BOOL m_enabled = -1;
};

// Takes an rvalue so that a test can pass a command made on the spot. The item is given the
// command's own id before the update, as a real menu item would have it.
BOOL EnabledState(CCommand&& command)
{
    CEnableRecorder recorder;
    recorder.m_nID = command.m_nId;
    command.UpdateUI(&recorder);
    return recorder.m_enabled;
}

// Writes the ids in menu order, each followed by a space, with a separator as 0. Two menus can
// then be compared as strings, position by position.
std::string MenuIds(const CMenu& menu)
{
    std::string ids;
    for (int i = 0; i < menu.GetMenuItemCount(); ++i)
        ids += std::to_string(menu.GetMenuItemID(i)) + " ";
    return ids;
}

} // namespace

// Nothing is put into the form list here, so the two forms counted at the end can only have come
// from the schema's stock forms.
TEST_F(FormViewBaseTest, ARecordTypeWithoutFormsGetsItsStockFormsAndShowsTheDefault)
{
    CTestFormView view(CFormViewBase::kDocumentKind);
    EXPECT_EQ(view.m_nPaneIds[0], UINT(IDS_DOCUMENT_PANE));
    EXPECT_EQ(LoadedString(IDS_DOCUMENT_PANE), "Document    "); // its width sizes the kind pane
    // The register is enough for a form to be chosen and shown; no record has to be current.
    view.m_context.SetRecord(&Reg(), kShownList, CFormRecordContext::kNoRecord);
    ASSERT_FALSE(view.m_shown.empty());
    EXPECT_EQ(view.m_shown.back(), "Fancy Card");
    EXPECT_EQ(view.m_displayedFormName, "Fancy Card");
    EXPECT_EQ(Reg().GetFormListType(CFormViewBase::kDocumentKind).GetCount(), 2);
    EXPECT_EQ(view.GetFormCount(), 2);
}

// A document form is printed and shown from the database's text of it, else from the record type's stock
// form of that name.
TEST_F(FormViewBaseTest, ADocumentFormsTextIsTheStoredOneElseTheStockOne)
{
    auto& forms = static_cast<CFormListType&>(Reg().GetFormListType(CFormViewBase::kDocumentKind));
    forms.SetItem("Plain Card", "mine", -1);
    forms.SetItem("Fancy Card", "", -1);
    EXPECT_STREQ(FindDocFormText(Reg(), "Plain Card"), "mine");
    int image = -1;
    CString stock;
    // The expected text is made from the schema's stock form rather than spelled out, so the test
    // holds whatever that text contains.
    ASSERT_TRUE(forms.MakeStockFormByName(0, "Fancy Card", image, stock));
    EXPECT_FALSE(stock.IsEmpty());
    EXPECT_STREQ(FindDocFormText(Reg(), "Fancy Card"), stock);
    // An unknown name gives an empty text, not some other form's.
    EXPECT_TRUE(FindDocFormText(Reg(), "No Such Card").IsEmpty());
    EXPECT_TRUE(FindDocFormText(Reg(), "").IsEmpty());
}

TEST_F(FormViewBaseTest, AFormThatIsGoneFallsBackToTheDefaultThenToTheFirst)
{
    CConfigListType& forms = Reg().GetFormListType(CFormViewBase::kDocumentKind);
    forms.SetItem("Show Card", "show", 3);
    forms.SetItem("Fancy Card", "fancy", 4);
    const struct
    {
        LPCTSTR remembered;
        bool defaultHeld;
        LPCTSTR chosen;
    } cases[] = {
        {"Show Card", true, "Show Card"},
        {"Deleted Card", true, "Fancy Card"},
        {"Deleted Card", false, "Show Card"}, // the list's first, its only form
    };
    for (const auto& c : cases) {
        // The removal lasts for the rest of the loop, so a row that needs the default in the list
        // must stand before this one. The schema still names "Fancy Card" as the default, but the
        // list no longer holds it and the choice moves on to "Show Card".
        if (!c.defaultHeld) forms.m_items.RemoveKey("Fancy Card");
        Reg().SetSelectedItemName(CFormViewBase::kDocumentKind, c.remembered);
        EXPECT_EQ(ChooseDisplayedForm(Reg(), CFormViewBase::kDocumentKind), c.chosen) << c.remembered;
        // Choosing also writes back: after the second row the register remembers "Fancy Card" in
        // place of "Deleted Card".
        EXPECT_EQ(Reg().GetSelectedItemName(CFormViewBase::kDocumentKind), c.chosen) << c.remembered;
    }
}

TEST_F(FormViewBaseTest, FormCommandsAreEnabledByKindRecordFormsAndDesignMode)
{
    FillTestRegister(Reg(), 2);
    // The schema has stock forms of the document kind only, so the text kind needs one put into
    // its list before its row can expect TRUE.
    Reg().GetFormListType(CFormViewBase::kTextKind).SetItem("Card", "text card", 1);
    const struct
    {
        int kind;
        int record;
        // Only this state varies by row: it takes a form of the view's kind and a record that
        // exists. Export is expected to be enabled in every row, even without a record.
        BOOL properties;
    } cases[] = {
        {CFormViewBase::kDocumentKind, 1, TRUE},
        {CFormViewBase::kTextKind, 1, TRUE},
        {CFormViewBase::kHtmlKind, 1, FALSE}, // HTML views have no form properties
        {CFormViewBase::kDocumentKind, CFormRecordContext::kNoRecord, FALSE},
        {CFormViewBase::kDocumentKind, 5, FALSE}, // no such record
    };
    for (const auto& c : cases) {
        CTestFormView view(c.kind);
        view.m_context.SetRecord(&Reg(), kShownList, c.record);
        EXPECT_EQ(EnabledState(CFormPropertiesCommand(&view)), c.properties) << c.kind << " " << c.record;
        EXPECT_TRUE(EnabledState(CExportDisplayedFormCommand(&view))) << c.kind << " " << c.record;
    }

    // No forms of the view's kind: nothing to show properties of (HTML forms are added to no list).
    CTestFormView html(CFormViewBase::kHtmlKind);
    EXPECT_EQ(html.GetFormCount(), 0);
    // The query is global. The view below has the same kind and record as the first row, where
    // export was enabled, so design mode alone accounts for the change.
    SetFormDesignModeQuery([]() -> BOOL { return TRUE; });
    CTestFormView designed(CFormViewBase::kDocumentKind);
    designed.m_context.SetRecord(&Reg(), kShownList, 1);
    EXPECT_FALSE(EnabledState(CExportDisplayedFormCommand(&designed)));
    // Put back to none, or the tests that follow would run in design mode.
    SetFormDesignModeQuery(nullptr);
}

TEST_F(FormViewBaseTest, TheFormMenuHoldsOneCopyOfTheFormsBeforeNewForm)
{
    constexpr UINT kPrint = 57607, kCopy = 33170, kPreview = 33171;
    CMyMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    // An id of 0 stands for a separator, so the menu has one separator, at position 4, with New
    // Form right after it at 5.
    for (const UINT id :
         {kPrint, kCopy, UINT(ID_FORM_SAVE_AS), kPreview, 0u, UINT(ID_FORM_NEW), UINT(ID_FORM_ORGANISE)})
        id ? menu.AppendItem(MF_STRING, id, "Item") : menu.AppendSeparator();
    const std::string before = MenuIds(menu);

    int inserted = 2;
    // Plays the caller's part in a rebuild: it puts the forms before the given item and returns
    // how many went in. If that item is at 5, two forms land at 5 and 6 in order and the item
    // moves to 7. The count is captured by reference, so setting it to 0 later changes what the
    // next rebuild inserts.
    const auto insert = [&](UINT beforeId) {
        const int at = menu.FindItem(beforeId);
        for (int i = 0; i < inserted; ++i)
            menu.InsertItem(at + i, MF_BYPOSITION | MF_STRING, ID_FORM_MENU_FIRST + i, "Form");
        return inserted;
    };
    ASSERT_TRUE(RebuildFormMenuItems(menu, insert));
    const std::string once = MenuIds(menu);
    // A second rebuild must take out the first one's forms and separator before inserting, or the
    // ids would appear twice.
    ASSERT_TRUE(RebuildFormMenuItems(menu, insert));
    EXPECT_EQ(MenuIds(menu), once);
    const std::string forms =
        std::to_string(ID_FORM_MENU_FIRST) + " " + std::to_string(ID_FORM_MENU_FIRST + 1) + " 0 ";
    // The stretch looked for is the old separator, the two forms, a new separator, then New Form.
    EXPECT_NE(once.find(" 0 " + forms + std::to_string(ID_FORM_NEW)), std::string::npos) << once;

    // Nothing inserted: the list goes and no separator comes.
    inserted = 0;
    ASSERT_TRUE(RebuildFormMenuItems(menu, insert));
    EXPECT_EQ(MenuIds(menu), before);

    // A menu without Organise Forms is left alone.
    CMyMenu other;
    ASSERT_TRUE(other.CreatePopupMenu());
    other.AppendItem(MF_STRING, ID_FORM_SAVE_AS, "Save As");
    other.AppendSeparator();
    other.AppendItem(MF_STRING, ID_FORM_NEW, "New");
    EXPECT_FALSE(RebuildFormMenuItems(other, insert));
}

TEST_F(FormViewBaseTest, ExportWritesADatabaseHoldingTheDisplayedFormAlone)
{
    // The maker is global, so the earlier one is kept and put back at the end. Making a
    // CCardDocument gives the exported file the same register and schema as the document that
    // reads it back below.
    const ExportDatabaseMaker previous =
        SetExportDatabaseMaker([] { return std::unique_ptr<CDatabaseDocument>(new CCardDocument); });
    CConfigListType& forms = Reg().GetFormListType(CFormViewBase::kDocumentKind);
    forms.SetItem("Show Card", "a show card", 6);
    forms.SetItem("Litter Card", "a litter card", 7);
    // Has to come before SetRecord, which is when the view settles which form it displays.
    Reg().SetSelectedItemName(CFormViewBase::kDocumentKind, "Show Card");
    CTestFormView view(CFormViewBase::kDocumentKind);
    view.m_context.SetRecord(&Reg(), kShownList, CFormRecordContext::kNoRecord);

    // The declined run has a usable path, so only the answer can stop it. The cancelled run has an
    // empty one, so there the file chooser stops it.
    const CString declined = m_folder.Path("Declined.cav"), cancelled;
    CScriptedExport no(&view, FALSE, declined);
    no.Execute();
    EXPECT_EQ(no.m_asked, 1);
    CScriptedExport cancel(&view, TRUE, cancelled);
    cancel.Execute();
    EXPECT_FALSE(std::filesystem::exists(declined.ToUtf8()));

    const CString path = m_folder.Path("Show Card.cav");
    CScriptedExport yes(&view, TRUE, path);
    yes.Execute();
    ASSERT_TRUE(std::filesystem::exists(path.ToUtf8()));

    // Reading with a new document checks what reached the file, not what the exporting document
    // held in memory.
    CCardDocument read;
    ASSERT_TRUE(read.OnOpenDocument(path));
    EXPECT_TRUE(read.GetDatabaseFlags() & 4);
    const CConfigListType& exported = read.m_register.GetFormListType(CFormViewBase::kDocumentKind);
    // A count of one shows that "Litter Card" stayed behind and that no stock form was added on
    // the way.
    ASSERT_EQ(exported.GetCount(), 1);
    CString text;
    EXPECT_TRUE(exported.m_items.Lookup("Show Card", text));
    EXPECT_EQ(text, "a show card");
    EXPECT_EQ(exported.GetPicture("Show Card"), 6);
    for (const int kind : {CFormViewBase::kTextKind, CFormViewBase::kHtmlKind})
        EXPECT_EQ(read.m_register.GetFormListType(kind).GetCount(), 0);
    SetExportDatabaseMaker(previous);
}

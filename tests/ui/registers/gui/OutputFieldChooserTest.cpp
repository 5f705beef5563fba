// The output field chooser: what a layout's stored entries show as when its dialog opens, how entries
// move and are customised on the way, and what is written back or refused on OK.

#include "ui/registers/gui/OutputFieldChooser.h"

#include "platform/gui/DialogStyles.h"
#include "platform/gui/ListBox.h"
#include "resources/output_fields.h"
#include "store/records/Record.h"
#include "store/registers/CustomFieldItem.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/RecordSchema.h"
#include "tests/support/DialogTemplates.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "ui/controls/gui/ListCtrlHelper.h"
#include "ui/dialogs/MyDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

// Declared ahead because record and schema refer to each other: the record's constructor reads the
// schema, which in turn names the record's class.
const CRecordSchema& ChooserSchema();

class CChooserRecord : public CRecord
{
    DECLARE_DYNCREATE(CChooserRecord)
public:
    CChooserRecord()
    {
        m_pSchema = &ChooserSchema();
        SizeValueArrays();
    }
    CRecord* Clone() const override { return nullptr; }
};
IMPLEMENT_DYNCREATE(CChooserRecord, CRecord)

struct CChooserType
{
    CChooserType()
    {
        schema.m_pRecordClass = RUNTIME_CLASS(CChooserRecord);
        schema.AddTextField(2, 0, "Name\nName\nName\nName\n20", "");
        schema.AddTextField(3, 0, "Sex\nSex\nSex\nSex\n20", "");
        schema.AddTextField(4, 0, "Colour\nColour\nColour\nColour\n20", "");
        schema.Finish();
    }
    CRecordSchema schema;
};

// One schema serves all tests and is built on first use. Creating a record while it is being built
// would enter this function again before the static is ready.
const CRecordSchema& ChooserSchema()
{
    static CChooserType type;
    return type.schema;
}

// Gives the stored form of a field entry. It comes from the item's own ToText, so the tests do not
// depend on how the text is laid out.
CString FieldText(LPCTSTR name, LPCTSTR label = "")
{
    CCustomFieldItem item;
    item.m_strName = name;
    item.m_strLabel = label;
    return item.ToText();
}

// An entry without a field name is custom text; TestEditor tells the two kinds apart in the same
// way.
CString CustomText(LPCTSTR output)
{
    CCustomFieldItem item;
    item.m_strOutput = output;
    return item.ToText();
}

// The chosen lists are unsorted, because their order is the user's and is written back. Only the
// available list adds LBS_SORT. Selecting with SetSel needs a multiple-selection style, here
// LBS_EXTENDEDSEL.
constexpr DWORD kListStyle = WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_EXTENDEDSEL | LBS_NOINTEGRALHEIGHT;
constexpr DWORD kSortedListStyle = kListStyle | LBS_SORT;

// A layout dialog with the available list and the first chosen list, and optionally the Edit
// buttons and the second chosen list.
class CChooserDialog : public CMyDialog
{
public:
    static CDialogTemplate Template(bool withEdit, bool withSecond)
    {
        std::vector<CDialogTemplateItem> items = {
            TemplateItem(0x83, IDC_OUTPUT_AVAILABLE, kSortedListStyle, 7, 7, 80, 120),
            TemplateItem(0x80, IDC_OUTPUT_ADD, WS_TABSTOP, 92, 10, 40, 14, "&Add >>>"),
            TemplateItem(0x80, IDC_OUTPUT_REMOVE, WS_TABSTOP, 92, 28, 40, 14, "<<< &Remove"),
            TemplateItem(0x83, IDC_OUTPUT_CHOSEN, kListStyle, 137, 7, 90, 56),
            TemplateItem(0x80, IDC_OUTPUT_UP, WS_TABSTOP, 232, 7, 36, 14, "&Up"),
            TemplateItem(0x80, IDC_OUTPUT_DOWN, WS_TABSTOP, 232, 25, 36, 14, "&Down")};
        // The Edit button is more than decoration: without it the chooser neither keeps nor offers
        // custom text, as one of the tests shows.
        if (withEdit)
            items.push_back(TemplateItem(0x80, IDC_OUTPUT_EDIT, WS_TABSTOP, 232, 43, 36, 14, "Edit..."));
        if (withSecond) {
            items.push_back(TemplateItem(0x83, IDC_OUTPUT_CHOSEN2, kListStyle, 137, 70, 90, 56));
            items.push_back(TemplateItem(0x80, IDC_OUTPUT_ADD2, WS_TABSTOP, 92, 72, 40, 14, "Add >>>"));
            items.push_back(TemplateItem(0x80, IDC_OUTPUT_REMOVE2, WS_TABSTOP, 92, 90, 40, 14, "<<< Remove"));
            if (withEdit)
                items.push_back(TemplateItem(0x80, IDC_OUTPUT_EDIT2, WS_TABSTOP, 232, 70, 36, 14, "Edit..."));
        }
        CDialogTemplate result = MakeTemplate(WS_POPUP | WS_CAPTION | DS_MODALFRAME, 275, 135, "Layout", {});
        for (const CDialogTemplateItem& item : items)
            result.m_items.push_back(item);
        return result;
    }

    COutputFieldChooser m_fields;

protected:
    BOOL OnInitDialog() override
    {
        // The chooser must be attached before the base class runs, because CDialog::OnInitDialog
        // loads the controls through DoDataExchange, which already uses m_fields. The controls are
        // subclassed after that.
        m_fields.Attach(this);
        const BOOL result = CMyDialog::OnInitDialog();
        m_fields.SubclassControls();
        return result;
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        CMyDialog::DoDataExchange(pDX);
        m_fields.DoDataExchange(pDX, TRUE);
    }
};

// What the test editor does to an entry: an output text for custom entries; every edit confirmed.
CString g_editedOutput;
int g_edits = 0;

// Confirms without opening a dialog. Field entries come back unchanged, and custom ones get the
// text a test has put in g_editedOutput. The counter shows whether adding an entry asked for an
// edit at all.
BOOL TestEditor(CCustomFieldItem& item, CRegister&, CWnd*)
{
    ++g_edits;
    if (item.m_strName.IsEmpty()) item.m_strOutput = g_editedOutput;
    return TRUE;
}

class OutputFieldChooserTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_register.Attach(m_table, ChooserSchema());
        InstallCustomFieldEditor(&TestEditor);
        // A global count, so it is set back for each test.
        g_edits = 0;
    }
    // The editor is a global hook and is taken out so that it does not reach later tests. The
    // window goes first, while the register it points to still exists.
    void TearDown() override
    {
        if (m_dialog.GetSafeHwnd()) m_dialog.DestroyWindow();
        InstallCustomFieldEditor(nullptr);
    }

    void Open(bool withEdit, bool withSecond, std::initializer_list<CString> chosen1,
              std::initializer_list<CString> chosen2 = {})
    {
        // The register, the second-list flag and the stored entries must all be in place before
        // CreateIndirect, because the lists are filled from them while the dialog initialises.
        m_dialog.m_fields.m_pRegister = &m_register;
        m_dialog.m_fields.m_bSecondList = withSecond;
        for (const CString& text : chosen1)
            m_dialog.m_fields.m_chosen1.Add(text);
        for (const CString& text : chosen2)
            m_dialog.m_fields.m_chosen2.Add(text);
        ASSERT_TRUE(m_dialog.CreateIndirect(CChooserDialog::Template(withEdit, withSecond)));
        m_dialog.ShowWindow(SW_SHOW);
    }

    CFieldChooser& Lists() { return m_dialog.m_fields.m_chooser; }
    static Rows Texts(CMyListBox& list)
    {
        CListCtrlHelper helper(&list, nullptr);
        Rows rows;
        for (int row = 0; row < helper.GetCount(); ++row)
            rows.emplace_back(LPCTSTR(helper.GetText(row)));
        return rows;
    }
    static Rows Stored(const CStringArray& texts)
    {
        Rows rows;
        for (INT_PTR n = 0; n < texts.GetSize(); ++n)
            rows.emplace_back(LPCTSTR(texts[n]));
        return rows;
    }
    // Selects by text, so all rows that read the same are selected together, and a text that is
    // not there leaves nothing selected. The enabler is run by hand because a selection made from
    // code sends no notification.
    static void Select(CMyListBox& list, LPCTSTR text)
    {
        CListCtrlHelper helper(&list, nullptr);
        list.SetSel(-1, FALSE);
        for (int row = 0; row < helper.GetCount(); ++row)
            if (helper.GetText(row) == text) list.SetSel(row, TRUE);
        list.m_enabler.Update();
    }
    // Goes through the real button, so the installed editor is called wherever the chooser would
    // call it.
    void AddAvailable(LPCTSTR text, int addButton = IDC_OUTPUT_ADD)
    {
        Select(Lists().m_listAvail, text);
        ClickButton(&m_dialog, addButton);
    }

    CRegisterTable m_table;
    CRegister m_register;
    CChooserDialog m_dialog;
};

TEST_F(OutputFieldChooserTest, StoredEntriesShowOnceAndWhatIsNotOfferedIsDroppedAndNotWrittenBack)
{
    // Of the five entries two survive. "no list" is no stored entry, Weight is not a field of this
    // schema, and the second Sex repeats the first, which wins with its heading Gender.
    Open(true, false,
         {FieldText("Sex", "Gender"), "no list", FieldText("Weight"), FieldText("Sex"), FieldText("Name")});
    EXPECT_EQ((Rows{"Sex ('Gender')", "Name"}), Texts(Lists().m_listIncl));
    EXPECT_EQ((Rows{"Colour", "ENTER CUSTOM FIELD TEXT"}), Texts(Lists().m_listAvail));
    // The first entry of each list is selected, ready for the buttons.
    for (const int button : {IDC_OUTPUT_ADD, IDC_OUTPUT_EDIT, IDC_OUTPUT_REMOVE})
        EXPECT_TRUE(m_dialog.GetDlgItem(button)->IsWindowEnabled()) << button;

    ASSERT_TRUE(m_dialog.UpdateData(TRUE));
    // The stored list is rebuilt from the rows shown, so the three dropped entries are gone after
    // OK as well.
    EXPECT_EQ((Rows{LPCTSTR(FieldText("Sex", "Gender")), LPCTSTR(FieldText("Name"))}),
              Stored(m_dialog.m_fields.m_chosen1));
    EXPECT_TRUE(m_dialog.m_fields.m_chosen2.IsEmpty());
}

TEST_F(OutputFieldChooserTest, WithoutAnEditButtonCustomTextIsNeitherKeptNorOffered)
{
    // The custom entry is dropped on opening, and the available list lacks the row for entering
    // one.
    Open(false, false, {CustomText("<Name> <Sex>"), FieldText("Colour")});
    EXPECT_EQ((Rows{"Colour"}), Texts(Lists().m_listIncl));
    EXPECT_EQ((Rows{"Name", "Sex"}), Texts(Lists().m_listAvail));

    // The entry moves without being edited.
    AddAvailable("Sex");
    EXPECT_EQ(0, g_edits);
    EXPECT_EQ((Rows{"Colour", "Sex"}), Texts(Lists().m_listIncl));
    EXPECT_EQ((Rows{"Name"}), Texts(Lists().m_listAvail));
}

TEST_F(OutputFieldChooserTest, CustomTextAddedTwiceGivesTwoEntriesAndRemovedIsGone)
{
    Open(true, false, {FieldText("Name")});
    // Set before each add, because the editor reads it at the moment the entry is moved.
    g_editedOutput = "<Name> of <Colour>";
    AddAvailable(kCustomFieldEntryText);
    g_editedOutput = "Born <Born>";
    AddAvailable(kCustomFieldEntryText);
    EXPECT_EQ(2, g_edits);
    // Custom entries show as "Custom" whatever their text, so the rows look alike; the stored
    // texts below tell them apart. The row for entering custom text stays available after each
    // add.
    EXPECT_EQ((Rows{"Name", "Custom", "Custom"}), Texts(Lists().m_listIncl));
    EXPECT_EQ((Rows{"Colour", "ENTER CUSTOM FIELD TEXT", "Sex"}), Texts(Lists().m_listAvail));
    // UpdateData writes the lists back and leaves the dialog open, so the test can go on with the
    // same rows.
    ASSERT_TRUE(m_dialog.UpdateData(TRUE));
    EXPECT_EQ((Rows{LPCTSTR(FieldText("Name")), LPCTSTR(CustomText("<Name> of <Colour>")),
                    LPCTSTR(CustomText("Born <Born>"))}),
              Stored(m_dialog.m_fields.m_chosen1));

    // A custom entry taken out is not offered back.
    CMyListBox& chosen = Lists().m_listIncl;
    // Picked by row number, since Select would take both rows that read "Custom". Row 1 is the
    // entry added first, so "Born <Born>" must be the one that remains.
    chosen.SetSel(-1, FALSE);
    chosen.SetSel(1, TRUE);
    chosen.m_enabler.Update();
    ClickButton(&m_dialog, IDC_OUTPUT_REMOVE);
    EXPECT_EQ((Rows{"Colour", "ENTER CUSTOM FIELD TEXT", "Sex"}), Texts(Lists().m_listAvail));
    ASSERT_TRUE(m_dialog.UpdateData(TRUE));
    EXPECT_EQ((Rows{LPCTSTR(FieldText("Name")), LPCTSTR(CustomText("Born <Born>"))}),
              Stored(m_dialog.m_fields.m_chosen1));
}

TEST_F(OutputFieldChooserTest, AFieldTakenOutLosesItsHeadingAndAnEditRelabelsItsLine)
{
    Open(true, false, {FieldText("Name", "Cavy"), FieldText("Sex")});
    Select(Lists().m_listIncl, "Name ('Cavy')");
    ClickButton(&m_dialog, IDC_OUTPUT_REMOVE);
    // The field is offered under its plain name; the heading Cavy went with the removed entry.
    EXPECT_EQ((Rows{"Colour", "ENTER CUSTOM FIELD TEXT", "Name"}), Texts(Lists().m_listAvail));
    AddAvailable("Name");
    // An added entry goes to the end: Name was first and now follows Sex. The editor ran but
    // changed nothing, so no heading appears.
    EXPECT_EQ((Rows{"Sex", "Name"}), Texts(Lists().m_listIncl));

    // An edit that gives a heading shows it at the entry's own place.
    InstallCustomFieldEditor([](CCustomFieldItem& item, CRegister&, CWnd*) -> BOOL {
        // Replaces TestEditor for this step; the edited entry must keep row 0 and change just its
        // text.
        item.m_strLabel = "Gender";
        return TRUE;
    });
    Select(Lists().m_listIncl, "Sex");
    ClickButton(&m_dialog, IDC_OUTPUT_EDIT);
    EXPECT_EQ((Rows{"Sex ('Gender')", "Name"}), Texts(Lists().m_listIncl));

    // Cancelled, an add leaves the entry where it was.
    InstallCustomFieldEditor([](CCustomFieldItem&, CRegister&, CWnd*) -> BOOL { return FALSE; });
    // The editor now refuses, so both lists must look as they did before the click.
    AddAvailable("Colour");
    EXPECT_EQ((Rows{"Sex ('Gender')", "Name"}), Texts(Lists().m_listIncl));
    EXPECT_EQ((Rows{"Colour", "ENTER CUSTOM FIELD TEXT"}), Texts(Lists().m_listAvail));

    // Moved up, an entry is written back in its new place.
    Select(Lists().m_listIncl, "Name");
    // Name moves from row 1 to row 0, and the selection made by Select tells the button which row
    // to move.
    ClickButton(&m_dialog, IDC_OUTPUT_UP);
    ASSERT_TRUE(m_dialog.UpdateData(TRUE));
    EXPECT_EQ((Rows{LPCTSTR(FieldText("Name")), LPCTSTR(FieldText("Sex", "Gender"))}),
              Stored(m_dialog.m_fields.m_chosen1));
}

TEST_F(OutputFieldChooserTest, AnEmptyListThatMayNotBeEmptyIsNamedAndTheSecondMayBe)
{
    // Counts the messages of both refusals below, so the second one is at index 1.
    CMessageRecorder recorder;
    Open(true, true, {}, {FieldText("Colour")});
    EXPECT_EQ((Rows{"Colour"}), Texts(Lists().m_listIncl2));
    // A field in the second chosen list is not offered either, so Colour is missing here.
    EXPECT_EQ((Rows{"ENTER CUSTOM FIELD TEXT", "Name", "Sex"}), Texts(Lists().m_listAvail));
    // Refused because the first list is empty. The dialog stays open, and the test mends the list
    // in place.
    EXPECT_FALSE(m_dialog.UpdateData(TRUE));
    ASSERT_EQ(1u, recorder.Texts().size());
    EXPECT_EQ(0u, recorder.Texts()[0].find("You must set up at least one field in the right hand list"));

    AddAvailable("Name");
    Select(Lists().m_listIncl2, "Colour");
    ClickButton(&m_dialog, IDC_OUTPUT_REMOVE2);
    // Accepted with the second list empty, which also shows that an empty second list is allowed
    // unless the flag below is changed.
    ASSERT_TRUE(m_dialog.UpdateData(TRUE));
    EXPECT_EQ((Rows{LPCTSTR(FieldText("Name"))}), Stored(m_dialog.m_fields.m_chosen1));
    EXPECT_TRUE(m_dialog.m_fields.m_chosen2.IsEmpty());

    // The flag is read at each exchange, so changing it takes effect without reopening. The first
    // list still holds Name and passes, and the message now names the second list.
    m_dialog.m_fields.m_bList2MayBeEmpty = FALSE;
    EXPECT_FALSE(m_dialog.UpdateData(TRUE));
    ASSERT_EQ(2u, recorder.Texts().size());
    EXPECT_EQ(0u, recorder.Texts()[1].find("You must set up at least one field in the right hand(2) list"));
}

} // namespace

// The record list view over a small herd: the chooser and its fallback, the status strip, the quick
// search, the refusal while a form is designed, Enter on a row and a record outside the active index.

#include "ui/recordview/RecordListView.h"

#include "platform/base/CmdUI.h"
#include "platform/gui/WindowStyles.h"
#include "resources/record_list.h"
#include "resources/records.h"
#include "store/document/DocSettings.h"
#include "store/document/RegistersDocument.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "resources/form_views.h"
#include "resources/main_window.h"
#include "resources/record_view_output.h"
#include "interchange/export/TextExportSettings.h"
#include "interchange/export/gui/ExportTextDlg.h"
#include "interchange/textimport/TextFileImport.h"
#include "persist/ClipboardText.h"
#include "platform/gui/Clipboard.h"
#include "persist/CommaText.h"
#include "store/indexes/RecordScope.h"
#include "store/registers/ExportLayout.h"
#include "ui/config/gui/NamedItemsDlg.h"
#include "ui/recordview/LayoutCommands.h"
#include "store/registers/EntryDialog.h"
#include "store/schema/FieldEditors.h"
#include "store/schema/TextField.h"
#include "ui/schema/gui/FieldDialogsInstall.h"
#include "tests/store/indexes/IndexFixtures.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "tests/ui/views/ViewTestFrame.h"
#include "ui/drawing/SystemColours.h"
#include "ui/controls/gui/MyPopupMenu.h"
#include "ui/lists/gui/RecordListWnd.h"
#include "platform/gui/Menu.h"
#include "ui/recordview/RecordFormsPage.h"
#include "ui/recordview/RecordMenus.h"
#include "ui/recordview/RecordObjectCommands.h"
#include "ui/recordview/RecordViewCommands.h"

#include <gtest/gtest.h>

namespace {

// What the text file export and import install in the record views at start-up.
void InstallTextFileLayouts()
{
    InstallTextExportCommand();
    SetLayoutNameReader(ELayoutSettings::Import, TextFileImportLayoutName);
}

// A database of one register of cavies with the settings that keep its active index name.
class CHerdDocument : public CRegistersDocument
{
public:
    CHerdDocument()
    {
        m_pSettings = std::make_unique<CDocSettings>();
        GetRegisterTable().SetIndexPositions(m_pSettings.get());
        m_cavies.Attach(GetRegisterTable(), IndexedSchema());
    }
    void Add(int r, LPCTSTR name)
    {
        CRecord* record = m_cavies.CreateRecordObject();
        record->SetFieldText(kIndexedName, name);
        m_cavies.m_allocated.Add(r);
        m_cavies.PlaceRecord(CRegister::kAddRecord, r, record);
    }
    // With all set to FALSE and no conditions the index lists nobody, which is how the tests get
    // an empty list over a full register. Build runs after the index has joined the register and
    // lists the records stored so far.
    CRecordIndex* AddIndex(LPCTSTR name, LPCTSTR title, BOOL ascending, int kind = CRecordIndex::kOrdinary,
                           BOOL all = TRUE)
    {
        CIndexItemList keys;
        AddNameKey(keys, ascending);
        CIndexConditionList conditions(all);
        auto* index = new CRecordIndex(name, title, &m_cavies, keys, conditions, kind, nullptr, TRUE,
                                       CRecordIndex::kUserIndexImage);
        m_cavies.AddIndex(index);
        index->Build();
        return index;
    }
    CRegister m_cavies;
};

// The entry window of the tests: it records what it was opened for, gives the record the name the
// test asks for and accepts.
struct SEntryScript
{
    std::vector<CEntryDialogRequest> requests;
    CString name;
};
// The opener is a plain function without a context of its own, so the script reaches it through
// this pointer. It must be set while a command may open an entry window; SetUp sets it and
// TearDown clears it.
SEntryScript* g_entryScript = nullptr;

// Stands in for the user: it notes the request, may rename the record, and reports an accepted
// change, so the view goes on as it would after OK. With an empty script name the record's fields
// stay as they came.
BOOL ScriptedEntry(CRecord& record, const CEntryDialogRequest& request, CEntryDialogResult& result)
{
    g_entryScript->requests.push_back(request);
    if (!g_entryScript->name.IsEmpty()) record.SetFieldText(kIndexedName, g_entryScript->name);
    result.m_bAccepted = TRUE;
    result.m_bChanged = TRUE;
    return TRUE;
}

// Remembers what the command's update made of it.
class CEnableState : public CCmdUI
{
public:
    void Enable(BOOL bOn) override { m_bOn = bOn; }
    void SetCheck(int nCheck) override { m_nCheck = nCheck; }
    // -1 is neither TRUE nor FALSE, so a handler that did not touch the state can be told from one
    // that disabled or unchecked the command.
    BOOL m_bOn = -1;
    int m_nCheck = -1;
};

// Whether the command of that id would be enabled on the view now.
BOOL IsCommandEnabled(CRecordListView& view, UINT id)
{
    CEnableState state;
    state.m_nID = id;
    // Asks the view the way the framework does before it shows a menu item. The expectation is
    // that the view answers for the command at all; whether it is enabled is the return value.
    EXPECT_TRUE(view.OnCmdMsg(id, int(CN_UPDATE_COMMAND_UI), &state, nullptr)) << id;
    return state.m_bOn;
}

// Read by the design mode query that SetUp installs. That query captures nothing, so a test
// switches designing on through this variable.
BOOL g_listDesigning = FALSE;

class RecordListView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RefreshSystemColours();
        InstallTextFileLayouts();
        g_listDesigning = FALSE;
        g_entryScript = &script;
        previousOpener = SetEntryDialogOpener(ScriptedEntry);
        SetFormDesignModeQuery([]() -> BOOL { return g_listDesigning; });
        // The second name is split into pieces because a hex escape takes in every hex digit after
        // it: the b that follows \xC9 would otherwise become part of the escape.
        const LPCTSTR names[] = {"Amber",
                                 "\xC9"
                                 "b\xE8"
                                 "ne",
                                 "Ebony",
                                 "Eclipse",
                                 "Fudge",
                                 "Zara"};
        for (int r = 0; r < int(std::size(names)); ++r)
            doc.Add(r, names[r]);
        // Of these four indexes the chooser can offer two: the picker is of another kind, and
        // "hidden" has no title to show. The ordinary index with an empty name is the one the view
        // falls back on.
        all = doc.AddIndex("", "All cavies", TRUE);
        doc.AddIndex("d-uniq", "Unique names", TRUE, CRecordIndex::kPicker);
        doc.AddIndex("hidden", "", TRUE);
        descending = doc.AddIndex("za", "Z to A", FALSE);
        // Records 1 and 4 are tagged. The counts in the status texts and the records exported
        // below rest on these two.
        doc.m_cavies.SetTag(1, TRUE);
        doc.m_cavies.SetTag(4, TRUE);
        // Names an index that does not exist, and does so before the view is made, so the first
        // load already has to find a replacement.
        doc.m_cavies.SetActiveIndexName("gone");
        view = new CRecordListView;
        ASSERT_TRUE(frame.MakeView(view, &doc, CRect(0, 0, 420, 300)));
        // The register is set before WM_INITIALUPDATE, since the first filling of the list and the
        // chooser needs it.
        view->SetRegister(&doc.m_cavies);
        view->SendMessage(WM_INITIALUPDATE);
        PumpPending();
    }
    void TearDown() override
    {
        // The query and the opener are global, and the script belongs to this fixture, so all
        // three are taken back before the fixture ends.
        SetFormDesignModeQuery(nullptr);
        SetEntryDialogOpener(previousOpener);
        g_entryScript = nullptr;
    }
    void ShowOnlyZaras()
    {
        CTextFieldCondition* condition =
            static_cast<CTextFieldCondition*>(CTextFieldType().CreateCondition(kIndexedName));
        condition->m_nMode = CFieldCondition::kSpecific;
        condition->m_strPattern = "Zara";
        // Made with FALSE, so a record gets in through a condition and not by default. The pattern
        // lets in Zara, and also the Zara Two that a later test adds.
        CIndexConditionList zaras(FALSE);
        zaras.m_conditions.Add(condition);
        CIndexItemList keys;
        AddNameKey(keys, TRUE);
        auto* only = new CRecordIndex("zaras", "Zaras", &doc.m_cavies, keys, zaras, CRecordIndex::kOrdinary,
                                      nullptr, TRUE, CRecordIndex::kUserIndexImage);
        doc.m_cavies.AddIndex(only);
        only->Build();
        // A change of index reaches the view in this order: the register is marked as having a
        // changed set of indexes, the new active name is set, and OnUpdate makes the view read
        // both.
        doc.m_cavies.m_bIndexSetChanged = TRUE;
        doc.m_cavies.SetActiveIndexName("zaras");
        view->OnUpdate(nullptr, 0, nullptr);
    }

    CString Status() const
    {
        int type = 0;
        return view->m_wndStatusBar.GetText(SB_SIMPLEID, &type);
    }
    CString NameOf(int r) { return doc.m_cavies.GetRecord(r)->GetFieldText(kIndexedName, 0); }
    // Rows are found by the index pointer kept as their item data. Selecting a row from code sends
    // no notification, so the message a user's choice would cause is sent by hand. An index the
    // chooser does not offer leaves the selection as it was.
    void ChooseIndex(const CRecordIndex* index)
    {
        for (int row = 0; row < view->m_wndSelector.GetCount(); ++row)
            if (view->m_wndSelector.GetItemData(row) == DWORD_PTR(index)) view->m_wndSelector.SetCurSel(row);
        view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_RV_SELECTOR, CBN_SELCHANGE),
                          LPARAM(view->m_wndSelector.m_hWnd));
    }

    CViewTestFrame frame;
    CHerdDocument doc;
    CRecordIndex* all = nullptr;
    CRecordIndex* descending = nullptr;
    CRecordListView* view = nullptr;
    SEntryScript script;
    CEntryDialogOpener previousOpener = nullptr;
};

TEST_F(RecordListView, ChooserOffersTitledIndexesAndAMissingActiveIndexFallsBack)
{
    EXPECT_EQ(view->GetActiveIndex(), all);
    // The missing "gone" is not merely passed over for display: the register now holds the empty
    // name of the index in use.
    EXPECT_EQ(doc.m_cavies.GetActiveIndexName(), "");
    ASSERT_EQ(view->m_wndSelector.GetCount(), 2);
    EXPECT_EQ(view->m_wndSelector.GetItemData(view->m_wndSelector.GetCurSel()), DWORD_PTR(all));
    EXPECT_EQ(view->m_list.GetRowCount(), 6);
    EXPECT_EQ(Status(), " 6 cavies (2 tagged): All cavies");

    ChooseIndex(descending);
    EXPECT_EQ(view->GetActiveIndex(), descending);
    EXPECT_EQ(doc.m_cavies.GetActiveIndexName(), "za");
    EXPECT_EQ(Status(), " 6 cavies (2 tagged): Z to A");
}

TEST_F(RecordListView, ChangingTheIndexWhileDesigningIsRefused)
{
    CMessageRecorder messages;
    g_listDesigning = TRUE;
    ChooseIndex(descending);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0].rfind("You need to finish designing the form before you can do this", 0),
              0u);
    // A refusal has to undo the choice as well. The chooser already stood on the other row when
    // the message came, so its selection must return to match the index still shown.
    EXPECT_EQ(view->GetActiveIndex(), all);
    EXPECT_EQ(view->m_wndSelector.GetItemData(view->m_wndSelector.GetCurSel()), DWORD_PTR(all));
}

TEST_F(RecordListView, QuickSearchMovesToTheFirstMatchInListOrderAndBeepsOtherwise)
{
    // The order is reversed so that the list order and the record numbers disagree; a search
    // through the numbers would run the other way.
    ChooseIndex(descending);
    view->m_wndQuickSearch.SetWindowText("eB");
    // The search need not be finished when the text is set, so messages are pumped until the
    // current record changes. Ebony is record 2, and "eB" also shows that case does not matter.
    ASSERT_TRUE(PumpUntil([&] { return view->GetCurrentRecordNumber() == 2; }));
    EXPECT_EQ(NameOf(view->GetCurrentRecordNumber()), "Ebony") << "Zara, Fudge and Eclipse come first";

    view->m_wndQuickSearch.SetWindowText("Qx");
    PumpPending();
    EXPECT_EQ(view->GetCurrentRecordNumber(), 2) << "no match keeps the current record";

    // The box is emptied before the next search. Amber is the last row in this order, so the
    // search has to run to the end of the list.
    view->ClearQuickSearch();
    view->m_wndQuickSearch.SetWindowText("am");
    ASSERT_TRUE(PumpUntil([&] { return view->GetCurrentRecordNumber() == 0; }));
}

TEST_F(RecordListView, AnAltKeyThatNothingTakesTypesNothingIntoTheFindBox)
{
    view->ActivateQuickSearch();
    // Focus may arrive only after pending messages are handled, and keys pressed before that would
    // not reach the find box.
    ASSERT_TRUE(PumpUntil([&] { return CWnd::GetFocus() == &view->m_wndQuickSearch; }));
    PressKey(view, Qt::Key_E);
    // The Alt keys are pressed between the two plain ones. A stray letter would show up inside
    // "eb", and a lost focus would cost the b.
    for (const int key : {Qt::Key_W, Qt::Key_Q, Qt::Key_K})
        PressKey(view, key, Qt::AltModifier);
    PressKey(view, Qt::Key_B);
    CString text;
    view->m_wndQuickSearch.GetWindowText(text);
    EXPECT_EQ(std::string(text), "eb");
}

TEST_F(RecordListView, EnterOnARowOpensTheRecordForUpdate)
{
    // The same notification the list sends when Enter is pressed on a row, sent here by hand. The
    // entry window opens some time later, so the test waits for the request.
    NMHDR notify{view->m_list.m_hWnd, IDC_RV_LIST, LWN_ACTIVATE};
    view->SendMessage(WM_NOTIFY, IDC_RV_LIST, LPARAM(&notify));
    ASSERT_TRUE(PumpUntil([&] { return script.requests.size() == 1; }));
    EXPECT_FALSE(script.requests[0].m_bNew);
    // Mode 0 together with m_bNew FALSE is a plain update, as opposed to the quick modes that
    // other commands ask for.
    EXPECT_EQ(script.requests[0].m_nMode, 0);
}

TEST_F(RecordListView, EntryCommandsNeedACurrentRowExceptAdd)
{
    const UINT needRow[] = {ID_RECORD_DUPLICATE,         ID_RECORD_UPDATE,       ID_RECORD_DELETE,
                            ID_RECORD_DELETE_MANY,       ID_RECORD_QUICK_UPDATE, ID_RECORD_UPDATE_NOTES,
                            ID_RECORD_UPDATE_USER_FIELDS};
    for (UINT id : needRow)
        EXPECT_TRUE(IsCommandEnabled(*view, id)) << id;

    // The last argument makes an index that lists nobody, so the list loses its current row while
    // the register keeps its six records.
    doc.AddIndex("none", "Nobody", TRUE, CRecordIndex::kOrdinary, FALSE);
    doc.m_cavies.m_bIndexSetChanged = TRUE;
    doc.m_cavies.SetActiveIndexName("none");
    view->OnUpdate(nullptr, 0, nullptr);
    ASSERT_EQ(view->m_list.GetRowCount(), 0);
    for (UINT id : needRow)
        EXPECT_FALSE(IsCommandEnabled(*view, id)) << id;
    // Adding depends on no row, so it must stay possible in an empty list; otherwise a register
    // without records could not be filled from here.
    EXPECT_TRUE(IsCommandEnabled(*view, ID_RECORD_ADD)) << "an empty index";

    doc.AddIndex("subset", "Search results", TRUE);
    doc.m_cavies.m_bIndexSetChanged = TRUE;
    doc.m_cavies.SetActiveIndexName("subset");
    view->OnUpdate(nullptr, 0, nullptr);
    EXPECT_TRUE(IsCommandEnabled(*view, ID_RECORD_ADD)) << "the search results";
    EXPECT_TRUE(IsCommandEnabled(*view, ID_RECORD_ADVANCED_ADD));
}

TEST_F(RecordListView, FormTemplatesAreOfferedForTheKindsThatHaveSomeAndOpenInTheirOrganiseDialog)
{
    const UINT ids[] = {ID_FORM_DOCUMENT_TEMPLATES, ID_FORM_TEXT_TEMPLATES, ID_FORM_HTML_TEMPLATES};
    for (int kind = 0; kind < 3; ++kind)
        doc.m_cavies.GetTemplateListType(kind).RemoveAll();
    doc.m_cavies.GetTemplateListType(1).SetItem("Card", "", 3);
    for (int kind = 0; kind < 3; ++kind)
        EXPECT_EQ(IsCommandEnabled(*view, ids[kind]), kind == 1) << kind;

    CString caption;
    WhenDialogShows([&](CDialog* open) {
        open->GetWindowText(caption);
        ClickButton(open, IDCANCEL);
    });
    EXPECT_TRUE(view->OnCmdMsg(ID_FORM_TEXT_TEMPLATES, int(CN_COMMAND), nullptr, nullptr));
    EXPECT_NE(caption.Find("Templates"), -1) << caption;
}

TEST_F(RecordListView, LayoutCommandsNeedWhatTheyActOnAndTheMissingOutputStaysGrey)
{
    struct
    {
        UINT id;
        BOOL withRow;
        BOOL withoutRow;
    } cases[] = {
        {ID_CONFIGURE_REPORT_LAYOUTS, TRUE, FALSE}, {ID_CONFIGURE_EXPORT_LAYOUTS, TRUE, TRUE},
        {ID_CONFIGURE_IMPORT_LAYOUTS, TRUE, TRUE},  {ID_CONFIGURE_FIELD_NAMES, FALSE, FALSE},
        {ID_EXPORT_TEXT_FILE, TRUE, TRUE},          {ID_TOOLS_PRINT_REPORT, TRUE, FALSE},
    };
    view->m_list.SetCurrentRecord(3);
    // SetCurrentRecord moves the row in the list, and SyncCurrentRecord makes the view take it
    // over as its current record. The tests call them as a pair, in this order.
    view->SyncCurrentRecord();
    for (const auto& c : cases)
        EXPECT_EQ(IsCommandEnabled(*view, c.id), c.withRow) << c.id << " (the herd has no user fields)";
    doc.AddIndex("none", "Nobody", TRUE, CRecordIndex::kOrdinary, FALSE);
    doc.m_cavies.m_bIndexSetChanged = TRUE;
    doc.m_cavies.SetActiveIndexName("none");
    view->OnUpdate(nullptr, 0, nullptr);
    ASSERT_EQ(view->m_list.GetRowCount(), 0);
    for (const auto& c : cases)
        EXPECT_EQ(IsCommandEnabled(*view, c.id), c.withoutRow) << c.id;
    // The export is taken away after it was seen enabled on the same empty list, so the missing
    // runner alone explains the change. The next SetUp calls InstallTextExportCommand again.
    SetTextExportRunner(nullptr);
    EXPECT_FALSE(IsCommandEnabled(*view, ID_EXPORT_TEXT_FILE)) << "no text export installed";
}

TEST_F(RecordListView, ReportExportAndImportLayoutsOpenOnTheLayoutLastUsed)
{
    for (int list : {CRegister::kReportLayouts, CRegister::kExportLayouts, CRegister::kImportLayouts}) {
        doc.m_cavies.GetConfigList(list).SetItem("Litters", "", 0);
        doc.m_cavies.GetConfigList(list).SetItem("Sales", "", 0);
    }
    view->m_list.SetCurrentRecord(3);
    view->SyncCurrentRecord();
    auto openedOn = [&](UINT id) {
        // A value no layout has, so a dialog that did not open differs from one that opened
        // without a layout to start on.
        CString selected = "(not shown)";
        WhenDialogShows([&](CDialog* open) {
            const auto& items = *static_cast<CNamedItemsDlg*>(open);
            selected = items.m_strInitialName;
            // With a remembered name the row selected in the list must agree with it; without one,
            // nothing is said about the selection.
            if (!selected.IsEmpty()) {
                EXPECT_EQ(items.GetSelectedName(), selected);
            }
            ClickButton(open, IDCANCEL);
        });
        view->SendMessage(WM_COMMAND, id);
        return std::string(LPCTSTR(selected));
    };
    EXPECT_EQ(openedOn(ID_CONFIGURE_REPORT_LAYOUTS), "") << "no report printed yet";
    EXPECT_EQ(openedOn(ID_CONFIGURE_EXPORT_LAYOUTS), "");
    EXPECT_EQ(openedOn(ID_CONFIGURE_IMPORT_LAYOUTS), "");

    CDocSettings& settings = *doc.GetSettings();
    const int type = doc.m_cavies.GetTypeIndex();
    CStringArray report, exported;
    // The three kinds keep the name in texts of different shape: five entries for a report and
    // four for an export, with the name second, but three for an import, with the name last.
    for (LPCTSTR entry : {"a", "Sales", "", "1", "1"})
        report.Add(entry);
    for (LPCTSTR entry : {"a", "Litters", "", "0"})
        exported.Add(entry);
    settings.SetReportLayout(type, EncodeStringList(report));
    settings.SetExportLayout(type, EncodeStringList(exported));
    CStringArray imported;
    for (LPCTSTR entry : {"b", "", "Sales"})
        imported.Add(entry);
    settings.SetImportLayout(type, EncodeStringList(imported));
    EXPECT_EQ(openedOn(ID_CONFIGURE_REPORT_LAYOUTS), "Sales");
    EXPECT_EQ(openedOn(ID_CONFIGURE_EXPORT_LAYOUTS), "Litters");
    EXPECT_EQ(openedOn(ID_CONFIGURE_IMPORT_LAYOUTS), "Sales");
    // The dialogs were opened and cancelled six times, and none of that may mark the document as
    // changed.
    EXPECT_FALSE(doc.IsModified()) << "the command stores nothing";
}

TEST_F(RecordListView, ExportTextFileExportsTheTaggedRecordsThroughTheRememberedLayout)
{
    const LPCTSTR fields[] = {"Name"};
    doc.m_cavies.GetConfigList(CRegister::kExportLayouts)
        .SetItem("Names", MakeExportLayoutFromFields(fields, 1), 0);
    CTextExportSettings remembered;
    remembered.m_strLayout = "Names";
    remembered.m_nDestination = CTextExportSettings::kToClipboard;
    CDocSettings& settings = *doc.GetSettings();
    settings.SetExportLayout(doc.m_cavies.GetTypeIndex(), remembered.ToText());
    // Eclipse, record 3, is current but not tagged, so the text exported shows whether the tagged
    // records or the current one were taken.
    view->m_list.SetCurrentRecord(3);
    view->SyncCurrentRecord();

    CString caption;
    int record = -1;
    int kind = -1;
    WhenDialogShows([&](CDialog* open) {
        const auto& dialog = *static_cast<CExportTextDlg*>(open);
        open->GetWindowText(caption);
        record = dialog.m_scope.m_nRecord;
        kind = dialog.m_scope.m_nKind;
        // After a successful export the dialog has already closed with OK.
        ClickButton(open, IDOK);
        // A dialog that stayed open (a failed export) is closed, so that the failure shows.
        ClickButton(open, IDCANCEL);
    });
    view->SendMessage(WM_COMMAND, ID_EXPORT_TEXT_FILE);
    EXPECT_EQ(caption, "Export Cavies");
    EXPECT_EQ(record, view->GetCurrentRecordNumber());
    EXPECT_EQ(kind, CRecordIterator::kTaggedListed) << "the tagged records of the list are proposed";
    CString text;
    ASSERT_TRUE(GetClipboardText(text));
    // The heading line, then records 1 and 4, the tagged ones, in list order. The fields are
    // quoted, and each line ends with a carriage return and a line feed.
    EXPECT_EQ(text, "\"Name\"\r\n\"\xC9"
                    "b\xE8"
                    "ne\"\r\n\"Fudge\"\r\n");
    // The dialog went through with the choices it opened on, so the text stored again must equal
    // the one put there before.
    EXPECT_EQ(settings.GetExportLayout(doc.m_cavies.GetTypeIndex()), remembered.ToText());
    EXPECT_FALSE(doc.IsModified()) << "remembering the choices changes no data";
}

// With no layout remembered the dialog starts on the standard layout, before an export string that
// sorts ahead of it, else on the first: OK exports at once.
TEST_F(RecordListView, ExportTextFileWithoutARememberedLayoutStartsOnTheStandardOrTheFirst)
{
    const LPCTSTR name[] = {"Name"};
    const struct
    {
        LPCTSTR layout;
        CString text;
        LPCTSTR heading;
    } cases[] = {
        {"Names", MakeExportLayoutFromFields(name, 1), "\"Name\"\r\n"},
        {"Custom", MakeExportLayoutFromString("<Name>"),
         "\xC9"
         "b\xE8"
         "ne\r\n"},
        {kStandardExportLayout, MakeExportLayoutFromFields(name, 1), "\"Name\"\r\n"},
    };
    // The layouts add up from round to round. Names is alone at first; then Custom sorts ahead of
    // it and is taken as the first; last, the standard layout is taken although Custom still
    // stands before it.
    for (const auto& added : cases) {
        doc.m_cavies.GetConfigList(CRegister::kExportLayouts).SetItem(added.layout, added.text, 0);
        // The destination is stored without a layout name, so the export goes to the clipboard
        // while the choice of layout is left to the dialog.
        CTextExportSettings remembered;
        remembered.m_nDestination = CTextExportSettings::kToClipboard;
        doc.GetSettings()->SetExportLayout(doc.m_cavies.GetTypeIndex(), remembered.ToText());
        // Cleared in each round, since the first and third rounds expect the same heading and a
        // text left over could pass for a new export.
        SetClipboardText("");
        WhenDialogShows([&](CDialog* open) {
            ClickButton(open, IDOK);
            ClickButton(open, IDCANCEL);
        });
        view->SendMessage(WM_COMMAND, ID_EXPORT_TEXT_FILE);
        CString text;
        ASSERT_TRUE(GetClipboardText(text));
        const CString heading = added.heading;
        EXPECT_EQ(text.Left(heading.GetLength()), heading) << added.layout;
    }
}

TEST(LayoutSettings, OnlyAWellFormedTextNamesTheLayoutLastUsed)
{
    auto list = [](std::initializer_list<LPCTSTR> entries) {
        CStringArray texts;
        for (LPCTSTR entry : entries)
            texts.Add(entry);
        return EncodeStringList(texts);
    };
    // A report text needs five entries, a leading "a" and readable flags; an export text needs
    // four. Flags are accepted as "1" and as "t", while "x" and "-2" are not. Whatever fails gives
    // an empty name, even where the name itself could have been read.
    struct
    {
        ELayoutSettings kind;
        CString text;
        const char* name;
    } cases[] = {
        {ELayoutSettings::Report, list({"a", "Sales", "", "1", "1"}), "Sales"},
        {ELayoutSettings::Report, list({"a", "Sales", "", "1"}), ""},
        {ELayoutSettings::Report, list({"b", "Sales", "", "1", "1"}), ""},
        {ELayoutSettings::Report, list({"a", "Sales", "", "1", "x"}), ""},
        {ELayoutSettings::Export, list({"a", "Litters", "Other", "t"}), "Litters"},
        {ELayoutSettings::Export, list({"a", "Litters", "Other", "-2"}), ""},
        {ELayoutSettings::Export, list({"a", "Litters", "", "1", "1"}), ""},
        {ELayoutSettings::Export, "", ""},
        {ELayoutSettings::Export, "not a list", ""},
    };
    InstallTextFileLayouts();
    for (const auto& c : cases)
        EXPECT_EQ(ReadLastLayoutName(c.kind, c.text), c.name) << LPCTSTR(c.text);
}

TEST_F(RecordListView, OpeningTheToolsMenuTwiceLeavesOneTail)
{
    view->m_list.SetCurrentRecord(4);
    view->SyncCurrentRecord();
    CMenu bar;
    ASSERT_TRUE(bar.LoadMenu(IDR_MAIN_MENU));
    CMenu* tools = nullptr;
    for (int position = 0; position < bar.GetMenuItemCount() && !tools; ++position) {
        CMenu* menu = bar.GetSubMenu(position);
        // The tools menu is recognised by its first command and not by its place in the bar.
        // GetSubMenu gives null for an item without a submenu, hence the test before it is used.
        if (menu && menu->GetMenuItemID(0) == ID_TOOLS_PRINT_REPORT) tools = menu;
    }
    ASSERT_NE(tools, nullptr);
    CEnableState state;
    state.m_nID = ID_TOOLS_PRINT_REPORT;
    state.m_pMenu = tools;
    // The menu goes along in the state, so the update of its first command can rebuild what
    // follows. A rebuild that added without first removing would leave a second separator and a
    // second "Advanced".
    for (int opening = 0; opening < 2; ++opening)
        view->OnCmdMsg(ID_TOOLS_PRINT_REPORT, int(CN_UPDATE_COMMAND_UI), &state, nullptr);
    EXPECT_TRUE(state.m_bOn);
    // The herd's records add no tools: Print Report, one separator and "Advanced".
    ASSERT_EQ(tools->GetMenuItemCount(), 3);
    EXPECT_EQ(tools->GetMenuItemID(1), 0u);
    ASSERT_NE(tools->GetSubMenu(2), nullptr);
    EXPECT_EQ(tools->GetSubMenu(2)->GetMenuItemCount(), 3) << "its three fixed items, nothing more";
}

TEST_F(RecordListView, AddedOrUpdatedRecordsOutsideTheIndexAreReported)
{
    ShowOnlyZaras();
    // The figures before the slash count what the index lists, those after it the register: Zara
    // out of six records, and neither of the two tagged ones.
    EXPECT_EQ(Status(), " 1/6 cavies (0/2 tagged): Zaras");
    CMessageRecorder messages;

    script.name = "Pepper";
    // Pepper does not match the pattern, so the index leaves it out. The user is told, because a
    // new record that does not appear in the list would look lost.
    view->SendMessage(WM_COMMAND, ID_RECORD_QUICK_ADD);
    ASSERT_EQ(script.requests.size(), 1u);
    EXPECT_TRUE(script.requests[0].m_bNew);
    EXPECT_EQ(script.requests[0].m_nMode, int(ENTRY_QUICK));
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0].rfind("This cavy does not meet the inclusion criteria for the active "
                                        "index('Zaras').\n\nTo see this cavy in the list",
                                        0),
              0u);
    EXPECT_EQ(doc.m_cavies.m_allocated.GetCount(), 7) << "the record stays in the database";

    script.name = "Zara Two";
    view->SendMessage(WM_COMMAND, ID_RECORD_ADD);
    // Still the one message from Pepper: Zara Two matches the pattern, so there is nothing to
    // report.
    EXPECT_EQ(messages.Texts().size(), 1u) << "a record the index lists becomes current";
    EXPECT_EQ(NameOf(view->GetCurrentRecordNumber()), "Zara Two");

    script.name = "Pepper Two";
    // The update works on the current record, Zara Two, and renames it out of the index. The
    // wording differs from that for an added record, because this one was in the list a moment
    // ago.
    view->SendMessage(WM_COMMAND, ID_RECORD_UPDATE);
    ASSERT_EQ(messages.Texts().size(), 2u);
    EXPECT_EQ(messages.Texts()[1].rfind("Following the changes you have made, this cavy no longer meets", 0),
              0u);
    EXPECT_EQ(view->m_list.GetRowCount(), 1);
    // Six records at the start, plus Pepper and the one now called Pepper Two, make eight; Zara
    // alone is still listed.
    EXPECT_EQ(Status(), " 1/8 cavies (0/2 tagged): Zaras");
}

TEST_F(RecordListView, TagRecordOnTheCurrentRecordTogglesItsTagAndCheck)
{
    view->m_list.SetCurrentRecord(3);
    view->SyncCurrentRecord();
    ASSERT_FALSE(doc.m_cavies.m_tagged.Contains(3));
    view->SendMessage(WM_COMMAND, ID_RECORD_OBJECT_TAG);
    EXPECT_TRUE(doc.m_cavies.m_tagged.Contains(3));
    CEnableState state;
    state.m_nID = ID_RECORD_OBJECT_TAG;
    ASSERT_TRUE(view->OnCmdMsg(ID_RECORD_OBJECT_TAG, int(CN_UPDATE_COMMAND_UI), &state, nullptr));
    // The check comes from the same command's update, so the menu item has to follow the tag that
    // the command has just set.
    EXPECT_EQ(state.m_nCheck, 1);
    EXPECT_EQ(Status(), " 6 cavies (3 tagged): All cavies");
    view->SendMessage(WM_COMMAND, ID_RECORD_OBJECT_TAG);
    EXPECT_FALSE(doc.m_cavies.m_tagged.Contains(3));

    // A record object that is not stored does nothing, whatever it is asked.
    CMessageRecorder messages;
    // The command still counts as handled, so it is not passed on to another target, but it opens
    // no entry window, shows no message and changes no tag.
    for (UINT id : {ID_RECORD_OBJECT_GOTO, ID_RECORD_OBJECT_UPDATE, ID_RECORD_OBJECT_TAG})
        EXPECT_TRUE(RouteRecordObjectCommand(doc, doc.m_cavies, CRecordListView::kNoRecord, id,
                                             int(CN_COMMAND), nullptr, nullptr));
    EXPECT_TRUE(script.requests.empty());
    EXPECT_TRUE(messages.Texts().empty());
    // Back to the two tags of SetUp: record 3 was tagged and untagged again, and the commands
    // without a record added none.
    EXPECT_EQ(doc.m_cavies.m_tagged.GetCount(), 2);
}

// A pane that only remembers the records it was told to show.
class CRecordingFormsPane : public CWnd, public CRecordFormsPage
{
public:
    void BindRecord(CRegister* reg, CRecordIndex* index, int record) override
    {
        // Calls are kept in order and repeats are not dropped, so the last entry is the record the
        // pane would show now.
        m_shown.push_back({reg, index, record});
    }
    struct SShown
    {
        CRegister* reg;
        CRecordIndex* index;
        int record;
    };
    std::vector<SShown> m_shown;
};

TEST_F(RecordListView, ASecondRecordListAsPartnerMovesToTheRecordAndTheRoundStops)
{
    auto* partner = new CRecordListView;
    ASSERT_TRUE(frame.MakeView(partner, &doc, CRect(0, 300, 420, 600), nullptr, 0xE901));
    partner->SetRegister(&doc.m_cavies);
    partner->SendMessage(WM_INITIALUPDATE);
    PumpPending();
    // Each is the other's partner: moving one moves the other, and nothing runs on.
    view->SetPartnerPane(frame.Get(), 0xE901);
    // 0xE900 is the id of the fixture's own view, which was made without naming one. With both
    // links set, a move that was echoed back without a check would go round without end.
    partner->SetPartnerPane(frame.Get(), 0xE900);
    ASSERT_EQ(view->GetPartnerPane(), partner);

    view->m_list.SetCurrentRecord(3);
    view->SyncCurrentRecord();
    EXPECT_EQ(partner->GetCurrentRecordNumber(), 3);
    // Moved from the other side this time, to show that the link works in both directions.
    partner->m_list.SetCurrentRecord(5);
    partner->SyncCurrentRecord();
    EXPECT_EQ(view->GetCurrentRecordNumber(), 5);

    // A record of another register, no record, or one that its index does not list leaves it in place.
    CRegister other;
    // Attached to the same register table but a register of its own, so record 2 exists as a
    // number in the shown register and must still be ignored.
    other.Attach(doc.GetRegisterTable(), IndexedSchema());
    partner->ShowPartnerRecord(&other, nullptr, 2);
    partner->ShowPartnerRecord(&doc.m_cavies, nullptr, CRecordListView::kNoRecord);
    // 40 lies beyond the six records, so the partner's index cannot list it. Record 5, where the
    // last move left the partner, must stay current.
    partner->ShowPartnerRecord(&doc.m_cavies, nullptr, 40);
    EXPECT_EQ(partner->GetCurrentRecordNumber(), 5);
}

TEST_F(RecordListView, AFormsPaneAsPartnerIsToldEveryRecordAndAClosedOneIsNotFollowed)
{
    auto* pane = new CRecordingFormsPane;
    ASSERT_TRUE(pane->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 10, 10), frame.Get(), 0xE902));
    view->SetPartnerPane(frame.Get(), 0xE902);
    view->m_list.SetCurrentRecord(2);
    view->SyncCurrentRecord();
    ASSERT_FALSE(pane->m_shown.empty());
    EXPECT_EQ(pane->m_shown.back().reg, &doc.m_cavies);
    EXPECT_EQ(pane->m_shown.back().index, all);
    // The pane is told the register and the index along with the number, since a record number
    // alone means nothing outside its register.
    EXPECT_EQ(pane->m_shown.back().record, 2);

    pane->DestroyWindow();
    delete pane;
    // The partner was given as a parent and a control id. Once the window is destroyed no child
    // has that id, so the view gets null and moves on by itself.
    EXPECT_EQ(view->GetPartnerPane(), nullptr);
    view->m_list.SetCurrentRecord(4);
    view->SyncCurrentRecord();
    EXPECT_EQ(view->GetCurrentRecordNumber(), 4);
}

TEST_F(RecordListView, TheContextMenuHoldsTheRecordsCommandsThenAddRecord)
{
    const auto ids = [](const CMyPopupMenu& menu) {
        std::vector<UINT> listed;
        for (int n = 0; n < menu.GetMenuItemCount(); ++n)
            listed.push_back(menu.GetMenuItemID(n));
        return listed;
    };
    CMyPopupMenu onRecord;
    view->BuildContextMenu(3, onRecord);
    // The 0 is the separator between the commands for the record and Add Record.
    EXPECT_EQ(ids(onRecord), (std::vector<UINT>{ID_RECORD_DUPLICATE, ID_RECORD_UPDATE, ID_RECORD_DELETE,
                                                ID_TAG_RECORD, 0, ID_RECORD_ADD}));
    // Below the rows, or on a number that is no stored record, only Add Record is offered.
    for (int r : {int(CRecordListView::kNoRecord), 17}) {
        CMyPopupMenu below;
        view->BuildContextMenu(r, below);
        EXPECT_EQ(ids(below), (std::vector<UINT>{ID_RECORD_ADD})) << r;
    }
}

TEST_F(RecordListView, OpeningTheRecordMenuRebuildsItForTheCurrentRecord)
{
    view->m_list.SetCurrentRecord(4);
    view->SyncCurrentRecord();
    CMenu bar;
    ASSERT_TRUE(bar.LoadMenu(IDR_RECORD_MENUS));
    CMenu& record = *bar.GetSubMenu(0);
    // Counted before the menu is opened, so the test holds for whatever fixed items the resource
    // has and looks only at whether the tail grows.
    const int items = record.GetMenuItemCount();
    CEnableState state;
    state.m_nID = ID_RECORD_FIND_NEXT;
    state.m_pMenu = &record;
    for (int opening = 0; opening < 2; ++opening)
        view->OnCmdMsg(ID_RECORD_FIND_NEXT, int(CN_UPDATE_COMMAND_UI), &state, nullptr);
    // The herd's records add nothing: the tail stays a separator and "Advanced".
    ASSERT_EQ(record.GetMenuItemCount(), items);
    // A separator has the id 0. It stands last but one, before the submenu that closes the menu.
    EXPECT_EQ(record.GetMenuItemID(items - 2), 0u);
    EXPECT_NE(record.GetSubMenu(items - 1), nullptr);
}

TEST_F(RecordListView, Picture)
{
    InstallFieldDialogs();
    view->m_list.SetCurrentRecord(3);
    view->SyncCurrentRecord();
    SaveWidgetShot(frame->GetQWidget(), "record_list_view");
    CRect list;
    view->m_list.GetWindowRect(&list);
    // The list's rectangle comes in screen coordinates and is turned into the view's own, so that
    // its right edge can be compared with the client area.
    view->ScreenToClient(&list);
    CRect client;
    view->GetClientRect(&client);
    EXPECT_EQ(list.right, client.right) << "the list fills the width";
    EXPECT_GT(list.Height(), 100);
    // Removes the field dialogs installed at the start of the test, which are global and would
    // otherwise stay for later tests.
    SetFieldDialogs(nullptr);
}

} // namespace

namespace {

TEST(RecordListViewCentring, TheRecordFoundStandsInTheMiddleOfTheList)
{
    RefreshSystemColours();
    CViewTestFrame frame;
    CHerdDocument doc;
    for (int r = 0; r < 200; ++r) {
        CString name;
        // Three digits with leading zeros make the order by name the same as the order by number,
        // so record 150 is also row 150. Without the padding "Cavy 10" would sort before "Cavy 2".
        name.Format("Cavy %03d", r);
        doc.Add(r, name);
    }
    doc.AddIndex("", "All cavies", TRUE);
    auto* view = new CRecordListView;
    ASSERT_TRUE(frame.MakeView(view, &doc, CRect(0, 0, 420, 300)));
    view->SetRegister(&doc.m_cavies);
    view->SendMessage(WM_INITIALUPDATE);
    PumpPending();
    // The list must start at the top, or the scrolling measured below might not come from the
    // search.
    ASSERT_EQ(view->m_list.GetTopRow(), 0);

    view->m_wndQuickSearch.SetWindowText("cavy 150");
    ASSERT_TRUE(PumpUntil([&] { return view->GetCurrentRecordNumber() == 150; }));
    const int top = view->m_list.GetTopRow();
    CRect row;
    ASSERT_TRUE(view->m_list.GetRowRect(row, 150));
    CRect list;
    view->m_list.GetClientRect(&list);
    EXPECT_GT(top, 100) << "scrolled down to the record";
    // One row height of play is allowed on either side of the middle. A list that scrolled just
    // far enough to show the row would leave it at the bottom edge, well outside that.
    EXPECT_NEAR(row.CenterPoint().y, list.CenterPoint().y, row.Height()) << "and centred";
}

} // namespace

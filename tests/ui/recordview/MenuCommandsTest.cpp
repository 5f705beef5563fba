// The Tag and Index menus' commands on a record list of five cavies, two of them tagged: moving between
// tagged entries, the commands that change tags doing nothing, not even marking the database modified,
// when there is nothing to change, and the Index menu over the search results and a standard index.

#include "ui/recordview/IndexCommands.h"
#include "ui/recordview/SearchCommands.h"
#include "ui/recordview/TagCommands.h"

#include "platform/base/CmdUI.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/Menu.h"
#include "resources/asks.h"
#include "resources/field_dialogs.h"
#include "resources/find_dialogs.h"
#include "resources/index_editors.h"
#include "resources/record_list.h"
#include "store/document/DocSettings.h"
#include "store/document/RegistersDocument.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "tests/store/indexes/IndexFixtures.h"
#include "store/schema/FieldEditors.h"
#include "store/schema/TextField.h"
#include "ui/schema/gui/FieldDialogsInstall.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "tests/ui/views/ViewTestFrame.h"
#include "ui/drawing/SystemColours.h"
#include "ui/recordview/RecordListView.h"

#include <gtest/gtest.h>

namespace {

// Fills itself in its constructor with records 0 to 4, created in name order. In an index sorted A
// to Z, row and record number are therefore equal, and the tests use them interchangeably: row 3
// is record 3, Dora.
class CTaggedHerd : public CRegistersDocument
{
public:
    CTaggedHerd()
    {
        // The settings object has to exist before the register table is given a plain pointer to
        // it.
        m_pSettings = std::make_unique<CDocSettings>();
        GetRegisterTable().SetIndexPositions(m_pSettings.get());
        m_cavies.Attach(GetRegisterTable(), IndexedSchema());
        const LPCTSTR names[] = {"Amber", "Bess", "Cleo", "Dora", "Ebony"};
        for (int r = 0; r < 5; ++r) {
            CRecord* record = m_cavies.CreateRecordObject();
            record->SetFieldText(kIndexedName, names[r]);
            // PlaceRecord gets an explicit record number, and that number is entered in the
            // allocated list first, so the list and the stored records agree.
            m_cavies.m_allocated.Add(r);
            m_cavies.PlaceRecord(CRegister::kAddRecord, r, record);
        }
        // Added after the loop because AddIndex builds at once, from the records present at that
        // moment.
        AddIndex("", "All cavies");
        m_cavies.SetTag(0, TRUE);
        m_cavies.SetTag(3, TRUE);
    }
    // Adds an index sorted by name, A to Z, and builds it immediately. The returned pointer is for
    // looking at or adjusting the index; callers do not delete it. Passing FALSE for offered gives
    // the kind of index that can be edited without the standard index question.
    CRecordIndex* AddIndex(LPCTSTR name, LPCTSTR title, BOOL offered = TRUE)
    {
        CIndexItemList keys;
        AddNameKey(keys, TRUE);
        auto* index =
            new CRecordIndex(name, title, &m_cavies, keys, CIndexConditionList(TRUE), CRecordIndex::kOrdinary,
                             nullptr, offered, CRecordIndex::kUserIndexImage);
        m_cavies.AddIndex(index);
        index->Build();
        return index;
    }
    CRegister m_cavies;
};

// Stands in for a menu item and keeps the last value a handler passes to Enable. The start value
// -1 remains if Enable is not called; being non-zero, it then counts as enabled.
class CEnabledState : public CCmdUI
{
public:
    void Enable(BOOL bOn) override { m_bOn = bOn; }
    BOOL m_bOn = -1;
};

class MenuCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RefreshSystemColours();
        view = new CRecordListView;
        ASSERT_TRUE(frame.MakeView(view, &doc, CRect(0, 0, 420, 300)));
        // The register is set before WM_INITIALUPDATE so that the view's first update already has
        // records to work with. Pending messages are then handled before a test starts.
        view->SetRegister(&doc.m_cavies);
        view->SendMessage(WM_INITIALUPDATE);
        PumpPending();
    }
    // Asks the view for a command's state the way an opening menu does, by routing an update
    // request through OnCmdMsg. The expectation inside fails, naming the id, when nothing handles
    // the command.
    BOOL Enabled(UINT id)
    {
        CEnabledState state;
        state.m_nID = id;
        EXPECT_TRUE(view->OnCmdMsg(id, int(CN_UPDATE_COMMAND_UI), &state, nullptr)) << id;
        return state.m_bOn;
    }
    // Moves the list's current row and then has the view take it over, so commands that work from
    // the current record start at r.
    void GoToRecord(int r)
    {
        view->m_list.SetCurrentRecord(r);
        view->SyncCurrentRecord();
    }
    void Run(UINT id) { view->SendMessage(WM_COMMAND, id); }
    // Switches the view to an index already added to the register under this name. The flag and
    // the name are set before OnUpdate, which is the call that makes the view pick them up.
    void ShowIndex(LPCTSTR name)
    {
        doc.m_cavies.m_bIndexSetChanged = TRUE;
        doc.m_cavies.SetActiveIndexName(name);
        view->OnUpdate(nullptr, 0, nullptr);
    }
    int Row() const { return view->m_list.GetCurrentRow(); }

    CViewTestFrame frame;
    CTaggedHerd doc;
    CRecordListView* view = nullptr;
};

// The tags sit on rows 0 and 3, so Next from row 0 passes over 1 and 2. The closing check shows
// that moving between tags leaves the database unmodified.
TEST_F(MenuCommands, GoingBetweenTaggedEntriesStopsAtTheEnds)
{
    GoToRecord(0);
    EXPECT_FALSE(Enabled(ID_TAG_PREVIOUS)) << "row 0 has no row above, tagged or not";
    EXPECT_TRUE(Enabled(ID_TAG_FIRST));
    EXPECT_TRUE(Enabled(ID_TAG_LAST));
    ASSERT_TRUE(Enabled(ID_TAG_NEXT));
    Run(ID_TAG_NEXT);
    EXPECT_EQ(Row(), 3);
    EXPECT_FALSE(Enabled(ID_TAG_NEXT)) << "the last tagged entry";
    ASSERT_TRUE(Enabled(ID_TAG_PREVIOUS));
    Run(ID_TAG_PREVIOUS);
    EXPECT_EQ(Row(), 0);
    Run(ID_TAG_LAST);
    EXPECT_EQ(Row(), 3);
    Run(ID_TAG_FIRST);
    EXPECT_EQ(Row(), 0);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(MenuCommands, CommandsWithNothingToChangeMarkNothingModified)
{
    // The steps build on each other, so their order matters: each starts from the tag count the
    // one before left. The herd begins with two tags; untagging all gives 0, tagging all gives 5,
    // one flip gives 0 and the next 5, and toggling the single current record gives 4. The index
    // covers all five records, so the index commands reach the same counts as those for the whole
    // register.
    const struct
    {
        UINT id;
        int taggedAfter;
        bool modifies;
    } steps[] = {
        {ID_TAG_UNTAG_ALL, 0, true},   {ID_TAG_UNTAG_ALL, 0, false}, {ID_TAG_UNTAG_INDEX, 0, false},
        {ID_TAG_ALL, 5, true},         {ID_TAG_ALL, 5, false},       {ID_TAG_ALL_INDEX, 5, false},
        {ID_TAG_FLIP_INDEX, 0, true},  {ID_TAG_FLIP_ALL, 5, true},   {ID_TAG_RECORD, 4, true},
        {ID_TAG_UNTAG_INDEX, 0, true}, {ID_TAG_ALL_INDEX, 5, true},
    };
    // ID_TAG_RECORD acts on the current record, so one has to be chosen before the steps run.
    GoToRecord(2);
    for (const auto& step : steps) {
        // Cleared before each step so that the check below reports on that step alone.
        doc.SetModifiedFlag(FALSE);
        Run(step.id);
        EXPECT_EQ(doc.m_cavies.m_tagged.GetCount(), step.taggedAfter) << step.id;
        EXPECT_EQ(doc.IsModified() != FALSE, step.modifies) << step.id;
    }
}

TEST_F(MenuCommands, SearchAndTagIsNotOfferedOverTheSearchResults)
{
    EXPECT_TRUE(Enabled(ID_TAG_SEARCH));
    // The view knows the search results by the index name "subset"; this index is otherwise built
    // like the herd's own.
    doc.AddIndex("subset", "Search results");
    ShowIndex("subset");
    EXPECT_FALSE(Enabled(ID_TAG_SEARCH));
    EXPECT_TRUE(Enabled(ID_TAG_ALL));
}

TEST_F(MenuCommands, OverTheSearchResultsOnlySortOrderAndColumnsAreOffered)
{
    // The same four commands are first checked over the standard index, so the two refusals below
    // come from the switch to the search results.
    for (UINT id :
         {ID_INDEX_SELECTION_CRITERIA, ID_INDEX_WIZARD, ID_INDEX_SORT_ORDER, ID_INDEX_DISPLAYED_COLUMNS})
        EXPECT_TRUE(Enabled(id)) << id;
    doc.AddIndex("subset", "Search results");
    ShowIndex("subset");
    EXPECT_FALSE(Enabled(ID_INDEX_SELECTION_CRITERIA));
    EXPECT_FALSE(Enabled(ID_INDEX_WIZARD));
    EXPECT_TRUE(Enabled(ID_INDEX_SORT_ORDER));
    EXPECT_TRUE(Enabled(ID_INDEX_DISPLAYED_COLUMNS));
}

TEST_F(MenuCommands, AStandardIndexAsksBeforeItsCriteriaOrSortOrderChange)
{
    // The sort order dialog opens a further dialog for comparing a field, which needs the field
    // dialogs installed. They are process-wide and are taken out again at the end of the test.
    InstallFieldDialogs();
    CMessageRecorder messages(IDNO);
    bool opened = false;
    // Watches for the command's dialog, cancelling it; the answer stops the watch.
    const auto watch = [&opened] {
        opened = false;
        return WhenDialogShows([&opened](CDialog* open) {
            opened = true;
            ClickButton(open, IDCANCEL);
        });
    };
    for (UINT id : {ID_INDEX_SELECTION_CRITERIA, ID_INDEX_SORT_ORDER}) {
        messages.Clear();
        messages.SetAnswer(IDNO);
        // With No as the answer no dialog should appear, so the watch is still waiting after Run.
        // Setting the returned flag ends it; left alone, it could act on a dialog opened later.
        const auto stop = watch();
        Run(id);
        *stop = true;
        ASSERT_EQ(messages.Texts().size(), 1u) << id;
        // rfind from position 0 yields 0 only when the text begins with this phrase, so the rest
        // of the message may change freely.
        EXPECT_EQ(messages.Texts()[0].rfind("Index 'All cavies' is a standard index", 0), 0u) << id;
        EXPECT_FALSE(opened) << "No ends the command";
    }
    messages.Clear();
    // The dialog does open here and uses up the watch, so the returned flag is not needed.
    watch();
    Run(ID_INDEX_DISPLAYED_COLUMNS);
    EXPECT_TRUE(opened) << "the columns ask nothing";
    EXPECT_TRUE(messages.Texts().empty());

    // An index of the user's own is edited at once; OK changes it and marks the database modified.
    doc.AddIndex("mine", "Mine", FALSE);
    ShowIndex("mine");
    // The inner action is registered before the click on IDC_SORT_CHANGE, because that click opens
    // the comparison dialog and comes back only when it has closed. The outer OK then accepts the
    // changed sort key.
    WhenDialogShows([](CDialog* open) {
        WhenDialogShows([](CDialog* comparison) {
            ClickButton(comparison, IDC_COMPARISON_DESCENDING);
            ClickButton(comparison, IDOK);
        });
        ClickButton(open, IDC_SORT_CHANGE);
        ClickButton(open, IDOK);
    });
    // Cleared after the index was added and shown, so the flag checked below can only come from
    // the sort order command.
    doc.SetModifiedFlag(FALSE);
    Run(ID_INDEX_SORT_ORDER);
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_EQ(view->GetActiveIndex()->m_sortKeys.GetItem(0)->m_bAscending, 0);
    // The first entry is now record 4, Ebony; sorted A to Z it would be record 0, Amber.
    EXPECT_EQ(view->GetActiveIndex()->GetAt(0), 4) << "rebuilt, Z to A";
    EXPECT_TRUE(doc.IsModified());
    SetFieldDialogs(nullptr);
}

} // namespace

namespace {

// Conditions that hold for the cavies of that name.
void NameIs(CIndexConditionList& conditions, LPCTSTR name)
{
    // The cast relies on the text field type creating a text condition. The old conditions are
    // removed before the new one is added, so the same list can be passed again with another name,
    // as the search test does with "Zed" and then "Dora".
    auto* condition = static_cast<CTextFieldCondition*>(CTextFieldType().CreateCondition(kIndexedName));
    condition->m_nMode = CFieldCondition::kSpecific;
    condition->m_strPattern = name;
    conditions.RemoveAll();
    conditions.m_conditions.Add(condition);
}

// Runs three searches in a row with the same keys and columns: "Zed" matches none of the five,
// "Dora" matches one, and "Dora" again finds its results already in place.
TEST_F(MenuCommands, TheSameSearchAgainNeitherRebuildsNorModifiesAndNoHitsKeepTheIndex)
{
    CMessageRecorder messages;
    // Kept so that the test can check that a search fills this very index and does not put another
    // in its place.
    CRecordIndex* results = doc.AddIndex("subset", "Search Results");
    CIndexConditionList conditions(FALSE);
    CIndexItemList keys;
    AddNameKey(keys, TRUE);
    CColumnList columns;
    BuildColumnList(columns, {kIndexedName, 0});

    NameIs(conditions, "Zed");
    ShowSearchResults(*view, conditions, keys, columns, "User search", TRUE);
    EXPECT_EQ(view->GetActiveIndex()->GetName(), "") << "no hits: the view keeps its index";
    // A search without hits is not remembered either, so it cannot be repeated or added to the
    // favourites as the last one.
    EXPECT_FALSE(view->m_searchMemory.m_bLastSearchValid);

    NameIs(conditions, "Dora");
    doc.SetModifiedFlag(FALSE);
    ShowSearchResults(*view, conditions, keys, columns, "User search", TRUE);
    EXPECT_EQ(view->GetActiveIndex(), results);
    EXPECT_EQ(results->GetCount(), 1);
    EXPECT_EQ(results->GetDescription(), "User search");
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(view->m_searchMemory.m_bLastSearchValid);
    EXPECT_TRUE(view->m_searchMemory.m_bLastTagSearchValid);
    ASSERT_FALSE(messages.Texts().empty());
    // Only the last message is looked at, because the search for "Zed" may have left one of its
    // own in the recorder.
    EXPECT_EQ(messages.Texts().back().rfind("1 matching record(s) found", 0), 0u);

    // The first "Dora" search set the flag, so it has to be cleared before the repeat can show
    // that it changes nothing.
    doc.SetModifiedFlag(FALSE);
    ShowSearchResults(*view, conditions, keys, columns, "User search", TRUE);
    EXPECT_FALSE(doc.IsModified()) << "the same search leaves the results as they are";
    EXPECT_EQ(results->GetCount(), 1);
}

TEST_F(MenuCommands, RunningAFavouriteKeepsTheLastSearch)
{
    CMessageRecorder messages;
    doc.AddIndex("subset", "Search Results");
    // The favourite is allocated here and handed to the register's list; the test does not delete
    // it.
    auto* favourite = new CFavouriteSearch;
    favourite->m_strName = "Doras";
    NameIs(favourite->m_conditions, "Dora");
    AddNameKey(favourite->m_sortKeys, TRUE);
    BuildColumnList(favourite->m_columns, {kIndexedName, 0});
    doc.m_cavies.m_favouriteSearches.Add(favourite);
    EXPECT_TRUE(Enabled(ID_RECORD_FAVOURITE_FIRST));
    Run(ID_RECORD_FAVOURITE_FIRST);
    EXPECT_EQ(view->GetActiveIndex()->GetName(), "subset");
    EXPECT_EQ(view->GetActiveIndex()->GetDescription(), "Doras");
    // No ordinary search has run in this test, so the flag would be set only if the favourite had
    // been recorded as one.
    EXPECT_FALSE(view->m_searchMemory.m_bLastSearchValid);
    // Favourite commands are numbered from ID_RECORD_FAVOURITE_FIRST by list position. The list
    // holds one entry, at position 0, so this id asks for position 1.
    Run(ID_RECORD_FAVOURITE_FIRST + 1);
    EXPECT_EQ(view->GetActiveIndex()->GetDescription(), "Doras") << "a number past the list does nothing";
}

TEST_F(MenuCommands, PowerFindFromTheLastRowWithoutStartAtTopFindsNothing)
{
    CMessageRecorder messages;
    CIndexConditionList anyName(FALSE);
    NameIs(anyName, "*");
    // With kAnyValue every cavy matches, so the row a find lands on depends only on where it
    // starts.
    anyName.m_conditions.GetCondition(0)->m_nMode = CFieldCondition::kAnyValue;
    doc.m_cavies.m_powerFindConditions.Assign(anyName);
    // Conditions kept in the register are not enough for Find Next; a find has to have been run
    // first.
    EXPECT_FALSE(Enabled(ID_RECORD_FIND_NEXT));

    GoToRecord(0);
    WhenDialogShows([](CDialog* open) { ClickButton(open, IDOK); });
    Run(ID_RECORD_POWER_FIND);
    EXPECT_EQ(Row(), 0) << "Start at top finds the first row";
    ASSERT_TRUE(Enabled(ID_RECORD_FIND_NEXT));
    Run(ID_RECORD_FIND_NEXT);
    EXPECT_EQ(Row(), 1);

    GoToRecord(4);
    WhenDialogShows([](CDialog* open) {
        // The box starts out ticked, so this click clears it. The search then begins after the
        // current row, and row 4 is the last.
        ClickButton(open, IDC_POWER_FIND_START_AT_TOP);
        ClickButton(open, IDOK);
    });
    Run(ID_RECORD_POWER_FIND);
    EXPECT_EQ(Row(), 4);
    EXPECT_FALSE(Enabled(ID_RECORD_FIND_NEXT));
}

} // namespace

namespace {

// Follows one search from being run to being stored as a favourite, then fills the list to its
// limit of thirty.
TEST_F(MenuCommands, TheLastSearchIsAddedOnceAndNotToAFullList)
{
    CMessageRecorder messages;
    doc.AddIndex("subset", "Search Results");
    CIndexConditionList conditions(FALSE);
    NameIs(conditions, "Dora");
    CIndexItemList keys;
    AddNameKey(keys, TRUE);
    CColumnList columns;
    BuildColumnList(columns, {kIndexedName, 0});
    EXPECT_FALSE(Enabled(ID_RECORD_FAVOURITES_ADD)) << "no search yet";
    ShowSearchResults(*view, conditions, keys, columns, "User search", TRUE);
    ASSERT_TRUE(Enabled(ID_RECORD_FAVOURITES_ADD));
    ASSERT_TRUE(Enabled(ID_TAG_FAVOURITES_ADD)) << "a search is a tag search too";

    // Registered before the command runs, because the prompt for a name holds up Run until it is
    // closed.
    WhenDialogShows([](CDialog* prompt) {
        prompt->SetDlgItemText(IDC_TE_EDIT, "Doras");
        ClickButton(prompt, IDOK);
    });
    Run(ID_RECORD_FAVOURITES_ADD);
    ASSERT_EQ(doc.m_cavies.m_favouriteSearches.GetSize(), 1);
    const auto* added = static_cast<CFavouriteSearch*>(doc.m_cavies.m_favouriteSearches.GetAt(0));
    EXPECT_EQ(added->m_strName, "Doras");
    EXPECT_TRUE(added->m_conditions.IsEqual(conditions));
    EXPECT_FALSE(Enabled(ID_RECORD_FAVOURITES_ADD)) << "the same search once only";

    ShowSearchResults(*view, conditions, keys, columns, "User search", TRUE);
    // One favourite is there already, so i from 1 to 29 brings the list to exactly thirty. The tag
    // favourites are a separate list, which is why their command stays enabled.
    for (int i = 1; i < 30; ++i)
        doc.m_cavies.m_favouriteSearches.Add(new CFavouriteSearch);
    EXPECT_FALSE(Enabled(ID_RECORD_FAVOURITES_ADD)) << "thirty favourites";
    EXPECT_TRUE(Enabled(ID_TAG_FAVOURITES_ADD));
}

} // namespace

namespace {

TEST_F(MenuCommands, TheFavouritesPopupListsTheFirstThirtyAboveItsOwnItems)
{
    // One more than the popup shows: "Search 0" to "Search 29" fill the thirty places and "Search
    // 30" must not appear.
    for (int i = 0; i < 31; ++i) {
        auto* favourite = new CFavouriteSearch;
        favourite->m_strName.Format("Search %d", i);
        doc.m_cavies.m_favouriteSearches.Add(favourite);
    }
    CMenu popup;
    ASSERT_TRUE(popup.CreatePopupMenu());
    popup.AppendMenu(MF_STRING, ID_RECORD_FAVOURITES_ADD, "Add Last Search To Favourites...");
    popup.AppendMenu(MF_STRING, ID_RECORD_FAVOURITES_ORGANISE, "Organise Favourites...");
    // Updating the popup's first own item is what inserts the favourites above it. The second pass
    // stands for opening the menu again: the earlier entries must be replaced and not added to, so
    // the count stays 30 + 1 + 2 = 33.
    for (int opening = 0; opening < 2; ++opening) {
        CCmdUI state;
        state.m_pMenu = &popup;
        state.m_nID = ID_RECORD_FAVOURITES_ADD;
        // The position of the Add item, second from the end: 0 while the popup has only its two
        // items, and 31 once the favourites and separator stand above it.
        state.m_nIndex = UINT(popup.GetMenuItemCount() - 2);
        EXPECT_TRUE(view->OnCmdMsg(ID_RECORD_FAVOURITES_ADD, int(CN_UPDATE_COMMAND_UI), &state, nullptr));
        ASSERT_EQ(popup.GetMenuItemCount(), 33) << "thirty favourites, a separator and the popup's two items";
        EXPECT_EQ(popup.GetMenuItemID(0), UINT(ID_RECORD_FAVOURITE_FIRST));
        EXPECT_EQ(popup.GetMenuItemID(29), UINT(ID_RECORD_FAVOURITE_FIRST + 29));
        // A separator has the id 0, which puts it between the last favourite at 29 and the Add
        // item at 31.
        EXPECT_EQ(popup.GetMenuItemID(30), 0u);
        EXPECT_EQ(popup.GetMenuItemID(31), UINT(ID_RECORD_FAVOURITES_ADD));
    }
    CString text;
    popup.GetMenuString(29, text, MF_BYPOSITION);
    EXPECT_EQ(text, "Search 29");
    popup.DestroyMenu();
}

} // namespace

namespace {

TEST_F(MenuCommands, FindKeepsItsConditionAndStartsAtTheTopUnlessCleared)
{
    InstallFieldDialogs();
    CMessageRecorder messages;
    // The herd's fields are offered to no Find; the dialog starts from the condition the register keeps.
    CIndexConditionList start(FALSE);
    NameIs(start, "Dora");
    // The register gets a clone and takes ownership of it, while the original stays with the local
    // list.
    doc.m_cavies.m_pFindCondition.reset(
        static_cast<CFieldCondition*>(start.m_conditions.GetCondition(0)->Clone()));
    // Starting on the last row means a hit on row 0 can only come from a search that began at the
    // top.
    GoToRecord(4);
    bool boxChecked = false;
    WhenDialogShows([&boxChecked](CDialog* open) {
        boxChecked = open->IsDlgButtonChecked(IDC_RECORD_FIND_START_AT_TOP) != 0;
        SaveShot(open, "record_find");
        // Changes the condition from the name "Dora" to any value. That makes it differ from the
        // one kept, so the database is modified, and lets row 0 match where "Dora" would have led
        // to row 3.
        ClickButton(open, IDC_MATCH_ANY);
        ClickButton(open, IDOK);
    });
    doc.SetModifiedFlag(FALSE);
    Run(ID_RECORD_FIND);
    EXPECT_TRUE(boxChecked);
    EXPECT_EQ(Row(), 0);
    ASSERT_NE(doc.m_cavies.m_pFindCondition, nullptr);
    EXPECT_EQ(doc.m_cavies.m_pFindCondition->m_nMode, CFieldCondition::kAnyValue);
    EXPECT_TRUE(doc.IsModified()) << "a new Find condition";
    Run(ID_RECORD_FIND_NEXT);
    EXPECT_EQ(Row(), 1) << "Find Next repeats the Find condition";

    GoToRecord(4);
    WhenDialogShows([](CDialog* open) {
        // This click clears the ticked box, so the search looks only below row 4. The condition is
        // already the any value one from the first find, and OK on it unchanged leaves the
        // database unmodified.
        ClickButton(open, IDC_RECORD_FIND_START_AT_TOP);
        ClickButton(open, IDOK);
    });
    doc.SetModifiedFlag(FALSE);
    Run(ID_RECORD_FIND);
    EXPECT_EQ(Row(), 4) << "nothing after the last row";
    EXPECT_FALSE(Enabled(ID_RECORD_FIND_NEXT));
    EXPECT_FALSE(doc.IsModified()) << "the same condition again";
    SetFieldDialogs(nullptr);
}

} // namespace

namespace {

TEST_F(MenuCommands, TheBulkFieldOperationsNeedARecordAndOpenTheirDialogs)
{
    CMessageRecorder messages;
    for (UINT id : {ID_RECORD_FIND_REPLACE, ID_RECORD_CHANGE_CASE, ID_RECORD_TRANSFER_FIELD}) {
        ASSERT_TRUE(Enabled(id)) << id;
        bool opened = false;
        // Each dialog is cancelled, so opening all three must leave the document unmodified.
        WhenDialogShows([&opened](CDialog* open) {
            opened = true;
            ClickButton(open, IDCANCEL);
        });
        Run(id);
        EXPECT_TRUE(opened) << id;
    }
    EXPECT_FALSE(doc.IsModified());

    CIndexConditionList nobody(FALSE);
    NameIs(nobody, "Nobody");
    CRecordIndex* empty = doc.AddIndex("empty", "Empty");
    // AddIndex built this index with all five cavies; the condition on "Nobody" is what empties
    // it. The count is asserted before the commands are checked, so their refusal is tied to a
    // view without records.
    empty->SetConditions(nobody, nullptr);
    ShowIndex("empty");
    ASSERT_EQ(view->GetActiveIndex()->GetCount(), 0);
    EXPECT_FALSE(Enabled(ID_RECORD_FIND_REPLACE));
    EXPECT_FALSE(Enabled(ID_RECORD_CHANGE_CASE));
    EXPECT_FALSE(Enabled(ID_RECORD_TRANSFER_FIELD));
}

} // namespace

namespace {

// With No recorded as the answer, the single message is the question itself, and nothing may be
// changed after it.
TEST_F(MenuCommands, RepairDatabaseAsksFirstAndChangesNothingOnNo)
{
    CMessageRecorder messages(IDNO);
    ASSERT_TRUE(Enabled(ID_TOOLS_REPAIR_DATABASE));
    Run(ID_TOOLS_REPAIR_DATABASE);
    EXPECT_EQ(messages.Texts().size(), 1u) << "the requested check asks before it starts";
    EXPECT_FALSE(doc.IsModified());
}

} // namespace

// Going to a record through the record views, and the navigation history moving the views.

#include "ui/recordview/RecordViewPlaces.h"

#include "platform/base/CmdUI.h"
#include "platform/gui/WindowStyles.h"
#include "resources/record_list.h"
#include "resources/records.h"
#include "store/document/DocSettings.h"
#include "store/document/RegistersDocument.h"
#include "store/indexes/RecordIndex.h"
#include "store/indexes/RecordListIndex.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/schema/TextField.h"
#include "tests/store/indexes/IndexFixtures.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/ui/views/ViewTestFrame.h"
#include "ui/drawing/SystemColours.h"
#include "ui/controls/gui/MyPopupMenu.h"
#include "ui/dialogs/DialogUiServices.h"
#include "ui/recordview/RecordListView.h"
#include "ui/recordview/RecordViewBar.h"
#include "ui/recordview/RelatedRecordsCommands.h"
#include "ui/views/PlaceholderViews.h"
#include "ui/views/TabContainer.h"

#include <gtest/gtest.h>

namespace {

// Two registers of cavies, records 0 to 5 in each; "Zaras" lists only record 5.
class CTwoHerdsDocument : public CRegistersDocument
{
public:
    CTwoHerdsDocument()
    {
        // The settings have to exist before their pointer goes to the register table. The document
        // keeps them, and the restore test reaches them through GetSettings.
        m_pSettings = std::make_unique<CDocSettings>();
        GetRegisterTable().SetIndexPositions(m_pSettings.get());
        // The order matters: m_first becomes register 0 and page 0, m_second register 1 and page
        // 1.
        for (CRegister* reg : {&m_first, &m_second}) {
            reg->Attach(GetRegisterTable(), IndexedSchema());
            const LPCTSTR names[] = {"Amber", "Bramble", "Cinnamon", "Dusky", "Fudge", "Zara"};
            for (int r = 0; r < int(std::size(names)); ++r) {
                CRecord* record = reg->CreateRecordObject();
                record->SetFieldText(kIndexedName, names[r]);
                reg->m_allocated.Add(r);
                reg->PlaceRecord(CRegister::kAddRecord, r, record);
            }
            // The indexes are added after all six records are placed, so that building them finds
            // every record.
            AddIndex(*reg, "", "All cavies", TRUE);
            AddIndex(*reg, "zaras", "Zaras", FALSE);
            // The index of the search results starts with the same condition as "Zaras", so it too
            // lists just record 5 until a search replaces its criteria.
            AddIndex(*reg, "subset", "Search results", FALSE);
        }
    }
    // Adds an index sorted by name and builds it. With all set it takes every record; otherwise it
    // gets one condition on the name, which among the six names only "Zara" meets.
    static void AddIndex(CRegister& reg, LPCTSTR name, LPCTSTR title, BOOL all)
    {
        CIndexItemList keys;
        AddNameKey(keys, TRUE);
        CIndexConditionList conditions(all);
        if (!all) {
            auto* condition =
                static_cast<CTextFieldCondition*>(CTextFieldType().CreateCondition(kIndexedName));
            condition->m_nMode = CFieldCondition::kSpecific;
            condition->m_strPattern = "Zara";
            conditions.m_conditions.Add(condition);
        }
        auto* index = new CRecordIndex(name, title, &reg, keys, conditions, CRecordIndex::kOrdinary, nullptr,
                                       TRUE, CRecordIndex::kUserIndexImage);
        reg.AddIndex(index);
        index->Build();
    }
    CRegister m_first;
    CRegister m_second;
};

// Connects a document, a bar with one record list view per register and the places object under
// test, in the way the program would. Tests call places directly or move a view, then read the
// views, the history and the recorded messages.
class RecordViewPlaces : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RefreshSystemColours();
        context.m_pCurrentDoc = &doc;
        context.m_pCurrentFrame = frame.Get();
        bar->m_pPageClass = RUNTIME_CLASS(CRecordListView);
        ASSERT_TRUE(bar->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 420, 320), frame.Get(),
                                AFX_IDW_PANE_FIRST, &context));
        // The views are initialised before the document learns of the host and before pending
        // messages are pumped, so each test begins with both lists ready.
        for (int page = 0; page < 2; ++page)
            View(page)->SendMessage(WM_INITIALUPDATE);
        doc.SetRecordPlaceHost(&places);
        // The register's questions reach the message box, where the tests answer them.
        SetUiServices(&ui);
        PumpPending();
    }
    void TearDown() override
    {
        // Both pointers lead to members of this fixture. places is declared after doc and so is
        // destroyed first; without this the document would still point to it during its own
        // destruction.
        SetUiServices(nullptr);
        doc.SetRecordPlaceHost(nullptr);
    }

    CRecordListView* View(int page) const { return static_cast<CRecordListView*>(bar->GetRecordView(page)); }
    // Moves the first register's list and then lets the view take up the new record. The history
    // tests need both steps, as they expect the move to be noted.
    void Show(int r)
    {
        View(0)->m_list.SetCurrentRecord(r);
        View(0)->SyncCurrentRecord();
    }

    CDialogUiServices ui;
    CViewTestFrame frame;
    CTwoHerdsDocument doc;
    CCreateContext context;
    // The bar has to be declared before places, which takes a reference to it when the fixture is
    // constructed.
    CRecordViewBar* bar = new CRecordViewBar;
    CRecordViewPlaces places{doc, *bar};
};

TEST_F(RecordViewPlaces, ARecordOutsideTheActiveIndexIsReachedAfterTheQuestion)
{
    doc.m_first.SetActiveIndexName("zaras");
    // The index was changed on the register, so the view needs an update to take it up. It then
    // stands on record 5, the one record "Zaras" lists.
    View(0)->OnUpdate(nullptr, 0, nullptr);
    ASSERT_EQ(View(0)->GetCurrentRecordNumber(), 5);

    // The recorder answers each question with this button, so the first try is declined.
    CMessageRecorder messages(IDNO);
    EXPECT_FALSE(places.GoToRecord(0, nullptr, 2));
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0].rfind(
                  "The cavy 'Cinnamon' is not included in the active cavy index, 'Zaras'.", 0),
              0u);
    EXPECT_EQ(View(0)->GetActiveIndexName(), "zaras") << "declining leaves the view as it was";

    messages.SetAnswer(IDYES);
    EXPECT_TRUE(places.GoToRecord(0, nullptr, 2));
    // After Yes the view leaves "Zaras" for the index of all cavies, the one that contains record
    // 2.
    EXPECT_EQ(View(0)->GetActiveIndexName(), "");
    EXPECT_EQ(View(0)->GetCurrentRecordNumber(), 2);
    // The recorder keeps the text of the first try, so 2 means one question for each try.
    EXPECT_EQ(messages.Texts().size(), 2u);
}

TEST_F(RecordViewPlaces, ANamedIndexOrTheSearchResultsAskNothing)
{
    // With No as the answer, a question asked by mistake would also make GoToRecord fail.
    CMessageRecorder messages(IDNO);
    // The name is found whatever its case, and the view then reports the index's own spelling,
    // "zaras".
    EXPECT_TRUE(places.GoToRecord(1, "ZARAS", 5));
    EXPECT_EQ(bar->m_nCurrent, 1) << "the record type comes to the front";
    EXPECT_EQ(View(1)->GetActiveIndexName(), "zaras");
    EXPECT_EQ(View(1)->GetCurrentRecordNumber(), 5);

    // Record 1 is not among the search results, which list only record 5. From an ordinary index
    // this would bring the question; from the results the view changes index without it.
    doc.m_first.SetActiveIndexName("subset");
    View(0)->OnUpdate(nullptr, 0, nullptr);
    EXPECT_TRUE(places.GoToRecord(0, nullptr, 1));
    EXPECT_EQ(View(0)->GetActiveIndexName(), "");
    EXPECT_TRUE(messages.Texts().empty());

    EXPECT_FALSE(places.GoToRecord(7, nullptr, 1)) << "no view shows that register";
}

TEST_F(RecordViewPlaces, GoBackAndForwardMoveTheRecordList)
{
    // Starting up may already have noted places, and the counts below need an empty history.
    doc.ClearNavigationHistory();
    for (int r : {1, 2, 3})
        Show(r);
    CNavigationHistory& history = doc.GetNavigationHistory();
    // Three records shown give only two entries. Going back then puts the cursor on entry 1 and
    // the list on record 2, and going forward still finds record 3.
    ASSERT_EQ(history.GetEntries().size(), 2u);
    history.GoBack();
    EXPECT_EQ(View(0)->GetCurrentRecordNumber(), 2);
    EXPECT_EQ(history.GetCursor(), 1);
    history.GoForward();
    EXPECT_EQ(View(0)->GetCurrentRecordNumber(), 3);
    EXPECT_FALSE(history.CanGoForward());

    CRecordPosition place;
    ASSERT_TRUE(places.GetCurrentPlace(place));
    EXPECT_TRUE(place.IsSame(CRecordPosition(0, "", 3)));
}

// Remembers the check state the command's update gave.
class CCheckState : public CCmdUI
{
public:
    void SetCheck(int nCheck) override { m_nCheck = nCheck; }
    // Neither checked nor unchecked, so an update that never calls SetCheck matches neither 0 nor
    // 1.
    int m_nCheck = -1;
};

// Asks for the state of one command as a menu does before it opens, and also checks that the
// command is answered at all.
int GoToChecked(CRecordViewPlaces& places, UINT id)
{
    CCheckState state;
    state.m_nID = id;
    EXPECT_TRUE(places.RouteGoToRegisterCommand(id, int(CN_UPDATE_COMMAND_UI), &state));
    return state.m_nCheck;
}

// The nine Go To commands in the menu's order, with the register each one brings forward.
const std::pair<UINT, int> kGoToCommands[] = {
    {ID_GOTO_ANIMALS, 1},      {ID_GOTO_CONTACTS, 0},    {ID_GOTO_MATINGS, 2},
    {ID_GOTO_VACCINATIONS, 3}, {ID_GOTO_VET_RECORDS, 5}, {ID_GOTO_TRIAL_MATINGS, 4},
    {ID_GOTO_APPOINTMENTS, 6}, {ID_GOTO_ACCOUNTS, 7},    {ID_GOTO_SHOWS, 8}};

TEST_F(RecordViewPlaces, ExactlyOneGoToCommandIsCheckedAndItFollowsTheRecordTypeInFront)
{
    // With register 0 in front only the contacts command is checked, with register 1 only the
    // animals command. The other seven have no page here, yet they are still answered, as
    // unchecked.
    for (int front : {0, 1}) {
        bar->SelectPage(front);
        for (const auto& [id, registerNumber] : kGoToCommands)
            EXPECT_EQ(GoToChecked(places, id), registerNumber == front ? 1 : 0) << id << " with " << front;
    }
    EXPECT_FALSE(places.SelectRegisterTab(2)) << "no page shows the register";
    // A command that is not a Go To command is reported as not handled.
    EXPECT_FALSE(places.RouteGoToRegisterCommand(ID_RECORD_ADD, int(CN_COMMAND), nullptr));
}

TEST_F(RecordViewPlaces, GoingToTheRecordTypeInFrontChangesNothingAndASwitchIsNotedOnce)
{
    doc.ClearNavigationHistory();
    CNavigationHistory& history = doc.GetNavigationHistory();
    Show(2);
    // Taken after the move to record 2, so later differences come from the Go To commands alone.
    const size_t before = history.GetEntries().size();
    // Changed behind the view's back, so that only a refresh shows it.
    doc.m_first.SetActiveIndexName("zaras");

    // Register 0 is already in front, so the command counts as handled but neither refreshes the
    // view nor adds to the history.
    ASSERT_TRUE(places.RouteGoToRegisterCommand(ID_GOTO_CONTACTS, int(CN_COMMAND), nullptr));
    EXPECT_EQ(bar->m_nCurrent, 0);
    EXPECT_EQ(View(0)->GetActiveIndexName(), "") << "the view in front is not refreshed";
    EXPECT_EQ(history.GetEntries().size(), before);

    ASSERT_TRUE(places.RouteGoToRegisterCommand(ID_GOTO_ANIMALS, int(CN_COMMAND), nullptr));
    EXPECT_EQ(bar->m_nCurrent, 1);
    ASSERT_EQ(history.GetEntries().size(), before + 1) << "the switch is noted once";
    // The entry is the place that was left, in register 0, and not the one arrived at.
    EXPECT_EQ(history.GetEntries().back().m_nRegister, 0);

    ASSERT_TRUE(places.RouteGoToRegisterCommand(ID_GOTO_CONTACTS, int(CN_COMMAND), nullptr));
    // The index name set on the register earlier reaches the view only now that the view comes
    // forward again.
    EXPECT_EQ(View(0)->GetActiveIndexName(), "zaras") << "a view brought forward is refreshed";
}

// After New and Open: the remembered record type in front, every register's index chooser refilled at
// its next update, and each record type's forms on the page kept for it (0 when none is kept).
TEST_F(RecordViewPlaces, ViewRestoreShowsTheRememberedTypeAndTheKeptFormPages)
{
    // A context without a document is enough, since the forms are blank pages.
    CCreateContext none;
    CTabContainer* forms[2] = {};
    for (int page = 0; page < 2; ++page) {
        forms[page] = new CTabContainer;
        const UINT id = 0x300 + UINT(page);
        ASSERT_TRUE(
            forms[page]->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 200, 100), frame.Get(), id, &none));
        for (int n = 0; n < 2; ++n)
            ASSERT_NE(forms[page]->AddPage(0, "", RUNTIME_CLASS(CBlankPageView), &none), nullptr);
        // Both containers start on page 1, so that a return to page 0 can be seen for the record
        // type with no kept page.
        forms[page]->SelectPage(1);
        // The view finds its forms by this pane id in the frame, 0x300 for the first register and
        // 0x301 for the second.
        View(page)->SetPartnerPane(frame.Get(), id);
    }
    // Keeps form page 1 for register 1; nothing is kept for register 0.
    doc.GetSettings()->SetDataView(1, 1);
    // Cleared here, so that the flags found set afterwards come from the restore.
    doc.m_first.m_bIndexSetChanged = doc.m_second.m_bIndexSetChanged = FALSE;
    bar->SelectPage(0);

    EXPECT_TRUE(places.RestoreRecordViews(1));
    EXPECT_EQ(bar->m_nCurrent, 1);
    EXPECT_TRUE(doc.m_first.m_bIndexSetChanged);
    EXPECT_TRUE(doc.m_second.m_bIndexSetChanged);
    EXPECT_EQ(forms[0]->m_nCurrent, 0) << "no page kept for the first record type";
    EXPECT_EQ(forms[1]->m_nCurrent, 1);

    // A remembered record type without a record list leaves the one in front.
    EXPECT_TRUE(places.RestoreRecordViews(7));
    EXPECT_EQ(bar->m_nCurrent, 1);
}

// Criteria of one condition on the name.
struct CNamedLike : CIndexConditionList
{
    // Two objects made with the same pattern hold equal criteria, which the test of the search
    // results needs when it repeats a search with a new object.
    explicit CNamedLike(LPCTSTR pattern) : CIndexConditionList(FALSE)
    {
        auto* condition = static_cast<CTextFieldCondition*>(CTextFieldType().CreateCondition(kIndexedName));
        condition->m_nMode = CFieldCondition::kSpecific;
        condition->m_strPattern = pattern;
        m_conditions.Add(condition);
    }
};

TEST_F(RecordViewPlaces, TheSearchResultsAreRebuiltOnlyForNewCriteria)
{
    CNavigationHistory& history = doc.GetNavigationHistory();
    // A place in the old results, put in by hand, so that its removal can be seen.
    history.AddToHistory(CRecordPosition(0, "subset", 1));
    CIndexItemList keys;
    AddNameKey(keys, FALSE);
    const CNamedLike criteria("Zara");
    // The modified flag shows whether the results were rebuilt, so it is cleared before each
    // search.
    doc.SetModifiedFlag(FALSE);
    ASSERT_TRUE(places.ShowInSubset(0, criteria, keys, nullptr, nullptr, "Named Zara"));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(View(0)->GetActiveIndexName(), "subset");
    // The pointer is used again after the second search, which has to keep this index object.
    CRecordIndex* results = View(0)->GetActiveIndex();
    EXPECT_EQ(results->m_strSelectionText, "Named Zara");
    for (const CRecordPosition& entry : history.GetEntries())
        EXPECT_NE(entry.m_strIndexName, "subset") << "the old results' places are forgotten";

    doc.SetModifiedFlag(FALSE);
    // The criteria are a different object with the same content, so they must be compared by
    // value. The entries stay, but the selection text is still replaced, here by nothing.
    ASSERT_TRUE(places.ShowInSubset(0, CNamedLike("Zara"), keys, nullptr, nullptr, nullptr));
    EXPECT_FALSE(doc.IsModified()) << "the same criteria keep the entries";
    EXPECT_EQ(results->m_strSelectionText, "");
}

TEST_F(RecordViewPlaces, TaggingMatchingRecordsCountsThemInTheTypesWords)
{
    CMessageRecorder messages;
    CRecordIndex* all = FindRecordIndex(doc.m_first, "");
    // When nothing matches, the result is FALSE and the user is told nothing.
    EXPECT_FALSE(places.TagMatchingRecords(0, CNamedLike("Nobody"), *all));
    EXPECT_TRUE(messages.Texts().empty());

    EXPECT_TRUE(places.TagMatchingRecords(0, CNamedLike("Zara"), *all));
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0].rfind("1 cavy tagged.", 0), 0u);
    // Record 5 stays tagged and is the one earlier tag that the next call asks about.
    EXPECT_TRUE(doc.m_first.m_tagged.Contains(5));

    // With a record tagged already the user is asked first; No keeps it tagged.
    messages.SetAnswer(IDNO);
    EXPECT_TRUE(places.TagMatchingRecords(0, CIndexConditionList(TRUE), *all));
    // The texts add up: the count from the call before, the question, then the new count. That
    // count is 6 because record 5, still tagged, is among the six matches.
    ASSERT_EQ(messages.Texts().size(), 3u);
    EXPECT_EQ(messages.Texts()[1].rfind("There is already 1 tagged cavy.", 0), 0u) << messages.Texts()[1];
    EXPECT_EQ(messages.Texts()[2].rfind("6 cavies tagged.", 0), 0u);
    EXPECT_EQ(doc.m_first.m_tagged.GetCount(), 6);
}

TEST_F(RecordViewPlaces, TaggingAsksWhetherToUntagThePreviouslyTaggedRecords)
{
    CRecordIndex* all = FindRecordIndex(doc.m_first, "");
    // Two tags, so that the question takes its plural form.
    doc.m_first.SetTag(0, TRUE);
    doc.m_first.SetTag(1, TRUE);
    struct Case
    {
        // Cancel comes first because it has to leave both tags in place; the Yes case then meets
        // the same two and asks the same question. Yes removes 0 and 1 before record 5 is tagged.
        int answer;
        BOOL tagged;
        std::vector<int> tags;
    } cases[] = {
        {IDCANCEL, FALSE, {0, 1}},
        {IDYES, TRUE, {5}},
    };
    for (const Case& c : cases) {
        // A new recorder for each case, so that the question is text 0 both times.
        CMessageRecorder messages(c.answer);
        EXPECT_EQ(places.TagMatchingRecords(0, CNamedLike("Zara"), *all), c.tagged) << c.answer;
        ASSERT_FALSE(messages.Texts().empty());
        EXPECT_EQ(
            messages.Texts()[0],
            "There are already 2 tagged cavies.\n\nDo you want to untag the previously tagged cavies first?");
        std::vector<int> tags;
        // Numbers are collected in rising order, which lets the list be compared directly with the
        // expected one.
        for (int r = 0; r < 6; ++r)
            if (doc.m_first.m_tagged.Contains(r)) tags.push_back(r);
        EXPECT_EQ(tags, c.tags) << c.answer;
    }
}

} // namespace

namespace {

// A record whose related selection 0 is the records of the first register named like its pattern;
// it has no other selection.
class CRelatedRecord : public CIndexedRecord
{
public:
    // Stands for record r of the register without being placed in it: only the register and the
    // number are set. The pattern is kept as a pointer, so its text has to outlive the object; the
    // tests pass literals.
    CRelatedRecord(CRegister& reg, int r, CRegister& related, LPCTSTR pattern)
        : m_related(related), m_pattern(pattern)
    {
        m_pRegister = &reg;
        m_nRecordNumber = r;
    }
    BOOL SearchRelatedRecords(int selection, CIndexConditionList& criteria, CRecordIndex*& index,
                              CString& name) override
    {
        // For another selection the three output arguments are left untouched, so a caller may use
        // them only after TRUE.
        if (selection != 0) return FALSE;
        // A null pattern asks for every record of the related register.
        if (m_pattern == nullptr)
            criteria.Assign(CIndexConditionList(TRUE));
        else
            criteria.Assign(CNamedLike(m_pattern));
        index = FindRecordIndex(m_related, "");
        name = "Namesakes";
        return TRUE;
    }
    CRegister& m_related;
    LPCTSTR m_pattern;
};

} // namespace

TEST_F(RecordViewPlaces, ARelatedRecordsCommandNeedsARelatedRecordBesideItsOwner)
{
    const UINT showId = 35012;
    // Record 1 of the first register is itself "Bramble", so the search finds just its owner,
    // which does not count as related.
    CRelatedRecord self(doc.m_first, 1, doc.m_first, "Bramble");
    EXPECT_FALSE(CShowRelatedCommand(self, showId, 0, places).IsEnabled()) << "only the owner itself";
    // The owner has number 1 here as well but in the second register, so the record found is a
    // different one. Comparing numbers alone would wrongly disable the command.
    CRelatedRecord other(doc.m_second, 1, doc.m_first, "Bramble");
    EXPECT_TRUE(CShowRelatedCommand(other, showId, 0, places).IsEnabled())
        << "the owner is in another register";
    CRelatedRecord nobody(doc.m_first, 1, doc.m_first, "Nobody");
    EXPECT_FALSE(CShowRelatedCommand(nobody, showId, 0, places).IsEnabled());
    EXPECT_FALSE(CShowRelatedCommand(other, showId, 1, places).IsEnabled()) << "no such selection";

    CRelatedRecord zara(doc.m_first, 1, doc.m_first, "Zara");
    // Running the command puts the matches into the search results index, labels it with the name
    // given by the record and brings it up in the view.
    CShowRelatedCommand(zara, showId, 0, places).Run();
    CRecordIndex* results = FindRecordIndex(doc.m_first, kSubsetIndexName);
    ASSERT_EQ(results->GetCount(), 1);
    EXPECT_EQ(results->GetAt(0), 5);
    EXPECT_EQ(results->m_strSelectionText, CString("Namesakes"));
    EXPECT_EQ(View(0)->GetActiveIndex(), results);
}

TEST_F(RecordViewPlaces, TaggingRelatedRecordsTagsEveryOneAndTellsHowMany)
{
    // Adds records 6 to 299, which makes 300 together with the first six.
    for (int r = 6; r < 300; ++r) {
        CRecord* record = doc.m_first.CreateRecordObject();
        record->SetFieldText(kIndexedName, "Pup");
        doc.m_first.m_allocated.Add(r);
        doc.m_first.PlaceRecord(CRegister::kAddRecord, r, record);
    }
    // The related search runs over this index, so it is built again to hold the new records.
    FindRecordIndex(doc.m_first, "")->Build();
    CMessageRecorder messages;
    CRelatedRecord everyone(doc.m_first, 0, doc.m_first, nullptr);
    // Nothing is tagged beforehand, so no question comes and the count is the only message. The
    // owner, record 0, is tagged along with the others.
    CTagRelatedCommand(everyone, 35024, 0, places).Run();
    EXPECT_EQ(doc.m_first.m_tagged.GetCount(), 300);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0].rfind("300 cavies tagged.", 0), 0u);
}

TEST(RecordViewPlacesHistoryMenu, EachPlaceShowsItsRecordTypesGoToPicture)
{
    CStringArray texts;
    for (LPCTSTR text : {"Zara", "Sires && Dams", "Mr Cole"})
        texts.Add(text);
    CMyPopupMenu menu;
    // The numbers are the registers of the three texts, in the same order. The function is static,
    // so no document or bar is needed.
    CRecordViewPlaces::FillHistoryMenu(menu, texts, {1, 20, 0});
    ASSERT_EQ(menu.GetItemCount(), 3);
    const struct
    {
        UINT id;
        LPCTSTR text;
        int image;
    } expected[] = {{56000, "Zara", int(ID_GOTO_ANIMALS)},
                    {56001, "Sires && Dams", -1},
                    {56002, "Mr Cole", int(ID_GOTO_CONTACTS)}};
    // Ids follow the order of the texts from 56000. Register 20 keeps its entry and its id and
    // goes without a picture, shown by -1, and the doubled ampersand is passed on unchanged.
    for (int n = 0; n < 3; ++n) {
        const CMenuItemRecord* item = menu.GetItemRecord(UINT(n));
        ASSERT_TRUE(item) << n;
        EXPECT_EQ(item->nId, expected[n].id) << n;
        EXPECT_EQ(item->strText, expected[n].text) << n;
        EXPECT_EQ(item->nImageCommand, expected[n].image) << n << ": a register of no record type has none";
    }
}

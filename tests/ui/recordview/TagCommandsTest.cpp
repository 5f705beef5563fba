// The Tag menu's commands on a record list of five cavies, two of them tagged: moving between tagged
// entries, and the commands that change tags doing nothing, not even marking the database modified,
// when there is nothing to change.

#include "ui/recordview/TagCommands.h"

#include "platform/base/CmdUI.h"
#include "resources/record_list.h"
#include "store/document/DocSettings.h"
#include "store/document/RegistersDocument.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "tests/store/indexes/IndexFixtures.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/ui/views/ViewTestFrame.h"
#include "text/gui/SystemColours.h"
#include "ui/recordview/RecordListView.h"

#include <gtest/gtest.h>

namespace {

// The names are already in alphabetical order, so in an index by name the row equals the record
// number: Amber is row 0 and Dora row 3. The row checks in the tests rest on this.
class CTaggedHerd : public CRegistersDocument
{
public:
    CTaggedHerd()
    {
        // The settings come first because the register table is given a pointer to them.
        m_pSettings = std::make_unique<CDocSettings>();
        GetRegisterTable().SetIndexPositions(m_pSettings.get());
        m_cavies.Attach(GetRegisterTable(), IndexedSchema());
        const LPCTSTR names[] = {"Amber", "Bess", "Cleo", "Dora", "Ebony"};
        for (int r = 0; r < 5; ++r) {
            CRecord* record = m_cavies.CreateRecordObject();
            record->SetFieldText(kIndexedName, names[r]);
            // The record's number is marked as allocated before the record is put in its place.
            m_cavies.m_allocated.Add(r);
            m_cavies.PlaceRecord(CRegister::kAddRecord, r, record);
        }
        // Comes after the loop, because AddIndex builds the index at once from the records
        // present.
        AddIndex("", "All cavies");
        m_cavies.SetTag(0, TRUE);
        m_cavies.SetTag(3, TRUE);
    }
    void AddIndex(LPCTSTR name, LPCTSTR title)
    {
        CIndexItemList keys;
        AddNameKey(keys, TRUE);
        auto* index = new CRecordIndex(name, title, &m_cavies, keys, CIndexConditionList(TRUE),
                                       CRecordIndex::kOrdinary, nullptr, TRUE, CRecordIndex::kUserIndexImage);
        m_cavies.AddIndex(index);
        index->Build();
    }
    CRegister m_cavies;
};

// Stands in for a menu item: the view's update handler calls Enable, and the value is kept for the
// test to read.
class CEnabledState : public CCmdUI
{
public:
    void Enable(BOOL bOn) override { m_bOn = bOn; }
    BOOL m_bOn = -1;
};

class TagCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RefreshSystemColours();
        view = new CRecordListView;
        ASSERT_TRUE(frame.MakeView(view, &doc, CRect(0, 0, 420, 300)));
        // The register is set before the initial update is sent, so the view already has its
        // records when it first fills the list.
        view->SetRegister(&doc.m_cavies);
        view->SendMessage(WM_INITIALUPDATE);
        PumpPending();
    }
    // Asks the way the framework does before it shows a menu, by routing CN_UPDATE_COMMAND_UI
    // through OnCmdMsg. A command with no handler fails here, with its id in the message.
    BOOL Enabled(UINT id)
    {
        CEnabledState state;
        state.m_nID = id;
        EXPECT_TRUE(view->OnCmdMsg(id, int(CN_UPDATE_COMMAND_UI), &state, nullptr)) << id;
        return state.m_bOn;
    }
    // Takes a record number, not a row. Moving the list's selection from code is followed by an
    // explicit sync so that the view takes over the new current record.
    void GoToRecord(int r)
    {
        view->m_list.SetCurrentRecord(r);
        view->SyncCurrentRecord();
    }
    // SendMessage returns after the command has been handled, so the result can be checked on the
    // next line.
    void Run(UINT id) { view->SendMessage(WM_COMMAND, id); }
    int Row() const { return view->m_list.GetCurrentRow(); }

    CViewTestFrame frame;
    CTaggedHerd doc;
    CRecordListView* view = nullptr;
};

TEST_F(TagCommands, GoingBetweenTaggedEntriesStopsAtTheEnds)
{
    GoToRecord(0);
    EXPECT_FALSE(Enabled(ID_TAG_PREVIOUS)) << "row 0 has no row above, tagged or not";
    EXPECT_TRUE(Enabled(ID_TAG_FIRST));
    EXPECT_TRUE(Enabled(ID_TAG_LAST));
    ASSERT_TRUE(Enabled(ID_TAG_NEXT));
    // From row 0 this passes the untagged rows 1 and 2 and lands on row 3, the other tagged
    // record.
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

TEST_F(TagCommands, CommandsWithNothingToChangeMarkNothingModified)
{
    // Each step starts from the tags the previous one left, so the order matters. From two tagged
    // records the count goes to 0, then to 5; flipping gives 0 and 5 again; ID_TAG_RECORD untags
    // the current record, leaving 4. The steps marked false find the tags already as they would
    // set them.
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
    // Puts Cleo, record 2, under ID_TAG_RECORD for the step that goes from 5 to 4.
    GoToRecord(2);
    for (const auto& step : steps) {
        // Cleared before every step, or the mark from an earlier change would hide a step that
        // changes nothing.
        doc.SetModifiedFlag(FALSE);
        Run(step.id);
        EXPECT_EQ(doc.m_cavies.m_tagged.GetCount(), step.taggedAfter) << step.id;
        EXPECT_EQ(doc.IsModified() != FALSE, step.modifies) << step.id;
    }
}

TEST_F(TagCommands, SearchAndTagIsNotOfferedOverTheSearchResults)
{
    EXPECT_TRUE(Enabled(ID_TAG_SEARCH));
    doc.AddIndex("subset", "Search results");
    doc.m_cavies.m_bIndexSetChanged = TRUE;
    doc.m_cavies.SetActiveIndexName("subset");
    // The view is told directly, so that it takes up the newly active index before the command
    // states are asked for again.
    view->OnUpdate(nullptr, 0, nullptr);
    EXPECT_FALSE(Enabled(ID_TAG_SEARCH));
    // Another tag command is still offered, so the search command is disabled for its own sake and
    // not because the view has lost its list.
    EXPECT_TRUE(Enabled(ID_TAG_ALL));
}

} // namespace

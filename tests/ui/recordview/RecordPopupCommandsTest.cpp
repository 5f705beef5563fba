// The command ids of a popup menu of linked records and the record commands they send on.

#include "ui/recordview/RecordPopupCommands.h"

#include "platform/base/CmdUI.h"
#include "platform/base/MessageMap.h"
#include "resources/record_list.h"
#include "store/document/DocSettings.h"
#include "store/document/RegistersDocument.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "tests/store/indexes/IndexFixtures.h"
#include "ui/recordview/RecordTypeCommands.h"

#include <gtest/gtest.h>

namespace {

// Its single register is attached first and so has number 0, the number the menu entries below
// use. It holds records 0 to 2, all with the same name.
class CLinkedDocument : public CRegistersDocument
{
public:
    CLinkedDocument()
    {
        m_pSettings = std::make_unique<CDocSettings>();
        GetRegisterTable().SetIndexPositions(m_pSettings.get());
        m_cavies.Attach(GetRegisterTable(), IndexedSchema());
        for (int r = 0; r < 3; ++r) {
            CRecord* record = m_cavies.CreateRecordObject();
            record->SetFieldText(kIndexedName, "Sire");
            // A number has to be in m_allocated for its record to count as stored; the dispatch
            // test takes 2 out again to stand for a deleted record.
            m_cavies.m_allocated.Add(r);
            m_cavies.PlaceRecord(CRegister::kAddRecord, r, record);
        }
    }
    CRegister m_cavies;
};

// A record type's own command, as a record type's router answers it on the record it is given.
constexpr UINT kTypeCommand = 40990;
// Tests set this to -1 first, so a value still at -1 shows that the router ran nothing.
int g_typeCommandRecord = -1;

BOOL RouteTypeCommand(const CRecordCommandContext& context, UINT nId, int nCode, void* pExtra)
{
    if (nId != kTypeCommand) return FALSE;
    // An update request without its CCmdUI falls through to the last line and returns FALSE, as
    // its code is not CN_COMMAND.
    if (nCode == int(CN_UPDATE_COMMAND_UI) && pExtra) {
        static_cast<CCmdUI*>(pExtra)->Enable(context.record != CRegister::kNoRecord);
        return TRUE;
    }
    if (nCode == int(CN_COMMAND)) g_typeCommandRecord = context.record;
    return nCode == int(CN_COMMAND);
}

class CPopupEnabledState : public CCmdUI
{
public:
    void Enable(BOOL bOn) override { m_bOn = bOn; }
    // Starts at neither TRUE nor FALSE, so an update that never calls Enable can be told from one
    // that disables.
    BOOL m_bOn = -1;
};

} // namespace

TEST(RecordPopupCommands, IdsCountFrom55000AgainAfterEveryReset)
{
    CRecordPopupCommands table;
    table.Reset();
    EXPECT_EQ(table.GetLastId(), 54999);
    EXPECT_EQ(table.Add(ID_RECORD_OBJECT_GOTO, 0, 1), 55000);
    EXPECT_EQ(table.Add(ID_RECORD_OBJECT_TAG, 0, 1), 55001);
    // Without the reset the next id would be 55002.
    table.Reset();
    EXPECT_EQ(table.Add(ID_RECORD_OBJECT_TAG, 0, 2), 55000);
}

TEST(RecordPopupCommands, AnEntrySendsItsCommandToItsRecordWhileItIsStored)
{
    CLinkedDocument doc;
    ASSERT_EQ(doc.GetRegister(0), &doc.m_cavies);
    CRecordPopupCommands table;
    table.Reset();
    table.SetDocument(&doc);
    const int tagFirst = table.Add(ID_RECORD_OBJECT_TAG, 0, 1);
    const int tagSecond = table.Add(ID_RECORD_OBJECT_TAG, 0, 2);
    // Add gives an id, 55002, even for a register number the document lacks; the refusal comes at
    // Dispatch. The loop below therefore tries 54999, 55002 and 55003.
    const int otherRegister = table.Add(ID_RECORD_OBJECT_TAG, 5, 1);

    EXPECT_TRUE(table.Dispatch(UINT(tagFirst), int(CN_COMMAND), nullptr, nullptr));
    EXPECT_TRUE(doc.m_cavies.m_tagged.Contains(1));
    EXPECT_FALSE(doc.m_cavies.m_tagged.Contains(2));

    // Ids around the table's, a register the document lacks, a locked document, a deleted record.
    for (int id : {CRecordPopupCommands::kFirstId - 1, otherRegister, otherRegister + 1})
        EXPECT_FALSE(table.Dispatch(UINT(id), int(CN_COMMAND), nullptr, nullptr)) << id;
    // The second entry is valid in every other way, so the lock alone causes the refusal. It is
    // lifted before the record is deleted, or it would hide the effect of the deletion.
    doc.LockUpdates();
    EXPECT_FALSE(table.Dispatch(UINT(tagSecond), int(CN_COMMAND), nullptr, nullptr));
    doc.UnlockUpdates();
    doc.m_cavies.m_allocated.Remove(2);
    EXPECT_FALSE(table.Dispatch(UINT(tagSecond), int(CN_COMMAND), nullptr, nullptr));
    EXPECT_FALSE(doc.m_cavies.m_tagged.Contains(2));

    table.Reset(); // forgets the document
    // The entry gets id 55000 again and record 1 is still stored, so what it lacks is a document.
    table.Add(ID_RECORD_OBJECT_TAG, 0, 1);
    EXPECT_FALSE(table.Dispatch(UINT(CRecordPopupCommands::kFirstId), int(CN_COMMAND), nullptr, nullptr));
    EXPECT_TRUE(doc.m_cavies.m_tagged.Contains(1));
}

TEST(RecordPopupCommands, AnEntryOfTheRecordTypesOwnCommandsReachesItsRouterWithItsRecord)
{
    CLinkedDocument doc;
    // The router is kept by type index, outside the document, so the last line of the test has to
    // take it out again.
    SetRecordTypeCommandRouter(doc.m_cavies.GetTypeIndex(), RouteTypeCommand);
    CRecordPopupCommands table;
    table.Reset();
    table.SetDocument(&doc);
    const int entry = table.Add(kTypeCommand, 0, 2);

    CPopupEnabledState state;
    state.m_nID = UINT(entry);
    EXPECT_TRUE(table.Dispatch(UINT(entry), int(CN_UPDATE_COMMAND_UI), &state, nullptr));
    EXPECT_EQ(state.m_bOn, TRUE);
    g_typeCommandRecord = -1;
    // A non-null handler info asks whether a handler exists without running it, as in MFC's
    // OnCmdMsg.
    AFX_CMDHANDLERINFO info{nullptr};
    table.Dispatch(UINT(entry), int(CN_COMMAND), nullptr, &info);
    EXPECT_EQ(g_typeCommandRecord, -1) << "asking whether it has a handler runs nothing";
    EXPECT_TRUE(table.Dispatch(UINT(entry), int(CN_COMMAND), nullptr, nullptr));
    EXPECT_EQ(g_typeCommandRecord, 2);
    SetRecordTypeCommandRouter(doc.m_cavies.GetTypeIndex(), nullptr);
}

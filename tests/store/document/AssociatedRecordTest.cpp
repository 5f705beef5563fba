/*
 * Checks that adding an associated record opens the entry dialog in new-record mode, links the new
 * record to the one it was started from and leaves the update lock released. The fixture swaps in
 * a dialog opener that notes the request and the link, then accepts or declines as the test sets.
 * That opener is a free function, so it reaches the running fixture's entry through a global
 * pointer.
 */
#include "store/registers/AssociatedRecord.h"

#include "store/document/RegistersDocument.h"
#include "store/records/Record.h"
#include "store/registers/EntryDialog.h"
#include "store/registers/Register.h"
#include "tests/store/registers/RegisterFixtures.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct SAssociatedEntry
{
    BOOL accept = TRUE;
    std::vector<CEntryDialogRequest> requests;
    // The link the new record held as its window opened.
    std::vector<int> links;
};

SAssociatedEntry* g_associatedEntry = nullptr;

BOOL AssociatedEntryDialog(CRecord& record, const CEntryDialogRequest& request, CEntryDialogResult& result)
{
    g_associatedEntry->requests.push_back(request);
    // Read before the dialog answers, so the test can tell that the link was set ahead of the
    // window opening and not after acceptance.
    g_associatedEntry->links.push_back(record.GetFieldInt(kTestSireLink, -1, CFieldType::kCurrentValues));
    result.m_bAccepted = g_associatedEntry->accept;
    result.m_bChanged = TRUE;
    return TRUE;
}

class CAssociatedDocument : public CRegistersDocument
{
public:
    CAssociatedDocument()
    {
        m_reg.Attach(GetRegisterTable(), TestRegisterSchema());
        // Three records take indexes 0 to 2, so a record added later is found at index 3.
        FillTestRegister(m_reg, 3);
    }
    CRegister m_reg;
};

class AssociatedRecord : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_associatedEntry = &entry;
        previous = SetEntryDialogOpener(AssociatedEntryDialog);
    }
    void TearDown() override
    {
        // The earlier opener goes back before the pointer is cleared, because the stub
        // dereferences that pointer without a check.
        SetEntryDialogOpener(previous);
        g_associatedEntry = nullptr;
    }
    SAssociatedEntry entry;
    CEntryDialogOpener previous = nullptr;
    CAssociatedDocument doc;
};

TEST_F(AssociatedRecord, TheNewRecordLinksToTheRecordAndTheLockIsReleased)
{
    AddAssociatedRecord(*doc.m_reg.GetRecord(1), doc.m_reg.GetTypeIndex(), kTestSireLink, 7, 0, nullptr);
    ASSERT_EQ(entry.requests.size(), 1u);
    EXPECT_TRUE(entry.requests[0].m_bNew);
    EXPECT_EQ(entry.requests[0].m_nMode, 7);
    EXPECT_EQ(entry.links, std::vector<int>{1});
    ASSERT_EQ(doc.m_reg.GetRecordCount(), 4);
    EXPECT_EQ(doc.m_reg.GetRecord(3)->GetFieldInt(kTestSireLink, -1, CFieldType::kCurrentValues), 1);
    EXPECT_FALSE(doc.IsUpdateLocked());

    // Declining must drop the new record although the stub still reports a change: the count stays
    // at 4.
    entry.accept = FALSE;
    AddAssociatedRecord(*doc.m_reg.GetRecord(2), doc.m_reg.GetTypeIndex(), kTestSireLink, 0, 0, nullptr);
    EXPECT_EQ(doc.m_reg.GetRecordCount(), 4);
    EXPECT_FALSE(doc.IsUpdateLocked());
}

TEST_F(AssociatedRecord, NothingOpensForAMissingTypeOrAFieldThatIsNoLink)
{
    AddAssociatedRecord(*doc.m_reg.GetRecord(1), 5, kTestSireLink, 0, 0, nullptr);
    AddAssociatedRecord(*doc.m_reg.GetRecord(1), doc.m_reg.GetTypeIndex(), kTestText, 0, 0, nullptr);
    EXPECT_TRUE(entry.requests.empty());
    EXPECT_EQ(doc.m_reg.GetRecordCount(), 3);
}

} // namespace

/*
 * Checks a register hook's transaction state, its record check and its stored form. The hook comes
 * from the test type, which overrides nothing but BuildFromRecords, so the behaviour seen here is
 * that of the base class. The fixture attaches the register first, because the hook is fetched
 * from it.
 */
#include "RegisterFixtures.h"

#include "persist/FileFormatException.h"
#include "resources/resource.h"
#include "store/records/RecordSet.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterHook.h"
#include "store/registers/RegisterTable.h"
#include "tests/persist/ArchiveHex.h"

#include <gtest/gtest.h>

using namespace archive_hex;

namespace {

// Adds up the steps reported, so a test can compare the total with the number of records.
class CCountingProgress : public CCheckProgress
{
public:
    void Advance(int count) override { m_nAdvanced += count; }
    int m_nAdvanced = 0;
};

class RegisterHookTest : public ::testing::Test
{
protected:
    RegisterHookTest() { reg.Attach(table, TestRegisterSchema()); }

    CRegisterTable table;
    CRegister reg;
};

TEST_F(RegisterHookTest, ThePlainHookFollowsTransactionsAndCountsRecordsInItsCheck)
{
    CRegisterHook& hook = *reg.GetHook();
    CRecordSet added, changed;
    EXPECT_FALSE(hook.IsInUpdate());
    hook.BeginUpdate(0);
    EXPECT_TRUE(hook.IsInUpdate());
    hook.RollBackUpdate(added, changed);
    EXPECT_FALSE(hook.IsInUpdate());
    hook.BeginUpdate(0);
    // A commit does not end the update: the hook stays in it until EndUpdate, whereas a rollback
    // ends it at once.
    hook.CommitUpdate(0, added, changed);
    hook.AfterRecordsChanged(0, added, changed);
    EXPECT_TRUE(hook.IsInUpdate());
    hook.EndUpdate(0);
    EXPECT_FALSE(hook.IsInUpdate());

    FillTestRegister(reg, 7);
    CCountingProgress progress;
    CStringArray log;
    CDWordArray bits;
    CStringArray titles;
    hook.GetCheckTitle(bits, titles);
    EXPECT_EQ(bits.GetSize(), 0);
    // The result stays 1 however the progress runs: seven records advance it by 7.
    EXPECT_EQ(hook.RunCheck(progress, 0xFFFFFFFF, log), 1);
    EXPECT_EQ(progress.m_nAdvanced, 7);
    EXPECT_EQ(log.GetSize(), 0);
}

TEST_F(RegisterHookTest, TheBaseRecordIsAMarkerAFormatAndAnEmptyRegion)
{
    EXPECT_EQ(Stored([&](CArchive& ar) { reg.GetHook()->Serialize(ar); }), "a4000000");
    Loaded("A4000000", [&](CArchive& ar) { reg.GetHook()->Serialize(ar); });

    struct Case
    {
        const char* hex;
        int messageId;
        int subCode;
    };
    // Each case changes one byte of the valid A4000000, first the marker, then the format.
    const Case cases[] = {{"A5000000", IDS_FILE_REG_TRANSIENT_STATE_EXPECTED, 1},
                          {"A4010000", IDS_FILE_UNSUPPORTED_REG_TRANSIENT_STATE_FORMAT, 2}};
    for (const Case& c : cases) {
        try {
            Loaded(c.hex, [&](CArchive& ar) { reg.GetHook()->Serialize(ar); });
            ADD_FAILURE() << c.hex;
        } catch (CFileFormatException& e) {
            EXPECT_EQ(e.m_nMessageId, c.messageId);
            EXPECT_EQ(e.m_nSubCode, c.subCode);
        }
    }
    // Marker and format are valid here; the bytes closing the region are wrong, so the archive
    // raises the error instead.
    EXPECT_THROW(Loaded("A4000100", [&](CArchive& ar) { reg.GetHook()->Serialize(ar); }), CArchiveException);
}

} // namespace

#include "store/document/DatabaseDocument.h"

#include "store/registers/Register.h"
#include "tests/store/document/StubIndex.h"
#include "tests/store/registers/RegisterFixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// An index whose check takes a set number of slices, writes each one into a shared log, and can be
// made to find a fault.
class CCheckedIndex : public CStubIndex
{
public:
    CCheckedIndex(std::string& log, char name, int slices) : m_log(log), m_name(name), m_nSlices(slices) {}
    void Build() override { ++m_nBuilds; }
    BOOL RestartCheck() override
    {
        m_nDone = 0;
        return TRUE;
    }
    BOOL IdleCheckStep(int& finding) override
    {
        m_log += m_name;
        if (m_nFinding != kIndexCheckClean) {
            finding = m_nFinding;
            return FALSE;
        }
        return ++m_nDone < m_nSlices;
    }

    std::string& m_log;
    char m_name;
    int m_nSlices;
    int m_nDone = 0;
    int m_nBuilds = 0;
    // What the check finds, as the user answered its question.
    int m_nFinding = kIndexCheckClean;
};

// Two registers: the first with indexes A (two slices) and B (one), the second with C (one).
class CCheckedDatabase : public CDatabaseDocument
{
public:
    CCheckedDatabase()
    {
        for (CRegister& reg : m_regs)
            reg.Attach(GetRegisterTable(), TestRegisterSchema());
        m_regs[0].AddIndex(m_a = new CCheckedIndex(m_log, 'A', 2));
        m_regs[0].AddIndex(new CCheckedIndex(m_log, 'B', 1));
        m_regs[1].AddIndex(m_c = new CCheckedIndex(m_log, 'C', 1));
    }
    void RunAutomaticRepair() override
    {
        ++m_nRepairs;
        CDatabaseDocument::RunAutomaticRepair();
    }
    // Steps until the check has nothing left, at most `limit` times; the number of steps taken.
    int RunCheck(int limit = 20)
    {
        int steps = 0;
        while (steps < limit && StepBackgroundCheck())
            ++steps;
        return steps;
    }

    CRegister m_regs[2];
    std::string m_log;
    CCheckedIndex* m_a = nullptr;
    CCheckedIndex* m_c = nullptr;
    int m_nRepairs = 0;
};

TEST(BackgroundCheck, WalksEveryIndexOfEveryRegisterInOrderThenRests)
{
    CCheckedDatabase doc;
    // A document just made has nothing to check until a load, a bulk update or a repair.
    EXPECT_EQ(0, doc.RunCheck());
    EXPECT_EQ("", doc.m_log);

    doc.BeginUpdate(0);
    doc.EndUpdate(TRUE);
    EXPECT_EQ(-1, doc.GetCheckRegister());
    doc.RunCheck();
    EXPECT_EQ("AABC", doc.m_log);
    EXPECT_EQ(2, doc.GetCheckRegister());
    EXPECT_FALSE(doc.StepBackgroundCheck());
    EXPECT_FALSE(doc.IsConverted());
}

TEST(BackgroundCheck, WaitsForTheUpdateLockAndBulkUpdatesAndObeysTheSwitch)
{
    enum EHold
    {
        kLock,
        kBulkUpdate,
        kSwitch
    };
    for (EHold hold : {kLock, kBulkUpdate, kSwitch}) {
        CCheckedDatabase doc;
        doc.SetCheckRegister(0);
        doc.StepBackgroundCheck(); // enters index A
        {
            CUpdateLock lock(hold == kLock ? &doc : nullptr);
            if (hold == kBulkUpdate) doc.BeginUpdate(0);
            if (hold == kSwitch) CDatabaseDocument::SetBackgroundCheckDisabled(TRUE);
            EXPECT_FALSE(doc.StepBackgroundCheck()) << hold;
            EXPECT_EQ("", doc.m_log) << hold;
            CDatabaseDocument::SetBackgroundCheckDisabled(FALSE);
            if (hold == kBulkUpdate) {
                doc.EndUpdate(FALSE);
                doc.SetCheckRegister(0);
            }
        }
        EXPECT_TRUE(doc.StepBackgroundCheck());
        EXPECT_EQ("A", doc.m_log) << hold;
    }
}

TEST(BackgroundCheck, AWrongIndexStartsTheRepairAndTheCheckAgain)
{
    CCheckedDatabase doc;
    doc.m_c->m_nFinding = CRegisterIndex::kIndexCheckRepairWanted;
    doc.SetCheckRegister(1);
    EXPECT_EQ(2, doc.RunCheck(2));
    EXPECT_EQ("C", doc.m_log);
    EXPECT_EQ(1, doc.m_nRepairs);
    EXPECT_EQ(1, doc.m_a->m_nBuilds);
    EXPECT_TRUE(doc.IsConverted());
    EXPECT_EQ(-1, doc.GetCheckRegister());
}

TEST(BackgroundCheck, ADeclinedRebuildStopsTheCheckWithoutARepair)
{
    CCheckedDatabase doc;
    doc.m_c->m_nFinding = CRegisterIndex::kIndexCheckDeclined;
    doc.SetCheckRegister(1);
    EXPECT_EQ(1, doc.RunCheck()) << "entering index C, then its finding";
    EXPECT_EQ("C", doc.m_log);
    EXPECT_EQ(0, doc.m_nRepairs);
    EXPECT_TRUE(doc.IsIndexCheckStopped());
    EXPECT_FALSE(doc.StepBackgroundCheck()) << "the check rests";
    EXPECT_EQ("C", doc.m_log);
}

} // namespace

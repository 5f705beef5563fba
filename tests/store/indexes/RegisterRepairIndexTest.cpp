#include "IndexFixtures.h"

#include "store/registers/Cluster.h"
#include "store/registers/RegisterHook.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class CRepairIndexProgress : public CCheckProgress
{
public:
    void Advance(int count) override { units += count; }
    int units = 0;
};

// An index left holding a number that was freed behind its back is rebuilt by the repair's index
// phase, through the rebuilder the index library installs, and the phase's units are counted.
TEST(RegisterRepairIndex, TheIndexPhaseRebuildsEveryIndexFromTheRecords)
{
    InstallRecordIndexes();
    CIndexedRegister fixture;
    CRegister& reg = fixture.reg;
    for (int r = 0; r < 3; ++r)
        fixture.Add(r, "N", r);
    CIndexItemList keys;
    AddCountKey(keys, TRUE);
    CRecordIndex* pIndex = MakeIndex(reg, keys, CIndexConditionList{TRUE});
    pIndex->Build();
    ASSERT_EQ(pIndex->GetCount(), 3);
    std::unique_ptr<CRecord> pGone(reg.GetCluster(0)->Detach(1));
    reg.ClearAllocated(1);

    CRepairIndexProgress progress;
    CStringArray log;
    BOOL ok = FALSE, repeat = TRUE;
    reg.RunCheckPhase(CRegister::kCheckRebuildIndexes, progress, ok, repeat, log);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(repeat);
    ASSERT_EQ(log.GetSize(), 1);
    EXPECT_EQ(CString(log[0]), "ECavies: index 'By name' had 1 entry too many; rebuilt");
    ASSERT_EQ(pIndex->GetCount(), 2);
    EXPECT_EQ(pIndex->GetAt(0), 0);
    EXPECT_EQ(pIndex->GetAt(1), 2);
    // One index over two records.
    EXPECT_EQ(progress.units, 3);
}

} // namespace

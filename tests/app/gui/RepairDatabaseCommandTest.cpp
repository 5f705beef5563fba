// Tools > Advanced > Repair Database in the running program, over a generated herd: a sound herd gets
// the all-clear, and what the repair mends in a damaged one is told by index and count.

#include "tests/app/gui/ProgramTest.h"

#include "app/RecordTypes.h"
#include "resources/index_editors.h"
#include "resources/record_list.h"
#include "store/document/DatabaseRepair.h"
#include "store/indexes/RecordIndex.h"
#include "store/registers/Register.h"
#include "tests/support/GuiTestSupport.h"
#include "ui/dialogs/MessageBoxButtons.h"

#include <string>
#include <vector>

namespace {

class RepairDatabaseCommand : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartOnHerd("Herd.vdb", 100, 3));
        s_told.clear();
        SetMessageBoxEntryPoint(Answer);
        m_previousViewer = SetRepairLogViewer([this](const CStringArray& lines, LPCTSTR, UINT) {
            for (INT_PTR i = 0; i < lines.GetSize(); ++i)
                m_log.push_back(std::string(lines[i]));
        });
    }
    void TearDown() override
    {
        SetRepairLogViewer(m_previousViewer);
        ProgramTest::TearDown();
    }
    void Repair()
    {
        Command(ID_GOTO_ANIMALS);
        PumpPending();
        Command(ID_TOOLS_REPAIR_DATABASE);
        PumpPending();
    }

    std::vector<std::string> m_log;
    CRepairLogViewer m_previousViewer;
    static inline std::vector<std::string> s_told;

private:
    // Yes to the question whether to go on; OK to the rest.
    static int Answer(LPCTSTR text, LPCTSTR, UINT type, UINT, UINT, UINT, LPCTSTR)
    {
        s_told.emplace_back(text ? text : "");
        return (type & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK;
    }
};

TEST_F(RepairDatabaseCommand, ASoundHerdGetsTheAllClearAndADamagedIndexIsToldByNameAndCount)
{
    Repair();
    EXPECT_TRUE(m_log.empty()) << m_log.front();
    ASSERT_FALSE(s_told.empty());
    EXPECT_EQ(s_told.back(), "No errors found. Indexes rebuilt.");

    // The first two entries of an index of the animals swapped.
    CRegister& animals = *Document().GetRegister(kAnimalRecords);
    ASSERT_GT(animals.GetIndexCount(), 0);
    auto& index = static_cast<CRecordIndex&>(*animals.GetIndex(0));
    ASSERT_GE(index.GetCount(), 2);
    std::vector<int> entries;
    for (int p = 0; p < index.GetCount(); ++p)
        entries.push_back(index.GetAt(p));
    std::swap(entries[0], entries[1]);
    index.SetEntryOrder(entries);
    s_told.clear();
    Repair();
    EXPECT_EQ(m_log, std::vector<std::string>{"E" + animals.m_strDisplayName.Str() + ": index '" +
                                              index.GetDescription().Str() +
                                              "' had 2 entries out of order; rebuilt"});
}

} // namespace

// A bulk change over a herd too large for its cache limit, so that the pre-update objects go to the
// paging file, with each read and each write of that file failing in turn. Whatever fails, the
// transaction ends: the document reads the herd as it was before and saves the same bytes as before,
// or, where the roll-back itself could not read what it needs, refuses to save and says why. A failed
// write keeps the object in memory and is reported once.

#include "store/document/DatabaseDocument.h"

#include "platform/base/File.h"
#include "store/indexes/BulkFieldChange.h"
#include "store/indexes/RecordScope.h"
#include "store/records/Record.h"
#include "store/registers/PagingFile.h"
#include "store/registers/Register.h"
#include "tests/store/document/DatabaseFolderFixture.h"
#include "tests/store/registers/RegisterFixtures.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kHerdSize = 40;
// Small enough that most pre-update objects are paged out.
constexpr int kHerdCacheLimit = 4;
constexpr int kLowerCase = 2;

class CPagingHerd : public CDatabaseDocument
{
public:
    CPagingHerd()
    {
        m_cavies.Attach(GetRegisterTable(), TestRegisterSchema());
        FillTestRegister(m_cavies, kHerdSize);
        m_cavies.SetCacheLimit(kHerdCacheLimit);
    }

    // Change Case to lower case over every cavy; `cancelAtEnd` has the breeder cancel it through the
    // progress window after the last record.
    CBulkChangeResult LowerCaseNames(CRecordingUi& ui, BOOL cancelAtEnd)
    {
        ui.m_bCancelAtEnd = cancelAtEnd;
        CRecordSet all;
        all = m_cavies.m_allocated;
        CRecordIterator scope;
        scope.CRecordIteratorSet(&all);
        CChangeCaseChange change(kTestText, kLowerCase);
        return RunBulkFieldChange(m_cavies, scope, change);
    }
    // How many names are not as FillTestRegister made them.
    int CountChangedNames()
    {
        int changed = 0;
        for (int r = 0; r < kHerdSize; ++r)
            if (m_cavies.GetRecord(r)->GetFieldText(kTestText, 0) != "R" + CString(std::to_string(r).c_str()))
                ++changed;
        return changed;
    }
    CRegister m_cavies;
};

class TransactionFault : public DatabaseFolderFixture
{
protected:
    void SetUp() override
    {
        DatabaseFolderFixture::SetUp();
        ResetPagingFileOperationCountsForTests();
    }
    // Saves under a new name of its own and gives the file's bytes, or "" when the save refused.
    std::string SaveBytes(CPagingHerd& herd)
    {
        const CString path = m_folder.Path("herd" + std::to_string(m_nSaves++) + ".cav");
        if (!herd.OnSaveDocument(path)) return std::string();
        return ReadBytes(path);
    }
    // The messages shown since `from`, one text.
    std::string MessagesSince(size_t from) const
    {
        std::string texts;
        for (size_t i = from; i < m_ui.m_messages.size(); ++i)
            texts += m_ui.m_messages[i].m_text + "\n";
        return texts;
    }

    int m_nSaves = 0;
};

TEST_F(TransactionFault, EveryPagingReadFailingInTurnLeavesTheHerdAsBefore)
{
    std::string before;
    int reads = 0;
    {
        CPagingHerd herd;
        before = SaveBytes(herd);
        ASSERT_FALSE(before.empty());
        ResetPagingFileOperationCountsForTests();
        EXPECT_TRUE(herd.LowerCaseNames(m_ui, TRUE).m_bCancelled);
        reads = CountPagingFileOperationsForTests(CPagingFault::read);
        EXPECT_EQ(herd.CountChangedNames(), 0);
        EXPECT_EQ(SaveBytes(herd), before);
    }
    ASSERT_GT(reads, 0) << "the change reads nothing back from the paging file";

    // Each read failing once (the roll-back's own retry reads it again), during the walk or during the
    // roll-back of the cancelled change; and a disk gone bad from the first, a middle or the last read on.
    std::vector<std::pair<int, BOOL>> faults;
    for (int n = 1; n <= reads; ++n)
        faults.emplace_back(n, FALSE);
    for (const int n : {1, reads / 2, reads})
        faults.emplace_back(n, TRUE);
    for (const auto& [n, lasting] : faults) {
        const std::string label = (lasting ? "every read from #" : "read #") + std::to_string(n);
        CPagingHerd herd;
        ASSERT_EQ(SaveBytes(herd), before) << label;
        const size_t shown = m_ui.m_messages.size();
        CBulkChangeResult result;
        {
            CPagingFaultScope failing(CPagingFault::read, n, lasting);
            result = herd.LowerCaseNames(m_ui, TRUE);
        }
        EXPECT_TRUE(result.m_bFailed) << label;
        EXPECT_EQ(result.m_nChanged, 0) << label;
        EXPECT_FALSE(herd.m_cavies.IsInTransaction()) << label;
        EXPECT_FALSE(herd.IsInBulkUpdate()) << label;
        const std::string messages = MessagesSince(shown);
        // The error names the paging file and the reason; a roll-back leaves the file open.
        const std::string paging = herd.GetPagingFile()->GetFilePath().GetString();
        EXPECT_NE(messages.find(paging), std::string::npos) << label << ": " << messages;
        EXPECT_NE(messages.find(std::strerror(EIO)), std::string::npos) << label << ": " << messages;

        if (herd.GetUnsoundReason().IsEmpty()) {
            EXPECT_EQ(herd.CountChangedNames(), 0) << label;
            EXPECT_FALSE(herd.IsModified()) << label;
            EXPECT_EQ(SaveBytes(herd), before) << label;
            continue;
        }
        // Only a lasting fault keeps the roll-back from reading what it needs.
        EXPECT_TRUE(lasting) << label;
        EXPECT_NE(messages.find("could not all be undone"), std::string::npos) << label << ": " << messages;
        EXPECT_TRUE(herd.IsModified()) << label;
        const size_t refused = m_ui.m_messages.size();
        EXPECT_EQ(SaveBytes(herd), "") << label;
        const std::string refusal = MessagesSince(refused);
        EXPECT_NE(refusal.find("cannot be saved"), std::string::npos) << label << ": " << refusal;
        EXPECT_NE(refusal.find(std::strerror(EIO)), std::string::npos) << label << ": " << refusal;
        // Opened again, the database is sound.
        ASSERT_TRUE(herd.OnOpenDocument(m_folder.Path("herd" + std::to_string(m_nSaves - 2) + ".cav")))
            << label;
        EXPECT_TRUE(herd.GetUnsoundReason().IsEmpty()) << label;
        EXPECT_EQ(herd.CountChangedNames(), 0) << label;
        EXPECT_EQ(SaveBytes(herd), before) << label;
    }
}

TEST_F(TransactionFault, AFailedPagingWriteKeepsTheObjectAndIsReportedOnce)
{
    int writes = 0;
    std::string before;
    {
        CPagingHerd herd;
        before = SaveBytes(herd);
        ResetPagingFileOperationCountsForTests();
        EXPECT_EQ(herd.LowerCaseNames(m_ui, FALSE).m_nChanged, kHerdSize);
        writes = CountPagingFileOperationsForTests(CPagingFault::write);
    }
    ASSERT_GT(writes, 1);

    for (const BOOL cancel : {FALSE, TRUE}) {
        for (const int n : {1, writes / 2, writes}) {
            const std::string label =
                (cancel ? "cancelled, write #" : "committed, write #") + std::to_string(n);
            CPagingHerd herd;
            ASSERT_EQ(SaveBytes(herd), before) << label;
            const size_t shown = m_ui.m_messages.size();
            CBulkChangeResult result;
            {
                // A full disk from that write on: every later object stays in memory too.
                CPagingFaultScope failing(CPagingFault::write, n, TRUE);
                result = herd.LowerCaseNames(m_ui, cancel);
            }
            EXPECT_FALSE(result.m_bFailed) << label;
            EXPECT_EQ(result.m_bCancelled, cancel) << label;
            const std::string messages = MessagesSince(shown);
            size_t told = 0;
            for (size_t at = 0; (at = messages.find("paging file", at)) != std::string::npos; ++at)
                ++told;
            EXPECT_EQ(told, 1u) << label << ": " << messages;
            EXPECT_NE(messages.find(std::strerror(ENOSPC)), std::string::npos) << label << ": " << messages;
            EXPECT_TRUE(herd.GetUnsoundReason().IsEmpty()) << label;
            EXPECT_EQ(herd.CountChangedNames(), cancel ? 0 : kHerdSize) << label;
            if (cancel) EXPECT_EQ(SaveBytes(herd), before) << label;
        }
    }
}

} // namespace

// Every write, flush and rename of one save of a sample database fails in turn: the save reports it,
// the database and its previous versions stay byte for byte as they were, no temporary file is left,
// the document stays modified, and the next save succeeds.

#include "store/document/DatabaseDocument.h"

#include "platform/base/File.h"
#include "store/document/DatabaseFileSave.h"
#include "store/records/Record.h"
#include "store/registers/Cluster.h"
#include "store/registers/Register.h"
#include "tests/store/document/DatabaseFolderFixture.h"
#include "tests/store/registers/RegisterFixtures.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <string>

namespace {

constexpr int kSweepRecords = 300;

class CSweepDatabase : public CDatabaseDocument
{
public:
    CSweepDatabase()
    {
        m_cavies.Attach(GetRegisterTable(), TestRegisterSchema());
        FillTestRegister(m_cavies, kSweepRecords);
    }
    void Rename(int r, LPCTSTR name)
    {
        CRecord* pRecord = m_cavies.GetRecord(r);
        pRecord->SetFieldText(kTestText, name);
        pRecord->m_pCluster->MarkChanged(r % CCluster::kSlots);
        SetModifiedFlag();
    }
    CRegister m_cavies;
};

class SaveFaultSweep : public DatabaseFolderFixture
{
protected:
    using CFolder = std::map<std::string, std::string>;
    CFolder Snapshot() const
    {
        CFolder files;
        for (const std::string& name : m_folder.Names())
            files[name] = ReadBytes(m_folder.Path(name));
        return files;
    }
    void Restore(const CFolder& files) const
    {
        m_folder.Clear();
        for (const auto& [name, bytes] : files)
            m_folder.Write(name, bytes);
    }
};

TEST_F(SaveFaultSweep, EveryWriteFlushAndRenameOfASaveFailsCleanly)
{
    CSweepDatabase doc;
    const CString path = m_folder.Path("herd.cav");
    // Two saves, so that the save under test rotates a previous version.
    ASSERT_TRUE(doc.OnSaveDocument(path));
    doc.Rename(3, "First change");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    doc.Rename(200, "Second change");
    const CFolder before = Snapshot();
    ASSERT_EQ(before.size(), 2u);

    ResetFileOperationCountsForTests();
    ASSERT_TRUE(doc.OnSaveDocument(path));
    const CFolder after = Snapshot();
    const CFileFault kinds[] = {CFileFault::write, CFileFault::flush, CFileFault::rename};
    std::map<CFileFault, int> counts;
    int total = 0;
    for (CFileFault kind : kinds)
        total += counts[kind] = CountFileOperationsForTests(kind);
    ASSERT_GE(counts[CFileFault::write], 1);
    ASSERT_GE(counts[CFileFault::flush], 1);
    ASSERT_GE(counts[CFileFault::rename], 2);

    int clean = 0;
    for (CFileFault kind : kinds) {
        for (int n = 1; n <= counts[kind]; ++n) {
            Restore(before);
            doc.SetModifiedFlag();
            const size_t reports = m_reports.size();
            BOOL saved = TRUE;
            {
                CFileFaultScope failing(kind, n);
                saved = doc.OnSaveDocument(path);
            }
            const std::string label = std::to_string(int(kind)) + " #" + std::to_string(n);
            const bool failedCleanly =
                !saved && m_reports.size() == reports + 1 && Snapshot() == before && doc.IsModified();
            EXPECT_FALSE(saved) << label;
            EXPECT_EQ(m_reports.size(), reports + 1) << label;
            EXPECT_TRUE(Snapshot() == before) << label << ": the folder changed";
            EXPECT_TRUE(doc.IsModified()) << label;
            const bool savedAfter = doc.OnSaveDocument(path) && Snapshot() == after && !doc.IsModified();
            EXPECT_TRUE(savedAfter) << label << ": the following save";
            if (failedCleanly && savedAfter) ++clean;
        }
    }
    EXPECT_EQ(clean, total);
    std::cout << "write-fault sweep: " << clean << " of " << total << " (" << counts[CFileFault::write]
              << " writes, " << counts[CFileFault::flush] << " flushes, " << counts[CFileFault::rename]
              << " renames)\n";
}

} // namespace

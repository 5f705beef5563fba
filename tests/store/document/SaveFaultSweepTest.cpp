// Every file operation of one save of a sample database with all nine previous versions fails in
// turn: creating, writing, flushing, closing, linking (or being refused a link), removing and renaming a
// file and flushing the folder. A save that fails reports it and leaves the database and its versions byte
// for byte as they were and the document modified; one that goes on past a failure that costs nothing (a
// folder that could not be flushed, an old version that could not be removed) says so or leaves only what the
// next save removes. Either way the next save succeeds.

#include "store/document/DatabaseDocument.h"

#include "persist/PreferenceValues.h"
#include "platform/base/File.h"
#include "platform/base/FileLock.h"
#include "store/document/DatabaseFileSave.h"
#include "store/records/Record.h"
#include "store/registers/Cluster.h"
#include "store/registers/Register.h"
#include "tests/store/document/DatabaseFolderFixture.h"
#include "tests/store/registers/RegisterFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <string>

namespace {

constexpr int kSweepRecords = 300;

// PELLIDOR_SWEEP_RECORDS sweeps a larger database, whose save makes more writes, by hand.
int SweepRecords()
{
    const char* records = std::getenv("PELLIDOR_SWEEP_RECORDS");
    const int wanted = records ? std::atoi(records) : 0;
    return wanted > kSweepRecords ? wanted : kSweepRecords;
}

class CSweepDatabase : public CDatabaseDocument
{
public:
    CSweepDatabase()
    {
        m_cavies.Attach(GetRegisterTable(), TestRegisterSchema());
        FillTestRegister(m_cavies, SweepRecords());
    }
    void Rename(int r, const CString& name)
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
    void SetUp() override
    {
        DatabaseFolderFixture::SetUp();
        BackupCount = kMaxDatabaseVersions;
    }
    // The folder's files but the lock file, which the document holds throughout.
    using CFolder = std::map<std::string, std::string>;
    CFolder Snapshot() const
    {
        CFolder files;
        for (const std::string& name : m_folder.Names())
            if (!IsLockFileName(CString::FromUtf8(name))) files[name] = ReadBytes(m_folder.Path(name));
        return files;
    }
    void Restore(const CFolder& files) const
    {
        for (const std::string& name : m_folder.Names())
            if (!IsLockFileName(CString::FromUtf8(name))) std::filesystem::remove(m_folder / name);
        for (const auto& [name, bytes] : files)
            m_folder.Write(name, bytes);
    }
    // The folder without what an interrupted save leaves for the next one to remove.
    CFolder WithoutLeftovers(CFolder files, const CString& path) const
    {
        std::erase_if(files, [&](const auto& file) {
            return IsDatabaseSaveLeftover(path, CString::FromUtf8(file.first)) != FALSE;
        });
        return files;
    }

    // Fails every operation of a save of the database of the given name in turn.
    void Sweep(const std::string& name);
};

// A plain name, and one of 250 bytes, whose save's hidden files take shortened names.
TEST_F(SaveFaultSweep, EveryFileOperationOfASaveFailsWithoutLoss)
{
    for (const std::string& name : {std::string("herd.cav"), std::string(246, 'h') + ".cav"}) {
        SCOPED_TRACE(std::to_string(name.size()) + "-byte name");
        m_folder.Clear();
        Sweep(name);
    }
}

void SaveFaultSweep::Sweep(const std::string& name)
{
    CSweepDatabase doc;
    const CString path = m_folder.Path(name);
    for (int save = 0; save <= kMaxDatabaseVersions; ++save) {
        doc.Rename(save, "Change " + CString(char('0' + save)));
        ASSERT_TRUE(doc.OnSaveDocument(path));
    }
    doc.Rename(200, "The change under test");
    const CFolder before = Snapshot();
    ASSERT_EQ(before.size(), size_t(1 + kMaxDatabaseVersions));

    ResetFileOperationCountsForTests();
    ASSERT_TRUE(doc.OnSaveDocument(path));
    const CFolder after = Snapshot();
    ASSERT_NE(before, after);
    // A link refused, as a file system without links refuses it, is no failure: the copy stands in.
    const CFileFault kinds[] = {CFileFault::create, CFileFault::write,  CFileFault::flush,
                                CFileFault::close,  CFileFault::link,   CFileFault::linkRefused,
                                CFileFault::unlink, CFileFault::rename, CFileFault::folderFlush};
    std::map<CFileFault, int> counts;
    int total = 0;
    for (CFileFault kind : kinds) {
        total += counts[kind] = CountFileOperationsForTests(kind);
        EXPECT_GE(counts[kind], 1) << "a save makes no operation of kind " << int(kind);
    }

    int failed = 0, wentOn = 0;
    for (CFileFault kind : kinds) {
        for (int n = 1; n <= counts[kind]; ++n) {
            Restore(before);
            doc.SetModifiedFlag();
            const size_t reports = m_reports.size(), messages = m_ui.m_messages.size();
            BOOL saved = TRUE;
            {
                CFileFaultScope failing(kind, n);
                saved = doc.OnSaveDocument(path);
            }
            const std::string label = "operation " + std::to_string(int(kind)) + " #" + std::to_string(n);
            if (saved) {
                // Only a failure that loses nothing lets the save go on.
                ++wentOn;
                EXPECT_TRUE(WithoutLeftovers(Snapshot(), path) == after) << label << ": the folder";
                EXPECT_FALSE(doc.IsModified()) << label;
                if (kind == CFileFault::folderFlush) {
                    EXPECT_EQ(messages + 1, m_ui.m_messages.size()) << label;
                }
            } else {
                ++failed;
                EXPECT_EQ(m_reports.size(), reports + 1) << label;
                EXPECT_TRUE(Snapshot() == before) << label << ": the folder changed";
                EXPECT_TRUE(doc.IsModified()) << label;
            }
            // The next save from the same start, with whatever this one left, ends as a clean one.
            CFolder next = before;
            for (const auto& file : Snapshot())
                if (IsDatabaseSaveLeftover(path, CString::FromUtf8(file.first))) next.insert(file);
            Restore(next);
            doc.SetModifiedFlag();
            EXPECT_TRUE(doc.OnSaveDocument(path) && Snapshot() == after && !doc.IsModified())
                << label << ": the following save";
        }
    }
    EXPECT_EQ(failed + wentOn, total);
    std::cout << "write-fault sweep over " << total << " operations: " << failed
              << " failed the save cleanly, " << wentOn << " let it go on without loss\n";
}

} // namespace

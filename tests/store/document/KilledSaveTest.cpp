// A save killed right after each change it makes to the disk, and then a save that runs to its end:
// the second keeps the versions it would have kept had the killed one never begun (or, where the
// killed one had replaced the database, had it ended), each once, and leaves nothing else behind.

#include "store/document/DatabaseDocument.h"

#include "persist/PreferenceValues.h"
#include "store/document/DatabaseFileSave.h"
#include "tests/store/document/DatabaseFolderFixture.h"
#include "tests/store/document/KilledOperation.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

constexpr const char* kKilledDatabase = "herd.vdb";
// Enough terms that the database takes more than one of the archive's writes.
constexpr int kKilledTerms = 300;

// Saves a database of terms made from the stem over the file at path. The document goes with its
// lock, which would refuse a child process the save.
bool SaveTerms(const CString& path, const char* stem)
{
    CDatabaseDocument doc;
    for (int n = 0; n < kKilledTerms; ++n) {
        CString term;
        term.Format("%s term %d", stem, n);
        doc.GetAutoCompleteTerms().Add(term);
    }
    doc.SetModifiedFlag();
    return doc.OnSaveDocument(path);
}

using KilledSave = DatabaseFolderFixture;

TEST_F(KilledSave, TheNextSaveKeepsEveryVersionOnce)
{
    // The versions kept, and those present before the killed save ("13": versions 1 and 3).
    const struct
    {
        int m_nVersions;
        const char* m_present;
    } cases[] = {{2, "12"}, {2, "1"}, {2, ""}, {1, "1"}, {3, "13"}, {4, "24"}, {9, "123456789"}};
    const CString path = m_folder.Path(kKilledDatabase);
    for (const auto& c : cases) {
        m_folder.Clear();
        BackupCount = 0;
        ASSERT_TRUE(SaveTerms(path, "old"));
        for (const char* k = c.m_present; *k; ++k)
            m_folder.Write(std::string("herd.vd") + *k, std::string("version ") + *k);
        const CFolderFiles before = ReadFolderFiles(m_folder / "");
        BackupCount = c.m_nVersions;
        const auto save = [&] { SaveTerms(path, "killed"); };
        const int changes = RunKilledAfterChanges(0, save);
        ASSERT_GT(changes, 5);

        const std::string label = std::to_string(c.m_nVersions) + " versions, present " + c.m_present;
        int replaced = 0;
        for (int n = 1; n <= changes; ++n) {
            PutFolderFiles(m_folder / "", before);
            ASSERT_EQ(RunKilledAfterChanges(n, save), n);
            const std::string found = ReadBytes(path);
            replaced += found != before.at(kKilledDatabase);
            ASSERT_TRUE(SaveTerms(path, "next")) << label << ", killed after change " << n;
            EXPECT_EQ(ReadFolderFiles(m_folder / ""),
                      FilesAfterTheNextSave(before, kKilledDatabase, c.m_nVersions, found, ReadBytes(path)))
                << label << ", killed after change " << n << " of " << changes;
        }
        // Kills both before and after the database was replaced.
        EXPECT_GT(replaced, 0) << label;
        EXPECT_LT(replaced, changes) << label;
    }
}

} // namespace

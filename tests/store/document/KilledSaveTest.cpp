// A save killed right after each change it makes to the disk, and then a save that runs to its end:
// the second keeps the versions it would have kept had the killed one never begun (or, where the
// killed one had replaced the database, had it ended), each once, and leaves nothing else behind.

#include "store/document/DatabaseDocument.h"

#include "persist/PreferenceValues.h"
#include "store/document/DatabaseFileSave.h"
#include "tests/store/document/DatabaseFolderFixture.h"
#include "tests/store/document/KilledOperation.h"

#include <gtest/gtest.h>

#include <filesystem>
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

// A database's name of the given length in bytes: long names give the save's hidden files shortened
// names of their own.
std::string NameOfLength(size_t bytes)
{
    return std::string(bytes - 4, 'h') + ".vdb";
}

struct CKilledCase
{
    std::string m_database;
    int m_nVersions;
    const char* m_present; // the versions there before the killed save ("13": versions 1 and 3)
};

std::string LabelOf(const CKilledCase& c)
{
    return std::to_string(c.m_database.size()) + "-byte name, " + std::to_string(c.m_nVersions) +
           " versions, present " + c.m_present;
}

class KilledSave : public DatabaseFolderFixture
{
protected:
    // Puts the database, saved with no versions, and its versions of the case in the folder: the
    // files the killed save begins on.
    CFolderFiles Begin(const CKilledCase& c)
    {
        m_folder.Clear();
        BackupCount = 0;
        EXPECT_TRUE(SaveTerms(Path(c.m_database), "old"));
        const std::string stem = c.m_database.substr(0, c.m_database.size() - 1);
        for (const char* k = c.m_present; *k; ++k)
            m_folder.Write(stem + *k, std::string("version ") + *k);
        BackupCount = c.m_nVersions;
        return ReadFolderFiles(m_folder / "");
    }
    CString Path(const std::string& name) const { return m_folder.Path(name); }
};

TEST_F(KilledSave, TheNextSaveKeepsEveryVersionOnce)
{
    const CKilledCase cases[] = {
        {kKilledDatabase, 2, "12"},         {kKilledDatabase, 2, "1"},    {kKilledDatabase, 2, ""},
        {kKilledDatabase, 1, "1"},          {kKilledDatabase, 3, "13"},   {kKilledDatabase, 4, "24"},
        {kKilledDatabase, 9, "123456789"},  {NameOfLength(200), 2, "12"}, {NameOfLength(240), 9, "123456789"},
        {NameOfLength(250), 9, "12345678"}, {NameOfLength(250), 3, "13"},
    };
    for (const auto& c : cases) {
        const CString path = Path(c.m_database);
        const CFolderFiles before = Begin(c);
        const auto save = [&] { SaveTerms(path, "killed"); };
        const int changes = RunKilledAfterChanges(0, save);
        ASSERT_GT(changes, 5);

        const std::string label = LabelOf(c);
        int replaced = 0;
        for (int n = 1; n <= changes; ++n) {
            PutFolderFiles(m_folder / "", before);
            ASSERT_EQ(RunKilledAfterChanges(n, save), n);
            const std::string found = ReadBytes(path);
            replaced += found != before.at(c.m_database);
            ASSERT_TRUE(SaveTerms(path, "next")) << label << ", killed after change " << n;
            EXPECT_EQ(ReadFolderFiles(m_folder / ""),
                      FilesAfterTheNextSave(before, c.m_database, c.m_nVersions, found, ReadBytes(path)))
                << label << ", killed after change " << n << " of " << changes;
        }
        // Kills both before and after the database was replaced.
        EXPECT_GT(replaced, 0) << label;
        EXPECT_LT(replaced, changes) << label;
    }
}

// Opening the database after a killed save puts every kept version in its place, as the next save
// would; an open killed in the middle of that leaves what the next save still puts right.
TEST_F(KilledSave, OpeningTheDatabaseShowsEveryVersionAndAKilledOpenCostsNone)
{
    const CKilledCase cases[] = {
        {kKilledDatabase, 9, "123456789"}, {kKilledDatabase, 2, "1"}, {NameOfLength(250), 3, "123"}};
    for (const auto& c : cases) {
        const CString path = Path(c.m_database);
        const CFolderFiles before = Begin(c);
        const auto save = [&] { SaveTerms(path, "killed"); };
        const auto open = [&] {
            CDatabaseDocument doc;
            doc.OnOpenDocument(path);
        };
        const int changes = RunKilledAfterChanges(0, save);
        const std::string label = LabelOf(c);
        for (int n = 1; n <= changes; ++n) {
            PutFolderFiles(m_folder / "", before);
            ASSERT_EQ(RunKilledAfterChanges(n, save), n);
            const CFolderFiles killed = ReadFolderFiles(m_folder / "");
            const std::string found = ReadBytes(path);
            const std::string where = label + ", save killed after change " + std::to_string(n);

            // Run whole, the open leaves the versions as the killed save began or ended them.
            ASSERT_GE(RunKilledAfterChanges(0, open), 0) << where;
            EXPECT_EQ(WithoutNewFilesOfSaves(ReadFolderFiles(m_folder / ""), path),
                      FilesAfterTheOpen(before, c.m_database, c.m_nVersions, found))
                << where;

            for (int m = 1;; ++m) {
                PutFolderFiles(m_folder / "", killed);
                const int made = RunKilledAfterChanges(m, open);
                ASSERT_TRUE(SaveTerms(path, "next")) << where << ", open killed after change " << m;
                EXPECT_EQ(ReadFolderFiles(m_folder / ""),
                          FilesAfterTheNextSave(before, c.m_database, c.m_nVersions, found, ReadBytes(path)))
                    << where << ", open killed after change " << m;
                if (made < m) break;
            }
        }
    }
}

// A killed save's rotation waits for the database; moved away meanwhile, its old name opened (from the
// recent files, or at start-up) fails, and neither that open nor a save of another database to the name
// changes its versions or the rotation's hidden file. So does an open of a file left at the name that is
// not the database (a copy back that stopped half-way, a file of another kind): the rotation is judged
// only against a file that opens as the database. Put back, it is opened and saved with every version
// kept once.
TEST_F(KilledSave, AMovedDatabaseKeepsItsVersionsUntilItIsBack)
{
    const CKilledCase cases[] = {
        {kKilledDatabase, 9, "123456789"},  {kKilledDatabase, 3, "13"},    {kKilledDatabase, 3, "123456789"},
        {NameOfLength(250), 9, "12345678"}, {NameOfLength(250), 3, "123"},
    };
    // What is left at the name, made from the database's bytes; none: nothing.
    const struct
    {
        const char* m_label;
        std::string (*m_bytes)(const std::string& database);
    } standIns[] = {
        {"nothing at the name", nullptr},
        {"a half copy", [](const std::string& database) { return database.substr(0, database.size() / 2); }},
        {"a file of another kind", [](const std::string&) { return std::string("\x89PNG\r\n\x1A\n", 8); }},
    };
    CScratchFolder away;
    for (const auto& c : cases) {
        const CString path = Path(c.m_database);
        const CFolderFiles before = Begin(c);
        const auto save = [&] { SaveTerms(path, "killed"); };
        const int changes = RunKilledAfterChanges(0, save);
        for (const auto& standIn : standIns) {
            for (int n = 1; n <= changes; ++n) {
                PutFolderFiles(m_folder / "", before);
                ASSERT_EQ(RunKilledAfterChanges(n, save), n);
                const std::string found = ReadBytes(path);
                const std::string where =
                    LabelOf(c) + ", " + standIn.m_label + ", killed after change " + std::to_string(n);
                // No step of a save leaves the name empty: nothing there is a database that went.
                ASSERT_TRUE(PathExists(path)) << where;
                std::filesystem::rename(m_folder / c.m_database, away / c.m_database);
                if (standIn.m_bytes) m_folder.Write(c.m_database, standIn.m_bytes(found));
                const CFolderFiles left = ReadFolderFiles(m_folder / "");

                m_reports.clear();
                m_ui.m_messages.clear();
                {
                    CDatabaseDocument doc;
                    EXPECT_FALSE(doc.OnOpenDocument(path)) << where;
                }
                EXPECT_EQ(ReadFolderFiles(m_folder / ""), left) << where;
                // The open's failure alone is told, by the reader or in a message.
                EXPECT_EQ(m_reports.size() + m_ui.m_messages.size(), 1u) << where;
                if (!standIn.m_bytes) {
                    ASSERT_EQ(m_reports.size(), 1u) << where;
                    EXPECT_GE(m_reports[0].Find(CString::FromUtf8(c.m_database)), 0) << where;

                    ASSERT_TRUE(SaveTerms(path, "other")) << where;
                    CFolderFiles withOther = WithoutNewFilesOfSaves(left, path);
                    withOther[c.m_database] = ReadBytes(path);
                    EXPECT_EQ(ReadFolderFiles(m_folder / ""), withOther)
                        << where << ", another saved to the name";
                }

                std::filesystem::rename(away / c.m_database, m_folder / c.m_database);
                {
                    CDatabaseDocument doc;
                    ASSERT_TRUE(doc.OnOpenDocument(path)) << where;
                }
                EXPECT_EQ(WithoutNewFilesOfSaves(ReadFolderFiles(m_folder / ""), path),
                          FilesAfterTheOpen(before, c.m_database, c.m_nVersions, found))
                    << where << ", put back";
                ASSERT_TRUE(SaveTerms(path, "next")) << where;
                EXPECT_EQ(ReadFolderFiles(m_folder / ""),
                          FilesAfterTheNextSave(before, c.m_database, c.m_nVersions, found, ReadBytes(path)))
                    << where << ", put back and saved";
            }
        }
    }
}

} // namespace

#include "store/document/DatabaseFileSave.h"

#include "platform/base/Exception.h"
#include "platform/base/File.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>
#include <string>

namespace {

class DatabaseFileSave : public ::testing::Test
{
protected:
    CString Path(const std::string& name) const { return m_folder.Path(name); }
    void Put(const std::string& name, const std::string& bytes) const { m_folder.Write(name, bytes); }
    std::string Bytes(const std::string& name) const { return ReadBytes(Path(name)); }
    std::set<std::string> Names() const
    {
        const std::vector<std::string> names = m_folder.Names();
        return {names.begin(), names.end()};
    }
    // Saves "new" in three writes.
    void Save(int backupCount, BOOL replaceOnly = FALSE)
    {
        SaveDatabaseFile(Path("Herd.cav"), backupCount, replaceOnly, [](CFile& file) {
            file.Write("n", 1);
            file.Write("e", 1);
            file.Write("w", 1);
        });
    }

    CScratchFolder m_folder;
};

TEST(DatabaseFileName, ExtensionAndLookupNamesAreChecked)
{
    EXPECT_EQ(CString("Filename must have an extension"), CheckDatabaseFileName("/home/b/Herd"));
    EXPECT_TRUE(CheckDatabaseFileName("/home/b.d/Herd.").IsEmpty());
    EXPECT_TRUE(CheckDatabaseFileName("/home/b/vuvizuzivi2.dat").IsEmpty());
    for (const char* clash : {"/home/b/VuviZuzivi.xyz", "cavytitles.dat"}) {
        const CString message = CheckDatabaseFileName(clash);
        EXPECT_EQ(0, message.Find("Filename may not be ")) << clash;
        EXPECT_LT(0, message.Find(" as this clashes with the ")) << clash;
    }
    EXPECT_EQ(CString("/x/Herd.ca1"), GetDatabaseVersionPath("/x/Herd.cav", 1));
    EXPECT_EQ(CString("cavies.2024.vd9"), GetDatabaseVersionPath("cavies.2024.vdb", 9));
    for (const char* leftover :
         {".Herd.cav.aZ09bY18", ".Herd.cav.rotation1.11", ".Herd.cav.rotation12.001000010"})
        EXPECT_TRUE(IsDatabaseSaveLeftover("/x/Herd.cav", leftover)) << leftover;
    for (const char* other :
         {".Herd.cav.aZ09bY1", ".Herd.cav.aZ09bY18x", ".Herd.ca1.aZ09bY18", ".Herd.cav.aZ09-Y18",
          "Herd.cav.aZ09bY18", ".Herd.cav.lock", ".Herd.cav.rotation1.", ".Herd.cav.rotation.1",
          ".Herd.cav.rotation1.12", ".Herd.cav.rotation1.0000000000", ".Herd.ca1.rotation1.1"})
        EXPECT_FALSE(IsDatabaseSaveLeftover("/x/Herd.cav", other)) << other;
}

TEST_F(DatabaseFileSave, VersionsRotateUpToTheBackupCount)
{
    Put("Herd.cav", "old");
    Put("Herd.ca1", "v1");
    Put("Herd.ca2", "v2");
    Save(2);
    EXPECT_EQ("new", Bytes("Herd.cav"));
    EXPECT_EQ("old", Bytes("Herd.ca1"));
    EXPECT_EQ("v1", Bytes("Herd.ca2"));
    EXPECT_EQ((std::set<std::string>{"Herd.cav", "Herd.ca1", "Herd.ca2"}), Names());
}

// 250 bytes: the rotation's hidden file takes a shortened name. One that earlier saves shortened
// otherwise, and never read back, may hold a version: it is named and left as it is.
TEST_F(DatabaseFileSave, ADatabaseWhoseNameFillsAFileNameRotatesToo)
{
    const std::string stem = std::string(246, 'H') + ".ca";
    const std::string earlier = "." + stem.substr(0, 64) + ".rotation1.11~";
    Put(stem + "v", "old");
    Put(stem + "1", "v1");
    Put(stem + "2", "v2");
    Put(earlier, "v3");
    CDatabaseSaveLeftovers leftovers;
    SaveDatabaseFile(
        Path(stem + "v"), 2, FALSE, [](CFile& file) { file.Write("new", 3); }, &leftovers);
    EXPECT_EQ("new", Bytes(stem + "v"));
    EXPECT_EQ("old", Bytes(stem + "1"));
    EXPECT_EQ("v1", Bytes(stem + "2"));
    EXPECT_EQ((std::set<std::string>{stem + "v", stem + "1", stem + "2", earlier}), Names());
    EXPECT_EQ(std::vector<CString>{Path(earlier)}, leftovers.m_unresolved);
}

TEST_F(DatabaseFileSave, AtMostNineVersionsAndNoneBelowOne)
{
    Put("Herd.cav", "old");
    for (int k = 1; k <= 9; ++k)
        Put("Herd.ca" + std::to_string(k), "v" + std::to_string(k));
    Save(12);
    EXPECT_EQ(10u, Names().size());
    EXPECT_EQ("old", Bytes("Herd.ca1"));
    EXPECT_EQ("v8", Bytes("Herd.ca9"));

    m_folder.Clear();
    Put("Herd.cav", "old");
    Save(0);
    EXPECT_EQ(std::set<std::string>{"Herd.cav"}, Names());
    EXPECT_EQ("new", Bytes("Herd.cav"));
}

TEST_F(DatabaseFileSave, ReplaceOnlyLeavesTheVersionsAlone)
{
    Put("Herd.cav", "old");
    Put("Herd.ca1", "v1");
    Save(2, TRUE);
    EXPECT_EQ("new", Bytes("Herd.cav"));
    EXPECT_EQ("v1", Bytes("Herd.ca1"));
    EXPECT_EQ((std::set<std::string>{"Herd.cav", "Herd.ca1"}), Names());
}

TEST_F(DatabaseFileSave, FailedSaveLeavesDatabaseByteIdenticalAndNoTemporaryFile)
{
    const std::pair<CFileFault, int> faults[] = {
        {CFileFault::write, 1}, {CFileFault::write, 3},  {CFileFault::writeNothing, 2},
        {CFileFault::flush, 1}, {CFileFault::rename, 1},
    };
    for (auto [fault, nth] : faults) {
        Put("Herd.cav", "old");
        {
            CFileFaultScope failing(fault, nth);
            EXPECT_THROW(Save(2), CException) << int(fault) << " " << nth;
        }
        EXPECT_EQ("old", Bytes("Herd.cav"));
        EXPECT_EQ(std::set<std::string>{"Herd.cav"}, Names());
    }
}

// The save stands, but a file it made and could not remove afterwards is named, never left unsaid:
// the lock file (the first removal) or the hidden file the dropped oldest version waited in (the
// second).
TEST_F(DatabaseFileSave, ACompletedSaveNamesTheFileItCouldNotRemove)
{
    for (int nth : {1, 2}) {
        m_folder.Clear();
        Put("Herd.cav", "old");
        Put("Herd.ca1", "older");
        CDatabaseSaveLeftovers leftovers;
        {
            CFileFaultScope failing(CFileFault::unlink, nth);
            SaveDatabaseFile(
                Path("Herd.cav"), 1, FALSE, [](CFile& file) { file.Write("new", 3); }, &leftovers);
        }
        EXPECT_EQ("new", Bytes("Herd.cav"));
        EXPECT_EQ("old", Bytes("Herd.ca1"));
        ASSERT_EQ(1u, leftovers.m_made.size()) << nth;
        EXPECT_TRUE(leftovers.m_unresolved.empty());
        const std::string left = std::filesystem::path(leftovers.m_made[0].ToUtf8()).filename().string();
        EXPECT_EQ((std::set<std::string>{"Herd.cav", "Herd.ca1", left}), Names()) << nth;
        if (nth == 1)
            EXPECT_EQ(".Herd.cav.lock", left);
        else
            EXPECT_TRUE(IsDatabaseSaveLeftover(Path("Herd.cav"), CString(left.c_str()))) << left;
    }
}

// A rotation file that a completed save could not remove goes at the next save; one that fits no
// state of its rotation (both versions gone since, by hand) stays, named, and the versions rotate.
TEST_F(DatabaseFileSave, ARotationFileOfACompletedSaveGoesAndOneThatFitsNothingIsNamed)
{
    for (const bool versions : {true, false}) {
        m_folder.Clear();
        Put("Herd.cav", "current");
        if (versions) {
            Put("Herd.ca1", "old");
            Put("Herd.ca2", "older");
        }
        Put(".Herd.cav.rotation1.11", "oldest");
        CDatabaseSaveLeftovers leftovers;
        SaveDatabaseFile(
            Path("Herd.cav"), 2, FALSE, [](CFile& file) { file.Write("new", 3); }, &leftovers);
        EXPECT_EQ("new", Bytes("Herd.cav"));
        EXPECT_EQ("current", Bytes("Herd.ca1"));
        if (versions) {
            EXPECT_EQ((std::set<std::string>{"Herd.cav", "Herd.ca1", "Herd.ca2"}), Names());
            EXPECT_EQ("old", Bytes("Herd.ca2"));
            EXPECT_TRUE(leftovers.m_unresolved.empty());
        } else {
            EXPECT_EQ((std::set<std::string>{"Herd.cav", "Herd.ca1", ".Herd.cav.rotation1.11"}), Names());
            EXPECT_EQ(std::vector<CString>{Path(".Herd.cav.rotation1.11")}, leftovers.m_unresolved);
            EXPECT_EQ(std::vector<CString>{"An interrupted save of " + Path("Herd.cav") + " left the file " +
                                           Path(".Herd.cav.rotation1.11") +
                                           " beside it, which could not be put right. It may hold a previous "
                                           "version of the database: keep it until you are sure it is not "
                                           "needed."},
                      DescribeSaveLeftovers(Path("Herd.cav"), leftovers));
        }
        EXPECT_TRUE(leftovers.m_made.empty());
    }
}

// Without a database at its name (moved away, a link to where it was) a rotation cannot be told
// replaced from not: putting interrupted saves right leaves its versions and its file as they are,
// says nothing, and a name that cannot be looked at (a loop of links) names the file. A save to the
// name (a dangling link replaced like a missing file) keeps no version and leaves them too.
TEST_F(DatabaseFileSave, NoRotationIsPutRightBesideANameWithNoDatabase)
{
    const struct
    {
        const char* m_linkTo; // nullptr: nothing at the name
        bool m_named;
    } cases[] = {{nullptr, false}, {"Gone.cav", false}, {"Herd.cav", true}};
    for (const auto& c : cases) {
        m_folder.Clear();
        Put("Herd.ca1", "current");
        Put("Herd.ca2", "old");
        Put(".Herd.cav.rotation1.11", "older");
        if (c.m_linkTo) std::filesystem::create_symlink(c.m_linkTo, m_folder / "Herd.cav");
        const std::set<std::string> names = Names();
        const std::vector<CString> told = PutRightInterruptedSaves(Path("Herd.cav"));
        EXPECT_EQ(names, Names());
        EXPECT_EQ("current", Bytes("Herd.ca1"));
        EXPECT_EQ("old", Bytes("Herd.ca2"));
        EXPECT_EQ("older", Bytes(".Herd.cav.rotation1.11"));
        ASSERT_EQ(c.m_named ? 1u : 0u, told.size());
        if (c.m_named) EXPECT_GE(told[0].Find(Path(".Herd.cav.rotation1.11")), 0);

        // A loop of links is refused as a name to save to.
        CDatabaseSaveLeftovers leftovers;
        const auto save = [&] {
            SaveDatabaseFile(
                Path("Herd.cav"), 2, FALSE, [](CFile& file) { file.Write("new", 3); }, &leftovers);
        };
        if (c.m_named) {
            EXPECT_ANY_THROW(save());
            EXPECT_EQ(names, Names());
            continue;
        }
        save();
        std::set<std::string> saved = names;
        saved.insert("Herd.cav");
        EXPECT_EQ(saved, Names());
        EXPECT_EQ("new", Bytes("Herd.cav"));
        EXPECT_EQ("current", Bytes("Herd.ca1"));
        EXPECT_EQ("old", Bytes("Herd.ca2"));
        EXPECT_EQ("older", Bytes(".Herd.cav.rotation1.11"));
        EXPECT_TRUE(leftovers.m_unresolved.empty());
    }
}

TEST_F(DatabaseFileSave, LeftoversOfThisDatabaseGoAndNothingElseIsFollowedOrTouched)
{
    const auto outside = m_folder / "outside.txt";
    Put("outside.txt", "keep");
    Put("Herd.cav", "old");
    std::filesystem::create_symlink(outside, m_folder / ".Herd.cav.linkLink");
    Put(".Herd.cav.staleOne", "stale");
    // Another database's leftover, and what the old fixed temporary name may still hold.
    Put(".Herd.cax.staleTwo", "other");
    Put("_$t7m6p5.123", "unknown");
    Save(2);
    EXPECT_EQ("keep", Bytes("outside.txt"));
    EXPECT_EQ("new", Bytes("Herd.cav"));
    EXPECT_EQ(
        (std::set<std::string>{"Herd.cav", "Herd.ca1", "outside.txt", ".Herd.cax.staleTwo", "_$t7m6p5.123"}),
        Names());
}

// Files whose names hold a letter the program cannot spell, each the name of one of the database's own
// files ("Herd ?.cav") with that letter in place of its '?': a save, and the putting right of
// interrupted saves, list them with the folder and must never take them for the database's own, which
// they would be read as with '?' for the letter. They stay byte for byte, and the versions rotate.
TEST_F(DatabaseFileSave, NamesThatCannotBeSpelledAreNeverTakenForTheDatabasesOwn)
{
    const std::string polish = "\xC5\x81"; // Ł
    const std::vector<std::string> strangers = {
        ".Herd " + polish + ".cav.rotation1.11", // read as a rotation under way
        ".Herd " + polish + ".cav.aZ09bY18",     // read as a replacement file left over
        "Herd " + polish + ".ca3",
    };
    auto bytesOf = [&](const std::string& name) {
        std::ifstream file(m_folder.Path().ToUtf8() + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    for (const bool interrupted : {false, true}) {
        m_folder.Clear();
        Put("Herd ?.cav", "current");
        Put("Herd ?.ca1", "old");
        Put("Herd ?.ca2", "older");
        for (const std::string& name : strangers)
            Put(name, "stranger " + name);
        const CString database = Path("Herd ?.cav");
        if (interrupted) {
            EXPECT_TRUE(PutRightInterruptedSaves(database).empty());
        } else {
            CDatabaseSaveLeftovers leftovers;
            SaveDatabaseFile(
                database, 2, FALSE, [](CFile& file) { file.Write("new", 3); }, &leftovers);
            EXPECT_TRUE(leftovers.m_unresolved.empty());
        }
        std::set<std::string> expected{"Herd ?.cav", "Herd ?.ca1", "Herd ?.ca2"};
        expected.insert(strangers.begin(), strangers.end());
        EXPECT_EQ(expected, Names()) << interrupted;
        EXPECT_EQ(interrupted ? "current" : "new", Bytes("Herd ?.cav"));
        EXPECT_EQ(interrupted ? "old" : "current", Bytes("Herd ?.ca1"));
        EXPECT_EQ(interrupted ? "older" : "old", Bytes("Herd ?.ca2"));
        for (const std::string& name : strangers)
            EXPECT_EQ("stranger " + name, bytesOf(name)) << name;
    }
}

} // namespace

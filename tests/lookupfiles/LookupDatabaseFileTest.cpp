#include "lookupfiles/LookupDatabase.h"

#include "persist/FileFormatException.h"
#include "platform/base/Archive.h"
#include "platform/base/File.h"
#include "platform/base/MemFile.h"
#include "store/document/DocSettings.h"
#include "tests/lookupfiles/LookupFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Reads the bytes into the database; the exception it raised, or none.
std::unique_ptr<CFileFormatException> LoadBytes(CLookupDatabase& db, Bytes bytes)
{
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    ar.m_pDocument = &db;
    try {
        db.Serialize(ar);
    } catch (CFileFormatException& e) {
        return std::make_unique<CFileFormatException>(e);
    }
    return nullptr;
}

// The registers document's body of an empty breeds database: what follows the lookup header.
Bytes EmptyBody()
{
    CTestBreedDatabase db;
    db.Load();
    const Bytes all = LookupFixture::StoredBytes(db);
    for (size_t i = 0; i + 1 < all.size(); ++i)
        if (all[i] == 0x0C && all[i + 1] == 0xFD) return Bytes(all.begin() + long(i), all.end());
    return {};
}

const Bytes kRavo = {0x04, 'r', 'a', 'v', 'o'};

class LookupFile : public LookupFixture
{
protected:
    // Saves a file of one breed; its bytes.
    std::string SaveOneBreed()
    {
        CTestBreedDatabase db;
        db.Load();
        AddBreed(db, {{kBreedFull, "Abyssinian"}});
        EXPECT_TRUE(db.OnSaveDocument(db.GetFilePath()));
        return ReadBytes(FilePath());
    }
    // Loads a file that does not read and adds a breed, so that the save has the file to keep first.
    void LoadDamagedAndAddABreed(CTestBreedDatabase& db, const std::string& damaged)
    {
        m_folder.Write("vuvizuzivi.dat", damaged);
        db.Load();
        ASSERT_TRUE(db.LoadFailed());
        AddBreed(db, {{kBreedFull, "Rex"}});
    }
};

} // namespace

TEST_F(LookupFile, NewBreedsDatabaseHeaderIsGolden)
{
    CTestBreedDatabase db;
    db.Load();
    const Bytes stored = StoredBytes(db);
    Bytes expected =
        Cat({{0x14, 0xFD, 0x05, 0x00}, kRavo, {0x00, 0x00, 0x10, 0x00}, {0x08, 0x00, 0x00, 0x00}});
    for (BYTE field : {93, 66, 86, 70, 72, 74, 76, 77})
        expected.insert(expected.end(), {field, 0x00, 0x00, 0x00, 0x00, 0x00});
    expected.push_back(0x00); // no set chosen
    expected.insert(expected.end(), {0x0C, 0xFD});
    ASSERT_GE(stored.size(), expected.size());
    EXPECT_EQ(Bytes(stored.begin(), stored.begin() + long(expected.size())), expected);
}

TEST_F(LookupFile, RoundTripKeepsRecordsListsDefaultAndSetName)
{
    {
        CTestBreedDatabase db;
        db.Load();
        const int r = AddBreed(db, {{kBreedFull, "Abyssinian"}, {kBreedVariety, "Red"}});
        db.SetDefaultRecord(r);
        db.CopyStoredValues(kBreedEyes, [] {
            CStringArray eyes;
            eyes.Add("Pink");
            eyes.Add("Dark");
            return eyes;
        }());
        db.SetChosenSetName("Standard");
        ASSERT_TRUE(db.OnSaveDocument(db.GetFilePath()));
    }
    CTestBreedDatabase db;
    db.Load();
    db.AfterLoad();
    EXPECT_FALSE(db.IsModified());
    ASSERT_EQ(db.GetLookupRegister().GetRecordCount(), 1);
    EXPECT_EQ(db.GetDefaultRecord(), 0);
    EXPECT_EQ(db.GetChosenSetName(), CString("Standard"));
    ASSERT_EQ(db.GetStoredValues(kBreedEyes).GetSize(), 2);
    EXPECT_EQ(db.GetStoredValues(kBreedEyes)[1], CString("Dark"));
    CStringArray varieties;
    db.GetValueList(kBreedVariety, varieties, FALSE);
    ASSERT_EQ(varieties.GetSize(), 1);
    EXPECT_EQ(varieties[0], CString("Red"));
}

TEST_F(LookupFile, ANewDatabaseKeepsItsSettingsFromItsFirstSave)
{
    {
        CTestBreedDatabase db;
        db.Load();
        AddBreed(db, {{kBreedFull, "Abyssinian"}});
        db.GetSettings()->SetLastIndex(1, "Breeds Index");
        ASSERT_TRUE(db.OnSaveDocument(db.GetFilePath()));
    }
    CTestBreedDatabase db;
    db.Load();
    EXPECT_EQ(db.GetSettings()->GetLastIndex(1), CString("Breeds Index"));
}

TEST_F(LookupFile, Version2FileLoadsBareAndIsWrittenBackAsVersion5)
{
    CTestBreedDatabase db;
    db.SetChosenSetName("left over");
    ASSERT_EQ(LoadBytes(db, Cat({{0x14, 0xFD, 0x02, 0x00}, kRavo, EmptyBody()})), nullptr);
    EXPECT_EQ(db.GetDefaultRecord(), CLookupDatabase::kNoRecord);
    EXPECT_TRUE(db.GetStoredValues(kBreedVariety).IsEmpty());
    EXPECT_TRUE(db.GetChosenSetName().IsEmpty());
    const Bytes again = StoredBytes(db);
    EXPECT_EQ(Bytes(again.begin(), again.begin() + 4), (Bytes{0x14, 0xFD, 0x05, 0x00}));
}

TEST_F(LookupFile, RefusesOtherFilesWithTheirSubCodes)
{
    const struct
    {
        const char* what;
        Bytes bytes;
        const char* message;
    } cases[] = {
        {"species in another case", Cat({{0x14, 0xFD, 0x05, 0x00, 0x04, 'R', 'a', 'v', 'o'}}),
         "Corrupt file (unsupported lookup data document format) (2)"},
        {"a later format", Cat({{0x14, 0xFD, 0x06, 0x00}, kRavo}),
         "Corrupt file (unsupported lookup data document format) (2)"},
        {"another tag", Cat({{0x0C, 0xFD, 0x05, 0x00}, kRavo}),
         "Corrupt file (lookup data document expected) (1)"},
        // Counts and lengths beyond what the file holds are refused before anything is allocated.
        {"a list count beyond the file",
         Cat({{0x14, 0xFD, 0x05, 0x00}, kRavo, {0, 0, 0x10, 0, 0xFF, 0xFF, 0xFF, 0x0F}}),
         "Corrupt file (unsupported lookup data document format) (2)"},
        {"a string-array count beyond the file",
         Cat({{0x14, 0xFD, 0x05, 0x00},
              kRavo,
              {0, 0, 0x10, 0, 1, 0, 0, 0, 93, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}}),
         "Corrupt file (unsupported lookup data document format) (2)"},
        {"a text length beyond the file",
         Cat({{0x14, 0xFD, 0x05, 0x00},
              kRavo,
              {0, 0, 0x10, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}}),
         "Corrupt file (unsupported lookup data document format) (2)"},
    };
    for (const auto& c : cases) {
        CTestBreedDatabase db;
        db.SetDefaultRecord(0);
        const auto error = LoadBytes(db, c.bytes);
        ASSERT_NE(error, nullptr) << c.what;
        EXPECT_EQ(error->GetMessageText(""), CString(c.message)) << c.what;
        EXPECT_EQ(db.GetDefaultRecord(), CLookupDatabase::kNoRecord) << c.what;
    }
}

TEST_F(LookupFile, StoredListOfAFieldWithoutValueListIsDropped)
{
    CTestBreedDatabase db;
    const Bytes header = Cat({{0x14, 0xFD, 0x05, 0x00},
                              kRavo,
                              {0x00, 0x00, 0x10, 0x00, 0x02, 0x00, 0x00, 0x00},
                              {64, 0, 0, 0, 1, 0, 4, 'L', 'o', 's', 't'},
                              {93, 0, 0, 0, 1, 0, 4, 'R', 'o', 'a', 'n'},
                              {0x00}});
    ASSERT_EQ(LoadBytes(db, Cat({header, EmptyBody()})), nullptr);
    EXPECT_TRUE(db.GetStoredValues(kBreedFull).IsEmpty());
    ASSERT_EQ(db.GetStoredValues(kBreedVariety).GetSize(), 1);
    EXPECT_EQ(db.GetStoredValues(kBreedVariety)[0], CString("Roan"));
}

TEST_F(LookupFile, FailedWritesKeepTheOldBytesAndLeaveNoStrayFile)
{
    const std::string before = SaveOneBreed();
    for (CFileFault fault : {CFileFault::write, CFileFault::flush, CFileFault::rename}) {
        CTestBreedDatabase db;
        db.Load();
        AddBreed(db, {{kBreedFull, "Rex"}});
        {
            const CFileFaultScope scope(fault, 1);
            EXPECT_FALSE(db.OnSaveDocument(db.GetFilePath())) << int(fault);
        }
        EXPECT_EQ(ReadBytes(FilePath()), before) << int(fault);
        // The lock file stays while the database holds its lock.
        EXPECT_EQ(m_folder.Names(), (std::vector<std::string>{".vuvizuzivi.dat.lock", "vuvizuzivi.dat"}))
            << int(fault);
    }
}

TEST_F(LookupFile, TheSaveRemovesWhatAKilledSaveLeftAndSaysAFolderThatCannotBeFlushed)
{
    m_folder.Write(".vuvizuzivi.dat.aZ09bY18", std::string(4096, 'x'));
    CTestBreedDatabase db;
    db.Load();
    AddBreed(db, {{kBreedFull, "Abyssinian"}});
    // A new database's first save also writes its settings, to a file of their own through the same
    // save road: written beforehand, so that the failing flush is the database file's.
    db.SaveSettings(db.GetFilePath());
    {
        const CFileFaultScope failing(CFileFault::folderFlush, 1);
        ASSERT_TRUE(db.OnSaveDocument(db.GetFilePath()));
    }
    EXPECT_FALSE(db.IsModified());
    EXPECT_EQ(m_folder.Names(), (std::vector<std::string>{".vuvizuzivi.dat.lock", "vuvizuzivi.dat"}));
    ASSERT_EQ(1u, m_reports.size());
    EXPECT_EQ(FilePath() +
                  " was saved, but the system could not confirm that the change reached the disk, so "
                  "it may not survive a power cut.",
              m_reports[0]);
}

TEST_F(LookupFile, AFileAnotherCopyOfTheProgramHoldsIsReadButNotWritten)
{
    CTestBreedDatabase held;
    held.Load();
    AddBreed(held, {{kBreedFull, "Abyssinian"}});
    ASSERT_TRUE(held.OnSaveDocument(held.GetFilePath()));
    const std::string before = ReadBytes(FilePath());
    const pid_t child = ::fork();
    if (child == 0) {
        CTestBreedDatabase other;
        other.Load();
        AddBreed(other, {{kBreedFull, "Rex"}});
        const bool read = other.GetLookupRegister().GetRecordCount() == 2;
        const bool refused = !other.OnSaveDocument(other.GetFilePath());
        ::_exit(read && refused && m_ui.m_messages.size() == 1 ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(ReadBytes(FilePath()), before);
}

TEST_F(LookupFile, AFileWhoseLockCannotBeHadIsReadButNotWrittenAndTheUserIsToldWhy)
{
    const std::string before = SaveOneBreed();
    m_folder.Write("elsewhere", "kept");
    std::filesystem::create_symlink(m_folder / "elsewhere", m_folder / ".vuvizuzivi.dat.lock");
    CTestBreedDatabase db;
    db.Load();
    EXPECT_EQ(1, db.GetLookupRegister().GetRecordCount());
    AddBreed(db, {{kBreedFull, "Rex"}});
    EXPECT_FALSE(db.OnSaveDocument(db.GetFilePath()));
    EXPECT_EQ(before, ReadBytes(FilePath()));
    EXPECT_EQ("kept", ReadBytes(m_folder.Path("elsewhere")));
    ASSERT_EQ(1u, m_ui.m_messages.size());
    EXPECT_EQ(0u,
              m_ui.m_messages[0].m_text.rfind("vuvizuzivi.dat cannot be opened for changes: something that "
                                              "is not a lock file stands where its lock file",
                                              0))
        << m_ui.m_messages[0].m_text;
}

TEST_F(LookupFile, UnreadableFileIsKeptBesideItselfBeforeItIsWrittenOver)
{
    m_folder.Write("vuvizuzivi.dat", "not a lookup file");
    CTestBreedDatabase db;
    db.Load();
    EXPECT_EQ(db.GetLookupRegister().GetRecordCount(), 0);
    EXPECT_NE(db.GetLookupRegister().FindIndex("d-a_str_breeddb_full"), nullptr);
    ASSERT_EQ(m_ui.m_messages.size(), 1u); // the failure, reported by the open
    EXPECT_TRUE(db.LoadFailed());
    EXPECT_EQ(ReadBytes(FilePath()), "not a lookup file");

    AddBreed(db, {{kBreedFull, "Rex"}});
    EXPECT_EQ(db.FindRecordByKey(kBreedFull, "rex"), 0);
    ASSERT_TRUE(db.OnSaveDocument(db.GetFilePath()));
    EXPECT_EQ(ReadBytes(m_folder.Path("vuvizuzivi.dat.bad")), "not a lookup file");
    ASSERT_EQ(m_ui.m_messages.size(), 2u);
    EXPECT_NE(m_ui.m_messages[1].m_text.find("vuvizuzivi.dat.bad"), std::string::npos);

    // Kept once: the next write replaces only the new file.
    m_folder.Write("vuvizuzivi.dat.bad", "kept");
    ASSERT_TRUE(db.OnSaveDocument(db.GetFilePath()));
    EXPECT_EQ(ReadBytes(m_folder.Path("vuvizuzivi.dat.bad")), "kept");
    CTestBreedDatabase reread;
    reread.Load();
    EXPECT_EQ(reread.GetLookupRegister().GetRecordCount(), 1);
}

// Each file that cannot be read is kept under a name of its own, never over a copy kept before (nor
// over a name a dangling link holds), and its message names that copy.
TEST_F(LookupFile, EveryUnreadableFileKeepsACopyOfItsOwn)
{
    std::filesystem::create_symlink(m_folder / "nowhere", m_folder / "vuvizuzivi.dat.bad-2");
    const char* const damaged[] = {"first damage", "second damage", "third damage"};
    const char* const kept[] = {"vuvizuzivi.dat.bad", "vuvizuzivi.dat.bad-3", "vuvizuzivi.dat.bad-4"};
    for (size_t round = 0; round < 3; ++round) {
        SCOPED_TRACE(damaged[round]);
        m_folder.Write("vuvizuzivi.dat", damaged[round]);
        m_ui.m_messages.clear();
        CTestBreedDatabase db;
        db.Load();
        ASSERT_TRUE(db.LoadFailed());
        AddBreed(db, {{kBreedFull, "Rex"}});
        ASSERT_TRUE(db.OnSaveDocument(db.GetFilePath()));
        ASSERT_EQ(m_ui.m_messages.size(), 2u);
        EXPECT_EQ(m_ui.m_messages[1].m_text,
                  "The Breed file could not be read when the program started. It has been kept as \"" +
                      std::string(m_folder.Path(kept[round])) +
                      "\", and a new file is written in its place.");
        for (size_t earlier = 0; earlier <= round; ++earlier)
            EXPECT_EQ(ReadBytes(m_folder.Path(kept[earlier])), damaged[earlier]) << kept[earlier];
    }
    EXPECT_TRUE(std::filesystem::is_symlink(m_folder / "vuvizuzivi.dat.bad-2"));
    CTestBreedDatabase reread;
    reread.Load();
    EXPECT_EQ(reread.GetLookupRegister().GetRecordCount(), 1);
}

// Where the file system makes no hard links the unreadable bytes are kept by a copy, written whole and
// flushed before it takes the kept name, and only then does the new file take the old one's place.
TEST_F(LookupFile, WhereLinksAreRefusedTheUnreadableFileIsKeptByAFlushedCopyBeforeTheSave)
{
    const std::string damaged = "not a lookup file";
    CTestBreedDatabase db;
    LoadDamagedAndAddABreed(db, damaged);
    std::vector<CFileChange> changes;
    const CFileChangeRecorder previous =
        RecordFileChangesForTests([&changes](const CFileChange& change) { changes.push_back(change); });
    {
        const CFileFaultScope noLinks(CFileFault::linkRefused, 1);
        EXPECT_TRUE(db.OnSaveDocument(db.GetFilePath()));
    }
    RecordFileChangesForTests(previous);

    EXPECT_EQ(ReadBytes(m_folder.Path("vuvizuzivi.dat.bad")), damaged);
    EXPECT_EQ(std::filesystem::hard_link_count(m_folder / "vuvizuzivi.dat.bad"), 1u);
    EXPECT_EQ(m_folder.Names(),
              (std::vector<std::string>{".vuvizuzivi.dat.lock", "vuvizuzivi.dat", "vuvizuzivi.dat.bad"}));
    ASSERT_EQ(m_ui.m_messages.size(), 2u);
    EXPECT_NE(m_ui.m_messages[1].m_text.find("vuvizuzivi.dat.bad"), std::string::npos);
    CTestBreedDatabase reread;
    reread.Load();
    EXPECT_EQ(reread.GetLookupRegister().GetRecordCount(), 1);

    const std::string kept = m_folder.Path("vuvizuzivi.dat.bad").ToUtf8();
    const auto renamedTo = [&](const std::string& path) {
        return std::find_if(changes.begin(), changes.end(), [&](const CFileChange& change) {
            return change.m_kind == CFileChange::rename && change.m_newPath == path;
        });
    };
    const auto keeping = renamedTo(kept);
    const auto saving = renamedTo(FilePath().ToUtf8());
    ASSERT_NE(keeping, changes.end());
    ASSERT_NE(saving, changes.end());
    EXPECT_LT(keeping, saving);
    // The copy's file: opened, filled with every byte and flushed, all before it took the kept name.
    const auto opened = std::find_if(changes.begin(), keeping, [&](const CFileChange& change) {
        return change.m_kind == CFileChange::open && change.m_path == keeping->m_path;
    });
    ASSERT_NE(opened, keeping);
    std::string written;
    bool flushed = false;
    for (auto change = opened + 1; change != keeping; ++change) {
        if (change->m_nFile != opened->m_nFile) continue;
        if (change->m_kind == CFileChange::write) written += change->m_bytes;
        if (change->m_kind == CFileChange::flush) flushed = written == damaged;
    }
    EXPECT_TRUE(flushed);
}

// A keeping that fails stops the save with a warning: the unreadable bytes stay where they were with
// nothing beside them, and the next save keeps them first.
TEST_F(LookupFile, AnUnreadableFileThatCannotBeKeptIsNotWrittenOver)
{
    const std::string damaged = "not a lookup file";
    CTestBreedDatabase db;
    LoadDamagedAndAddABreed(db, damaged);
    m_ui.m_messages.clear();
    {
        const CFileFaultScope diskFull(CFileFault::link, 1);
        EXPECT_FALSE(db.OnSaveDocument(db.GetFilePath()));
    }
    EXPECT_EQ(ReadBytes(FilePath()), damaged);
    EXPECT_EQ(m_folder.Names(), (std::vector<std::string>{".vuvizuzivi.dat.lock", "vuvizuzivi.dat"}));
    EXPECT_TRUE(db.LoadFailed());
    ASSERT_EQ(m_ui.m_messages.size(), 1u);
    EXPECT_EQ(m_ui.m_messages[0].m_nStyle, UINT(kMessageBoxWarning));
    EXPECT_EQ(m_ui.m_messages[0].m_text,
              "The Breed file could not be read when the program started, and it could not be kept before a "
              "new file took its place: Disk full while accessing " +
                  m_folder.Path("vuvizuzivi.dat.bad").Str() +
                  ". (No space left on device)\n\nThe change has not been saved, and the file is as it was.");

    ASSERT_TRUE(db.OnSaveDocument(db.GetFilePath()));
    EXPECT_EQ(ReadBytes(m_folder.Path("vuvizuzivi.dat.bad")), damaged);
    CTestBreedDatabase reread;
    reread.Load();
    EXPECT_EQ(reread.GetLookupRegister().GetRecordCount(), 1);
}

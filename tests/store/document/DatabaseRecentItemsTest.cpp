#include "persist/RegistryKey.h"
#include "platform/base/Registry.h"
#include "store/document/DatabaseSettings.h"
#include "tests/platform/base/TempSettingsFolder.h"

#include <gtest/gtest.h>

namespace {

// The per-database values under a settings root of the case's own.
class DatabaseRecentItemsTest : public ::testing::Test
{
protected:
    void SetUp() override { SetRegistryRoot("Software\\Quilbo Ltd\\Pellidor Cavy 1", HKEY_CURRENT_USER); }
    void TearDown() override { SetRegistryRoot(m_savedPath, m_savedKey); }

    // Writes one value straight into the database's key, or into the key an earlier version shared
    // among every database of its file name.
    static void WriteDword(LPCTSTR path, LPCTSTR name, DWORD value, BOOL shared = FALSE)
    {
        CRegistryKey key;
        const CString keyPath =
            shared ? CDocSettings::GetSharedKeyPath(path) : CDocSettings::GetKeyPath(path);
        ASSERT_TRUE(CRegistryKey::Open(keyPath, key, FALSE, KEY_READ | KEY_CREATE_SUB_KEY | KEY_SET_VALUE));
        key.WriteDword(name, value);
    }

private:
    const CString m_savedPath = GetRegistryRootPath();
    const HKEY m_savedKey = GetRegistryRootKey();
    CTempSettingsFolder m_folder;
};

TEST_F(DatabaseRecentItemsTest, AFirstOpenStartsOnAnimalsWithNothingRecent)
{
    CDatabaseSettings settings;
    settings.m_nLastRecordType = 4;
    settings.SetRecentText(RecentText::PedigreeForm, "Pedigree");
    settings.LoadOrSave("/home/b/New.vdb", TRUE);
    EXPECT_EQ(settings.m_nLastRecordType, 1u);
    EXPECT_TRUE(settings.GetRecentText(RecentText::PedigreeForm).IsEmpty());
}

// The Club's and the Home's herd.vdb: one's layout, last backup and recent choices are not the other's.
TEST_F(DatabaseRecentItemsTest, TwoHerdsOfOneNameKeepTheirOwnValues)
{
    const char* const club = "/home/b/Club/herd.vdb";
    const char* const home = "/home/b/Home/herd.vdb";
    {
        CDatabaseSettings saved;
        saved.m_nLastRecordType = 5;
        saved.m_nDateLastBackup = 2031 * 10000 + 505;
        saved.SetImportLayout(1, "Club layout");
        saved.SetRecentText(RecentText::GedcomImport, "a,b");
        saved.LoadOrSave(club, FALSE);
    }
    {
        CDatabaseSettings loaded;
        loaded.LoadOrSave(home, TRUE);
        EXPECT_EQ(loaded.m_nLastRecordType, 1u);
        EXPECT_EQ(loaded.m_nDateLastBackup, 0u) << "the Home herd was never backed up";
        EXPECT_TRUE(loaded.GetImportLayout(1).IsEmpty());
        EXPECT_TRUE(loaded.GetRecentText(RecentText::GedcomImport).IsEmpty());
        loaded.SetImportLayout(1, "Home layout");
        loaded.LoadOrSave(home, FALSE);
    }
    CDatabaseSettings loaded;
    loaded.LoadOrSave(club, TRUE);
    EXPECT_EQ(loaded.m_nLastRecordType, 5u);
    EXPECT_EQ(loaded.m_nDateLastBackup, 20310505u);
    EXPECT_EQ(loaded.GetImportLayout(1), CString("Club layout"));
    EXPECT_EQ(loaded.GetRecentText(RecentText::GedcomImport), CString("a,b"));
}

// The document reads each herd it opens into the settings of the one before: a herd without values of
// its own (never left, never backed up) holds none of the other's, so that its next save writes none
// of them as its own.
TEST_F(DatabaseRecentItemsTest, AHerdWithoutValuesOfItsOwnKeepsNoneOfTheHerdOpenBefore)
{
    {
        CDatabaseSettings club;
        club.m_nLastRecordType = 5;
        club.m_nDateLastBackup = 20310505;
        club.m_recentWebSites.Add("club.example");
        club.SetRecentText(RecentText::PedigreeForm, "Pedigree");
        club.SetExportLayout(1, "Club layout");
        club.SetZoom(1, 12);
        club.SetIndexPosition(1, "By Name", 42);
        club.m_nInconsistencyChecks = 0x15;
        club.LoadOrSave("/home/b/Club/herd.vdb", FALSE);
    }
    CDatabaseSettings settings;
    settings.LoadOrSave("/home/b/Club/herd.vdb", TRUE);
    ASSERT_EQ(settings.m_nDateLastBackup, 20310505u);
    settings.LoadOrSave("/home/b/Home/herd.vdb", TRUE);
    EXPECT_EQ(settings.m_nLastRecordType, 1u);
    EXPECT_EQ(settings.m_nDateLastBackup, 0u);
    EXPECT_EQ(settings.m_recentWebSites.m_items.GetSize(), 0);
    EXPECT_TRUE(settings.GetRecentText(RecentText::PedigreeForm).IsEmpty());
    EXPECT_TRUE(settings.GetExportLayout(1).IsEmpty());
    EXPECT_EQ(settings.GetZoomCount(), 0);
    EXPECT_EQ(settings.GetIndexPosition(1, "By Name"), CDocSettings::kNoIndexPosition);
    EXPECT_EQ(settings.m_nInconsistencyChecks, 0u);
}

// An earlier version kept one key for every database of a file name: a herd of that name without
// values of its own reads it, and once it has its own, reads only those.
TEST_F(DatabaseRecentItemsTest, ValuesKeptForTheFileNameServeAHerdUntilItHasItsOwn)
{
    WriteDword("/home/b/HERD.VDB", "MRU_Reg", 5, TRUE);
    WriteDword("/home/b/HERD.VDB", "DateLastBackup", 20310505, TRUE);
    for (const char* path : {"/home/b/Herd.vdb", "/mnt/usb/herd.vdb"}) {
        CDatabaseSettings loaded;
        loaded.LoadOrSave(path, TRUE);
        EXPECT_EQ(loaded.m_nLastRecordType, 5u) << path;
        EXPECT_EQ(loaded.m_nDateLastBackup, 20310505u) << path;
    }
    {
        CDatabaseSettings saved;
        saved.LoadOrSave("/home/b/Herd.vdb", TRUE);
        saved.m_nLastRecordType = 3;
        saved.m_nDateLastBackup = 20320101;
        saved.LoadOrSave("/home/b/Herd.vdb", FALSE);
    }
    WriteDword("/home/b/Herd.vdb", "MRU_Reg", 7, TRUE);
    CDatabaseSettings own;
    own.LoadOrSave("/home/b/Herd.vdb", TRUE);
    EXPECT_EQ(own.m_nLastRecordType, 3u);
    EXPECT_EQ(own.m_nDateLastBackup, 20320101u);
    CDatabaseSettings other;
    other.LoadOrSave("/mnt/usb/herd.vdb", TRUE);
    EXPECT_EQ(other.m_nLastRecordType, 7u);
    EXPECT_EQ(other.m_nDateLastBackup, 20310505u);
}

TEST_F(DatabaseRecentItemsTest, ARecordTypeOutsideTheNineReadsAsAnimals)
{
    for (DWORD stored : {0u, 8u, 9u, 0xFFFFFFFFu}) {
        WriteDword("/home/b/Herd.vdb", "MRU_Reg", stored);
        CDatabaseSettings loaded;
        loaded.LoadOrSave("/home/b/Herd.vdb", TRUE);
        EXPECT_EQ(loaded.m_nLastRecordType, stored <= 8 ? stored : 1u) << stored;
    }
}

} // namespace

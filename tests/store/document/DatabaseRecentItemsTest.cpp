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

    // Writes one value straight into the database's key.
    static void WriteDword(LPCTSTR path, LPCTSTR name, DWORD value)
    {
        CRegistryKey key;
        ASSERT_TRUE(CRegistryKey::Open(CDocSettings::GetKeyPath(path), key, FALSE,
                                       KEY_READ | KEY_CREATE_SUB_KEY | KEY_SET_VALUE));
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

TEST_F(DatabaseRecentItemsTest, ValuesComeBackForTheSameFileNameInAnyFolderOrCase)
{
    {
        CDatabaseSettings saved;
        saved.m_nLastRecordType = 5;
        saved.m_nDateLastBackup = 2031 * 10000 + 505;
        saved.SetRecentText(RecentText::GedcomImport, "a,b");
        saved.LoadOrSave("/home/b/Herd.vdb", FALSE);
    }
    for (const char* path : {"/home/b/Herd.vdb", "/mnt/usb/Herd.vdb", "/tmp/HERD.VDB"}) {
        CDatabaseSettings loaded;
        loaded.LoadOrSave(path, TRUE);
        EXPECT_EQ(loaded.m_nLastRecordType, 5u) << path;
        EXPECT_EQ(loaded.m_nDateLastBackup, 20310505u) << path;
        EXPECT_EQ(loaded.GetRecentText(RecentText::GedcomImport), CString("a,b")) << path;
    }
    EXPECT_EQ(CDocSettings::GetKeyPath("/mnt/usb/Herd.vdb"), CString("\\DocSettings\\herd.vdb"));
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

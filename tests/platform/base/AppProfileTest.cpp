/*
 * Checks how profile calls become settings text and what reads give back. Writes go through
 * CAppProfile to registry keys, which the temporary folder exposes as one file's text; the same
 * object then reads the values back. Sections become keys below the maker and profile names set in
 * SetUp, or below the application's own name when neither was set.
 */
#include "platform/base/AppProfile.h"
#include "platform/base/Registry.h"
#include "tests/platform/base/TempSettingsFolder.h"

#include <gtest/gtest.h>

namespace {

class AppProfile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_profile.SetRegistryKey("Quilbo Ltd");
        m_profile.SetProfileName("Pellidor Cavy 1");
    }

    // Declared before the profile, so the folder is constructed first and destroyed last.
    CTempSettingsFolder m_folder;
    CAppProfile m_profile;
};

TEST_F(AppProfile, SectionsAreKeysBelowTheMakerAndProfile)
{
    EXPECT_TRUE(m_profile.WriteProfileString("Preferences", "Name", "Caf\xE9"));
    // Integers are stored as 32-bit dwords, so -2 appears as fffffffe and must come back signed.
    EXPECT_TRUE(m_profile.WriteProfileInt("TipOfTheDay", "TipNext", -2));
    EXPECT_EQ("; Pellidor settings, format 1\n"
              "[HKEY_CURRENT_USER\\Software]\n"
              "[HKEY_CURRENT_USER\\Software\\Quilbo Ltd]\n"
              "[HKEY_CURRENT_USER\\Software\\Quilbo Ltd\\Pellidor Cavy 1]\n"
              "[HKEY_CURRENT_USER\\Software\\Quilbo Ltd\\Pellidor Cavy 1\\Preferences]\n"
              "\"Name\"=\"Caf%E9\"\n"
              "[HKEY_CURRENT_USER\\Software\\Quilbo Ltd\\Pellidor Cavy 1\\TipOfTheDay]\n"
              "\"TipNext\"=dword:fffffffe\n",
              m_folder.FileText());
    EXPECT_EQ("Caf\xE9", m_profile.GetProfileString("Preferences", "Name", "default"));
    EXPECT_EQ(-2, m_profile.GetProfileInt("TipOfTheDay", "TipNext", 5));
}

TEST_F(AppProfile, AbsentOrForeignValuesGiveTheDefault)
{
    EXPECT_EQ("default", m_profile.GetProfileString("Preferences", "Missing", "default"));
    EXPECT_EQ("", m_profile.GetProfileString("Preferences", "Missing"));
    EXPECT_EQ(5, m_profile.GetProfileInt("Preferences", "Missing", 5));
    m_profile.WriteProfileInt("Preferences", "Number", 3);
    m_profile.WriteProfileString("Preferences", "Text", "3");
    EXPECT_EQ("default", m_profile.GetProfileString("Preferences", "Number", "default"));
    // The text "3" is not converted: a value of the other type counts as absent.
    EXPECT_EQ(5, m_profile.GetProfileInt("Preferences", "Text", 5));
    // An empty text is a text, not an absent value.
    m_profile.WriteProfileString("Preferences", "Empty", nullptr);
    EXPECT_EQ("", m_profile.GetProfileString("Preferences", "Empty", "default"));
}

TEST_F(AppProfile, BeforeStartUpSetsItTheProfileLiesUnderItsOwnName)
{
    CAppProfile fresh;
    fresh.WriteProfileInt("S", "E", 1);
    HKEY key = nullptr;
    // Opening creates no key, so success shows that the write made this path, with no maker level
    // in it.
    EXPECT_EQ(ERROR_SUCCESS, RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Pellidor\\S", 0, KEY_READ, &key));
    RegCloseKey(key);
}

} // namespace

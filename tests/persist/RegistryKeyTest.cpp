/*
 * Checks the registry key wrapper and the exchange functions that load or store one value with a
 * default. The fixture points the program-wide root at a test path, opens one key below it and
 * puts the old root back at the end. Many tests write through the wrapper and read back, while
 * others plant values with the plain registry functions to get types and sizes the wrapper is not
 * asked to write.
 */
#include "persist/RegistryKey.h"

#include "tests/platform/base/TempSettingsFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class RegistryKey : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The root is shared by the whole program, so its path and key are saved before the change
        // and restored in TearDown; otherwise later tests would open keys below this one.
        m_savedPath = GetRegistryRootPath();
        m_savedKey = GetRegistryRootKey();
        SetRegistryRoot("Software\\Quilbo Ltd\\Pellidor Cavy 1", HKEY_CURRENT_USER);
        // FALSE lets the call create the key when it is missing. With TRUE, as the next test
        // shows, a missing key makes the call fail.
        ASSERT_TRUE(
            CRegistryKey::Open("\\Config", m_key, FALSE, KEY_READ | KEY_CREATE_SUB_KEY | KEY_SET_VALUE));
    }
    void TearDown() override
    {
        m_key.Close();
        SetRegistryRoot(m_savedPath, m_savedKey);
    }

    CTempSettingsFolder m_folder;
    CRegistryKey m_key;
    CString m_savedPath;
    HKEY m_savedKey = nullptr;
};

TEST_F(RegistryKey, SubPathsLieBelowTheRoot)
{
    EXPECT_TRUE(m_key.WriteDword("EnableDebugMenu", 1));
    EXPECT_NE(std::string::npos,
              m_folder.FileText().find("[HKEY_CURRENT_USER\\Software\\Quilbo Ltd\\Pellidor Cavy "
                                       "1\\Config]\n\"EnableDebugMenu\"=dword:00000001\n"));
    CRegistryKey other;
    EXPECT_TRUE(CRegistryKey::Open("\\Config", other, TRUE, KEY_READ));
    EXPECT_FALSE(CRegistryKey::Open("\\Missing", other, TRUE, KEY_READ));
    // The object held an open key before the failed call; afterwards its handle is null, not the
    // old key.
    EXPECT_EQ(nullptr, other.GetHandle());
    // A base path and root key of their own reach keys outside the program's.
    EXPECT_TRUE(CRegistryKey::Open("Terminology", other, FALSE, KEY_READ, 0, "Software\\Quilbo Ltd\\Other\\",
                                   HKEY_CURRENT_USER));
    EXPECT_NE(std::string::npos,
              m_folder.FileText().find("[HKEY_CURRENT_USER\\Software\\Quilbo Ltd\\Other\\Terminology]\n"));
}

TEST_F(RegistryKey, TextsRoundTripAndEmptyOrForeignValuesDoNot)
{
    EXPECT_TRUE(m_key.WriteText("Text", "two\nlines \xE9"));
    EXPECT_TRUE(m_key.WriteText("Empty", nullptr));
    CString text;
    EXPECT_TRUE(m_key.ReadText("Text", text));
    EXPECT_EQ("two\nlines \xE9", text);
    EXPECT_TRUE(m_key.ReadText("Empty", text));
    EXPECT_EQ("", text);

    const BYTE expand[] = {'%', 'X', '%', 0};
    RegSetValueEx(m_key.GetHandle(), "Expand", 0, REG_EXPAND_SZ, expand, sizeof(expand));
    // A text value of zero bytes is refused, unlike "Empty" above, which reads back as an empty
    // text. "Expand" is refused for its type.
    RegSetValueEx(m_key.GetHandle(), "NoBytes", 0, REG_SZ, nullptr, 0);
    for (const char* name : {"Expand", "NoBytes", "Missing"}) {
        text = "unchanged";
        EXPECT_FALSE(m_key.ReadText(name, text)) << name;
        EXPECT_EQ("unchanged", text);
        BOOL ok = TRUE;
        // The 0 asks for loading. A value that cannot be read gives the default and leaves the
        // flag TRUE, so it is no error.
        ExchangeRegistryText(&ok, 0, m_key, name, text, "default");
        EXPECT_EQ("default", text) << name;
        EXPECT_TRUE(ok);
    }
}

TEST_F(RegistryKey, NumbersLoadWithinTheirRangeOrAsTheDefault)
{
    // Limits are compared as signed numbers. 0xFFFFFFFE is -2, which lies within -3 to 3 and is
    // kept, while 0xFFFFFFFF is -1, below 0, and gives the default of 77.
    const struct
    {
        DWORD m_nStored;
        int m_nMinimum, m_nMaximum;
        DWORD m_nLoaded;
    } cases[] = {
        {10, 1, 9, 77}, {0xFFFFFFFF, 0, 5, 77}, {5, 0, 5, 5}, {0xFFFFFFFE, -3, 3, 0xFFFFFFFE}, {0, 1, 9, 77},
    };
    for (const auto& c : cases) {
        BOOL ok = TRUE;
        DWORD number = c.m_nStored;
        ExchangeRegistryDword(&ok, 1, m_key, "N", number, c.m_nMinimum, c.m_nMaximum, 77);
        // Overwrites the variable, so the checked number must come from the load and not be left
        // over from the store.
        number = 1234;
        ExchangeRegistryDword(&ok, 0, m_key, "N", number, c.m_nMinimum, c.m_nMaximum, 77);
        EXPECT_EQ(c.m_nLoaded, number) << c.m_nStored;
        EXPECT_TRUE(ok);
    }
    int number = 5;
    // The result flag may be null when the caller has no use for it.
    ExchangeRegistryInt(nullptr, 0, m_key, "Missing", number, -4);
    EXPECT_EQ(-4, number);
    number = -9;
    ExchangeRegistryInt(nullptr, 1, m_key, "Int", number, 0);
    number = 0;
    ExchangeRegistryInt(nullptr, 0, m_key, "Int", number, 0);
    EXPECT_EQ(-9, number);
}

TEST_F(RegistryKey, ReadDwordTakesAnyValueOfAtMostFourBytes)
{
    // The bytes 34 12 are little-endian for 0x1234. The number starts with all bits set, so the
    // check also proves that the two missing upper bytes become zero.
    const BYTE two[] = {0x34, 0x12};
    const BYTE eight[] = {1, 2, 3, 4, 5, 6, 7, 8};
    RegSetValueEx(m_key.GetHandle(), "Two", 0, REG_BINARY, two, sizeof(two));
    RegSetValueEx(m_key.GetHandle(), "Eight", 0, REG_BINARY, eight, sizeof(eight));
    DWORD number = 0xFFFFFFFF;
    EXPECT_TRUE(m_key.ReadDword("Two", number));
    EXPECT_EQ(0x1234u, number);
    EXPECT_FALSE(m_key.ReadDword("Eight", number));
    // Eight bytes do not fit, and the number keeps its last good value.
    EXPECT_EQ(0x1234u, number);
}

TEST_F(RegistryKey, DeletingAndClosing)
{
    m_key.WriteText("Gone", "x");
    EXPECT_TRUE(m_key.DeleteValue("Gone"));
    EXPECT_FALSE(m_key.DeleteValue("Gone"));
    EXPECT_EQ(ERROR_SUCCESS, m_key.Close());
    // Closing a closed key is reported as success, so TearDown may close it once more.
    EXPECT_EQ(ERROR_SUCCESS, m_key.Close());
    EXPECT_FALSE(m_key.WriteText("After", "x"));
    BOOL ok = TRUE;
    DWORD number = 1;
    // The 1 asks for storing. Failing to write clears the flag, unlike a missing value during
    // loading.
    ExchangeRegistryDword(&ok, 1, m_key, "After", number, 0, 9, 0);
    EXPECT_FALSE(ok);
}

} // namespace

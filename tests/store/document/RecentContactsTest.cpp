/*
 * These tests cover the lists of recently used e-mail addresses and web sites. A contact is packed
 * into one text, the texts are held newest first in a list of limited length, a menu is built from
 * those that can be unpacked and have an address, and using an entry moves it to the front. The
 * last test stores the lists with the settings of one database path and loads them again.
 */
#include "store/document/RecentContacts.h"

#include "persist/CommaText.h"
#include "persist/RegistryKey.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/DatabaseSettings.h"
#include "tests/platform/base/TempSettingsFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The result of Unpack is not looked at: a refused text leaves the contact empty and so shows up
// as an empty address.
std::vector<std::string> Addresses(const CRecentList& list)
{
    std::vector<std::string> addresses;
    for (INT_PTR i = 0; i < list.m_items.GetSize(); ++i) {
        CRecentContact contact;
        contact.Unpack(list.m_items[i]);
        addresses.push_back(std::string(contact.m_strAddress));
    }
    return addresses;
}

TEST(RecentContacts, EntriesKeepTheNameAndAddressAndRefuseOtherTexts)
{
    CRecentContact contact;
    // The null forenames come back as an empty text, and the comma and quotes inside the surname
    // must not split it into further parts.
    ASSERT_TRUE(contact.Unpack(CRecentContact::Pack("Mrs", nullptr, "Hobbs, \"Rose\"", "rose@example.org")));
    EXPECT_STREQ(contact.m_strTitle, "Mrs");
    EXPECT_STREQ(contact.m_strForenames, "");
    EXPECT_STREQ(contact.m_strSurname, "Hobbs, \"Rose\"");
    EXPECT_STREQ(contact.m_strAddress, "rose@example.org");
    EXPECT_STREQ(contact.MenuText(), "Mrs Hobbs, \"Rose\" (rose@example.org)");

    // This has five parts like a good entry and differs in the first, so the part count alone
    // cannot be what refuses it.
    CStringArray wrongVersion;
    for (LPCTSTR part : {"b", "", "", "Smith", "s@example.org"})
        wrongVersion.Add(part);
    for (const CString& bad :
         {CString("a,,,Smith"), CString("not a list\""), EncodeStringList(wrongVersion)}) {
        // The same contact is used throughout, so these checks also show that a refused text
        // leaves nothing behind from an earlier one.
        EXPECT_FALSE(contact.Unpack(bad)) << bad;
        EXPECT_STREQ(contact.m_strSurname, "") << bad;
        EXPECT_STREQ(contact.m_strAddress, "") << bad;
    }
}

TEST(RecentContacts, MenuItemsShowAmpersandsAndSkipEntriesWithoutAnAddress)
{
    CRecentList list;
    list.Add("broken");
    list.Add(CRecentContact::Pack("", "Ann", "Lee", ""));
    list.Add(CRecentContact::Pack("", "", "Smith & Sons", "http://a.b/?x=1&y=2"));
    CRecentContactMenu menu;
    menu.Build(list);
    ASSERT_EQ(menu.m_texts.GetSize(), 1);
    // In menu text a single ampersand marks the access key, so each one is doubled to be shown.
    EXPECT_STREQ(menu.m_texts[0], "Smith && Sons (http://a.b/?x=1&&y=2)");
    // The newest entry is at the front: Smith is item 0, Ann Lee 1 and "broken" 2.
    EXPECT_EQ(menu.m_entries[0], 0u);
}

TEST(RecentContacts, TheNineNewestAreKeptAndAUsedEntryMovesToTheFront)
{
    CDatabaseDocument doc;
    // Ten entries, b0 to b9, go into a list of nine, so b0 drops off the end.
    for (int n = 0; n < 10; ++n)
        doc.AddRecentEmailAddress("", "", "Breeder", CString("b") + char('0' + n) + "@example.org");
    CRecentList& list = doc.GetRecentEmailAddresses();
    ASSERT_EQ(list.m_items.GetSize(), 9);
    EXPECT_EQ(Addresses(list).front(), "b9@example.org");
    EXPECT_EQ(Addresses(list).back(), "b1@example.org");
    EXPECT_FALSE(doc.IsModified());

    const std::vector<std::string> before = Addresses(list);
    EXPECT_STREQ(UseRecentContact(list, 0), "b9@example.org");
    EXPECT_EQ(Addresses(list), before) << "the first item keeps the order";
    // The list began b9, b8, b7; using item 2 makes it b7, b9, b8.
    EXPECT_STREQ(UseRecentContact(list, 2), "b7@example.org");
    EXPECT_EQ(Addresses(list)[0], "b7@example.org");
    EXPECT_EQ(Addresses(list)[1], "b9@example.org");
    EXPECT_EQ(list.m_items.GetSize(), 9);
    // Index 9 is one past the last entry and gives an empty text.
    EXPECT_STREQ(UseRecentContact(list, 9), "");

    doc.AddRecentWebSite("", "", "Breeder", "example.org");
    EXPECT_EQ(Addresses(doc.GetRecentWebSites()), std::vector<std::string>{"example.org"});
}

TEST(RecentContacts, TheListsAreKeptWithTheDatabaseSettings)
{
    // The settings root is global, so it is remembered here and put back at the end.
    const CString savedPath = GetRegistryRootPath();
    const HKEY savedKey = GetRegistryRootKey();
    CTempSettingsFolder folder;
    SetRegistryRoot("Software\\Quilbo Ltd\\Pellidor Cavy 1", HKEY_CURRENT_USER);
    {
        CDatabaseSettings saved;
        saved.m_recentEmailAddresses.Add(CRecentContact::Pack("", "", "Lee", "lee@example.org"));
        saved.m_recentWebSites.Add(CRecentContact::Pack("", "", "Lee", "lee.example.org"));
        saved.LoadOrSave("/home/b/herd.cav", FALSE);
    }
    CDatabaseSettings loaded;
    // The list must be replaced by loading, not added to, so this entry has to disappear.
    loaded.m_recentWebSites.Add("stale");
    loaded.LoadOrSave("/home/b/herd.cav", TRUE);
    EXPECT_EQ(Addresses(loaded.m_recentEmailAddresses), std::vector<std::string>{"lee@example.org"});
    EXPECT_EQ(Addresses(loaded.m_recentWebSites), std::vector<std::string>{"lee.example.org"});
    loaded.Reset();
    EXPECT_EQ(loaded.m_recentEmailAddresses.m_items.GetSize(), 0);
    EXPECT_EQ(loaded.m_recentEmailAddresses.m_nMax, 9);

    // Another database path finds none of the entries saved for the first.
    CDatabaseSettings other;
    other.LoadOrSave("/home/b/other.cav", TRUE);
    EXPECT_EQ(other.m_recentWebSites.m_items.GetSize(), 0);
    SetRegistryRoot(savedPath, savedKey);
}

} // namespace

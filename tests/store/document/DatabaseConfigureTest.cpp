#include "store/document/DatabaseConfigure.h"

#include "platform/base/CmdTarget.h"
#include "platform/base/MessageMap.h"
#include "resources/configure_commands.h"
#include "store/document/DatabaseDocument.h"

#include <gtest/gtest.h>

namespace {

TEST(DatabaseConfigure, ATickedSaveWithDatabaseBoxAlwaysMarksTheDatabase)
{
    struct Case
    {
        BOOL ownBefore;
        BOOL ok;
        int ticked;
        BOOL modified;
        BOOL ownAfter;
    };
    const Case cases[] = {
        {FALSE, TRUE, 1, TRUE, TRUE},   // ticked, nothing else changed
        {TRUE, TRUE, 1, TRUE, TRUE},    // already own terms: still marked
        {FALSE, TRUE, 0, FALSE, FALSE}, // unticked as before: untouched
        {TRUE, TRUE, 0, TRUE, FALSE},   // untaken: marked
        {TRUE, FALSE, 0, FALSE, TRUE},  // Cancel
    };
    for (const auto& c : cases) {
        int shown = -1;
        const CTerminologyEditor previous = SetTerminologyEditor([&](int& saveWithDatabase) {
            shown = saveWithDatabase;
            saveWithDatabase = c.ticked;
            return c.ok;
        });
        CDatabaseDocument doc;
        doc.m_bOwnTerminology = c.ownBefore;
        doc.SetModifiedFlag(FALSE);
        doc.OnCmdMsg(ID_CONFIGURE_TERMINOLOGY, CN_COMMAND, nullptr, nullptr);
        SetTerminologyEditor(previous);
        EXPECT_EQ(shown, c.ownBefore ? 1 : 0);
        EXPECT_EQ(doc.IsModified(), c.modified) << c.ownBefore << c.ok << c.ticked;
        EXPECT_EQ(doc.m_bOwnTerminology, c.ownAfter) << c.ownBefore << c.ok << c.ticked;
    }
}

TEST(DatabaseConfigure, AccountsSetUpMarksTheDatabaseOnlyForAChange)
{
    CDatabaseDocument doc;
    doc.GetAccountsConfig().m_strVatNumber = "GB 1";
    doc.SetModifiedFlag(FALSE);
    CAccountsConfig edited = doc.GetAccountsConfig();
    EXPECT_FALSE(doc.ApplyAccountsConfig(edited));
    EXPECT_FALSE(doc.IsModified());
    edited.m_strVatNumber = "gb 1";
    EXPECT_TRUE(doc.ApplyAccountsConfig(edited));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_STREQ(doc.GetAccountsConfig().m_strVatNumber, "gb 1");
}

} // namespace

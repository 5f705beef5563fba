/*
 * Tests the backup reminder first as date arithmetic on a DWORD whose digits are year, month and
 * day, then through a document that shows the prompt. The document test diverts prompts into
 * g_notices with a hook, which must be set before RemindOfBackup runs and is taken out again
 * before the test ends. The last test checks that the document's settings and the register table's
 * index positions are the same object.
 */
#include "store/document/DatabaseSettings.h"

#include "store/document/DatabaseDocument.h"
#include "store/registers/RegisterTable.h"
#include "persist/UserPrompts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_notices;

void RecordNotice(LPCTSTR promptName, LPCTSTR text)
{
    g_notices.push_back(std::string(promptName) + ": " + text);
}

TEST(BackupReminder, ComesAfterEightDaysAndMovesTheDateOnByTwo)
{
    const CPartialDate today(2024, 3, 10);
    const struct
    {
        DWORD last;
        BOOL reminded;
        // Adding 2 to the digits of 20231231 would give 20231233, so the step has to follow the
        // calendar.
        DWORD after;
    } cases[] = {
        {20240302, FALSE, 20240302}, // 8 days ago
        {20240301, TRUE, 20240303},  // 9 days ago: now 7 days ago
        {20231231, TRUE, 20240102},  // across a year end
        {0, FALSE, 20240310},        // no date: today
    };
    for (const auto& c : cases) {
        DWORD date = c.last;
        EXPECT_EQ(c.reminded, StepBackupReminder(date, today)) << c.last;
        EXPECT_EQ(c.after, date) << c.last;
    }
}

// Shown under its registered prompt's name, so that the user can switch it off.
TEST(BackupReminder, DatabaseDocumentShowsItOnceAndStoresTheDate)
{
    g_notices.clear();
    SetShowPromptedInfoHook(RecordNotice);
    CDatabaseDocument doc;
    auto* settings = static_cast<CDatabaseSettings*>(doc.GetSettings());
    ASSERT_NE(nullptr, settings);
    settings->m_nDateLastBackup = 20240301;
    doc.RemindOfBackup(CPartialDate(2024, 3, 10));
    ASSERT_EQ(1u, g_notices.size());
    EXPECT_EQ(0u, g_notices[0].find("BackupReminder: This database has not been backed up for at least a "
                                    "week.\n\n"));
    EXPECT_EQ(20240303u, settings->m_nDateLastBackup);
    // The first call left 3 March, too recent to remind again on the same day.
    doc.RemindOfBackup(CPartialDate(2024, 3, 10));
    SetShowPromptedInfoHook(nullptr);
    EXPECT_EQ(1u, g_notices.size());
    settings->Reset();
    EXPECT_EQ(0u, settings->m_nDateLastBackup);
}

} // namespace

TEST(DatabaseSettings, AreWhereTheIndexesRememberTheirRecords)
{
    CDatabaseDocument doc;
    EXPECT_EQ(doc.GetRegisterTable().GetIndexPositions(), doc.GetSettings());
}

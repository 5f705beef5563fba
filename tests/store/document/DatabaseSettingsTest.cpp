#include "store/document/DatabaseSettings.h"

#include "store/document/DatabaseDocument.h"
#include "store/registers/RegisterTable.h"
#include "tests/persist/RecordingUi.h"

#include <gtest/gtest.h>

namespace {

TEST(BackupReminder, ComesAfterEightDaysAndMovesTheDateOnByTwo)
{
    const CPartialDate today(2024, 3, 10);
    const struct
    {
        DWORD last;
        BOOL reminded;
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

TEST(BackupReminder, DatabaseDocumentShowsItOnceAndStoresTheDate)
{
    CRecordingUi ui;
    CDatabaseDocument doc;
    auto* settings = static_cast<CDatabaseSettings*>(doc.GetSettings());
    ASSERT_NE(nullptr, settings);
    settings->m_nDateLastBackup = 20240301;
    doc.RemindOfBackup(CPartialDate(2024, 3, 10));
    ASSERT_EQ(1u, ui.m_messages.size());
    EXPECT_EQ(0u,
              ui.m_messages[0].m_text.find("This database has not been backed up for at least a week.\n\n"));
    EXPECT_EQ(20240303u, settings->m_nDateLastBackup);
    doc.RemindOfBackup(CPartialDate(2024, 3, 10));
    EXPECT_EQ(1u, ui.m_messages.size());
    settings->Reset();
    EXPECT_EQ(0u, settings->m_nDateLastBackup);
}

} // namespace

TEST(DatabaseSettings, AreWhereTheIndexesRememberTheirRecords)
{
    CDatabaseDocument doc;
    EXPECT_EQ(doc.GetRegisterTable().GetIndexPositions(), doc.GetSettings());
}

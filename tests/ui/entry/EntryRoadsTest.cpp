/*
 * Checks that editing or adding a record through a register opens the entry window of the record's
 * type, and that the window's result decides what stays in the register. The fixture installs the
 * roads before a test and clears them afterwards. A test sets an action that plays the user's part
 * and answers TRUE for OK or FALSE for Cancel, then reads the register back.
 */
#include "ui/entry/EntryRoadsInstall.h"

#include "store/records/Record.h"
#include "store/registers/EntryDialog.h"
#include "store/registers/Register.h"
#include "tests/ui/entry/SelectorFixtures.h"
#include "ui/entry/LinkedRecordsDlg.h"

#include <gtest/gtest.h>

namespace {

class EntryRoads : public ::testing::Test
{
protected:
    EntryRoads() { InstallEntryRoads(); }
    ~EntryRoads() override
    {
        SetEntryDialogOpener(nullptr);
        SetLinkedRecordRoads(CLinkedRecordRoads());
    }

    CSelectorCavies cavies;
    CSelectorEntryWindows windows;
};

TEST_F(EntryRoads, EditRecordRunsTheRecordTypesWindowAndKeepsOnlyAnAcceptedChange)
{
    windows.action = [](CRegister& reg, int r, BOOL) {
        reg.GetRecord(r)->SetFieldText(kSelectorName, "Renamed");
        return TRUE;
    };
    windows.modified = TRUE;
    EXPECT_TRUE(cavies.reg.EditRecord(1, 0, nullptr, nullptr, nullptr));
    ASSERT_EQ(windows.captions.size(), 1u);
    EXPECT_STREQ(windows.captions[0], "Cavy Details");
    EXPECT_STREQ(cavies.reg.GetRecord(1)->GetFieldText(kSelectorName, 0), "Renamed");

    // This action writes before it refuses, so finding "Renamed" afterwards shows that the write
    // was undone.
    windows.action = [](CRegister& reg, int r, BOOL) {
        reg.GetRecord(r)->SetFieldText(kSelectorName, "Cancelled");
        return FALSE;
    };
    EXPECT_FALSE(cavies.reg.EditRecord(1, 0, nullptr, nullptr, nullptr));
    EXPECT_STREQ(cavies.reg.GetRecord(1)->GetFieldText(kSelectorName, 0), "Renamed");
}

TEST_F(EntryRoads, AddNewRecordKeepsTheRecordOnlyWhenTheWindowEndsWithOk)
{
    const int before = cavies.reg.m_allocated.GetCount();
    // Answering with isNew makes the add succeed only if the window was told that the record is
    // new.
    windows.action = [](CRegister&, int, BOOL isNew) { return isNew; };
    int added = CRegister::kNoRecord;
    EXPECT_TRUE(cavies.reg.AddNewRecord(nullptr, nullptr, 0, 0, nullptr, nullptr, &added));
    EXPECT_TRUE(cavies.reg.m_allocated.Contains(added));
    windows.action = [](CRegister&, int, BOOL) { return FALSE; };
    EXPECT_FALSE(cavies.reg.AddNewRecord(nullptr, nullptr, 0, 0, nullptr, nullptr, &added));
    EXPECT_EQ(added, CRegister::kNoRecord);
    // One add was accepted and one refused, so the count grows by one.
    EXPECT_EQ(cavies.reg.m_allocated.GetCount(), before + 1);
}

} // namespace

#pragma once
// The breeds and titles tests' fixture: the lookup files in a folder of the test's own, the messages
// of the user interface recorded, and neither database loaded before or after a test.

#include "tests/persist/RecordingUi.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <vector>

class LookupDatabasesFixture : public ::testing::Test
{
protected:
    LookupDatabasesFixture();
    ~LookupDatabasesFixture() override;

    // The texts of the warnings shown so far.
    std::vector<CString> Warnings() const;

    CScratchFolder m_folder;
    CRecordingUi m_ui;
};

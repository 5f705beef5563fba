#pragma once
// Test fixture: a folder of the test's own for database files, with the documents' error reports
// recorded and the messages and questions of the user interface taken by a recorder. How many previous
// versions a save keeps is the case's to set: it is put back when the case ends.

#include "persist/PreferenceValues.h"
#include "platform/base/Document.h"
#include "tests/persist/RecordingUi.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <vector>

class DatabaseFolderFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousReporter =
            CDocument::SetErrorReporter([this](const CString& text) { m_reports.push_back(text); });
        m_nSavedBackupCount = BackupCount;
    }
    void TearDown() override
    {
        BackupCount = m_nSavedBackupCount;
        CDocument::SetErrorReporter(m_previousReporter);
    }

    CScratchFolder m_folder;
    std::vector<CString> m_reports;
    CDocument::Reporter m_previousReporter;
    CRecordingUi m_ui;

private:
    int m_nSavedBackupCount = 0;
};

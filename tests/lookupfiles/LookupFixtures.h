#pragma once
// The lookup tests' fixture: the lookup files and the settings in folders of the test's own, the messages
// and questions of the user interface recorded.

#include "tests/lookupfiles/TestBreedDatabase.h"
#include "tests/persist/RecordingUi.h"
#include "tests/platform/base/TempSettingsFolder.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class LookupFixture : public ::testing::Test
{
public:
    // Adds a record with these texts, one per field, in one document update; its number.
    static int AddBreed(CLookupDatabase& db, std::initializer_list<std::pair<int, const char*>> texts);
    // The document's stored bytes.
    static std::vector<BYTE> StoredBytes(CLookupDatabase& db);

protected:
    LookupFixture();
    ~LookupFixture() override;

    CString FilePath() const { return m_folder.Path("vuvizuzivi.dat"); }

    CScratchFolder m_folder;
    // A save writes the database's settings too, and only those that changed: each test starts from
    // none, whatever earlier runs kept.
    CTempSettingsFolder m_settings;
    CRecordingUi m_ui;
    std::vector<CString> m_reports;

private:
    CDocument::Reporter m_previousReporter;
};

/*
 * Gives backup and restore tests real files on disk while the lookup databases behind them are
 * simulated. The installed list describes two lookup files whose close, open and test callbacks
 * append to one event log, so a test can check the order in which they were called. Each entry's
 * number in the log is its position in the list.
 */
#pragma once
// Test fixture: a database file, two lookup database files installed as the lookup databases, and
// an empty backup folder, each in a folder of its own; the messages and questions recorded.

#include "store/document/LookupDatabaseFiles.h"
#include "tests/store/document/DatabaseFolderFixture.h"

#include <filesystem>
#include <string>

class BackupFixture : public DatabaseFolderFixture
{
protected:
    void SetUp() override
    {
        DatabaseFolderFixture::SetUp();
        for (const char* folder : {"data", "lookup", "backup", "restore"})
            std::filesystem::create_directory(m_folder / folder);
        // The second full stop in the name matters: backup names stop at the first one, so this
        // database is backed up as "Herd".
        m_strDatabase = m_folder.Write("data/Herd.2024.cav", "herd bytes");
        m_folder.Write("lookup/vuvizuzivi.dat", "breeds bytes");
        m_folder.Write("lookup/cavytitles.dat", "titles bytes");
        m_strBackup = m_folder.Path("backup");
        // The list is built afresh on each call and its callbacks hold this fixture, so it must be
        // uninstalled before the fixture goes.
        m_previousLookups = SetLookupDatabaseFiles([this] {
            std::vector<CLookupDatabaseFile> files(2);
            files[0].m_strName = "vuvizuzivi";
            files[0].m_strTerm = "~breed~";
            files[0].m_strTermCapital = "~Breed~";
            files[1].m_strName = "cavytitles";
            files[1].m_strTerm = "~animaltitle~";
            files[1].m_strTermCapital = "~AnimalTitle~";
            for (size_t n = 0; n < files.size(); ++n) {
                files[n].m_strFolder = m_folder.Path("lookup");
                // The index is captured by value because the callback runs after the loop has
                // ended.
                files[n].m_close = [this, n] { m_lookupEvents.push_back("close " + std::to_string(n)); };
                files[n].m_open = [this, n] { m_lookupEvents.push_back("open " + std::to_string(n)); };
                files[n].m_test = [this, n](LPCTSTR path) {
                    m_lookupEvents.push_back("test " + std::to_string(n));
                    // A test makes a lookup file fail its check by putting the word "damaged" in
                    // its contents.
                    return ReadBytes(path).find("damaged") == std::string::npos;
                };
            }
            return files;
        });
    }
    void TearDown() override
    {
        SetLookupDatabaseFiles(m_previousLookups);
        DatabaseFolderFixture::TearDown();
    }

    std::vector<std::string> Messages() const
    {
        std::vector<std::string> texts;
        for (const CShownMessage& message : m_ui.m_messages)
            texts.push_back(message.m_text);
        return texts;
    }

    CString m_strDatabase;
    CString m_strBackup;
    std::vector<std::string> m_lookupEvents;
    LookupDatabaseFiles m_previousLookups;
};

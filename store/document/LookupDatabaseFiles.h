#pragma once
// What backup, restore and test backup need of the breeds and animal-titles lookup databases: each
// one's file name (without extension), the folder where its ".dat" file is kept, how it is closed and
// opened again around a restore, and how a file is read through its reader to test it. The lookup
// databases install them at start-up; until then there is no lookup file to back up, restore or test.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <functional>
#include <vector>

// The lookup databases' file names without extension, which a database may not take either.
inline constexpr const char* kBreedsDatabaseName = "vuvizuzivi";
inline constexpr const char* kTitlesDatabaseName = "cavytitles";
inline constexpr const char* kLookupDatabaseExtension = ".dat";

// The folder of the lookup databases' files, which the program writes and so keeps out of its own
// folder: PELLIDOR_DATA_HOME when set, else $XDG_DATA_HOME/pellidor, else ~/.local/share/pellidor.
CString GetLookupDataFolder();
// That folder, with '?' for each letter, when the program cannot spell it: every file in it would be
// looked for in another folder of that name, so the program does not start. Empty when it can.
CString GetUnspellableLookupDataFolder();
// Tests: the lookup files live in this folder from now on (null: the folder above again).
void SetLookupDataFolderForTests(LPCTSTR folder);

struct CLookupDatabaseFile
{
    CString m_strName;   // "vuvizuzivi", "cavytitles"
    CString m_strFolder; // of the ".dat" file
    // The term placeholders of its name: lower case ("~breed~") and capitalised ("~Breed~").
    CString m_strTerm;
    CString m_strTermCapital;
    std::function<void()> m_close;
    std::function<void()> m_open;
    // Reads the file through the lookup database's reader into a document of its own, thrown away
    // afterwards; FALSE, after reporting why, when it cannot be read.
    std::function<BOOL(LPCTSTR path)> m_test;

    CString GetPath() const;
};

// The breeds database first, then the animal-titles database; empty until installed.
using LookupDatabaseFiles = std::function<std::vector<CLookupDatabaseFile>()>;
LookupDatabaseFiles SetLookupDatabaseFiles(LookupDatabaseFiles files);
std::vector<CLookupDatabaseFile> GetLookupDatabaseFiles();

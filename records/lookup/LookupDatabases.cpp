/*
 * Connects the breed and animal title databases to the document code through registered functions.
 * Installing opens no database: it hands over a step that opens both, a function that describes
 * their files, and a completer for sample records. Each file description carries the database's
 * own open, close and test functions, so the receiving code can handle both kinds alike.
 */
#include "records/lookup/LookupDatabases.h"

#include "records/lookup/BreedDatabase.h"
#include "records/lookup/SampleLookupCompletion.h"
#include "records/lookup/TitleDatabase.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/LookupDatabaseFiles.h"
#include "store/indexes/SampleRecords.h"

#include <memory>

namespace {

// Reads a file through the database's own reader into a throw-away copy.
template <class TDatabase> BOOL TestLookupFile(LPCTSTR path)
{
    // The copy is freed on return whether or not the reading succeeds; the reader's result is all
    // that gets out.
    auto database = std::make_unique<TDatabase>();
    return database->OnOpenDocument(path);
}

std::vector<CLookupDatabaseFile> InstalledLookupFiles()
{
    // The size is fixed here and the entries are filled by index, so a further database needs a
    // larger count as well as its own block.
    std::vector<CLookupDatabaseFile> files(2);
    files[0].m_strName = kBreedsDatabaseName;
    files[0].m_strTerm = "~breed~";
    files[0].m_strTermCapital = "~Breed~";
    files[0].m_close = CloseBreedDatabase;
    files[0].m_open = OpenBreedDatabase;
    files[0].m_test = TestLookupFile<CBreedDatabase>;
    files[1].m_strName = kTitlesDatabaseName;
    files[1].m_strTerm = "~animaltitle~";
    files[1].m_strTermCapital = "~AnimalTitle~";
    files[1].m_close = CloseTitleDatabase;
    files[1].m_open = OpenTitleDatabase;
    files[1].m_test = TestLookupFile<CTitleDatabase>;
    for (CLookupDatabaseFile& file : files)
        file.m_strFolder = GetLookupDataFolder();
    return files;
}

} // namespace

void OpenLookupDatabases()
{
    OpenBreedDatabase();
    OpenTitleDatabase();
}

void CloseLookupDatabases()
{
    CloseBreedDatabase();
    CloseTitleDatabase();
}

void InstallLookupDatabases()
{
    CDatabaseDocument::SetLookupDatabasesStep(OpenLookupDatabases);
    // The function itself is passed, not its result, so the data folder is looked up whenever the
    // list is asked for and not once at installation.
    SetLookupDatabaseFiles(InstalledLookupFiles);
    SetSampleLookupCompleter(CompleteSampleFromLookup);
}

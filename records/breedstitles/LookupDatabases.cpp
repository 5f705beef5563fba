/*
 * Ties the breeds and titles databases to the rest of the program by handing over functions:
 * InstallLookupDatabases registers how to open them, which files they have, how to complete a
 * sample record and where sample values come from. Nothing is opened at that point; the work
 * happens when a registered function is called. Breeds are handled before titles.
 */
#include "records/breedstitles/LookupDatabases.h"

#include "records/breedstitles/BreedDatabase.h"
#include "records/breedstitles/SampleLookupCompletion.h"
#include "records/breedstitles/TitleDatabase.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/LookupDatabaseFiles.h"
#include "store/document/SampleValues.h"
#include "store/indexes/SampleRecords.h"
#include "text/Split.h"

#include <memory>
#include <vector>

namespace {

// Reads a file through the database's own reader into a throw-away copy.
template <class TDatabase> BOOL TestLookupFile(LPCTSTR path)
{
    // Deleted on return, so testing a file leaves the loaded database as it was.
    auto database = std::make_unique<TDatabase>();
    return database->OnOpenDocument(path);
}

// Built anew on each call, so the folder is the one in force when the list is asked for. m_open
// acts on the loaded database, while m_test reads into a copy of its own.
std::vector<CLookupDatabaseFile> InstalledLookupFiles()
{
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

// Adds one lookup database's sample names and values to the map, and each standard entry it had to add
// (one line of `note` each) to `added`.
void AddSamplePairs(CNamedStringMap& map, const CStringArray& names, const CStringArray& values,
                    const CString& note, CStringArray& added)
{
    std::vector<CSampleValue> pairs;
    pairs.reserve(size_t(names.GetSize()));
    // Stops at the shorter list, so a name without a value is left out.
    for (INT_PTR i = 0; i < names.GetSize() && i < values.GetSize(); ++i)
        pairs.push_back({names[i], values[i]});
    AddSampleValues(map, pairs.data(), int(pairs.size()));
    CStringArray lines;
    SplitLines(lines, note);
    // Empty lines are dropped, so an empty note adds nothing to the report.
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        if (!lines[i].IsEmpty()) added.Add(lines[i]);
}

// The breeds first, then the titles, each from the loaded database (New has opened both).
void AddLookupSampleValues(CNamedStringMap& map, CStringArray& added)
{
    // The two arrays serve both databases because each GetSampleValues empties them before
    // filling; a database that is not loaded is passed over.
    CStringArray names, values;
    CString note;
    if (CBreedDatabase* breeds = GetBreedDatabase()) {
        breeds->GetSampleValues(names, values, note);
        AddSamplePairs(map, names, values, note, added);
    }
    if (CTitleDatabase* titles = GetTitleDatabase()) {
        titles->GetSampleValues(names, values, note);
        AddSamplePairs(map, names, values, note, added);
    }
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
    SetLookupDatabaseFiles(InstalledLookupFiles);
    SetSampleLookupCompleter(CompleteSampleFromLookup);
    CDatabaseDocument::SetSampleLookupValues(AddLookupSampleValues);
}

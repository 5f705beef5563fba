#pragma once
// The animal titles database ("cavytitles.dat"): one title record per title an animal can carry, which
// the record store copies an animal's short title and highlight style from, and which the importers
// add to. Its one loaded instance changes as the breeds database's does (CLoadedLookupDatabase).

#include "lookupfiles/LoadedLookupDatabase.h"
#include "lookupfiles/LookupDatabase.h"
#include "lookupfiles/StandardRecordSet.h"
#include "store/document/LookupDatabaseFiles.h"

class CTitleDatabase : public CLookupDatabase
{
    DECLARE_DYNAMIC(CTitleDatabase)
public:
    // The file's name without its ".dat".
    static constexpr LPCTSTR kBaseFileName = kTitlesDatabaseName;
    static constexpr int kSampleValueCount = 30;

    CTitleDatabase();

    // A title the user is about to add gets the "Default" highlight style.
    void PrepareNewRecord(CRecord& record) override;
    // "animal1title" to "animal30title": two standard titles for sample animals 5 and 11 and 8 and 13,
    // the others empty.
    void GetSampleValues(CStringArray& names, CStringArray& values, CString& added);

private:
    CStandardRecordSet m_standardTitles;
};

// The program's one loaded titles database, through which every change is made.
CLoadedLookupDatabase& LoadedTitleDatabase();
// The loaded titles database; null before OpenTitleDatabase and after CloseTitleDatabase.
CTitleDatabase* GetTitleDatabase();
void OpenTitleDatabase();
void CloseTitleDatabase();

// Adds a title of that full and short title (either may be empty) with up to 19 further field values,
// without looking for one already there; a failure shows "Failed to update animal title database".
// TRUE on success.
BOOL AddTitle(const CString& fullTitle, const CString& shortTitle, int count,
              const LookupFieldRequest* requests);

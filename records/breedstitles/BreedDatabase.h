#pragma once
// The breeds database ("vuvizuzivi.dat"): one breed record per standard breed, from which an animal's
// breed fields are filled at once. Its one loaded instance is opened at start-up and whenever the
// database document finds none, and every change goes through a fresh copy that is saved and swapped
// in (CLoadedLookupDatabase), so callers fetch it again after each command.

#include "lookupfiles/LoadedLookupDatabase.h"
#include "lookupfiles/LookupDatabase.h"
#include "lookupfiles/StandardRecordSet.h"
#include "store/document/LookupDatabaseFiles.h"

#include <vector>

class CBreedDatabase : public CLookupDatabase
{
    DECLARE_DYNAMIC(CBreedDatabase)
public:
    // The file's name without its ".dat", which the save's name clash check and the backups share.
    static constexpr LPCTSTR kBaseFileName = kBreedsDatabaseName;
    // The sample data's table: its keys in order and the breeds of its six default slots.
    static constexpr int kSampleValueCount = 208;
    static constexpr int kSampleSlotCount = 6;

    CBreedDatabase();

    // The genotype fields, in the field table's order.
    const std::vector<int>& GetGenotypeFields();
    // The sample data's names and values ("breed1", "animal1name" ...): the slot breeds of the database
    // (a missing one added to it and written, and told in `added`), the sample animals' breeds, dates,
    // registration numbers and tattoos.
    void GetSampleValues(CStringArray& names, CStringArray& values, CString& added);

private:
    CStandardRecordSet m_standardBreeds;
    std::vector<int> m_genotypeFields;
};

// The program's one loaded breeds database, through which every change is made.
CLoadedLookupDatabase& LoadedBreedDatabase();
// The loaded breeds database; null before OpenBreedDatabase and after CloseBreedDatabase.
CBreedDatabase* GetBreedDatabase();
// Loads the database (offering the first use's set-up) unless one is loaded.
void OpenBreedDatabase();
void CloseBreedDatabase();

// The changes the animal records ask for. Each is made to a fresh copy that is saved and swapped in;
// a failure shows "Failed to update breed database" and leaves the loaded database as it was. TRUE on
// success.
// The requested fields of the breed whose full breed is `fullBreed`.
BOOL UpdateBreed(const CString& fullBreed, int count, const LookupFieldRequest* requests);
// A new breed of that full and short breed with up to 19 further field values.
BOOL AddBreed(const CString& fullBreed, const CString& shortBreed, int count,
              const LookupFieldRequest* requests);
// The request texts appended to their fields' stored value lists.
BOOL AddBreedFieldValues(int count, const LookupFieldRequest* requests);

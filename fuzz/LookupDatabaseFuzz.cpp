// A whole lookup database file (the breeds or titles) through the lookup document's reader, then every
// record it holds read and its values in use gathered, as the start-up load does.

#include "fuzz/FuzzTarget.h"
#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"
#include "tests/lookupfiles/TestBreedDatabase.h"

#include <vector>

namespace {

FuzzBytes StoredBytes(CLookupDatabase& db)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.m_pDocument = &db;
        db.Serialize(ar);
        ar.Close();
    }
    return FuzzBytes(file.GetData(), file.GetData() + file.GetLength());
}

void AddBreed(CLookupDatabase& db, const char* name, const char* variety)
{
    db.BeginUpdate(0);
    CRecord* record = db.GetLookupRegister().CreateRecord(nullptr, nullptr, 0, nullptr);
    record->SetFieldText(kBreedFull, name);
    record->SetFieldText(kBreedVariety, variety);
    db.GetLookupRegister().CommitNewRecord(record);
    db.EndUpdate(TRUE);
}

} // namespace

void FuzzOneInput(const BYTE* data, size_t size)
{
    InstallLookupTestServices();
    CTestBreedDatabase db;
    std::vector<BYTE> bytes(data, data + size);
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    ar.m_pDocument = &db;
    db.Serialize(ar);
    db.AfterLoad();
}

std::vector<FuzzBytes> FuzzSeeds()
{
    InstallLookupTestServices();
    CTestBreedDatabase empty;
    CTestBreedDatabase filled;
    AddBreed(filled, "Abyssinian", "Red");
    AddBreed(filled, "Rex", "Agouti");
    CStringArray eyes;
    eyes.Add("Pink");
    eyes.Add("Dark");
    filled.CopyStoredValues(kBreedEyes, eyes);
    filled.SetDefaultRecord(1);
    filled.SetChosenSetName("Standard");
    return {StoredBytes(empty), StoredBytes(filled)};
}

/*
 * Fills in the rest of a sample record once its full breed or full title is known, by fetching the
 * other fields from the matching lookup database.
 */
#include "records/breedstitles/SampleLookupCompletion.h"

#include "records/breedstitles/BreedDatabase.h"
#include "records/breedstitles/BreedRecord.h"
#include "records/breedstitles/TitleDatabase.h"
#include "records/breedstitles/TitleRecord.h"

namespace {

// Copies every field of the table but the key from the key's record into the record.
void CopyFromLookup(CLookupDatabase* database, int keyField, const CString& text, CRecord& record)
{
    if (!database) return;
    LookupFieldRequest requests[kLookupRequestCount];
    CIdArray excluded;
    // The key is left out since its text is already in the record.
    excluded.Add(DWORD(keyField));
    const int count = database->BuildFieldRequests(requests, excluded);
    // Any result but 1 ends here, before the record has been touched.
    if (database->FetchByKey(keyField, text, count, requests) != 1) return;
    CLookupDatabase::ApplyRequests(count, requests, record);
}

} // namespace

void CompleteSampleFromLookup(CRecord& record, int fieldId, const CString& text)
{
    if (fieldId == kBreedFullField) CopyFromLookup(GetBreedDatabase(), kBreedFullField, text, record);
    if (fieldId == kTitleFullField) CopyFromLookup(GetTitleDatabase(), kTitleFullField, text, record);
}

/*
 * Defines the breeds lookup database and the one loaded instance the program works with. The field
 * table lists the fields a breed carries, their roles and the control that shows each. Reading
 * goes through GetBreedDatabase, while UpdateBreed, AddBreed and AddBreedFieldValues each pass
 * ChangeLookupDatabase a function that edits the copy it is given and reports whether that worked,
 * together with the message for a failure.
 */
#include "records/breedstitles/BreedDatabase.h"

#include "lookupfiles/LoadedLookupDatabase.h"
#include "lookupfiles/LookupTexts.h"
#include "records/breedstitles/BreedRecord.h"
#include "records/breedstitles/LookupChanges.h"
#include "resources/lookup.h"
#include "resources/lookup_databases.h"
#include "resources/lookup_selector.h"
#include "resources/resource.h"

#include <memory>
#include <vector>

IMPLEMENT_DYNAMIC(CBreedDatabase, CLookupDatabase)

namespace {

// The fields an animal copies from its breed, with the controls of the breed pages that show them.
const LookupFieldInfo kBreedFieldTable[] = {
    {kBreedFullField, kLookupIdentifying | kLookupCompanion | kLookupFirstPage, 41166},
    {kBreedShortField, kLookupIdentifying | kLookupCompanion | kLookupFirstPage, 41173},
    {kBreedGestationField, kLookupFirstPage, 41169},
    {kBreedVarietyField, kLookupValueList | kLookupFirstPage, 41180},
    {kBreedGroupField, kLookupValueList | kLookupFirstPage, 41170},
    {kBreedFurTypeField, kLookupValueList | kLookupFirstPage, 41167},
    {kBreedCoatPatternField, kLookupValueList | kLookupFirstPage, 41159},
    {kBreedCoatColourField, kLookupValueList | kLookupFirstPage, 41157},
    {kBreedEyeColourField, kLookupValueList | kLookupFirstPage, 41164},
    {kBreedEarTypeField, kLookupValueList | kLookupFirstPage, 41162},
    {kBreedTailTypeField, kLookupValueList | kLookupFirstPage, 41177},
    {kBreedBreedGenotypeField, kLookupGenotypePage, 41156},
    {kBreedOtherGenotypeField, kLookupGenotypePage, 41172},
    {kBreedDiseaseGenotypeField, kLookupGenotypePage, 41161},
    {kBreedCoatPatternGenotypeField, kLookupGenotypePage, 41160},
    {kBreedCoatColourGenotypeField, kLookupGenotypePage, 41158},
    {kBreedEyeColourGenotypeField, kLookupGenotypePage, 41165},
    {0, 0, 0},
};

CString BreedsUpdateFailed()
{
    return SubstitutedTerms(LoadedString(IDS_BREEDS_UPDATE_FAILED));
}

} // namespace

CLoadedLookupDatabase& LoadedBreedDatabase()
{
    // Built on the first call, so it does not depend on the order in which other static objects
    // are set up. The function passed in makes the database object when one is needed.
    static CLoadedLookupDatabase loaded([] { return std::make_unique<CBreedDatabase>(); });
    return loaded;
}

CBreedDatabase::CBreedDatabase()
    : CLookupDatabase(BreedSchema(), CString(kBaseFileName) + ".dat", kBreedFieldTable, kBreedGroupField),
      m_standardBreeds({kBreedFullField, kBreedShortField, kBreedGroupField, kBreedEyeColourField,
                        kBreedGestationField, kBreedVarietyField},
                       IDR_LOOKUP_STANDARD_BREEDS, IDS_LOOKUP_BREEDS_PROMPT)
{
    // The set is a member and so is constructed after the base class; it can be handed to the base
    // only here, not in the base's constructor call.
    AddStandardSet("Standard", m_standardBreeds);
    m_strDeletePromptName = "PromptConfirmDeleteBreed";
    m_selectorListPages = {IDS_BREED_SELECTOR_CAPTION, IDD_BREED_SELECTOR_CRITERIA,
                           IDD_BREED_SELECTOR_SORT_ORDER, IDD_BREED_SELECTOR_COLUMNS};
}

const std::vector<int>& CBreedDatabase::GetGenotypeFields()
{
    // Filled on the first call and kept. The vector belongs to this database object, so a
    // reference to it must not be held across a change that swaps the object.
    if (m_genotypeFields.empty()) {
        // The walk ends at the row whose field id is 0, so the table must keep that row last. As
        // it stands, six rows carry the genotype page flag.
        for (const LookupFieldInfo* row = GetFieldTable(); row->m_nFieldId != 0; ++row)
            if (row->m_nFlags & kLookupGenotypePage) m_genotypeFields.push_back(row->m_nFieldId);
    }
    return m_genotypeFields;
}

CBreedDatabase* GetBreedDatabase()
{
    // The cast holds because the loaded instance's factory makes nothing but CBreedDatabase; a
    // null pointer stays null through it.
    return static_cast<CBreedDatabase*>(LoadedBreedDatabase().Get());
}

void OpenBreedDatabase()
{
    LoadedBreedDatabase().Open();
}

void CloseBreedDatabase()
{
    LoadedBreedDatabase().Close();
}

BOOL UpdateBreed(const CString& fullBreed, int count, const LookupFieldRequest* requests)
{
    return ChangeLookupDatabase(
        LoadedBreedDatabase(),
        [&](CLookupDatabase& copy) {
            // Only a result of exactly 1 counts as success; any other makes the change fail.
            return copy.UpdateByKey(kBreedFullField, fullBreed, count, requests) == 1;
        },
        BreedsUpdateFailed());
}

BOOL AddBreed(const CString& fullBreed, const CString& shortBreed, int count,
              const LookupFieldRequest* requests)
{
    int total = 0;
    // The keys are put together with the caller's requests in one new array, whose length comes
    // back in `total`. AddRecord must therefore get `total`, not `count`. The lambda reads the
    // array by reference, so `all` has to stay alive until ChangeLookupDatabase returns.
    const auto all =
        RequestsAfterKeys(kBreedFullField, fullBreed, kBreedShortField, shortBreed, count, requests, total);
    return ChangeLookupDatabase(
        LoadedBreedDatabase(), [&](CLookupDatabase& copy) { return copy.AddRecord(total, all.get()) == 1; },
        BreedsUpdateFailed());
}

// No breed is named here, unlike in the two functions above: the requests carry just fields and
// texts, and the change concerns the value lists rather than a breed's record.
BOOL AddBreedFieldValues(int count, const LookupFieldRequest* requests)
{
    return ChangeLookupDatabase(
        LoadedBreedDatabase(),
        [&](CLookupDatabase& copy) { return copy.AddStoredValues(count, requests) == 1; },
        BreedsUpdateFailed());
}

/*
 * Tells which field ids of each kind an older stored vet or vaccination record holds. The first
 * call for a type builds its whole array, one entry per version, by copying the entry before and
 * appending what is new; later calls only pick an entry. The lists stand in stored order, so the
 * ids of an existing entry must not be rearranged.
 */
#include "records/health/HealthVersions.h"

#include "records/health/VaccinationFields.h"
#include "records/health/VetFields.h"

#include <array>
#include <initializer_list>

namespace {

// When a type's stored version goes up, the version that was current needs an entry of its own and
// a higher count here, or PickVersion answers it with empty lists.
constexpr int kVetOlderVersionCount = 3;
constexpr int kVaccinationOlderVersionCount = 4;

void AppendHealthIds(CIdArray& ids, std::initializer_list<int> more)
{
    for (int id : more)
        ids.Add(DWORD(id));
}

// The user fields beyond User3 that both types gained in one version: flags, texts, dates, currencies
// and counts, each at the end of its kind.
void AppendLaterUserFields(CHealthVersionFields& v)
{
    AppendHealthIds(v.flags, {383, 384, 385, 386, 387});
    AppendHealthIds(v.texts, {376, 377});
    AppendHealthIds(v.dates, {378, 379, 380, 381, 382});
    AppendHealthIds(v.currencies, {388, 389, 390, 391, 392});
    AppendHealthIds(v.counts, {393, 394, 395, 396, 397});
}

// Called after the last append, so that each lookup is made from a finished list.
template <size_t N> void BuildLookups(std::array<CHealthVersionFields, N>& versions)
{
    for (CHealthVersionFields& fields : versions)
        for (CIdArray* list :
             {&fields.flags, &fields.texts, &fields.dates, &fields.currencies, &fields.links, &fields.counts})
            list->BuildReverseLookup();
}

// Each version starts from the one before and adds what it brought.
std::array<CHealthVersionFields, kVetOlderVersionCount> BuildVetVersions()
{
    using namespace vet_fields;
    std::array<CHealthVersionFields, kVetOlderVersionCount> v;
    AppendHealthIds(v[0].texts, {kSummary, 2, 3, 4, kNotes});
    AppendHealthIds(v[0].dates, {kVisitDate});
    AppendHealthIds(v[0].currencies, {kFee});
    AppendHealthIds(v[0].links, {kAnimal, kVet});
    v[1] = v[0];
    AppendHealthIds(v[1].flags, {kHasAddedAccountingRecord, kHasAddedAppointmentRecord});
    v[2] = v[1];
    AppendLaterUserFields(v[2]);
    BuildLookups(v);
    return v;
}

std::array<CHealthVersionFields, kVaccinationOlderVersionCount> BuildVaccinationVersions()
{
    using namespace vaccination_fields;
    std::array<CHealthVersionFields, kVaccinationOlderVersionCount> v;
    // Brand, batch numbers, type is the stored order though not the id order: set 1 gives 233,
    // 234, 232.
    AppendHealthIds(v[0].texts, {BrandField(1), BatchNumbersField(1), TypeField(1), 2, 3, 4, kNotes});
    AppendHealthIds(v[0].dates, {kDate});
    AppendHealthIds(v[0].links, {kAnimal, kVet});
    v[1] = v[0];
    // Sets 2 to 4 land behind the notes, as 236, 237, 235 up to 242, 243, 241.
    for (int n = 2; n <= 4; ++n)
        AppendHealthIds(v[1].texts, {BrandField(n), BatchNumbersField(n), TypeField(n)});
    v[2] = v[1];
    AppendHealthIds(v[2].flags, {kHasAddedVetRecord});
    v[3] = v[2];
    AppendLaterUserFields(v[3]);
    BuildLookups(v);
    return v;
}

template <size_t N>
const CHealthVersionFields& PickVersion(const std::array<CHealthVersionFields, N>& versions, int version)
{
    static const CHealthVersionFields none;
    // 0x0103 counts as version 3, which has an entry for vaccinations but not for vets; the mask
    // also keeps the index from being negative.
    const int stored = version & 0xFF;
    return stored < int(N) ? versions[size_t(stored)] : none;
}

} // namespace

const CHealthVersionFields& VetVersionFields(int version)
{
    static const auto versions = BuildVetVersions();
    return PickVersion(versions, version);
}

const CHealthVersionFields& VaccinationVersionFields(int version)
{
    static const auto versions = BuildVaccinationVersions();
    return PickVersion(versions, version);
}

/*
 * Builds the field id lists of the older animal versions, one set of lists by kind (flags, texts,
 * dates and so on) for each version, and hands them out by version number. The table is
 * cumulative: each version is copied from the one before and then extended, so the statements must
 * stay in version order. AnimalVersionFields builds the table on its first call and returns
 * references into it, which stay valid from then on.
 */
#include "records/animals/AnimalVersions.h"

#include <array>

namespace {

void AppendIds(CIdArray& ids, std::initializer_list<int> more)
{
    for (int id : more)
        ids.Add(DWORD(id));
}

// Each version starts from the one before and adds what it brought; only the first versions insert
// texts in the middle of the list.
std::array<CAnimalVersionFields, kAnimalOlderVersionCount> BuildVersions()
{
    std::array<CAnimalVersionFields, kAnimalOlderVersionCount> v;
    AppendIds(v[0].flags, {17, 18});
    AppendIds(v[0].texts, {15, 2,  3,  4,  40, 64, 65, 82, 83, 84, 66, 70, 72, 74, 5,  16, 19, 20, 41, 47,
                           48, 49, 50, 61, 32, 33, 36, 37, 63, 43, 44, 71, 73, 75, 76, 77, 67, 68, 62, 21});
    AppendIds(v[0].dates, {30, 31, 52, 54, 42, 45});
    AppendIds(v[0].currencies, {22, 23});
    AppendIds(v[0].links, {27, 28, 25, 24, 26, 51, 53});
    v[1] = v[0];
    // The new id goes directly before 63, so the run reads 37, 85, 63, 43. Later versions inherit
    // that place through the copies.
    v[1].texts.InsertAt(v[1].texts.IndexOf(63), DWORD(85));
    v[2] = v[1];
    v[2].texts.InsertAt(v[2].texts.IndexOf(67), DWORD(86));
    v[3] = v[2];
    AppendIds(v[3].texts, {87});
    v[4] = v[3];
    AppendIds(v[4].texts, {89, 90, 91});
    v[5] = v[4];
    AppendIds(v[5].flags, {92});
    v[6] = v[5];
    AppendIds(v[6].flags, {383, 384, 385, 386, 387});
    AppendIds(v[6].texts, {376, 377});
    AppendIds(v[6].dates, {378, 379, 380, 381, 382});
    AppendIds(v[6].currencies, {388, 389, 390, 391, 392});
    AppendIds(v[6].counts, {393, 394, 395, 396, 397});
    v[7] = v[6];
    AppendIds(v[7].flags, {420});
    AppendIds(v[7].texts, {93, 416, 417, 418, 419});
    v[8] = v[7];
    AppendIds(v[8].flags, {421});
    v[9] = v[8];
    AppendIds(v[9].flags, {425, 426});
    AppendIds(v[9].texts, {427, 428, 429});
    v[10] = v[9];
    AppendIds(v[10].texts, {435});
    v[11] = v[10];
    AppendIds(v[11].texts, {440, 463, 462});
    AppendIds(v[11].dates, {436, 438});
    AppendIds(v[11].times, {437, 439});
    AppendIds(v[11].links, {458, 459, 460, 461});
    v[12] = v[11];
    AppendIds(v[12].texts, {464});
    // The lookups are built after all copies and additions, so each is made from its list's final
    // content.
    for (CAnimalVersionFields& fields : v) {
        for (CIdArray* list : {&fields.flags, &fields.texts, &fields.dates, &fields.times, &fields.currencies,
                               &fields.links, &fields.counts})
            list->BuildReverseLookup();
    }
    return v;
}

} // namespace

const CAnimalVersionFields& AnimalVersionFields(int version)
{
    static const auto versions = BuildVersions();
    static const CAnimalVersionFields none;
    // A version outside the table gets the shared empty set, so the caller needs no null check.
    return version >= 0 && version < kAnimalOlderVersionCount ? versions[version] : none;
}

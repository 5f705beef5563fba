/*
 * Builds, on first use, a table of field ids indexed by stored version number, from which
 * ShowVersionFields answers. The ids stand in stored order, so reordering or inserting among them
 * would misread old records.
 */
#include "records/shows/ShowVersions.h"

#include <array>

namespace {

void AppendShowIds(CIdArray& ids, std::initializer_list<int> more)
{
    for (int id : more)
        ids.Add(DWORD(id));
}

// Each version starts from the one before and adds what it brought, always at the end of a list.
std::array<CShowVersionFields, kShowOlderVersionCount> BuildShowVersions()
{
    std::array<CShowVersionFields, kShowOlderVersionCount> v;
    AppendShowIds(v[0].flags, {166, 167, 168, 169, 174, 176});
    AppendShowIds(v[0].texts, {155, 157, 160, 161, 2, 3, 4, 158, 165, 159, 163, 164, 193, 199, 5});
    AppendShowIds(v[0].dates, {156, 195, 198});
    AppendShowIds(v[0].currencies, {194, 196});
    AppendShowIds(v[0].links, {154, 162});
    v[1] = v[0];
    AppendShowIds(v[1].texts, {200});
    AppendShowIds(v[1].links, {201});
    v[2] = v[1];
    AppendShowIds(v[2].links, {202});
    v[3] = v[2];
    AppendShowIds(v[3].flags, {203, 204, 205});
    v[4] = v[3];
    AppendShowIds(v[4].flags, {211, 224, 225});
    AppendShowIds(v[4].texts, {212});
    AppendShowIds(v[4].links, {208, 209});
    // Versions 5 and 7 add no fields but still need their own entries, because the version number
    // is the index.
    v[5] = v[4];
    v[6] = v[5];
    AppendShowIds(v[6].texts, {352, 353});
    v[7] = v[6];
    v[8] = v[7];
    AppendShowIds(v[8].flags, {383, 384, 385, 386, 387});
    AppendShowIds(v[8].texts, {376, 377});
    AppendShowIds(v[8].dates, {378, 379, 380, 381, 382});
    AppendShowIds(v[8].currencies, {388, 389, 390, 391, 392});
    AppendShowIds(v[8].counts, {393, 394, 395, 396, 397});
    v[9] = v[8];
    AppendShowIds(v[9].texts, {359});
    // Done after all the copying and appending, so that each lookup covers its finished list.
    for (CShowVersionFields& fields : v) {
        for (CIdArray* list :
             {&fields.flags, &fields.texts, &fields.dates, &fields.currencies, &fields.links, &fields.counts})
            list->BuildReverseLookup();
    }
    return v;
}

} // namespace

const CShowVersionFields& ShowVersionFields(int version)
{
    static const auto versions = BuildShowVersions();
    static const CShowVersionFields none;
    // Higher bits are dropped first: 0x103 selects version 3, while 0x10A becomes 10 and gets the
    // empty lists.
    const int stored = version & 0xFF;
    return stored < kShowOlderVersionCount ? versions[stored] : none;
}

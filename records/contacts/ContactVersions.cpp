/*
 * Works out which field ids a contact stored in an older version holds, and in what order. The
 * lists are built cumulatively for versions 0 to 8 on the first lookup, and later lookups return
 * references into that same array.
 */
#include "records/contacts/ContactVersions.h"

#include <array>

namespace {

constexpr int kLastOlderVersion = 8;

void Append(CIdArray& ids, std::initializer_list<int> more)
{
    for (int id : more)
        ids.Add(DWORD(id));
}

// Each version starts from the one before and adds what it brought.
std::array<CContactVersionFields, kLastOlderVersion + 1> BuildVersions()
{
    std::array<CContactVersionFields, kLastOlderVersion + 1> v;
    // The ids follow stored order, not numeric order (115 comes before 114), so they must not be
    // sorted.
    Append(v[0].flags, {105, 106, 108, 109, 110, 111, 112, 113, 115, 114, 116});
    Append(v[0].texts, {96, 95, 94, 98, 2, 3, 4, 101, 102, 104, 5, 99, 100, 103});
    v[1] = v[0];
    Append(v[1].texts, {117, 118, 119, 120});
    v[2] = v[1];
    Append(v[2].flags, {121});
    v[3] = v[2];
    Append(v[3].flags, {122, 123, 124});
    v[4] = v[3];
    Append(v[4].flags, {125, 363, 364, 365, 366, 367});
    v[5] = v[4];
    Append(v[5].texts, {370});
    Append(v[5].dates, {368, 369});
    v[6] = v[5];
    Append(v[6].flags, {383, 384, 385, 386, 387});
    Append(v[6].texts, {371, 372, 373, 374, 376, 377});
    Append(v[6].dates, {378, 379, 380, 381, 382});
    Append(v[6].currencies, {388, 389, 390, 391, 392});
    Append(v[6].counts, {393, 394, 395, 396, 397});
    v[7] = v[6];
    Append(v[7].texts, {97});
    v[8] = v[7];
    Append(v[8].texts, {422, 423, 424});
    // Reverse lookups are built last, once no list will be copied or extended again.
    for (CContactVersionFields& fields : v) {
        for (CIdArray* list :
             {&fields.flags, &fields.texts, &fields.dates, &fields.currencies, &fields.counts})
            list->BuildReverseLookup();
    }
    return v;
}

} // namespace

const CContactVersionFields& ContactVersionFields(int version)
{
    static const auto versions = BuildVersions();
    // Only the low byte counts: 0x105 gives version 5, while 9 is held to 8, the last entry.
    const int stored = version & 0xFF;
    return versions[stored < kLastOlderVersion ? stored : kLastOlderVersion];
}

/*
 * Supplies the field ids that appointments of older stored versions hold, sorted by kind.
 * BuildAppointmentVersions fills the lists and then their reverse lookups, and
 * AppointmentVersionFields picks one set by version number. The order of ids within a list is data
 * and must not be rearranged.
 */
#include "records/diary/DiaryVersions.h"

#include <array>

namespace {

void AppendDiaryIds(CIdArray& ids, std::initializer_list<int> more)
{
    for (int id : more)
        ids.Add(DWORD(id));
}

// Version 1 added the user's own fields at the end of each list; the repeat, the done flags and the
// administrative fields came with the current version.
std::array<CAppointmentVersionFields, kAppointmentOlderVersionCount> BuildAppointmentVersions()
{
    std::array<CAppointmentVersionFields, kAppointmentOlderVersionCount> v;
    AppendDiaryIds(v[0].flags, {277});
    AppendDiaryIds(v[0].texts, {270, 2, 3, 4, 5});
    AppendDiaryIds(v[0].dates, {268, 271, 273});
    AppendDiaryIds(v[0].times, {269, 272, 274});
    AppendDiaryIds(v[0].links, {275, 276});
    // Copied only when version 0 is complete, so version 1 starts with all its ids and appends:
    // its flags become 277, then 383 to 387.
    v[1] = v[0];
    AppendDiaryIds(v[1].flags, {383, 384, 385, 386, 387});
    AppendDiaryIds(v[1].texts, {376, 377});
    AppendDiaryIds(v[1].dates, {378, 379, 380, 381, 382});
    AppendDiaryIds(v[1].currencies, {388, 389, 390, 391, 392});
    AppendDiaryIds(v[1].counts, {393, 394, 395, 396, 397});
    // The lookups are built after the last id has been added, so they cover the full lists.
    for (CAppointmentVersionFields& fields : v) {
        for (CIdArray* list : {&fields.flags, &fields.texts, &fields.dates, &fields.times, &fields.currencies,
                               &fields.links, &fields.counts})
            list->BuildReverseLookup();
    }
    return v;
}

} // namespace

const CAppointmentVersionFields& AppointmentVersionFields(int version)
{
    static const auto versions = BuildAppointmentVersions();
    static const CAppointmentVersionFields none;
    // Masking gives 0 to 255, so the index cannot be negative: 0x101 selects version 1, while
    // 0x102 gives 2 and so the empty set.
    const int stored = version & 0xFF;
    return stored < kAppointmentOlderVersionCount ? versions[stored] : none;
}

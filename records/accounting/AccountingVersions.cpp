/*
 * Lists, for each older stored version, the field ids of every kind in the order their values were
 * stored. Each version starts as a copy of the one before and appends its own fields, and
 * AccountingVersionFields returns the finished lists.
 */
#include "records/accounting/AccountingVersions.h"

#include <array>

namespace {

void AppendIds(CIdArray& ids, std::initializer_list<int> more)
{
    for (int id : more)
        ids.Add(DWORD(id));
}

// Version 1 added the user's own contact, version 2 the common user fields.
std::array<CAccountingVersionFields, kAccountingOlderVersionCount> BuildAccountingVersions()
{
    std::array<CAccountingVersionFields, kAccountingOlderVersionCount> v;
    // These ids describe data already written, so neither their values nor their order may change;
    // texts, for example, hold 303 before 302.
    AppendIds(v[0].flags, {310, 312});
    AppendIds(v[0].texts, {301, 303, 302, 313, 314, 2, 3, 4, 5});
    AppendIds(v[0].dates, {298, 311, 315});
    AppendIds(v[0].times, {316});
    AppendIds(v[0].currencies, {304, 305, 306, 307, 308, 309});
    AppendIds(v[0].links, {299, 300});
    // Copied before the additions, so version 1 has links 299, 300 and 317 while version 0 keeps
    // two.
    v[1] = v[0];
    AppendIds(v[1].links, {317});
    v[2] = v[1];
    AppendIds(v[2].flags, {383, 384, 385, 386, 387});
    AppendIds(v[2].texts, {376, 377});
    AppendIds(v[2].dates, {378, 379, 380, 381, 382});
    AppendIds(v[2].currencies, {388, 389, 390, 391, 392});
    AppendIds(v[2].counts, {393, 394, 395, 396, 397});
    // The lookups are built last, when no list will grow any more.
    for (CAccountingVersionFields& fields : v) {
        for (CIdArray* list : {&fields.flags, &fields.texts, &fields.dates, &fields.times, &fields.currencies,
                               &fields.links, &fields.counts})
            list->BuildReverseLookup();
    }
    return v;
}

} // namespace

const CAccountingVersionFields& AccountingVersionFields(int version)
{
    static const auto versions = BuildAccountingVersions();
    static const CAccountingVersionFields none;
    // The range is checked before the cast, since -1 as a size_t would be a huge index.
    if (version < 0 || version >= kAccountingOlderVersionCount) return none;
    return versions[size_t(version)];
}

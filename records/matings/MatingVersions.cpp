/*
 * Tables of the field ids that older stored versions of a mating and a trial mating hold, by kind
 * of field. Each table is built on first use by copying the previous version's lists and appending
 * the new ids, then its reverse lookups are built, and from then on it is only read. The two
 * public functions pick an entry by the version's low byte.
 */
#include "records/matings/MatingVersions.h"

#include <array>

namespace {

// Versions 0 to 3 of a mating and 0 to 1 of a trial mating are older ones; the numbers also size
// the arrays.
constexpr int kOlderMatingVersions = 4;
constexpr int kOlderTrialMatingVersions = 2;

// Keeps the order of the ids as written, which is the stored order, so they must not be sorted.
void AppendMatingIds(CIdArray& ids, std::initializer_list<int> more)
{
    for (int id : more)
        ids.Add(DWORD(id));
}

// Has to run after the last append and covers each of the six lists; a new kind of list must be
// added here as well.
void FinishMatingVersion(CMatingVersionFields& fields)
{
    for (CIdArray* list :
         {&fields.flags, &fields.texts, &fields.dates, &fields.currencies, &fields.links, &fields.counts})
        list->BuildReverseLookup();
}

// The user fields 4 and 5, dates, flags, amounts and counts came in together, in both types.
void AppendUserFields(CMatingVersionFields& fields)
{
    AppendMatingIds(fields.flags, {383, 384, 385, 386, 387});
    AppendMatingIds(fields.texts, {376, 377});
    AppendMatingIds(fields.dates, {378, 379, 380, 381, 382});
    AppendMatingIds(fields.currencies, {388, 389, 390, 391, 392});
    AppendMatingIds(fields.counts, {393, 394, 395, 396, 397});
}

// Each version starts from the one before and adds what it brought, always at the end of a list.
std::array<CMatingVersionFields, kOlderMatingVersions> BuildMatingVersions()
{
    std::array<CMatingVersionFields, kOlderMatingVersions> v;
    AppendMatingIds(v[0].texts, {2, 3, 4, 5, 132, 135, 137, 138, 139, 140, 144});
    AppendMatingIds(v[0].dates, {126, 127, 128});
    AppendMatingIds(v[0].currencies, {133, 134});
    AppendMatingIds(v[0].links, {130, 131});
    // Copy first, append after: version 3 counts thus run 393 to 397, then 147, 148, although the
    // last two ids are lower.
    v[1] = v[0];
    AppendMatingIds(v[1].flags, {145});
    v[2] = v[1];
    AppendUserFields(v[2]);
    v[3] = v[2];
    AppendMatingIds(v[3].counts, {147, 148});
    for (CMatingVersionFields& fields : v)
        FinishMatingVersion(fields);
    return v;
}

std::array<CMatingVersionFields, kOlderTrialMatingVersions> BuildTrialMatingVersions()
{
    std::array<CMatingVersionFields, kOlderTrialMatingVersions> v;
    AppendMatingIds(v[0].texts, {2, 3, 4, 5});
    AppendMatingIds(v[0].links, {287, 288});
    v[1] = v[0];
    AppendUserFields(v[1]);
    for (CMatingVersionFields& fields : v)
        FinishMatingVersion(fields);
    return v;
}

const CMatingVersionFields& NoMatingVersionFields()
{
    static const CMatingVersionFields none;
    return none;
}

} // namespace

const CMatingVersionFields& MatingVersionFields(int version)
{
    static const auto versions = BuildMatingVersions();
    // Masking also rules out a negative index: 0x102 reads as version 2, and -1 as 255, which
    // gives the empty lists.
    const int stored = version & 0xFF;
    return stored < kOlderMatingVersions ? versions[size_t(stored)] : NoMatingVersionFields();
}

const CMatingVersionFields& TrialMatingVersionFields(int version)
{
    static const auto versions = BuildTrialMatingVersions();
    const int stored = version & 0xFF;
    return stored < kOlderTrialMatingVersions ? versions[size_t(stored)] : NoMatingVersionFields();
}

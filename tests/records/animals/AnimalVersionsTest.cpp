/*
 * Checks that animal records stored in format versions 0 to 12 still decode, and that the record
 * class reports the right fields for each version. A table function builds the field ids of a
 * version. The first test has a writer pack a record from that table, unpacks it with the record
 * class and compares the fields held. The second asks the record class for its own lists and
 * compares two pairs of neighbouring versions, then version 0 with literal ids and version 12 with
 * the current schema.
 */
#include "AnimalTestHelpers.h"
#include "records/animals/AnimalRecord.h"
#include "records/animals/AnimalSchema.h"
#include "store/schema/RecordSchema.h"

#include "tests/records/OlderVersionWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

namespace {

// Starts from the lists of version 0 and adds what each later version brought, so the steps are
// cumulative: version 7 runs the branches for 1 to 7. Counts stay empty until version 6 and times
// until version 11.
COlderVersionFields VersionTable(int version)
{
    COlderVersionFields t;
    t.flags = {17, 18};
    t.texts = {15, 2,  3,  4,  40, 64, 65, 82, 83, 84, 66, 70, 72, 74, 5,  16, 19, 20, 41, 47,
               48, 49, 50, 61, 32, 33, 36, 37, 63, 43, 44, 71, 73, 75, 76, 77, 67, 68, 62, 21};
    t.dates = {30, 31, 52, 54, 42, 45};
    t.currencies = {22, 23};
    t.links = {27, 28, 25, 24, 26, 51, 53};
    // Puts id in front of the first text equal to before, and does nothing if there is none. It
    // has to return right after the insert, which invalidates the iterator the loop would go on
    // with.
    auto insertBefore = [&](int before, int id) {
        for (auto it = t.texts.begin(); it != t.texts.end(); ++it)
            if (*it == before) {
                t.texts.insert(it, id);
                return;
            }
    };
    // The texts of versions 1 and 2 go inside the list, not at its end: 85 lands between 37 and
    // 63, and 86 between 77 and 67.
    if (version >= 1) insertBefore(63, 85);
    if (version >= 2) insertBefore(67, 86);
    if (version >= 3) AppendFieldIds(t.texts, {87});
    if (version >= 4) AppendFieldIds(t.texts, {89, 90, 91});
    if (version >= 5) AppendFieldIds(t.flags, {92});
    if (version >= 6) {
        AppendFieldIds(t.flags, {383, 384, 385, 386, 387});
        AppendFieldIds(t.texts, {376, 377});
        AppendFieldIds(t.dates, {378, 379, 380, 381, 382});
        AppendFieldIds(t.currencies, {388, 389, 390, 391, 392});
        AppendFieldIds(t.counts, {393, 394, 395, 396, 397});
    }
    if (version >= 7) {
        AppendFieldIds(t.flags, {420});
        AppendFieldIds(t.texts, {93, 416, 417, 418, 419});
    }
    if (version >= 8) AppendFieldIds(t.flags, {421});
    if (version >= 9) {
        AppendFieldIds(t.flags, {425, 426});
        AppendFieldIds(t.texts, {427, 428, 429});
    }
    if (version >= 10) AppendFieldIds(t.texts, {435});
    if (version >= 11) {
        AppendFieldIds(t.texts, {440, 463, 462});
        AppendFieldIds(t.dates, {436, 438});
        AppendFieldIds(t.times, {437, 439});
        AppendFieldIds(t.links, {458, 459, 460, 461});
    }
    if (version >= 12) AppendFieldIds(t.texts, {464});
    return t;
}

TEST(AnimalVersions, EveryOlderVersionDecodesToExactlyItsFields)
{
    for (int version = 0; version <= 12; ++version) {
        const std::vector<BYTE> golden = Packed(COlderVersionWriter(VersionTable(version), 0x81, version, 5));
        ASSERT_EQ(golden[1], version);
        CAnimalRecord read;
        ASSERT_TRUE(read.UnpackValues(nullptr, golden.data(), 0, DWORD(golden.size()))) << version;
        const COlderVersionFields t = VersionTable(version);
        std::set<int> held;
        for (const std::vector<int>* list :
             {&t.flags, &t.texts, &t.dates, &t.times, &t.currencies, &t.links, &t.counts})
            held.insert(list->begin(), list->end());
        const CIdArray& stored = AnimalSchema().m_storedFields;
        // The comparison works both ways: a field of this version that was lost fails, and so does
        // a field of a later version that came out filled.
        for (INT_PTR i = 0; i < stored.GetSize(); ++i) {
            const int id = int(stored[i]);
            EXPECT_EQ(!read.IsFieldEmpty(id, 0), held.count(id) == 1)
                << "version " << version << " field " << id;
        }
        // The links keep their order: the n-th stored link points at record 7 + n.
        for (size_t n = 0; n < t.links.size(); ++n)
            EXPECT_EQ(read.GetFieldInt(t.links[n], -1, 0), int(7 + n)) << "version " << version;
        // Read again and written now, the record is of the current version.
        EXPECT_EQ(Packed(read)[1], 13);
    }
}

TEST(AnimalVersions, NeighbouringVersionsDifferOnlyWhereTheyShould)
{
    const CAnimalRecord record;
    // Slots 0 to 6 are flags, texts, dates, times, currencies, links and counts. One id array
    // serves all seven calls, so the comparisons below also depend on each call replacing what the
    // array held.
    auto lists = [&](int version) {
        std::vector<std::vector<int>> out(7);
        CIdArray ids;
        record.GetFlagFieldSet(version, ids);
        out[0] = Ids(ids);
        record.GetTextFieldSet(version, ids);
        out[1] = Ids(ids);
        record.GetDateFieldSet(version, ids);
        out[2] = Ids(ids);
        record.GetTimeFieldSet(version, ids);
        out[3] = Ids(ids);
        record.GetCurrencyFieldSet(version, ids);
        out[4] = Ids(ids);
        record.GetLinkFieldSet(version, ids);
        out[5] = Ids(ids);
        record.GetCountFieldSet(version, ids);
        out[6] = Ids(ids);
        return out;
    };
    // Each pair may differ by one flag at the end of the newer list. For 4 and 5 that is 92; once
    // it is popped, all seven lists have to be equal.
    for (auto [older, newer, choice] : {std::tuple{4, 5, 92}, std::tuple{7, 8, 421}}) {
        auto a = lists(older), b = lists(newer);
        EXPECT_EQ(b[0].back(), choice);
        b[0].pop_back();
        EXPECT_EQ(a, b) << older << " and " << newer;
    }
    const auto zero = lists(0);
    EXPECT_EQ(std::vector<int>(zero[1].begin(), zero[1].begin() + 4), (std::vector<int>{15, 2, 3, 4}));
    for (int absent : {85, 86})
        EXPECT_EQ(std::count(zero[1].begin(), zero[1].end(), absent), 0);
    EXPECT_TRUE(zero[3].empty());
    EXPECT_TRUE(zero[6].empty());
    EXPECT_EQ(zero[5].size(), 7u);
    // Version 12 stored what the current version stores.
    const CRecordSchema& schema = AnimalSchema();
    const auto twelve = lists(12);
    EXPECT_EQ(twelve[0], Ids(schema.m_flagFields));
    EXPECT_EQ(twelve[1], Ids(schema.m_textFields));
    EXPECT_EQ(twelve[2], Ids(schema.m_dateFields));
    EXPECT_EQ(twelve[3], Ids(schema.m_timeFields));
    EXPECT_EQ(twelve[4], Ids(schema.m_currencyFields));
    EXPECT_EQ(twelve[5], Ids(schema.m_linkFields));
    EXPECT_EQ(twelve[6], Ids(schema.m_wholeNumberFields));
    for (const auto& list : lists(13))
        EXPECT_TRUE(list.empty());
}

} // namespace

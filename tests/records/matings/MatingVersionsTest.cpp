/*
 * Proves that blocks stored under older versions still decode into the current record classes. A
 * table function lists the fields of a version, COlderVersionWriter writes a block holding just
 * those, and the current class reads it and packs it again. The other tests pin the field lists of
 * the schema and of single versions, and the refusal of a block from a later version.
 */
#include "records/matings/MatingRecord.h"
#include "records/matings/MatingSchema.h"
#include "records/matings/TrialMatingRecord.h"
#include "store/schema/RecordSchema.h"

#include "tests/records/OlderVersionWriter.h"
#include "tests/records/matings/MatingTestDatabase.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

// The stored versions as the stored layout gives them, written out field by field.
COlderVersionFields MatingVersionTable(int version)
{
    // Versions only add fields. Version 0 has texts, dates, currencies and links; version 1 adds
    // one flag; version 2 adds to every kind but the links and brings the first counts; version 3
    // adds two more counts.
    COlderVersionFields t;
    if (version >= 1) t.flags = {145};
    if (version >= 2) AppendFieldIds(t.flags, {383, 384, 385, 386, 387});
    t.texts = {2, 3, 4, 5, 132, 135, 137, 138, 139, 140, 144};
    if (version >= 2) AppendFieldIds(t.texts, {376, 377});
    t.dates = {126, 127, 128};
    if (version >= 2) AppendFieldIds(t.dates, {378, 379, 380, 381, 382});
    t.currencies = {133, 134};
    if (version >= 2) AppendFieldIds(t.currencies, {388, 389, 390, 391, 392});
    t.links = {130, 131};
    if (version >= 2) t.counts = {393, 394, 395, 396, 397};
    if (version >= 3) AppendFieldIds(t.counts, {147, 148});
    return t;
}

// Version 1 adds in one step the ids 376 to 397, the same ones the mating gains in its version 2.
COlderVersionFields TrialMatingVersionTable(int version)
{
    COlderVersionFields t;
    t.texts = {2, 3, 4, 5};
    t.links = {287, 288};
    if (version >= 1) {
        t.flags = {383, 384, 385, 386, 387};
        AppendFieldIds(t.texts, {376, 377});
        t.dates = {378, 379, 380, 381, 382};
        t.currencies = {388, 389, 390, 391, 392};
        t.counts = {393, 394, 395, 396, 397};
    }
    return t;
}

struct CVersionCase
{
    const char* type;
    COlderVersionFields (*table)(int);
    // The number of older versions, counted from 0: with 4, versions 0 to 3 are written and read
    // back.
    int versions;
    BYTE tag, current, lastPlain;
    std::unique_ptr<CRecord> (*make)();
    const CRecordSchema& (*schema)();
};

const CVersionCase kVersionCases[] = {
    {"mating", MatingVersionTable, 4, kMatingRecordTag, kMatingRecordVersion, kMatingLastPlainVersion,
     [] { return std::unique_ptr<CRecord>(new CMatingRecord); }, MatingSchema},
    {"trial mating", TrialMatingVersionTable, 2, kTrialMatingRecordTag, kTrialMatingRecordVersion,
     kTrialMatingLastPlainVersion, [] { return std::unique_ptr<CRecord>(new CTrialMatingRecord); },
     TrialMatingSchema},
};

// Each golden block, written by a record type holding exactly that version's fields, reads back to
// exactly those fields, the links in their order.
TEST(MatingVersions, EveryOlderVersionDecodesToExactlyItsFields)
{
    for (const CVersionCase& c : kVersionCases) {
        for (int version = 0; version < c.versions; ++version) {
            const COlderVersionFields t = c.table(version);
            const std::vector<BYTE> golden =
                PackedMating(COlderVersionWriter(t, c.tag, version, c.lastPlain));
            ASSERT_EQ(golden[0], c.tag);
            std::unique_ptr<CRecord> read = c.make();
            ASSERT_TRUE(read->UnpackValues(nullptr, golden.data(), 0, DWORD(golden.size())))
                << c.type << " " << version;
            // The kind of a field does not matter for the comparison below, so the six lists are
            // merged into one set of ids.
            std::set<int> held;
            for (const std::vector<int>* list :
                 {&t.flags, &t.texts, &t.dates, &t.currencies, &t.links, &t.counts})
                held.insert(list->begin(), list->end());
            const CIdArray& stored = c.schema().m_storedFields;
            // Walks the stored fields of the current schema, so both errors show: a field lost in
            // reading and a field filled that the version did not have. For a mating of version 2,
            // 383 must hold a value and 147 must be empty.
            for (INT_PTR i = 0; i < stored.GetSize(); ++i) {
                const int id = int(stored[i]);
                EXPECT_EQ(!read->IsFieldEmpty(id, 0), held.count(id) == 1)
                    << c.type << " version " << version << " field " << id;
            }
            // The writer numbers the links from 7 in their order, so a mating's 130 must read 7
            // and 131 must read 8; swapped parents would show here.
            for (size_t n = 0; n < t.links.size(); ++n)
                EXPECT_EQ(read->GetFieldInt(t.links[n], -1, 0), int(7 + n)) << c.type << " " << version;
            const std::vector<BYTE> rewritten = PackedMating(*read);
            EXPECT_EQ(rewritten[1], c.current) << "written again in the current version";
        }
    }
}

TEST(MatingVersions, TheCountSetsByVersion)
{
    const CMatingRecord mating;
    // Only versions 2 and 3 have a count set of their own. 0x103 answers like 3, which is its low
    // byte, while the current version 4 and the unknown 255 give an empty list.
    const struct
    {
        int version;
        std::vector<int> counts;
    } cases[] = {{1, {}},
                 {2, {393, 394, 395, 396, 397}},
                 {3, {393, 394, 395, 396, 397, 147, 148}},
                 {0x103, {393, 394, 395, 396, 397, 147, 148}},
                 {4, {}},
                 {255, {}}};
    for (const auto& c : cases) {
        CIdArray ids;
        mating.GetCountFieldSet(c.version, ids);
        EXPECT_EQ(MatingIds(ids), c.counts) << c.version;
    }
    // The current version stores version 3's fields and then the administration fields.
    const CRecordSchema& schema = MatingSchema();
    // The list is that of version 3 with 440 and 463 at its end; the dates likewise gain 436 and
    // 438, and the whole numbers gain nothing.
    EXPECT_EQ(MatingIds(schema.m_textFields),
              (std::vector<int>{2, 3, 4, 5, 132, 135, 137, 138, 139, 140, 144, 376, 377, 440, 463}));
    EXPECT_EQ(MatingIds(schema.m_dateFields),
              (std::vector<int>{126, 127, 128, 378, 379, 380, 381, 382, 436, 438}));
    EXPECT_EQ(MatingIds(schema.m_wholeNumberFields), (std::vector<int>{393, 394, 395, 396, 397, 147, 148}));
    CIdArray times;
    CTrialMatingRecord().GetTimeFieldSet(0, times);
    EXPECT_EQ(times.GetSize(), 0);
}

TEST(MatingVersions, AVersionAboveTheCurrentOneIsRefused)
{
    CMatingRecord mating;
    mating.SetFieldText(132, "2nd mating");
    std::vector<BYTE> later = PackedMating(mating);
    // Only the version byte of an otherwise well-formed block is raised, so the refusal can come
    // from nothing else.
    later[1] = kMatingRecordVersion + 1;
    CMatingRecord read;
    EXPECT_FALSE(read.UnpackValues(nullptr, later.data(), 0, DWORD(later.size())));
}

} // namespace

/*
 * Checks that packed show records of versions 0 to 9 can still be read, that the current version
 * extends version 9, and that later or shortened blocks are refused. ShowVersionTable lists the
 * field ids of each old version by kind of value. The same table serves twice: the older-version
 * writer builds a block from it, and after decoding it tells which fields must be filled. Packed
 * turns both those writers and current records into bytes.
 */
#include "persist/ByteBuffer.h"
#include "records/shows/ShowRecord.h"
#include "records/shows/ShowSchema.h"
#include "store/schema/RecordSchema.h"

#include "tests/records/OlderVersionWriter.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// The lists only grow: each version keeps the fields of the one before and appends its own.
// Version 0 has 6 flags, version 3 has 9 and version 4 has 12, while versions 5 and 7 add nothing.
// The order within a list counts too, because it is compared element by element with the schema
// and decides which record a link points at.
COlderVersionFields ShowVersionTable(int version)
{
    COlderVersionFields t;
    t.flags = {166, 167, 168, 169, 174, 176};
    if (version >= 3) AppendFieldIds(t.flags, {203, 204, 205});
    if (version >= 4) AppendFieldIds(t.flags, {211, 224, 225});
    if (version >= 8) AppendFieldIds(t.flags, {383, 384, 385, 386, 387});
    t.texts = {155, 157, 160, 161, 2, 3, 4, 158, 165, 159, 163, 164, 193, 199, 5};
    if (version >= 1) AppendFieldIds(t.texts, {200});
    if (version >= 4) AppendFieldIds(t.texts, {212});
    if (version >= 6) AppendFieldIds(t.texts, {352, 353});
    if (version >= 8) AppendFieldIds(t.texts, {376, 377});
    if (version >= 9) AppendFieldIds(t.texts, {359});
    t.dates = {156, 195, 198};
    if (version >= 8) AppendFieldIds(t.dates, {378, 379, 380, 381, 382});
    t.currencies = {194, 196};
    if (version >= 8) AppendFieldIds(t.currencies, {388, 389, 390, 391, 392});
    t.links = {154, 162};
    if (version >= 1) AppendFieldIds(t.links, {201});
    if (version >= 2) AppendFieldIds(t.links, {202});
    if (version >= 4) AppendFieldIds(t.links, {208, 209});
    // Counts start with version 8; for earlier versions this list stays empty.
    if (version >= 8) AppendFieldIds(t.counts, {393, 394, 395, 396, 397});
    return t;
}

// Takes the base type, so an older-version writer and a real show record go through the same call.
// The bytes are copied because the buffer ends with this function.
std::vector<BYTE> Packed(const CRecord& record)
{
    CByteBuffer out;
    record.PackValues(nullptr, out);
    return std::vector<BYTE>(out.GetData(), out.GetData() + out.GetSize());
}

TEST(ShowVersions, EveryOlderVersionDecodesToExactlyItsFields)
{
    for (int version = 0; version <= 9; ++version) {
        const std::vector<BYTE> golden = Packed(
            COlderVersionWriter(ShowVersionTable(version), kShowRecordTag, version, kShowLastPlainVersion));
        // The first byte is the tag and the second the version. Checking them first makes a wrong
        // header fail here and not as a puzzling decode error.
        ASSERT_EQ(golden[0], kShowRecordTag);
        ASSERT_EQ(golden[1], version);
        CShowRecord read;
        ASSERT_TRUE(read.UnpackValues(nullptr, golden.data(), 0, DWORD(golden.size()))) << version;
        const COlderVersionFields t = ShowVersionTable(version);
        std::set<int> held;
        for (const std::vector<int>* list :
             {&t.flags, &t.texts, &t.dates, &t.currencies, &t.links, &t.counts})
            held.insert(list->begin(), list->end());
        // The current schema's fields are walked, not the old version's, so fields that came later
        // are looked at too.
        const CIdArray& stored = ShowSchema().m_storedFields;
        for (INT_PTR i = 0; i < stored.GetSize(); ++i) {
            const int id = int(stored[i]);
            // Works both ways: a field in the table must have a value, and one outside it must be
            // empty. Field 440, for example, is in no old version and so must stay empty in all
            // ten passes.
            EXPECT_EQ(!read.IsFieldEmpty(id, 0), held.count(id) == 1)
                << "version " << version << " field " << id;
        }
        // The links keep their order: the n-th stored link points at record 7 + n.
        for (size_t n = 0; n < t.links.size(); ++n)
            EXPECT_EQ(read.GetFieldInt(t.links[n], -1, 0), int(7 + n)) << "version " << version;
        // Read again and written now, the record is of the current version, with the count-values byte.
        const std::vector<BYTE> rewritten = Packed(read);
        EXPECT_EQ(rewritten[1], kShowRecordVersion);
        EXPECT_EQ(rewritten[2], 1);
    }
}

// Copies the ids into a standard vector, which the test macros can compare and print.
std::vector<int> IdsOf(const CIdArray& ids)
{
    std::vector<int> out;
    for (INT_PTR i = 0; i < ids.GetSize(); ++i)
        out.push_back(int(ids[i]));
    return out;
}

// The current version stores what version 9 stored, then the administrative fields.
TEST(ShowVersions, TheCurrentVersionExtendsTheLastOlderOne)
{
    const CRecordSchema& schema = ShowSchema();
    const CShowRecord record;
    const COlderVersionFields nine = ShowVersionTable(9);
    // Takes the list by value, so the version 9 table itself is left unchanged.
    auto plus = [](std::vector<int> ids, std::initializer_list<int> more) {
        ids.insert(ids.end(), more);
        return ids;
    };
    EXPECT_EQ(IdsOf(schema.m_flagFields), nine.flags);
    EXPECT_EQ(IdsOf(schema.m_textFields), plus(nine.texts, {440, 463}));
    EXPECT_EQ(IdsOf(schema.m_dateFields), plus(nine.dates, {436, 438}));
    // The old version table has no list for times, so these two are compared with a literal list.
    EXPECT_EQ(IdsOf(schema.m_timeFields), (std::vector<int>{437, 439}));
    EXPECT_EQ(IdsOf(schema.m_currencyFields), nine.currencies);
    EXPECT_EQ(IdsOf(schema.m_wholeNumberFields), nine.counts);

    // Only the low eight bits of a version choose its lists; the current version and later have none.
    CIdArray low, high;
    record.GetFlagFieldSet(3, low);
    // 0x103 is 256 + 3, so its low eight bits are 3 and it must give the same flag list as version
    // 3.
    record.GetFlagFieldSet(0x103, high);
    EXPECT_EQ(IdsOf(low), ShowVersionTable(3).flags);
    EXPECT_EQ(IdsOf(high), IdsOf(low));
    CIdArray none;
    record.GetTextFieldSet(10, none);
    EXPECT_TRUE(IdsOf(none).empty());
}

// A block of a later version than this program writes is refused, which the register reports as the
// corrupt-file error; so is a block cut short.
TEST(ShowVersions, ALaterOrCutBlockIsRefused)
{
    CShowRecord record;
    record.SetFieldText(155, "Summer");
    const std::vector<BYTE> sound = Packed(record);
    std::vector<BYTE> later = sound;
    // Only the version byte differs from the sound block, so the refusal can come from nothing
    // else.
    later[1] = kShowRecordVersion + 1;
    CShowRecord read;
    EXPECT_FALSE(read.UnpackValues(nullptr, later.data(), 0, DWORD(later.size())));
    // Four bytes keep the tag, the version and the count-values byte but cut the block off inside
    // what follows, so the header is whole and the values are not.
    const std::vector<BYTE> cut(sound.begin(), sound.begin() + 4);
    EXPECT_FALSE(read.UnpackValues(nullptr, cut.data(), 0, DWORD(cut.size())));
}

} // namespace

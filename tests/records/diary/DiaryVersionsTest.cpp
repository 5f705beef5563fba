/*
 * Checks that appointment records stored by older versions can still be read, and that the current
 * layout extends them. A table of field ids per kind describes each old layout; a writer turns it
 * into bytes, the record class decodes those, and the outcome is held against the table. The same
 * table serves as the base for checking the current schema's lists.
 */
#include "persist/ByteBuffer.h"
#include "records/diary/AppointmentRecord.h"
#include "records/diary/DiaryFields.h"
#include "records/diary/DiarySchema.h"
#include "store/schema/RecordSchema.h"

#include "tests/records/OlderVersionWriter.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// The stored layouts of versions 0 and 1, written out here independently of the decoder.
COlderVersionFields AppointmentVersionTable(int version)
{
    // The order of the ids counts, because the schema's lists are later compared with these
    // element by element.
    COlderVersionFields t;
    t.flags = {277};
    t.texts = {270, 2, 3, 4, 5};
    t.dates = {268, 271, 273};
    t.times = {269, 272, 274};
    t.links = {275, 276};
    // Version 1 keeps all of version 0 and appends to it: 14 fields become 36.
    if (version >= 1) {
        AppendFieldIds(t.flags, {383, 384, 385, 386, 387});
        AppendFieldIds(t.texts, {376, 377});
        AppendFieldIds(t.dates, {378, 379, 380, 381, 382});
        AppendFieldIds(t.currencies, {388, 389, 390, 391, 392});
        AppendFieldIds(t.counts, {393, 394, 395, 396, 397});
    }
    return t;
}

std::vector<BYTE> PackedAppointment(const CRecord& record)
{
    CByteBuffer out;
    record.PackValues(nullptr, out);
    return std::vector<BYTE>(out.GetData(), out.GetData() + out.GetSize());
}

std::vector<int> IdList(const CIdArray& ids)
{
    std::vector<int> out;
    for (INT_PTR i = 0; i < ids.GetSize(); ++i)
        out.push_back(int(ids[i]));
    return out;
}

TEST(DiaryVersions, EachOlderVersionDecodesToExactlyItsFields)
{
    for (int version = 0; version <= 1; ++version) {
        const COlderVersionFields t = AppointmentVersionTable(version);
        const std::vector<BYTE> golden = PackedAppointment(
            COlderVersionWriter(t, kAppointmentRecordTag, version, kAppointmentLastPlainVersion));
        // Literal bytes and the loop's own number are used here, so a change to the leading byte
        // or to the place of the version is noticed.
        ASSERT_EQ(golden[0], 0x9F);
        ASSERT_EQ(golden[1], version);
        CAppointmentRecord read;
        ASSERT_TRUE(read.UnpackValues(nullptr, golden.data(), 0, DWORD(golden.size()))) << version;
        // The kinds are merged into one set, since the check below asks just whether a field was
        // stored at all.
        std::set<int> held;
        for (const std::vector<int>* list :
             {&t.flags, &t.texts, &t.dates, &t.times, &t.currencies, &t.links, &t.counts})
            held.insert(list->begin(), list->end());
        const CIdArray& stored = AppointmentSchema().m_storedFields;
        for (INT_PTR i = 0; i < stored.GetSize(); ++i) {
            const int id = int(stored[i]);
            // Works in both directions: a field the old version held must have arrived, and one it
            // did not hold must be empty. A value decoded into the wrong field therefore fails
            // too.
            EXPECT_EQ(!read.IsFieldEmpty(id, 0), held.count(id) == 1)
                << "version " << version << " field " << id;
        }
        // The values come from the older-version writer; 620 minutes is 10:20. They show that
        // contents, and not just presence, survive the decoding.
        EXPECT_EQ(read.GetFieldInt(diary_fields::kTime, -1, 0), 620) << version;
        EXPECT_EQ(read.GetFieldInt(diary_fields::kAnimal, -1, 0), 7) << version;
        EXPECT_EQ(read.GetFieldInt(diary_fields::kContact, -1, 0), 8) << version;
        // Written again, the record is of the current version, with the count-values byte.
        const std::vector<BYTE> rewritten = PackedAppointment(read);
        EXPECT_EQ(rewritten[1], kAppointmentRecordVersion);
        EXPECT_EQ(rewritten[2], 1);
    }
}

// Version 2 stores what version 1 stored, then the repeat, the done flags and the administrative
// fields; a later version than this program writes is refused.
TEST(DiaryVersions, TheCurrentVersionExtendsVersionOne)
{
    const CRecordSchema& schema = AppointmentSchema();
    const COlderVersionFields one = AppointmentVersionTable(1);
    // Takes the ids by value, so the version 1 table stays as it is for the next comparison.
    auto plus = [](std::vector<int> ids, std::initializer_list<int> more) {
        ids.insert(ids.end(), more);
        return ids;
    };
    EXPECT_EQ(IdList(schema.m_flagFields), plus(one.flags, {443, 444, 445}));
    EXPECT_EQ(IdList(schema.m_textFields), plus(one.texts, {440, 463}));
    EXPECT_EQ(IdList(schema.m_dateFields), plus(one.dates, {436, 438}));
    EXPECT_EQ(IdList(schema.m_timeFields), plus(one.times, {437, 439}));
    EXPECT_EQ(IdList(schema.m_currencyFields), one.currencies);
    EXPECT_EQ(IdList(schema.m_wholeNumberFields), plus(one.counts, {441, 442}));
    EXPECT_EQ(schema.m_nTypeIndex, 6);
    EXPECT_EQ(schema.m_strTypeName, "Appt");

    CAppointmentRecord record;
    record.SetFieldText(diary_fields::kDescription, "Vet");
    std::vector<BYTE> later = PackedAppointment(record);
    // Byte 1 holds the version. Raising it by one makes an otherwise valid record look as if a
    // later program had written it.
    later[1] = kAppointmentRecordVersion + 1;
    CAppointmentRecord read;
    EXPECT_FALSE(read.UnpackValues(nullptr, later.data(), 0, DWORD(later.size())));
}

// The check and repair of an old record fills "only remind when not done" and nothing else.
TEST(DiaryVersions, RepairOfAnOldRecordSetsOnlyRemindWhenNotDone)
{
    const std::vector<BYTE> golden = PackedAppointment(COlderVersionWriter(
        AppointmentVersionTable(0), kAppointmentRecordTag, 0, kAppointmentLastPlainVersion));
    CAppointmentRecord read;
    ASSERT_TRUE(read.UnpackValues(nullptr, golden.data(), 0, DWORD(golden.size())));
    // These have to be empty before the repair; otherwise the checks after it would not show what
    // the repair itself filled in.
    for (int id : {diary_fields::kRepeatCount, diary_fields::kRepeatPeriod, diary_fields::kDone,
                   diary_fields::kOnlyAutoDeleteWhenDone, diary_fields::kOnlyRemindWhenNotDone})
        EXPECT_TRUE(read.IsFieldEmpty(id, 0)) << id;
    read.ApplySchemaDefaults();
    // The default of -1 keeps an unset flag from passing as a stored 0.
    EXPECT_EQ(read.GetFieldInt(diary_fields::kOnlyRemindWhenNotDone, -1, 0), 1);
    EXPECT_TRUE(read.IsFieldEmpty(diary_fields::kDone, 0));
    EXPECT_TRUE(read.IsFieldEmpty(diary_fields::kOnlyAutoDeleteWhenDone, 0));
}

} // namespace

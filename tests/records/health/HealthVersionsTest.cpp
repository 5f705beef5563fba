/*
 * Checks how both health record types read stored blocks of bytes. For each version before the
 * current one, a table of the fields it held goes to a COlderVersionWriter, whose packed bytes a
 * real record then unpacks; the fields found filled must match the table exactly, and packing the
 * record again must give the current version. The second test packs a current record, alters one
 * byte or cuts the end off, and expects each result to be refused. Both run over the case list,
 * which ties each type to its schema, tag and table.
 */
#include "persist/ByteBuffer.h"
#include "records/health/VaccinationRecord.h"
#include "records/health/VaccinationSchema.h"
#include "records/health/VetRecord.h"
#include "records/health/VetSchema.h"
#include "store/schema/RecordSchema.h"

#include "tests/records/OlderVersionWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace {

// The later user fields both types gained in one version.
void AppendLaterUserFields(COlderVersionFields& t)
{
    // Added at the end of each list, after the ids already there, since the order in a list is the
    // order in the block.
    AppendFieldIds(t.flags, {383, 384, 385, 386, 387});
    AppendFieldIds(t.texts, {376, 377});
    AppendFieldIds(t.dates, {378, 379, 380, 381, 382});
    AppendFieldIds(t.currencies, {388, 389, 390, 391, 392});
    AppendFieldIds(t.counts, {393, 394, 395, 396, 397});
}

// The vet record's table of older layouts, written out by hand.
COlderVersionFields VetVersionTable(int version)
{
    COlderVersionFields t;
    // Assigned, not appended, so this has to come before AppendLaterUserFields adds its own flags.
    if (version >= 1) t.flags = {249, 250};
    t.texts = {247, 2, 3, 4, 5};
    t.dates = {246};
    t.currencies = {248};
    t.links = {244, 245};
    if (version >= 2) AppendLaterUserFields(t);
    return t;
}

// The vaccination record's: set 1 only, then sets 1 to 4, the vet record flag, the user fields.
COlderVersionFields VaccinationVersionTable(int version)
{
    COlderVersionFields t;
    if (version >= 2) t.flags = {342};
    // Within a set the order is brand, batch numbers, type, not that of the ids: set 1 is 233,
    // 234, 232. From version 1 sets 2 to 4 follow the texts 2 to 5.
    t.texts = {233, 234, 232, 2, 3, 4, 5};
    if (version >= 1) AppendFieldIds(t.texts, {236, 237, 235, 239, 240, 238, 242, 243, 241});
    t.dates = {231};
    t.links = {229, 230};
    if (version >= 3) AppendLaterUserFields(t);
    return t;
}

std::vector<BYTE> Packed(const CRecord& record)
{
    CByteBuffer out;
    record.PackValues(nullptr, out);
    return std::vector<BYTE>(out.GetData(), out.GetData() + out.GetSize());
}

struct CHealthVersionCase
{
    const char* type;
    std::function<std::unique_ptr<CRecord>()> make;
    const CRecordSchema& schema;
    COlderVersionFields (*table)(int);
    // How many versions come before the current one; the loop runs from 0 to one below it.
    int olderVersions;
    BYTE tag;
    BYTE current;
    BYTE lastPlain;
};

std::vector<CHealthVersionCase> Cases()
{
    return {
        {"vet", [] { return std::make_unique<CVetRecord>(); }, VetSchema(), &VetVersionTable, 3,
         kVetRecordTag, kVetRecordVersion, kVetLastPlainVersion},
        {"vaccination", [] { return std::make_unique<CVaccinationRecord>(); }, VaccinationSchema(),
         &VaccinationVersionTable, 4, kVaccinationRecordTag, kVaccinationRecordVersion,
         kVaccinationLastPlainVersion},
    };
}

TEST(HealthVersions, EveryOlderVersionDecodesToExactlyItsFields)
{
    for (const CHealthVersionCase& c : Cases()) {
        for (int version = 0; version < c.olderVersions; ++version) {
            const COlderVersionFields t = c.table(version);
            const std::vector<BYTE> golden = Packed(COlderVersionWriter(t, c.tag, version, c.lastPlain));
            // Checks the writer's own tag and version first, so that a later failure points to the
            // reading.
            ASSERT_EQ(golden[0], c.tag);
            ASSERT_EQ(golden[1], version);
            std::unique_ptr<CRecord> read = c.make();
            ASSERT_TRUE(read->UnpackValues(nullptr, golden.data(), 0, DWORD(golden.size())))
                << c.type << " " << version;
            std::set<int> held;
            for (const std::vector<int>* list :
                 {&t.flags, &t.texts, &t.dates, &t.currencies, &t.links, &t.counts})
                held.insert(list->begin(), list->end());
            const CIdArray& stored = c.schema.m_storedFields;
            for (INT_PTR i = 0; i < stored.GetSize(); ++i) {
                const int id = int(stored[i]);
                // Compared both ways over every stored field: one in the table must be filled, and
                // one outside it must be empty. For vet version 0 the flags 249 and 250 must be
                // empty, as the table has them only from version 1.
                EXPECT_EQ(!read->IsFieldEmpty(id, 0), held.count(id) == 1)
                    << c.type << " version " << version << " field " << id;
            }
            // Each kind keeps its stored order: the animal link points at record 7, the vet at 8.
            EXPECT_EQ(read->GetFieldInt(t.links[0], -1, 0), 7) << c.type << " " << version;
            EXPECT_EQ(read->GetFieldInt(t.links[1], -1, 0), 8) << c.type << " " << version;
            // Written again, the record is of the current version, with the count-values byte.
            const std::vector<BYTE> rewritten = Packed(*read);
            EXPECT_EQ(rewritten[1], c.current);
            EXPECT_EQ(rewritten[2], 1);
        }
    }
}

// Stored records are outside data: a later version, another type's tag, a header byte above 1 or a
// block cut short is refused, which the register reports as the corrupt-file error.
TEST(HealthVersions, ADamagedBlockIsRefused)
{
    for (const CHealthVersionCase& c : Cases()) {
        std::unique_ptr<CRecord> record = c.make();
        record->SetFieldText(2, "User text");
        const std::vector<BYTE> sound = Packed(*record);
        std::unique_ptr<CRecord> read = c.make();
        // The unaltered block must be accepted first, otherwise the refusals below would prove
        // nothing.
        ASSERT_TRUE(read->UnpackValues(nullptr, sound.data(), 0, DWORD(sound.size()))) << c.type;
        std::vector<BYTE> later = sound;
        later[1] = BYTE(c.current + 1);
        EXPECT_FALSE(read->UnpackValues(nullptr, later.data(), 0, DWORD(later.size()))) << c.type;
        std::vector<BYTE> otherTag = sound;
        otherTag[0] = BYTE(c.tag + 1);
        EXPECT_FALSE(read->UnpackValues(nullptr, otherTag.data(), 0, DWORD(otherTag.size()))) << c.type;
        std::vector<BYTE> badHeader = sound;
        badHeader[2] = 2;
        EXPECT_FALSE(read->UnpackValues(nullptr, badHeader.data(), 0, DWORD(badHeader.size()))) << c.type;
        // Cut after the tag, after the first three bytes, and one byte short of the end.
        for (size_t cut : {size_t(1), size_t(3), sound.size() - 1}) {
            const std::vector<BYTE> shorter(sound.begin(), sound.begin() + std::ptrdiff_t(cut));
            EXPECT_FALSE(read->UnpackValues(nullptr, shorter.data(), 0, DWORD(shorter.size())))
                << c.type << " cut at " << cut;
        }
    }
}

} // namespace

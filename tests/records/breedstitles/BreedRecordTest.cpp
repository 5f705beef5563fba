/*
 * Pins down the stored form of a breed record: the order and flags of its fields, and how blocks
 * written by older versions are read. The schema is compared with literal numbers, so a reordered
 * or renumbered field fails here before it can misread existing files. The decoding tests build
 * blocks by hand with StoredBreed and pass them to UnpackValues, which should fill the texts a
 * version had, leave later ones empty and refuse a version it does not know.
 */
#include "records/breedstitles/BreedRecord.h"

#include "lookupfiles/LookupFieldTable.h"
#include "store/schema/RecordSchema.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(BreedRecordType, FieldsInOrderWithTheirFlags)
{
    // The order of the stored fields is the order in which their texts are decoded, so it is part
    // of the file format. The first fourteen ids here are the ones version 1 holds in the decoding
    // test.
    const CRecordSchema& schema = BreedSchema();
    const std::vector<int> order = {64,  65,  66,  70,  71,  72,  73,  74,  75,  76,  77,
                                    86,  67,  68,  258, 93,  435, 464, 465, 466, 467, 468,
                                    469, 470, 471, 472, 473, 474, 475, 476, 477};
    ASSERT_EQ(schema.m_storedFields.GetSize(), INT_PTR(order.size()));
    for (size_t i = 0; i < order.size(); ++i) {
        const int id = order[i];
        EXPECT_EQ(int(schema.m_storedFields[INT_PTR(i)]), id) << i;
        // The default, 0x10E, covers every field not named in the earlier cases; a new field with
        // other flags needs a case of its own.
        const DWORD expected = id == 64 || id == 65     ? 0x13E
                               : id == 86               ? 0x70E
                               : id == 258 || id == 465 ? 0x20001
                                                        : 0x10E;
        EXPECT_EQ(schema.m_fieldFlags[id], expected) << id;
    }
    EXPECT_EQ(schema.m_uniqueKeyFields.GetSize(), 2);
    EXPECT_EQ(schema.m_nRecordTag, 0x98);
    EXPECT_EQ(schema.m_nRecordVersion, 4);
    EXPECT_EQ(schema.m_nLastPlainVersion, 1);
    EXPECT_EQ(schema.m_strNameFormat, "<AbbrevType>");
    EXPECT_EQ(schema.m_strTypeName, "Breed");
    EXPECT_EQ(GetBreedGenotypeFieldCount(), 6);
    EXPECT_EQ(GetBreedGenotypeFields(5).female, 471);
}

// A hand-made stored breed: tag, version, the extra byte above version 1, the user-defined flag
// absent, then the text bitmap with every text present, each text a plain one-letter text.
std::vector<BYTE> StoredBreed(BYTE version, int texts)
{
    // The number of texts must be from 1 to 16: only two bitmap bytes are written, and 0 would
    // shift by the full 32 bits, which is undefined.
    std::vector<BYTE> block = {0x98, version};
    if (version > 1) block.push_back(0);
    block.push_back(0x00);
    // The first text has the highest bit. For 14 texts the shift is 18, giving 0xFFFC0000, so the
    // two bytes written are 0xFF and 0xFC.
    const DWORD bitmap = ~0u << (32 - texts);
    block.push_back(BYTE(bitmap >> 24));
    block.push_back(BYTE(bitmap >> 16));
    for (int i = 0; i < texts; ++i) {
        block.push_back(0x81);
        block.push_back(BYTE('a' + i));
    }
    return block;
}

TEST(BreedRecordType, OlderStoredVersionsDecodeTheirTextsInTableOrder)
{
    const std::vector<int> version1 = {64, 65, 66, 70, 71, 72, 73, 74, 75, 76, 77, 86, 67, 68};
    // Versions 0 and 1 hold the same 14 texts; versions 2 and 3 each add one at the end.
    const struct
    {
        BYTE version;
        int texts;
    } cases[] = {{0, 14}, {1, 14}, {2, 15}, {3, 16}};
    for (const auto& c : cases) {
        CBreedRecord record;
        const std::vector<BYTE> block = StoredBreed(c.version, c.texts);
        ASSERT_TRUE(record.UnpackValues(nullptr, block.data(), 0, DWORD(block.size()))) << int(c.version);
        // The letters follow the position: field 64 gets "a" and field 68, the fourteenth, gets
        // "n".
        for (size_t i = 0; i < version1.size(); ++i)
            EXPECT_EQ(GetLookupFieldText(record, version1[i]), CString(char('a' + i))) << version1[i];
        // The fifteenth text is 'a' + 14, "o", and the sixteenth is "p". A version without them
        // must leave the fields empty, not fail.
        EXPECT_EQ(GetLookupFieldText(record, kBreedVarietyField), c.version >= 2 ? "o" : "")
            << int(c.version);
        EXPECT_EQ(GetLookupFieldText(record, kBreedDiseaseGenotypeField), c.version >= 3 ? "p" : "")
            << int(c.version);
        EXPECT_EQ(GetLookupFieldText(record, kBreedBreedGenotypeField), "");
    }
}

TEST(BreedRecordType, AVersionAboveTheCurrentOneIsRefused)
{
    CBreedRecord record;
    std::vector<BYTE> block = StoredBreed(3, 16);
    // The second byte is the version. The schema's current one is 4, so 5 is the lowest that has
    // to be refused.
    block[1] = 5;
    EXPECT_FALSE(record.UnpackValues(nullptr, block.data(), 0, DWORD(block.size())));
}

} // namespace

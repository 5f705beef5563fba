// Links in the packed value block: a presence bit, then 20 bits of record number for a set link, the
// links of the section running on without byte alignment.

#include "persist/ByteBuffer.h"
#include "store/records/PackedFieldReader.h"
#include "store/records/Record.h"
#include "store/schema/IntField.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/ReferenceField.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr int kLinkFieldIds[] = {24, 25, 26, 27, 28, 29, 30, 31};
constexpr int kLinkCountNumber = 393;
constexpr BYTE kLinkRecordTag = 0x9E;

// Tag 0x9E, version 1, last version without a number section 0: eight links and a number.
struct CLinkPackingSchema
{
    CLinkPackingSchema()
    {
        int linkId = 1;
        for (int id : kLinkFieldIds)
            schema.AddLinkField(id, 0, "L\nL\nL\nL\n20", 1, linkId++, "link", 1, 0);
        schema.AddCountField(kLinkCountNumber, 0, "C\nC\nC\nC\n4");
        schema.Finish();
        schema.m_nRecordTag = kLinkRecordTag;
        schema.m_nRecordVersion = 1;
        schema.m_nLastPlainVersion = 0;
    }
    CRecordSchema schema;
};

// Version 0 had only the first two links and no number.
class CLinkPackingRecord : public CRecord
{
public:
    CLinkPackingRecord()
    {
        static CLinkPackingSchema definition;
        m_pSchema = &definition.schema;
        SizeValueArrays();
    }
    CRecord* Clone() const override { return nullptr; }
    void GetLinkFieldSet(int version, CIdArray& ids) const override
    {
        if (version == 0) ids.SetIds({DWORD(kLinkFieldIds[0]), DWORD(kLinkFieldIds[1])});
    }
};

std::vector<BYTE> PackedLinks(const CRecord& record)
{
    CByteBuffer out;
    record.PackValues(nullptr, out);
    return std::vector<BYTE>(out.GetData(), out.GetData() + out.GetSize());
}

BOOL UnpackLinks(CRecord& record, const std::vector<BYTE>& block)
{
    return record.UnpackValues(nullptr, block.data(), 0, DWORD(block.size()));
}

std::unique_ptr<CFieldType> DecodeLink(const std::vector<BYTE>& block, int fieldId)
{
    CLinkPackingRecord prototype;
    return std::unique_ptr<CFieldType>(
        prototype.DecodeStoredField(nullptr, block.data(), 0, DWORD(block.size()), fieldId));
}

int LinkedRecord(const CFieldType& value)
{
    return value.m_bEmpty ? -1 : static_cast<const CReferenceFieldType&>(value).m_nRecord;
}

// The first link at 1,048,575 (21 one bits), six empty links (one 0 bit each), the last at 5: 48 bits,
// ending on a byte boundary; then the number 7.
const std::vector<BYTE> kLinkBlock{0x9E, 0x01, 0x01, 0xFF, 0xFF, 0xF8, 0x10, 0x00, 0x05, 0x80, 0x07};

TEST(RecordLinkPacking, SetLinksTake21BitsAndEmptyLinksOne)
{
    CLinkPackingRecord record;
    record.SetFieldLink(kLinkFieldIds[0], 1048575);
    record.SetFieldLink(kLinkFieldIds[7], 5);
    record.SetFieldNumber(kLinkCountNumber, 7);
    EXPECT_EQ(PackedLinks(record), kLinkBlock);

    CLinkPackingRecord read;
    read.SetFieldLink(kLinkFieldIds[3], 9); // emptied by the block
    ASSERT_TRUE(UnpackLinks(read, kLinkBlock));
    EXPECT_EQ(read.GetFieldInt(kLinkFieldIds[0], -1, 0), 1048575);
    EXPECT_EQ(read.GetFieldInt(kLinkFieldIds[7], -1, 0), 5);
    EXPECT_TRUE(read.IsFieldEmpty(kLinkFieldIds[3], 0));
    EXPECT_EQ(read.GetFieldInt(kLinkCountNumber, -1, 0), 7);
    EXPECT_EQ(PackedLinks(read), kLinkBlock);

    CLinkPackingRecord empty;
    EXPECT_EQ(PackedLinks(empty), (std::vector<BYTE>{0x9E, 0x01, 0x01, 0x00, 0x00}));
}

TEST(RecordLinkPacking, DecodeStoredFieldWalksTheLinkBits)
{
    const int expected[] = {1048575, -1, -1, -1, -1, -1, -1, 5};
    for (int i = 0; i < 8; ++i) {
        auto link = DecodeLink(kLinkBlock, kLinkFieldIds[i]);
        ASSERT_NE(link, nullptr) << i;
        EXPECT_EQ(link->m_nFieldId, kLinkFieldIds[i]);
        EXPECT_EQ(LinkedRecord(*link), expected[i]) << i;
    }
    // The number follows a link section that ends exactly at a byte's end.
    auto number = DecodeLink(kLinkBlock, kLinkCountNumber);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(static_cast<CIntFieldType&>(*number).m_nNumber, 7);

    // Version 0: the second link at 2, then nothing; links added since read as empty values.
    const std::vector<BYTE> version0{0x9E, 0x00, 0x40, 0x00, 0x08};
    CLinkPackingRecord old;
    ASSERT_TRUE(UnpackLinks(old, version0));
    EXPECT_EQ(old.GetFieldInt(kLinkFieldIds[1], -1, 0), 2);
    auto second = DecodeLink(version0, kLinkFieldIds[1]);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(LinkedRecord(*second), 2);
    auto added = DecodeLink(version0, kLinkFieldIds[5]);
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->m_bEmpty);
}

TEST(RecordLinkPacking, TheReaderWalksTheLinkBitsAsDecodeStoredField)
{
    CIdArray every;
    for (int id : kLinkFieldIds)
        every.Add(DWORD(id));
    every.Add(kLinkCountNumber);
    CLinkPackingRecord prototype;
    CPackedFieldReader reader(prototype, every);
    // The current block, then version 0, whose links added since read as empty values.
    for (const std::vector<BYTE>& block : {kLinkBlock, std::vector<BYTE>{0x9E, 0x00, 0x40, 0x00, 0x08}}) {
        ASSERT_TRUE(reader.Read(block.data(), DWORD(block.size())));
        for (int i = 0; i < reader.GetFieldCount(); ++i) {
            const auto expected = DecodeLink(block, int(every[i]));
            ASSERT_NE(expected, nullptr);
            ASSERT_NE(reader.GetValue(i), nullptr);
            EXPECT_TRUE(reader.GetValue(i)->IsEqual(expected.get())) << every[i];
            EXPECT_EQ(reader.GetValue(i)->m_bEmpty, expected->m_bEmpty) << every[i];
        }
    }
}

TEST(RecordLinkPacking, LinkBitsPastTheBlockAreRefused)
{
    const std::vector<BYTE> cut{0x9E, 0x01, 0x01, 0xFF, 0xFF};
    CLinkPackingRecord record;
    EXPECT_FALSE(UnpackLinks(record, cut));
    EXPECT_EQ(DecodeLink(cut, kLinkFieldIds[0]), nullptr);
    EXPECT_EQ(DecodeLink(cut, kLinkCountNumber), nullptr);
    // A set last link whose number runs past the end.
    const std::vector<BYTE> cutLast{0x9E, 0x01, 0x01, 0x01, 0x00};
    EXPECT_EQ(DecodeLink(cutLast, kLinkFieldIds[7]), nullptr);
    for (const auto& [block, fieldId] : {std::pair{cut, kLinkFieldIds[0]}, std::pair{cut, kLinkCountNumber},
                                         std::pair{cutLast, kLinkFieldIds[7]}}) {
        CPackedFieldReader reader(record, CIdArray({fieldId}));
        EXPECT_FALSE(reader.Read(block.data(), DWORD(block.size()))) << fieldId;
    }
}

} // namespace

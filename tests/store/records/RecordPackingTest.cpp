#include "persist/ByteBuffer.h"
#include "store/records/PackedFieldReader.h"
#include "store/records/Record.h"
#include "store/schema/BoolField.h"
#include "store/schema/DateField.h"
#include "store/schema/IntField.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/TextField.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr int kFirstFlag = 383;
constexpr int kSecondFlag = 384;
constexpr int kNoteText = 2;
constexpr int kBornDate = 378;
constexpr int kCountNumber = 393;
// A text field of version 0 that the type has since dropped.
constexpr int kDroppedText = 5;
constexpr BYTE kPackingTag = 0x9C;

// Tag 0x9C, version 2, last version without a number section 0: two flags, a text, a date, a number.
struct CPackingSchema
{
    CPackingSchema()
    {
        schema.AddChoiceField(kFirstFlag, 0, "F\nF\nF\nF\n4", nullptr, nullptr, -1, -1, -1);
        schema.AddChoiceField(kSecondFlag, 0, "G\nG\nG\nG\n4", nullptr, nullptr, -1, -1, -1);
        schema.AddTextField(kNoteText, 0, "N\nN\nN\nN\n20", "");
        schema.AddDateField(kBornDate, 0, "B\nB\nB\nB\n10");
        schema.AddCountField(kCountNumber, 0, "C\nC\nC\nC\n4");
        schema.Finish();
        schema.m_nRecordTag = kPackingTag;
        schema.m_nRecordVersion = 2;
        schema.m_nLastPlainVersion = 0;
    }
    CRecordSchema schema;
};

// Version 1 had the first flag, the text and the number; version 0 both flags and a text dropped since.
class CPackingRecord : public CRecord
{
public:
    CPackingRecord()
    {
        static CPackingSchema definition;
        m_pSchema = &definition.schema;
        SizeValueArrays();
    }
    CRecord* Clone() const override { return nullptr; }
    void GetFlagFieldSet(int version, CIdArray& ids) const override
    {
        if (version == 1) ids.SetIds({kFirstFlag});
        if (version == 0) ids.SetIds({kFirstFlag, kSecondFlag});
    }
    void GetTextFieldSet(int version, CIdArray& ids) const override
    {
        ids.SetIds({version == 1 ? kNoteText : kDroppedText});
    }
    void GetCountFieldSet(int version, CIdArray& ids) const override
    {
        if (version == 1) ids.SetIds({kCountNumber});
    }
};

std::vector<BYTE> Packed(const CRecord& record)
{
    CByteBuffer out;
    record.PackValues(nullptr, out);
    return std::vector<BYTE>(out.GetData(), out.GetData() + out.GetSize());
}

BOOL Unpack(CRecord& record, const std::vector<BYTE>& block)
{
    // The block sits behind other bytes, as it does inside a cluster's buffer.
    std::vector<BYTE> buffer{0xEE, 0xEE};
    buffer.insert(buffer.end(), block.begin(), block.end());
    return record.UnpackValues(nullptr, buffer.data(), 2, DWORD(block.size()));
}

const std::vector<BYTE> kWorkedBlock{0x9C, 0x02, 0x01, 0x80, 0x80, 0x83, 0x41, 0x6E,
                                     0x6E, 0x80, 0xD5, 0x07, 0x07, 0x03, 0x80, 0x85};

TEST(RecordPacking, WorkedBlockPacksAndUnpacksToTheSameValues)
{
    CPackingRecord record;
    record.SetFieldFlag(kFirstFlag, TRUE);
    record.SetFieldText(kNoteText, "Ann");
    static_cast<CDateFieldType*>(record.GetTypedFieldValue(kBornDate, 0))
        ->SetTriple(CPartialDate(2005, 3, 7));
    static_cast<CIntFieldType*>(record.GetTypedFieldValue(kCountNumber, 0))->SetNumber(-5);
    EXPECT_EQ(Packed(record), kWorkedBlock);

    CPackingRecord read;
    ASSERT_TRUE(Unpack(read, kWorkedBlock));
    EXPECT_EQ(static_cast<CBoolFieldType*>(read.GetTypedFieldValue(kFirstFlag, 0))->m_nValue, 1);
    EXPECT_TRUE(read.IsFieldEmpty(kSecondFlag, 0));
    EXPECT_STREQ(read.GetFieldText(kNoteText, 0), "Ann");
    EXPECT_EQ(static_cast<CDateFieldType*>(read.GetTypedFieldValue(kBornDate, 0))->m_date,
              CPartialDate(2005, 3, 7));
    EXPECT_EQ(static_cast<CIntFieldType*>(read.GetTypedFieldValue(kCountNumber, 0))->m_nNumber, -5);
    EXPECT_EQ(Packed(read), kWorkedBlock);
}

TEST(RecordPacking, AllEmptyValuesStillWriteEverySection)
{
    CPackingRecord record;
    EXPECT_EQ(Packed(record), (std::vector<BYTE>{0x9C, 0x02, 0x01, 0x00, 0x00, 0x00, 0x00}));

    // Reading it back empties values that were set.
    record.SetFieldText(kNoteText, "Ann");
    ASSERT_TRUE(Unpack(record, {0x9C, 0x02, 0x01, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_TRUE(record.IsFieldEmpty(kNoteText, 0));
}

TEST(RecordPacking, BlocksOfOlderVersionsReadWithTheirOwnFieldLists)
{
    CPackingRecord record;
    // Version 0: no number-section byte; the first flag Yes, the second No, then a dropped text.
    ASSERT_TRUE(Unpack(record, {0x9C, 0x00, 0x90, 0x80, 0x83, 0x42, 0x6F, 0x62}));
    EXPECT_EQ(static_cast<CBoolFieldType*>(record.GetTypedFieldValue(kFirstFlag, 0))->m_nValue, 1);
    EXPECT_EQ(static_cast<CBoolFieldType*>(record.GetTypedFieldValue(kSecondFlag, 0))->m_nValue, 0);
    EXPECT_TRUE(record.IsFieldEmpty(kNoteText, 0));

    // Version 1: the first flag absent, the text and the number.
    ASSERT_TRUE(Unpack(record, {0x9C, 0x01, 0x01, 0x00, 0x80, 0x83, 0x41, 0x6E, 0x6E, 0x80, 0x05}));
    EXPECT_TRUE(record.IsFieldEmpty(kFirstFlag, 0));
    EXPECT_FALSE(record.IsFieldEmpty(kSecondFlag, 0)); // not in that version's lists
    EXPECT_STREQ(record.GetFieldText(kNoteText, 0), "Ann");
    EXPECT_EQ(static_cast<CIntFieldType*>(record.GetTypedFieldValue(kCountNumber, 0))->m_nNumber, 5);
}

TEST(RecordPacking, DamagedBlocksAreRejected)
{
    std::vector<std::vector<BYTE>> cases = {
        {0x9C},                                                 // one byte
        {0x9D, 0x02, 0x01, 0x00, 0x00, 0x00, 0x00},             // another type's tag
        {0x9C, 0x03, 0x01, 0x00, 0x00, 0x00, 0x00},             // a newer version
        {0x9C, 0x02, 0x02, 0x00, 0x00, 0x00, 0x00},             // a number flag above 1
        {0x9C, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00},             // numbers without their section
        {0x9C, 0x02, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00},       // a byte left over
        {0x9C, 0x02, 0x01, 0x00, 0x00, 0x00},                   // a byte missing
        {0x9C, 0x00, 0x90, 0x80, 0x83, 0x42, 0x6F},             // a text past the end
        {0x9C, 0x00, 0x90, 0x80, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, // a long text longer than the block
        {0x9C, 0x00, 0x90, 0x80, 0x83, 0x42, 0x6F, 0x62, 0x00}, // no number list in version 0
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        CPackingRecord record;
        EXPECT_FALSE(Unpack(record, cases[i])) << "case " << i;
    }
}

std::unique_ptr<CFieldType> Decode(const std::vector<BYTE>& block, int fieldId)
{
    std::vector<BYTE> buffer{0xEE};
    buffer.insert(buffer.end(), block.begin(), block.end());
    CPackingRecord prototype;
    return std::unique_ptr<CFieldType>(
        prototype.DecodeStoredField(nullptr, buffer.data(), 1, DWORD(block.size()), fieldId));
}

TEST(RecordPacking, DecodeStoredFieldReadsOneFieldOfTheWorkedBlock)
{
    // The date's payload follows the flag section (1 byte) and the text section (5 bytes).
    auto date = Decode(kWorkedBlock, kBornDate);
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->m_nFieldId, kBornDate);
    EXPECT_EQ(static_cast<CDateFieldType&>(*date).m_date, CPartialDate(2005, 3, 7));

    auto flag = Decode(kWorkedBlock, kFirstFlag);
    ASSERT_NE(flag, nullptr);
    EXPECT_FALSE(flag->m_bEmpty);
    EXPECT_EQ(static_cast<CBoolFieldType&>(*flag).m_nValue, 1);
    auto second = Decode(kWorkedBlock, kSecondFlag);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->m_bEmpty);
    auto text = Decode(kWorkedBlock, kNoteText);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(static_cast<CTextFieldType&>(*text).m_strText, "Ann");
    auto number = Decode(kWorkedBlock, kCountNumber);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(static_cast<CIntFieldType&>(*number).m_nNumber, -5);

    EXPECT_EQ(Decode(kWorkedBlock, 100), nullptr); // a field the type does not have
}

TEST(RecordPacking, APackedTextEndsOnAByteBoundaryBeforeTheNextSection)
{
    CPackingRecord record;
    record.SetFieldText(kNoteText, "Smith-Jones 2");
    static_cast<CDateFieldType*>(record.GetTypedFieldValue(kBornDate, 0))
        ->SetTriple(CPartialDate(2005, 3, 7));
    // The text's 13 characters take 10 bytes after the form byte, the last padded with zero bits.
    const std::vector<BYTE> block{0x9C, 0x02, 0x01, 0x00, 0x80, 0x0E, 0xB0, 0xC2, 0x13, 0x1F, 0xF8,
                                  0xCE, 0x34, 0x44, 0xBE, 0xD8, 0x80, 0xD5, 0x07, 0x07, 0x03, 0x00};
    EXPECT_EQ(Packed(record), block);

    CPackingRecord read;
    ASSERT_TRUE(Unpack(read, block));
    EXPECT_STREQ(read.GetFieldText(kNoteText, 0), "Smith-Jones 2");
    auto date = Decode(block, kBornDate);
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(static_cast<CDateFieldType&>(*date).m_date, CPartialDate(2005, 3, 7));
}

TEST(RecordPacking, DecodeStoredFieldFollowsTheBlocksVersion)
{
    const std::vector<BYTE> version0{0x9C, 0x00, 0x90, 0x80, 0x83, 0x42, 0x6F, 0x62};
    // Fields added after version 0 read as empty values, not as nothing.
    for (int fieldId : {kNoteText, kBornDate, kCountNumber}) {
        auto value = Decode(version0, fieldId);
        ASSERT_NE(value, nullptr) << fieldId;
        EXPECT_TRUE(value->m_bEmpty);
        EXPECT_EQ(value->m_nFieldId, fieldId);
    }
    auto dropped = Decode(version0, kDroppedText);
    ASSERT_NE(dropped, nullptr);
    EXPECT_STREQ(static_cast<CTextFieldType&>(*dropped).m_strText, "Bob");
    auto secondFlag = Decode(version0, kSecondFlag);
    ASSERT_NE(secondFlag, nullptr);
    EXPECT_EQ(static_cast<CBoolFieldType&>(*secondFlag).m_nValue, 0);

    // A current block whose number-section flag is 0 holds no numbers.
    EXPECT_EQ(Decode({0x9C, 0x02, 0x00, 0x00, 0x00, 0x00}, kCountNumber), nullptr);
}

// A reader of the fields, reading the block behind other bytes as a cluster's buffer holds it.
BOOL ReadChosen(CPackedFieldReader& reader, const std::vector<BYTE>& block)
{
    std::vector<BYTE> buffer{0xEE};
    buffer.insert(buffer.end(), block.begin(), block.end());
    return reader.Read(buffer.data() + 1, DWORD(block.size()));
}

TEST(RecordPacking, DamagedBlocksGiveNothingToDecodeStoredFieldOrTheReader)
{
    const struct
    {
        std::vector<BYTE> block;
        int fieldId;
    } cases[] = {
        {{0x9C}, kFirstFlag},
        {{0x9D, 0x02, 0x01, 0x80}, kFirstFlag},
        {{0x9C, 0x03, 0x01, 0x80}, kFirstFlag},
        {{0x9C, 0x02, 0x02, 0x80}, kFirstFlag},
        {{0x9C, 0x02, 0x01}, kFirstFlag},
        {{0x9C, 0x02, 0x01, 0x80, 0x80, 0x83, 0x41}, kNoteText}, // a text past the end
        {{0x9C, 0x02, 0x01, 0x80, 0x80, 0x83, 0x41}, kBornDate}, // a skipped text past the end
        {{0x9C, 0x02, 0x01, 0x80, 0x80, 0x83, 0x41, 0x6E, 0x6E, 0x80, 0xD5, 0x07, 0x07}, kBornDate},
        {{0x9C, 0x02, 0x01, 0x80, 0x80, 0x83, 0x41, 0x6E, 0x6E, 0x80, 0xD5, 0x07, 0x07, 0x03, 0x80, 0x60,
          0x01},
         kCountNumber},
        {{0x9C, 0x02, 0x00, 0x00, 0x00, 0x00}, kCountNumber}, // numbers without their section
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fieldId);
        EXPECT_EQ(Decode(c.block, c.fieldId), nullptr);
        CPackingRecord prototype;
        CPackedFieldReader reader(prototype, CIdArray({c.fieldId}));
        EXPECT_FALSE(ReadChosen(reader, c.block));
    }
}

TEST(RecordPacking, TheReaderReadsItsFieldsOfEveryVersionAsDecodeStoredField)
{
    const std::vector<std::vector<BYTE>> blocks = {
        kWorkedBlock,
        {0x9C, 0x02, 0x01, 0x00, 0x00, 0x00, 0x00},
        {0x9C, 0x00, 0x90, 0x80, 0x83, 0x42, 0x6F, 0x62},
        {0x9C, 0x01, 0x01, 0x00, 0x80, 0x83, 0x41, 0x6E, 0x6E, 0x80, 0x05},
        {0x9C, 0x02, 0x01, 0x00, 0x80, 0x0E, 0xB0, 0xC2, 0x13, 0x1F, 0xF8,
         0xCE, 0x34, 0x44, 0xBE, 0xD8, 0x80, 0xD5, 0x07, 0x07, 0x03, 0x00},
        kWorkedBlock,
    };
    // One reader goes over blocks of every version in turn, as a scan over a register does: each
    // block's values start fresh, whatever the one before held.
    for (const CIdArray& chosen : {CIdArray({kFirstFlag, kSecondFlag, kNoteText, kBornDate, kCountNumber}),
                                   CIdArray({kBornDate}), CIdArray({kCountNumber, kFirstFlag})}) {
        CPackingRecord prototype;
        CPackedFieldReader reader(prototype, chosen);
        for (size_t b = 0; b < blocks.size(); ++b) {
            ASSERT_TRUE(ReadChosen(reader, blocks[b])) << b;
            for (int i = 0; i < reader.GetFieldCount(); ++i) {
                SCOPED_TRACE(testing::Message() << "block " << b << ", field " << chosen[i]);
                const auto expected = Decode(blocks[b], int(chosen[i]));
                const CFieldType* value = reader.GetValue(i);
                ASSERT_NE(expected, nullptr);
                ASSERT_NE(value, nullptr);
                EXPECT_EQ(value->m_nFieldId, expected->m_nFieldId);
                EXPECT_EQ(value->m_bEmpty, expected->m_bEmpty);
                EXPECT_TRUE(value->IsEqual(expected.get()));
            }
        }
    }
    // A field the type dropped is read past, as the record object reads it, and has no value.
    CPackingRecord prototype;
    CPackedFieldReader reader(prototype, CIdArray({kDroppedText, kSecondFlag}));
    ASSERT_TRUE(ReadChosen(reader, blocks[2]));
    EXPECT_EQ(reader.GetValue(0), nullptr);
    EXPECT_EQ(static_cast<const CBoolFieldType*>(reader.GetValue(1))->m_nValue, 0);
}

// Tag 0x9B, version 0: eight texts and nothing else.
class CEightTextRecord : public CRecord
{
public:
    static constexpr int kFirstTextId = 2;

    CEightTextRecord()
    {
        static const CRecordSchema& schema = []() -> const CRecordSchema& {
            static CRecordSchema definition;
            for (int id = kFirstTextId; id < kFirstTextId + 8; ++id)
                definition.AddTextField(id, 0, "T\nT\nT\nT\n20", "");
            definition.Finish();
            definition.m_nRecordTag = 0x9B;
            return definition;
        }();
        m_pSchema = &schema;
        SizeValueArrays();
    }
    CRecord* Clone() const override { return nullptr; }
};

TEST(RecordPacking, EightTextsWithOnlyTheThirdSetTakeOneBitmapByte)
{
    CEightTextRecord record;
    record.SetFieldText(CEightTextRecord::kFirstTextId + 2, "Ann");
    const std::vector<BYTE> block{0x9B, 0x00, 0x20, 0x83, 0x41, 0x6E, 0x6E};
    EXPECT_EQ(Packed(record), block);
    CEightTextRecord read;
    ASSERT_TRUE(Unpack(read, block));
    EXPECT_STREQ(read.GetFieldText(CEightTextRecord::kFirstTextId + 2, 0), "Ann");
    EXPECT_TRUE(read.IsFieldEmpty(CEightTextRecord::kFirstTextId + 3, 0));
}

} // namespace

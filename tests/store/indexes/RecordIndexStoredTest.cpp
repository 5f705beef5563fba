/*
 * Stores record indexes as bytes, reads them back and compares the result, for the present format,
 * older formats and damaged input. The bytes are handled as hex text, which lets a test change
 * single digits before loading. Reading goes through Serialize, which refuses malformed bytes with
 * an exception; OnRegisterLoaded then compares the entries with the records the register really
 * has, and rebuilds the index where they disagree. The second step needs the register's records to
 * be present already.
 */
#include "IndexFixtures.h"

#include "persist/FileFormatException.h"
#include "persist/IdArray.h"
#include "resources/resource.h"
#include "tests/persist/ArchiveHex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace archive_hex;

namespace {

// Hex text has two digits for each byte, so offsets into the result are twice the byte offsets.
std::string StoredIndex(CRecordIndex& index)
{
    return Stored([&](CArchive& ar) { index.Serialize(ar); });
}

// An index of the register read from the bytes.
CRecordIndex* ReadIndex(CRegister& reg, const std::string& hex)
{
    // The index joins the register before its bytes are read, and stays there if a test reads
    // several. Loading this way does not call OnRegisterLoaded, so a test that wants the entries
    // verified calls it itself.
    auto* index = new CRecordIndex(&reg);
    reg.AddIndex(index);
    Loaded(hex, [&](CArchive& ar) { index->Serialize(ar); });
    return index;
}

// An index of an older format, laid out field by field: entries 1 and 2, sorted by name, columns of
// the name and the count, no tags and no balances.
std::string OlderIndex(BYTE format)
{
    return Stored([&](CArchive& ar) {
        // The format byte decides which later fields are present: format 0 has neither the
        // selection text nor the image number, format 1 adds the text, and format 2 adds the
        // number as well. The reader has no other sign of a missing field, so the writing order
        // must match exactly.
        ar << BYTE(0x8D) << format;
        CRecordStream3 entries;
        entries.InsertAt(0, 1);
        entries.InsertAt(1, 2);
        entries.SerializeEntryNumbers(ar);
        // The check value covers what is written from here to EndCheckRegion, so the entry numbers
        // before it lie outside. The value itself follows the region as the last item.
        ar.BeginCheckRegion();
        ar << WORD(0);
        CIndexItemList keys;
        AddNameKey(keys, TRUE);
        keys.Serialize(ar);
        CIndexConditionList(TRUE).Serialize(ar);
        ar << CString("byname") << CString("By name");
        if (format >= 1) ar << CString("Found");
        // These formats hold plain field numbers for the columns, from which the reader has to
        // make column objects.
        CIdArray({kIndexedName, kIndexedCount}).Serialize(ar);
        ar << LONG(-1) << LONG(-1) << WORD(0) << WORD(0xFFFF) << WORD(0) << LONG(0) << WORD(1);
        if (format >= 2) ar << LONG(36);
        ar << ar.EndCheckRegion();
    });
}

class RecordIndexStoredTest : public ::testing::Test
{
protected:
    // By name the order is Bramble (2), Clover (1), Daisy (3), so record numbers and positions
    // differ and a mix-up of the two would show.
    RecordIndexStoredTest()
    {
        AddNameKey(keys, TRUE);
        data.Add(1, "Clover", 3);
        data.Add(2, "Bramble", 4);
        data.Add(3, "Daisy", -1);
    }
    // The register is a parameter because the balance test fills an index in a second register,
    // with other records under the same numbers 1 to 3. The keys and conditions are the fixture's
    // in either case.
    CRecordIndex* Filled(CRegister& reg, int kind)
    {
        CRecordIndex* index = MakeIndex(reg, keys, conditions, kind);
        for (int r : {1, 2, 3})
            index->InsertRecord(r, 0);
        return index;
    }

    CIndexedRegister data;
    CIndexItemList keys;
    CIndexConditionList conditions{TRUE};
};

// With nothing in them the two lists still write 8 and 12 bytes, and they begin with different
// markers. The text is compared whole, so a change to the stored form of an empty list fails here.
TEST(IndexItemLists, EmptyListsHaveTheirMarkers)
{
    CIndexItemList keys;
    EXPECT_EQ(Stored([&](CArchive& ar) { keys.Serialize(ar); }), WithoutSpaces("11fd 0000 87 00 0000"));
    CIndexConditionList any(TRUE);
    EXPECT_EQ(Stored([&](CArchive& ar) { any.Serialize(ar); }),
              WithoutSpaces("12fd 0000 8c 00 0000 01000000"));
}

TEST_F(RecordIndexStoredTest, WrittenAndReadBackEqualFieldByField)
{
    CRecordIndex* index = Filled(data.reg, CRecordIndex::kOrdinary);
    // The tag is set in the register after the index is filled and reaches the index's own bits
    // from there. Record 2 is first by name, which is why NextTagged(0) gives position 0 after
    // reading.
    data.reg.SetTag(2, TRUE);
    index->m_strSelectionText = "Found";
    index->m_nImages[0] = 4;
    index->m_nImages[1] = 5;
    const std::string bytes = StoredIndex(*index);
    // The first 12 digits are 6 bytes: the index's leading byte, format 3, and the start of the
    // entry numbers.
    ASSERT_EQ(bytes.substr(0, 12), "8d0309fd0000");

    CRecordIndex* read = ReadIndex(data.reg, bytes);
    EXPECT_EQ(read->GetCount(), 3);
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(read->GetAt(p), index->GetAt(p));
    EXPECT_EQ(read->m_strName, "byname");
    EXPECT_EQ(read->m_strDescription, "By name");
    EXPECT_EQ(read->m_strSelectionText, "Found");
    EXPECT_EQ(read->m_nKind, CRecordIndex::kOrdinary);
    EXPECT_TRUE(read->m_sortKeys.m_items.Compare(index->m_sortKeys.m_items));
    EXPECT_TRUE(read->m_conditions.m_bMatchAny);
    EXPECT_TRUE(ColumnListsEqual(read->m_columns, index->m_columns));
    EXPECT_EQ(read->m_nImages[0], 4);
    EXPECT_EQ(read->m_nImages[1], 5);
    EXPECT_EQ(read->m_nImageNumber, CRecordIndex::kUserIndexImage);
    EXPECT_TRUE(read->TracksTags());
    EXPECT_EQ(read->GetTaggedCount(), 1);
    EXPECT_EQ(read->NextTagged(0), 0);
    // Storing the index that was read must give the same bytes, which also covers stored fields
    // not compared one by one above.
    EXPECT_EQ(StoredIndex(*read), bytes);
}

TEST_F(RecordIndexStoredTest, APickerStoresNoTagVector)
{
    CRecordIndex* picker = Filled(data.reg, CRecordIndex::kPicker);
    const std::string bytes = StoredIndex(*picker);
    CRecordIndex* read = ReadIndex(data.reg, bytes);
    EXPECT_FALSE(read->TracksTags());
    EXPECT_EQ(read->GetTagBits().GetBitCount(), 0u);
    EXPECT_EQ(StoredIndex(*read), bytes);
    // The same three records in an ordinary index take more bytes, so the tag vector is really
    // left out of a picker and not merely stored empty at equal length.
    EXPECT_LT(bytes.size(), StoredIndex(*Filled(data.reg, CRecordIndex::kOrdinary)).size());
}

// The image number 36 comes from the bytes of format 2. Format 0 stores none, and the reader then
// gives -1 and an empty selection text.
TEST_F(RecordIndexStoredTest, OlderFormatsReadColumnsFromFieldIds)
{
    CRecordIndex* two = ReadIndex(data.reg, OlderIndex(2));
    ASSERT_EQ(two->m_columns.GetSize(), 2);
    EXPECT_EQ(two->m_columns.GetColumn(0)->m_nFieldId, kIndexedName);
    EXPECT_EQ(two->m_columns.GetColumn(1)->m_nFieldId, kIndexedCount);
    EXPECT_EQ(two->m_strSelectionText, "Found");
    EXPECT_EQ(two->m_nImageNumber, 36);
    EXPECT_EQ(two->GetCount(), 2);

    CRecordIndex* zero = ReadIndex(data.reg, OlderIndex(0));
    EXPECT_TRUE(zero->m_strSelectionText.IsEmpty());
    EXPECT_EQ(zero->m_nImageNumber, -1);
    EXPECT_EQ(zero->m_columns.GetSize(), 2);
}

TEST_F(RecordIndexStoredTest, DamageIsRefusedWithItsSubCode)
{
    const std::string good = StoredIndex(*Filled(data.reg, CRecordIndex::kOrdinary));
    // Entry number 1,048,576 is 2 to the power of 20. Writing can stop after the entry numbers
    // because the reader is expected to refuse them before it needs anything later.
    const std::string tooLarge = Stored([](CArchive& ar) {
        ar << BYTE(0x8D) << BYTE(3);
        CRecordStream3 entries;
        entries.InsertAt(0, 1048576);
        entries.SerializeEntryNumbers(ar);
    });
    struct Case
    {
        std::string hex;
        int messageId;
        int subCode;
    };
    // Each case spoils one place in good bytes, and the message shows how far the reader got. Two
    // digits make a byte, so substr(2) follows a replaced first byte, substr(4) a replaced format
    // byte (3 becomes 4), and substr(8) a replaced third byte (09 becomes 0a). The last case
    // changes the final digit to 1 if it was 0 and to 0 otherwise, so it always differs.
    const Case cases[] = {
        {"8e" + good.substr(2), IDS_FILE_REGISTER_INDEX_EXPECTED, 1},
        {"8d04" + good.substr(4), IDS_FILE_UNSUPPORTED_REGISTER_INDEX_FORMAT, 2},
        {"8d030afd" + good.substr(8), IDS_FILE_ENTRY_NO_ARRAY_EXPECTED, 1},
        {tooLarge, IDS_FILE_NEEDS_WIN32_ENTRY_NO_ARRAY, 3},
        {good.substr(0, good.size() - 1) + (good.back() == '0' ? "1" : "0"), IDS_FILE_INVALID_REGISTER_INDEX,
         4},
    };
    for (const Case& c : cases) {
        CRecordIndex index(&data.reg);
        try {
            Loaded(c.hex, [&](CArchive& ar) { index.Serialize(ar); });
            // Reached only if loading accepted the damaged bytes.
            ADD_FAILURE() << c.messageId;
        } catch (CFileFormatException& e) {
            EXPECT_EQ(e.m_nMessageId, c.messageId);
            EXPECT_EQ(e.m_nSubCode, c.subCode) << c.messageId;
        }
        // A refused load must leave no entries behind, even when the fault lies after the entry
        // numbers, as in the last case.
        EXPECT_EQ(index.GetCount(), 0);
    }
}

TEST_F(RecordIndexStoredTest, BalancesOfAnotherSizeReadAsZeroAndStale)
{
    CIndexedRegister balanced(BalancedSchema());
    for (int r : {1, 2, 3})
        balanced.Add(r, "R", r);
    CRecordIndex* withBalances = Filled(balanced.reg, CRecordIndex::kOrdinary);
    // Brings positions 0 to 2 up to date, so the first stale position becomes 3, one past the last
    // entry.
    withBalances->UpdateBalances(2);
    ASSERT_EQ(withBalances->GetFirstStaleBalance(), 3);

    // The register that reads decides the balance size, not the stored bytes. Its records have no
    // balances, so the stored ones are dropped.
    CRecordIndex* noneNow = ReadIndex(data.reg, StoredIndex(*withBalances));
    EXPECT_EQ(noneNow->GetBalanceSize(), 0);
    EXPECT_EQ(noneNow->GetFirstStaleBalance(), 0);

    // The opposite direction: the bytes hold no balances but the register needs 8 bytes for each
    // entry. They start as zeros and are marked stale from position 0, so UpdateBalances has to
    // run before they can be used.
    CRecordIndex* eightNow = ReadIndex(balanced.reg, StoredIndex(*Filled(data.reg, CRecordIndex::kOrdinary)));
    EXPECT_EQ(eightNow->GetBalanceSize(), 8);
    EXPECT_EQ(eightNow->GetBalanceColumn(), 0);
    EXPECT_EQ(eightNow->GetFirstStaleBalance(), 0);
    for (int p = 0; p < 3; ++p)
        for (int b = 0; b < 8; ++b)
            EXPECT_EQ(eightNow->GetBalanceAt(p)[b], 0) << p;
    eightNow->UpdateBalances(2);
    EXPECT_EQ(eightNow->GetFirstStaleBalance(), 3);

    CRecordIndex* same = ReadIndex(balanced.reg, StoredIndex(*withBalances));
    EXPECT_EQ(same->GetFirstStaleBalance(), 3) << "balances of the same size are kept";
}

} // namespace

namespace {

// Reads a register record as the document does, with the newer-format flag of its archive set.
void LoadedRegister(CRegister& reg, const std::string& hex)
{
    Loaded(hex, [&](CArchive& ar) {
        ar.m_bNewFormat = TRUE;
        reg.Serialize(ar);
    });
}

TEST(RegisterIndexes, TravelWithTheirRegisterAndADamagedOneIsRebuilt)
{
    InstallRecordIndexes();
    CIndexedRegister data;
    // Even records are Apple and odd ones Clover, giving the order 0, 2, 1, 3, which differs from
    // plain number order.
    for (int r = 0; r < 4; ++r)
        data.Add(r, r % 2 ? "Clover" : "Apple", r);
    CIndexItemList keys;
    AddNameKey(keys, TRUE);
    CRecordIndex* index = MakeIndex(data.reg, keys, CIndexConditionList(TRUE));
    index->RebuildFrom(nullptr, nullptr);
    const std::string bytes = Stored([&](CArchive& ar) { data.reg.Serialize(ar); });

    CIndexedRegister read;
    LoadedRegister(read.reg, bytes);
    ASSERT_EQ(read.reg.GetIndexCount(), 1);
    // The cast is unchecked and relies on the register having made a CRecordIndex for the entry it
    // read.
    auto* loaded = static_cast<CRecordIndex*>(read.reg.GetIndex(0));
    ASSERT_EQ(loaded->GetCount(), 4);
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(loaded->GetAt(p), index->GetAt(p));

    // The same index read beside records that lack record 2, as a record deleted without its entry.
    CIndexedRegister fewer;
    for (int r : {0, 1, 3})
        fewer.Add(r, r % 2 ? "Clover" : "Apple", r);
    CRecordIndex* damaged = ReadIndex(fewer.reg, Stored([&](CArchive& ar) { index->Serialize(ar); }));
    // The bytes themselves are well formed, so Serialize accepts them. The missing record is
    // noticed in this call, which leaves 3 entries and sets the register's rebuild flag.
    damaged->OnRegisterLoaded();
    EXPECT_EQ(damaged->GetCount(), 3) << "rebuilt, not refused";
    EXPECT_EQ(damaged->FindRecordPosition(2, 0), -1);
    EXPECT_TRUE(fewer.reg.m_bRebuildIndexes) << "the database is to be repaired";
}

} // namespace

namespace {

// Entries in more than one block of the entry vector (1,024 to a block), stored in an order no rebuild
// gives, so that a kept index shows its stored order and a rebuilt one the sorted order.
TEST(RegisterIndexes, LoadedEntriesAreKeptOnlyWhenEachIsAllocatedOnce)
{
    // At 1,024 entries to a block, 2,500 entries fill two blocks and part of a third.
    constexpr int kRecords = 2500;
    InstallRecordIndexes();
    std::vector<int> reversed;
    for (int r = kRecords - 1; r >= 0; --r)
        reversed.push_back(r);
    std::vector<int> repeated = reversed;
    // Position 3 holds record 2496, in the first block, and position 2000 lies in the second.
    // Record 2496 thus appears twice and record 499 not at all, while the entry count stays at
    // 2,500, so counting alone cannot find this fault.
    repeated[2000] = repeated[3];
    const struct
    {
        const char* what;
        std::vector<int> stored;
        int missing; // the record the reading register lacks, or -1
        bool kept;
    } cases[] = {
        {"intact", reversed, -1, true},
        {"one record twice, in another block", repeated, -1, false},
        {"highest record not allocated", reversed, kRecords - 1, false},
        {"a record within not allocated", reversed, 1100, false},
        {"the first record not allocated", reversed, 0, false},
    };
    for (const auto& c : cases) {
        CIndexedRegister data;
        for (int r = 0; r < kRecords; ++r)
            data.Add(r, "Name", r);
        CIndexItemList keys;
        // The count equals the record number, so a sort by count gives 0, 1, 2 and so on, the
        // reverse of the stored order.
        AddCountKey(keys, TRUE);
        CRecordIndex* index = MakeIndex(data.reg, keys, CIndexConditionList(TRUE));
        index->SetEntryOrder(c.stored);
        index->FinishRebuild(nullptr);
        const std::string bytes = StoredIndex(*index);

        CIndexedRegister reader;
        for (int r = 0; r < kRecords; ++r)
            if (r != c.missing) reader.Add(r, "Name", r);
        CRecordIndex* read = ReadIndex(reader.reg, bytes);
        read->OnRegisterLoaded();
        // A rebuild takes in the records that the reader has: 2,499 when one is missing, and all
        // 2,500 in the repeated case, where record 499 comes back.
        const int expected = c.missing < 0 ? kRecords : kRecords - 1;
        ASSERT_EQ(read->GetCount(), expected) << c.what;
        if (c.kept) {
            // A kept index starts with record 2499, whereas a rebuilt one would start with 0, so
            // this one entry tells them apart.
            EXPECT_EQ(read->GetAt(0), kRecords - 1) << c.what;
        } else {
            // Strictly rising numbers prove both that the entries were sorted and that none is
            // repeated.
            for (int p = 1; p < read->GetCount(); ++p)
                ASSERT_LT(read->GetAt(p - 1), read->GetAt(p)) << c.what << " rebuilt in order";
        }
    }
}

} // namespace

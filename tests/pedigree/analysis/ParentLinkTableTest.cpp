/*
 * Tests the parent-linkage table from two sides: the bytes it stores and loads, and the links it
 * shows while records change. The storage tests compare with a block spelled out in hex, then
 * damage it at chosen points and expect an error and an empty table. The transaction tests follow
 * a change from BeginUpdate to RollBackUpdate or EndUpdate, and a deletion from RecordDeleting to
 * RecordDeleted. The last test builds the table from records and watches for a progress window
 * through a replaced UI service.
 */
#include "PedigreeFixtures.h"

#include "persist/FileFormatException.h"
#include "persist/UiServices.h"
#include "resources/pedigree.h"
#include "resources/resource.h"
#include "store/records/RecordSet.h"
#include "tests/persist/ArchiveHex.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace archive_hex;

namespace {

// Animal 0 without parents; animal 1, locked, the offspring of animal 2 and animal 0.
const char* const kSmallTable =
    "a5 00"
    // mothers: entry numbers, then the item vector: tag, format, reserved; items per block, item size,
    // count, block size, last block, items in it, blocks; mother none (0), mother 0 (stored as 1);
    // the vector's check value
    "09fd 0000 01fd 0000 0000 00040000 04000000 02000000 00100000 00000000 02000000 01000000"
    " 00000000 01000000 14fb"
    // fathers: none, 2 (stored as 3)
    "09fd 0000 01fd 0000 0000 00040000 04000000 02000000 00100000 00000000 02000000 01000000"
    " 00000000 03000000 7136"
    // locks: version, 2 bits, bit 1 set, 1 set bit
    "01 02000000 02 01000000"
    // the region's check value
    "2918";

// Loading must throw. An exception of another type is not caught here and so fails the calling
// test.
void ExpectFileError(CParentLinkTable& table, const std::string& hex, int messageId, int subCode)
{
    try {
        Loaded(hex, [&](CArchive& ar) { table.Serialize(ar); });
        ADD_FAILURE() << hex;
    } catch (CFileFormatException& e) {
        EXPECT_EQ(e.m_nMessageId, messageId) << hex;
        EXPECT_EQ(e.m_nSubCode, subCode) << hex;
    }
}

TEST(ParentLinkTableTest, TheStoredBlockHoldsMothersFathersAndLocksInACheckRegion)
{
    CAnimalRegister animals;
    animals.Add(0, "Dam", kNoAnimal, kNoAnimal);
    // The father need not be a record of the register.
    animals.Add(1, "Kit", 2, 0, TRUE);
    animals.Table().Rebuild();
    EXPECT_EQ(Stored([&](CArchive& ar) { animals.Table().Serialize(ar); }), WithoutSpaces(kSmallTable));

    // Loads the expected text and not the bytes just stored, so that reading is tested
    // independently of writing.
    CAnimalRegister loaded;
    Loaded(kSmallTable, [&](CArchive& ar) { loaded.Table().Serialize(ar); });
    CParentLinkTable& small = loaded.Table();
    EXPECT_EQ(small.GetMother(1), 0);
    EXPECT_EQ(small.GetFather(1), 2);
    EXPECT_TRUE(small.IsInbreedingLocked(1));
    EXPECT_EQ(small.GetMother(0), kNoAnimal);
    EXPECT_FALSE(small.IsInbreedingLocked(0));
    // Beyond the element count: no animal.
    EXPECT_EQ(small.GetMother(2), kNoAnimal);
    EXPECT_EQ(small.GetFather(1000), kNoAnimal);
    EXPECT_FALSE(small.IsInbreedingLocked(1000));
}

TEST(ParentLinkTableTest, TheLastRecordNumberIsAParentThatReadsBack)
{
    CAnimalRegister animals;
    CParentLinks& links = animals.Table().GetCommitted();
    links.SetEntry(0, CRecordStream::kMaxRecordNumber, 1, FALSE);
    const std::string stored = Stored([&](CArchive& ar) { animals.Table().Serialize(ar); });
    // Its stored value is 0x100000, one above the indexes' limit.
    EXPECT_NE(stored.find("00001000"), std::string::npos);
    CAnimalRegister loaded;
    Loaded(stored, [&](CArchive& ar) { loaded.Table().Serialize(ar); });
    EXPECT_EQ(loaded.Table().GetMother(0), int(CRecordStream::kMaxRecordNumber));
}

TEST(ParentLinkTableTest, ABadBlockIsTheCorruptFileErrorAndLeavesTheTableEmpty)
{
    // A mother stored as 0x100001 names no record.
    CRecordStream3 mothers;
    mothers.SetGeometry(4, 1, mothers.GetBlockSize(), TRUE);
    mothers.SetAt(0, 0x100001);
    // The region's two opening bytes go in front so that the reader gets as far as the mothers'
    // entries.
    const std::string tooLarge = "a500" + Stored([&](CArchive& ar) { mothers.SerializeEntryNumbers(ar); });
    // The last four hex digits are the region's two-byte check value; all the content before it
    // stays as in the good block.
    std::string badCheck = WithoutSpaces(kSmallTable);
    badCheck.replace(badCheck.size() - 4, 4, "0000");
    struct Case
    {
        std::string hex;
        int messageId;
        int subCode;
    };
    // Each block goes wrong one step later than the one before it: region tag, region format,
    // vector tag, vector format, entry value.
    const Case cases[] = {
        {"a4000000", IDS_FILE_ANIMAL_REG_TRANSIENT_STATE_EXPECTED, 1},
        {"a5010000", IDS_FILE_UNSUPPORTED_ANIMAL_REG_TRANSIENT_STATE_FORMAT, 2},
        {"a500 08fd 0000", IDS_FILE_ENTRY_NO_ARRAY_EXPECTED, 1},
        {"a500 09fd 0100", IDS_FILE_UNSUPPORTED_ENTRY_NO_ARRAY_FORMAT, 2},
        {tooLarge, IDS_FILE_NEEDS_WIN32_ENTRY_NO_ARRAY, 3},
    };
    for (const Case& c : cases) {
        CAnimalRegister animals;
        // A good table is loaded first, so that a count of 0 afterwards shows the failed load
        // emptied it and not that it had been empty all along.
        Loaded(kSmallTable, [&](CArchive& ar) { animals.Table().Serialize(ar); });
        ExpectFileError(animals.Table(), c.hex, c.messageId, c.subCode);
        EXPECT_EQ(animals.Table().GetCommitted().GetCount(), 0u) << c.hex;
    }
    CAnimalRegister animals;
    EXPECT_ANY_THROW(Loaded(badCheck, [&](CArchive& ar) { animals.Table().Serialize(ar); }));
    EXPECT_EQ(animals.Table().GetCommitted().GetCount(), 0u);
    // A block that ends early.
    EXPECT_ANY_THROW(Loaded(WithoutSpaces(kSmallTable).substr(0, 60),
                            [&](CArchive& ar) { animals.Table().Serialize(ar); }));
    // 60 hex digits are 30 bytes, which end halfway through the last-block field of the mothers'
    // header, before any entry.
    EXPECT_EQ(animals.Table().GetCommitted().GetCount(), 0u);
}

class ParentLinkTransactionTest : public ::testing::Test
{
protected:
    ParentLinkTransactionTest()
    {
        animals.Add(0, "Old dam", kNoAnimal, kNoAnimal);
        animals.Add(1, "New dam", kNoAnimal, kNoAnimal);
        animals.Add(2, "Sire", kNoAnimal, kNoAnimal);
        animals.Add(3, "Kit", 2, 0);
    }
    // Changes the record first and then tells the table, which is given only the record number and
    // so has to find the new mother in the record. Back-references are not updated here.
    void ChangeMother(int r, int mother)
    {
        animals.reg.GetRecord(r)->SetFieldLink(kAnimalMotherField, mother);
        table.RecordChanged(r);
    }

    CAnimalRegister animals;
    // Must stay declared after animals, since members are initialised in declaration order and
    // this reference is taken from it.
    CParentLinkTable& table = animals.Table();
    CRecordSet none;
};

TEST_F(ParentLinkTransactionTest, AChangeIsSeenAtOnceAndRolledBackOrKept)
{
    table.BeginUpdate(0);
    ChangeMother(3, 1);
    EXPECT_EQ(table.GetMother(3), 1);
    CInbreedingResult result;
    // Set to a value the call must overwrite: a 0 afterwards shows that the result was written and
    // not left as it was.
    result.m_nUnique = 7;
    table.ComputeInbreeding(3, 4, 3, result);
    EXPECT_EQ(result.m_nUnique, 0);
    EXPECT_EQ(result.m_nTotal, 0u);
    table.RollBackUpdate(none, none);
    EXPECT_EQ(table.GetMother(3), 0);

    // The same change again, this time committed, so that only the way the update ends differs
    // from the rollback above.
    table.BeginUpdate(0);
    ChangeMother(3, 1);
    table.EndUpdate(0);
    EXPECT_EQ(table.GetMother(3), 1);
    EXPECT_EQ(table.GetFather(3), 2);
}

TEST_F(ParentLinkTransactionTest, DeletingAMotherClearsHerOffspringsMothersOnly)
{
    // With animal 3 these make three offspring of animal 0, so clearing has to reach all of them
    // and not stop at the first. Their father, animal 2, must stay.
    animals.Add(4, "Kit 2", 2, 0);
    animals.Add(5, "Kit 3", 2, 0);
    table.RecordDeleting(0);
    table.RecordDeleted(0);
    for (const int kit : {3, 4, 5}) {
        EXPECT_EQ(table.GetMother(kit), kNoAnimal) << kit;
        EXPECT_EQ(table.GetFather(kit), 2) << kit;
    }
    // A deleted animal keeps no entries of its own.
    table.RecordDeleting(5);
    table.RecordDeleted(5);
    EXPECT_EQ(table.GetFather(5), kNoAnimal);
}

TEST_F(ParentLinkTransactionTest, ADeletionDuringAnUpdateOutlivesItsCommit)
{
    table.BeginUpdate(0);
    table.RecordDeleting(2);
    table.RecordDeleted(2);
    EXPECT_EQ(table.GetFather(3), kNoAnimal);
    // The commit must not bring back the father link that the deletion cleared within the update.
    table.EndUpdate(0);
    EXPECT_EQ(table.GetFather(3), kNoAnimal);
    EXPECT_EQ(table.GetMother(3), 0);

    table.AllRecordsDeleted();
    EXPECT_EQ(table.GetMother(3), kNoAnimal);
}

// Counts the progress windows made and the messages they show.
class CLinkageWindows : public CUiServices
{
public:
    // Installs itself for its own lifetime. The destructor sets the services back to null, so two
    // of these must not overlap: the first to go would remove the other.
    CLinkageWindows() { SetUiServices(this); }
    ~CLinkageWindows() override { SetUiServices(nullptr); }
    std::unique_ptr<CProgressDisplay> CreateProgressDisplay() override
    {
        // The window holds a reference to this object's list, so its messages can be read after it
        // is destroyed, but it must not outlive the object.
        return std::make_unique<CWindow>(m_messages);
    }
    std::vector<std::string> m_messages;

private:
    class CWindow : public CProgressDisplay
    {
    public:
        explicit CWindow(std::vector<std::string>& messages) : m_messages(messages) {}
        BOOL Show(CWnd*, UINT, LPCTSTR, LPCTSTR message, UINT) override
        {
            m_messages.push_back(message);
            return TRUE;
        }
        void SetRange(LONGLONG, LONGLONG) override {}
        void SetMessage(LPCTSTR) override {}
        void SetTitle(LPCTSTR) override {}
        void PumpMessages() override {}
        BOOL IsCancelled() const override { return FALSE; }

    private:
        std::vector<std::string>& m_messages;
    };
};

TEST(ParentLinkTableTest, AnOldFileBuildsTheTableOnceWithAWindowForMoreThanAThousandAnimals)
{
    // 1000 and 1001 lie on either side of the limit for showing a window; 0 covers a register
    // without records.
    for (const int count : {0, 1000, 1001}) {
        CLinkageWindows windows;
        CAnimalRegister animals;
        for (int r = 0; r < count; ++r)
            animals.Add(r, "A", r > 0 ? r - 1 : kNoAnimal, kNoAnimal);
        CParentLinkTable& table = animals.Table();
        // Adding the animals has already filled the table through its hook. Emptying it makes the
        // build below start from the records alone.
        table.AllRecordsDeleted();
        CMemFile file;
        CArchive ar(&file, CArchive::store);
        table.BuildFromRecords(ar);
        // The second call must do no second build: the single message expected below would
        // otherwise appear twice.
        table.BuildFromRecords(ar);
        ar.Close();
        EXPECT_EQ(table.GetCommitted().GetCount(), UINT(count)) << count;
        if (count > 0) {
            EXPECT_EQ(table.GetFather(count - 1), count - 2) << count;
        }
        if (count > 1000) {
            ASSERT_EQ(windows.m_messages.size(), 1u);
            EXPECT_EQ(windows.m_messages[0],
                      "Building sire/dam linkage table. This is a one-time only operation "
                      "that is required after opening an old database.\n... please wait");
        } else {
            EXPECT_TRUE(windows.m_messages.empty()) << count;
        }
    }
}

} // namespace

/*
 * Checks the stored form of a whole register: what is written, what older formats read back, and
 * what damaged input leaves behind. Expected bytes come from two sources: the empty register is
 * spelled out part by part, while CRegisterFile lays out a record whose tag, format, counts and
 * markers a test can alter one at a time. The fixture's Written and Read pass a register through
 * its own Serialize in either direction. Several tests read into the same register repeatedly, so
 * they also check that each read replaces what the last one left.
 */
#include "RegisterFixtures.h"

#include "persist/FileFormatException.h"
#include "persist/IdArray.h"
#include "platform/base/MemFile.h"
#include "resources/resource.h"
#include "store/records/RecordSet.h"
#include "store/registers/Cluster.h"
#include "store/registers/ConfigListType.h"
#include "store/registers/IndexConditionList.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/schema/ConditionEntry.h"
#include "store/schema/ConditionList.h"
#include "text/NamedStringMap.h"
#include "tests/persist/ArchiveHex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace archive_hex;

namespace {

// Loads with the newer-format flag of a database that carries picture numbers, as the document sets it.
void LoadedWithPictures(const std::string& hex, const Body& body)
{
    std::vector<BYTE> bytes = FromHex(hex);
    // The file works directly on this buffer, so the bytes are declared first and outlive both the
    // file and the archive.
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete);
    ar.m_bNewFormat = TRUE;
    body(ar);
}

// Gives the stored form of a single part, from which the expected bytes of a register are pieced
// together.
std::string StoredItem(const std::function<void(CArchive&)>& body)
{
    return Stored(body);
}

// A register record laid out field by field from the stored form, each embedded object written by its
// own writer. Every configured list j that the record holds carries one item "List j".
struct CRegisterFile
{
    WORD tag = CRegister::kTag;
    WORD format = CRegister::kFormat;
    // A record number to allocate, with its cluster entry under `clusterNumber`; -1 for none.
    int allocate = -1;
    // Kept apart from `allocate` so that the two can disagree: record 40 belongs to cluster 40 /
    // 32 = 1, and other values make the file invalid.
    DWORD clusterNumber = 0;
    std::vector<int> tokenFields = {kTestText};
    // When false, the token field ids are written with no stores after them.
    bool tokenStoresWritten = true;
    // Written from format 5 on. In older formats the byte is left out, but a value of 0 would
    // still drop the lists.
    BYTE listsPresent = 1;
    // Not used for format 0, which has a fixed number of lists and writes no count.
    WORD listCount = CRegister::kConfigListCount;
    BYTE hookMarker = 0xA4;
    BYTE hookFormat = 0;

    // Writes the parts in the order the register reads them, leaving out those that came with
    // later formats: the list count from format 1, the merge texts from 2, the two numbers after
    // the condition from 3, the hook's part from 4 and the byte announcing the lists from 5. The
    // scratch register serves only to construct the cluster.
    std::string Hex(CRegister& scratch) const
    {
        return Stored([&](CArchive& ar) {
            ar << tag << format << DWORD(0);
            CRecordSet allocated;
            if (allocate >= 0) allocated.Add(allocate);
            allocated.Serialize(ar);
            CRecordSet().Serialize(ar);
            if (allocate >= 0) {
                ar << clusterNumber;
                // The cluster starts at the first of its 32 numbers: for record 40 that is 40 / 32
                // * 32 = 32.
                CCluster(&scratch, DWORD(allocate / 32 * 32)).Serialize(ar);
            }
            ar << WORD(0);
            CNamedStringMap fieldTexts;
            fieldTexts.SetAt("Name", "Cavy name\nName\nName\nName\n20");
            fieldTexts.Serialize(ar);
            CIndexConditionList(TRUE).Serialize(ar);
            CFieldCondition* none = nullptr;
            SerializeConditionEntry(ar, none, true);
            if (format >= 3) ar << DWORD(0) << DWORD(0);
            CIdArray ids;
            for (int id : tokenFields)
                ids.Add(DWORD(id));
            ids.Serialize(ar);
            if (tokenStoresWritten) {
                // One store for each token field, in the order of the ids, each with a single word
                // so that a test can tell a store that was read from an empty one.
                for (size_t i = 0; i < tokenFields.size(); ++i) {
                    CWordDictionary store;
                    store.FindOrAdd("Agouti");
                    store.Serialize(ar, FALSE, 0, 0);
                }
            }
            if (format >= 5) ar << listsPresent;
            if (listsPresent) {
                const int count = format >= 1 ? listCount : CRegister::kFormat0ListCount;
                if (format >= 1) ar << listCount;
                for (int j = 0; j < count; ++j) {
                    CConfigListType list;
                    // The name carries the list's position, so ListHasItem can tell whether each
                    // list landed in its own place.
                    list.SetItem(("List " + std::to_string(j)).c_str(), "a1,1,a", 3);
                    list.Serialize(ar);
                }
            }
            if (format >= 2) {
                CNamedStringMap merge;
                merge.SetAt("Greeting", "Dear <Name>");
                merge.Serialize(ar);
            }
            if (format >= 4) {
                ar << hookMarker << hookFormat;
                // Nothing is written inside the region, so what EndCheckRegion returns describes
                // an empty one.
                ar.BeginCheckRegion();
                ar << ar.EndCheckRegion();
            }
        });
    }
};

class RegisterRecordTest : public ::testing::Test
{
protected:
    RegisterRecordTest() { reg.Attach(table, TestRegisterSchema()); }

    std::string Written(CRegister& r)
    {
        return Stored([&](CArchive& ar) { r.Serialize(ar); });
    }
    void Read(CRegister& r, const std::string& hex)
    {
        LoadedWithPictures(hex, [&](CArchive& ar) { r.Serialize(ar); });
    }
    // The cast holds because every register here is attached to the test type, whose records
    // create this hook class.
    int BuiltCount(CRegister& r) { return static_cast<CTestRegisterHook*>(r.GetHook())->m_nBuilt; }
    BOOL ListHasItem(CRegister& r, int j)
    {
        CString text;
        return r.GetConfigList(j).m_items.Lookup(("List " + std::to_string(j)).c_str(), text);
    }

    CRegisterTable table;
    CRegister reg;
};

TEST_F(RegisterRecordTest, AnEmptyRegisterWritesEveryPartInOrder)
{
    const std::string emptySet = StoredItem([](CArchive& ar) { CRecordSet().Serialize(ar); });
    const std::string noCondition = StoredItem([](CArchive& ar) {
        CFieldCondition* none = nullptr;
        SerializeConditionEntry(ar, none, true);
    });
    const std::string tokenFields = StoredItem([](CArchive& ar) {
        CIdArray ids({kTestText});
        ids.BuildReverseLookup();
        ids.Serialize(ar);
    });
    const std::string emptyStore =
        StoredItem([](CArchive& ar) { CWordDictionary().Serialize(ar, FALSE, 0, 0); });
    std::string lists;
    // An empty list takes eight bytes, and every one of the register's lists is written even when
    // it has no items.
    for (int j = 0; j < CRegister::kConfigListCount; ++j)
        lists += "0000"
                 "0100"
                 "0000"
                 "0000";

    // Numbers are stored low byte first: the tag 0xFD05 appears as "05fd" and the ten lists as
    // "0a00".
    const std::string expected = "05fd"
                                 "0500"
                                 "00000000" +
                                 emptySet + emptySet +
                                 "0000" // no indexes
                                 "0000" // no field texts
                                 "12fd"
                                 "0000"
                                 "8c00"
                                 "0000"
                                 "01000000" // Power Find: none, match any
                                 + noCondition +
                                 "00000000"
                                 "00000000" +
                                 tokenFields + emptyStore +
                                 "01"
                                 "0a00" + // the nine lists of every format and the import layouts
                                 lists +
                                 "0000"
                                 "a4000000";
    EXPECT_EQ(Written(reg), expected);

    CRegister read;
    CRegisterTable other;
    read.Attach(other, TestRegisterSchema());
    Read(read, expected);
    EXPECT_EQ(read.GetHighestClusterIndex(), -1);
    // The record holds the hook's own part, so the hook has no need to build its state from the
    // records.
    EXPECT_EQ(BuiltCount(read), 0);
}

TEST_F(RegisterRecordTest, RecordsAndEverythingBesideThemReadBack)
{
    // Records 0 to 31 fill cluster 0 and 32 to 39 begin cluster 1; the highest number then lands
    // far away, leaving a long gap of clusters that do not exist.
    FillTestRegister(reg, 40);
    AddTestRecord(reg, CRecordSet::kMaxRecordNumber);
    reg.m_tagged.Add(3);
    reg.m_fieldTexts.SetAt("Name", "Cavy name\nName\nName\nName\n20");
    reg.m_mergeFieldTexts.SetAt("Greeting", "Dear <Name>");
    reg.GetConfigList(CRegister::kExportLayouts).SetItem("Short", "a1,1,a", 2);
    reg.GetTokenStore(kTestText)->FindOrAdd("Agouti");
    const std::string first = Written(reg);
    // Writing packs the records, so none is loaded afterwards.
    EXPECT_EQ(reg.GetLoadedCount(), 0);
    // Clusters 0 and 1, then the only other entry, 32,767.
    EXPECT_NE(first.find("ff7f0000"
                         "07fd"),
              std::string::npos);

    CRegister read;
    CRegisterTable other;
    read.Attach(other, TestRegisterSchema());
    Read(read, first);
    EXPECT_EQ(read.m_allocated.GetCount(), 41);
    EXPECT_TRUE(read.m_tagged.Contains(3));
    // Reading leaves the records packed as well; the GetRecord calls below unpack them on demand.
    EXPECT_EQ(read.GetLoadedCount(), 0);
    // Takes records from each of the three clusters: 0 from the first, 33 and 39 from the second,
    // and the highest number from the last.
    for (int r : {0, 33, 39, CRecordSet::kMaxRecordNumber})
        EXPECT_EQ(read.GetRecord(r)->GetFieldInt(kTestNumber, -1, 0), r);
    EXPECT_STREQ(read.GetRecord(39)->GetFieldText(kTestText, 0), "R39");
    EXPECT_EQ(read.GetCluster(2), nullptr);
    CString text;
    EXPECT_TRUE(read.m_mergeFieldTexts.Lookup("Greeting", text));
    EXPECT_TRUE(read.GetConfigList(CRegister::kExportLayouts).m_items.Lookup("Short", text));
    EXPECT_STREQ(text, "a1,1,a");
    EXPECT_EQ(read.GetTokenStore(kTestText)->GetCount(), 1);
    // Some records have been unpacked by now, yet writing them again must give the same bytes.
    EXPECT_EQ(Written(read), first);
}

TEST_F(RegisterRecordTest, OlderFormatsReadWhatTheyHold)
{
    struct Case
    {
        WORD format;
        int listsRead;
        bool merge;
        int built;
    };
    // Formats below 4 hold no hook part, so the hook has to build its state from the records,
    // once. Format 0 holds five lists, and the merge texts appear from format 2 on.
    const Case cases[] = {{0, 5, false, 1}, {1, 9, false, 1}, {2, 9, true, 1},
                          {3, 9, true, 1},  {4, 9, true, 0},  {5, 9, true, 0}};
    for (const Case& c : cases) {
        CRegisterFile file;
        file.format = c.format;
        // Files of these formats were written before registers kept import layouts.
        file.listCount = 9;
        // The same register is read each time. The hook's counter only goes up, so the expected 1,
        // and later 0, also require that each read starts with a new hook.
        Read(reg, file.Hex(reg));
        // Runs past the lists in the file, so the last one, which none of these files holds, must
        // come out empty.
        for (int j = 0; j < CRegister::kConfigListCount; ++j)
            EXPECT_EQ(ListHasItem(reg, j), j < c.listsRead) << c.format << " list " << j;
        EXPECT_EQ(reg.m_mergeFieldTexts.GetCount(), c.merge ? 1 : 0) << c.format;
        EXPECT_EQ(BuiltCount(reg), c.built) << c.format;
        EXPECT_EQ(reg.m_fieldTexts.GetCount(), 1);
        EXPECT_EQ(reg.GetTokenStore(kTestText)->GetCount(), 1);
    }
}

TEST_F(RegisterRecordTest, ListCountsAndTokenFieldsMayDifferFromTheRegisters)
{
    CRegisterFile elevenLists;
    // One list more than the register keeps. The extra one must still be read through, or the
    // merge texts after it would be read from the wrong place.
    elevenLists.listCount = 11;
    Read(reg, elevenLists.Hex(reg));
    for (int j = 0; j < CRegister::kConfigListCount; ++j)
        EXPECT_TRUE(ListHasItem(reg, j)) << j;
    EXPECT_EQ(reg.m_mergeFieldTexts.GetCount(), 1);

    CRegisterFile noLists;
    noLists.listsPresent = 0;
    Read(reg, noLists.Hex(reg));
    // The read before this one filled the list, so it must have been emptied although the file has
    // no lists.
    EXPECT_FALSE(ListHasItem(reg, 0));
    EXPECT_EQ(reg.m_mergeFieldTexts.GetCount(), 1);

    CRegisterFile noTokenFields;
    // With no ids, no stores are written either. The register's own token store must then end up
    // empty, losing the word left by the earlier reads, and the lists that follow must still be
    // found.
    noTokenFields.tokenFields = {};
    Read(reg, noTokenFields.Hex(reg));
    EXPECT_EQ(reg.GetTokenStore(kTestText)->GetCount(), 0);
    EXPECT_TRUE(ListHasItem(reg, 8));
}

TEST_F(RegisterRecordTest, DamagedRecordsRaiseTheirErrorAndLeaveTheRegisterCleared)
{
    CRegisterFile wrongTag;
    wrongTag.tag = 0xFD06;
    CRegisterFile laterFormat;
    laterFormat.format = 6;
    CRegisterFile wrongCluster;
    wrongCluster.allocate = 40;
    // Record 40 lies in cluster 1, so an entry numbered 0 does not fit the allocated records.
    wrongCluster.clusterNumber = 0;
    // The second id is no token field; no store follows, so reading one first would raise another error.
    CRegisterFile unknownTokenField;
    unknownTokenField.tokenFields = {kTestText, kTestNumber};
    unknownTokenField.tokenStoresWritten = false;
    CRegisterFile hookMarker;
    hookMarker.hookMarker = 0xA5;
    CRegisterFile hookFormat;
    hookFormat.hookFormat = 1;
    struct Case
    {
        // A reference, so the changes made to each file above are seen here, and the files must
        // outlive the table.
        const CRegisterFile& file;
        int messageId;
        int subCode;
    };
    const Case cases[] = {
        {wrongTag, IDS_FILE_REGISTER_EXPECTED, 1},
        {laterFormat, IDS_FILE_UNSUPPORTED_REGISTER_FORMAT, 2},
        {wrongCluster, IDS_FILE_INVALID_REGISTER_PARAMETERS, 3},
        {unknownTokenField, IDS_FILE_INVALID_REGISTER_PARAMETERS, 4},
        {hookMarker, IDS_FILE_REG_TRANSIENT_STATE_EXPECTED, 1},
        {hookFormat, IDS_FILE_UNSUPPORTED_REG_TRANSIENT_STATE_FORMAT, 2},
    };
    for (const Case& c : cases) {
        // Fills the register anew each round, so that the checks below have something to find
        // cleared. Numbers 0 to 2 are free again because the previous failure emptied the
        // register.
        FillTestRegister(reg, 3);
        reg.m_mergeFieldTexts.SetAt("Greeting", "Dear <Name>");
        const std::string hex = c.file.Hex(reg);
        try {
            Read(reg, hex);
            ADD_FAILURE() << c.messageId << " " << c.subCode;
        } catch (CFileFormatException& e) {
            EXPECT_EQ(e.m_nMessageId, c.messageId);
            EXPECT_EQ(e.m_nSubCode, c.subCode);
        }
        // The same result is expected wherever the read stops. A wrong tag fails at the very first
        // value, while a wrong hook marker fails after the lists and merge texts have been read,
        // and those must be dropped too.
        EXPECT_EQ(reg.m_allocated.GetCount(), 0);
        EXPECT_EQ(reg.GetHighestClusterIndex(), -1);
        EXPECT_EQ(reg.GetLoadedCount(), 0);
        EXPECT_EQ(reg.m_mergeFieldTexts.GetCount(), 0);
        EXPECT_FALSE(ListHasItem(reg, 0));
        EXPECT_EQ(reg.GetTokenStore(kTestText)->GetCount(), 0);
    }

    // The same allocation with the matching cluster number loads, which shows that the number
    // alone caused the error above and that the register can still be read into after failures.
    CRegisterFile rightCluster;
    rightCluster.allocate = 40;
    rightCluster.clusterNumber = 1;
    Read(reg, rightCluster.Hex(reg));
    EXPECT_NE(reg.GetCluster(1), nullptr);
    EXPECT_EQ(reg.GetCluster(0), nullptr);
}

} // namespace

// Calls the hooks that the test record type leaves to its base class and checks that each changes
// nothing: no records are added, no condition is appended, and a record keeps its text.
TEST(RecordTypeDefaults, TheBaseAddsNoSamplesNoNameConditionAndKeepsNoTransientState)
{
    CRegisterTable table;
    CRegister reg;
    reg.Attach(table, TestRegisterSchema());
    CRecord& prototype = *reg.GetPrototype();
    CNamedStringMap terms;
    terms.SetAt("Animal", "Cavy");
    prototype.AddSampleData(reg, terms);
    EXPECT_EQ(reg.m_allocated.GetCount(), 0);
    CFieldConditionList conditions;
    EXPECT_EQ(prototype.AddNameSearchCriterion(conditions, "Bramble"), 0);
    EXPECT_EQ(conditions.GetSize(), 0);
    CRecord* record = AddTestRecord(reg, 0);
    // Clears only what is not stored, so the text set by AddTestRecord must survive.
    record->ClearTransient();
    EXPECT_EQ(record->GetFieldText(kTestText, 0), "R0");
}

/*
 * Pins the accounting schema and the packed form of its records. Bytes of versions 0 to 2 are
 * built from a table of the fields each one held and must decode to just those fields, while bytes
 * of a higher version or cut short must be refused. Packing goes through one helper, so the tests
 * compare and alter plain byte vectors. The last test checks the names, order and content of the
 * report layouts, and that two export layouts exist.
 */
#include "persist/ByteBuffer.h"
#include "persist/PreferenceValues.h"
#include "records/accounting/AccountingFields.h"
#include "records/accounting/AccountingRecord.h"
#include "records/accounting/AccountingSchema.h"
#include "store/schema/RecordSchema.h"

#include "tests/records/OlderVersionWriter.h"

#include "tests/support/ReportLayoutLines.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace accounting_fields;

namespace {

// The bytes are copied out because the buffer is local. In the result, byte 0 is the record tag
// and byte 1 the version.
std::vector<BYTE> Packed(const CRecord& record)
{
    CByteBuffer out;
    record.PackValues(nullptr, out);
    return std::vector<BYTE>(out.GetData(), out.GetData() + out.GetSize());
}

TEST(AccountingSchema, IdentityRequiredFieldsAndLinks)
{
    const CRecordSchema& schema = AccountingSchema();
    EXPECT_STREQ(schema.m_strTypeName, "Acct");
    EXPECT_EQ(schema.m_nTypeIndex, 7);
    EXPECT_EQ(schema.m_nRecordTag, 0xA0);
    EXPECT_EQ(schema.m_nRecordVersion, 3);
    EXPECT_EQ(schema.m_nLastPlainVersion, 1);
    EXPECT_EQ(schema.m_nPrincipalField, kCategory);
    EXPECT_EQ(schema.m_pRecordClass, RUNTIME_CLASS(CAccountingRecord));
    // Gathered into a set, so the order in which the schema lists its required fields is not
    // checked.
    std::set<int> required;
    for (INT_PTR i = 0; i < schema.m_requiredFields.GetSize(); ++i)
        required.insert(int(schema.m_requiredFields[i]));
    EXPECT_EQ(required, (std::set<int>{kDate, kCategory, kContact}));
    EXPECT_EQ(schema.m_fieldByLinkId[kContactLink], kContact);
    EXPECT_EQ(schema.m_fieldByLinkId[kAnimalLink], kAnimal);
    EXPECT_EQ(schema.m_fieldByLinkId[kUserContactLink], kUserContact);
    // The linked records' fields are reachable under each link's prefix.
    for (LPCTSTR key : {"ContactFullName", "LicUserPhone", "RavoRegNo", "NetIncome", "TimeEntered"})
        EXPECT_NE(schema.m_names.PLookup(key), nullptr) << key;
}

// Each version holds the fields of the one before it and adds its own: version 1 adds the link
// 317, version 2 the fields 376 to 397. The lists sort the ids by kind of value.
COlderVersionFields VersionTable(int version)
{
    COlderVersionFields t;
    t.flags = {310, 312};
    t.texts = {301, 303, 302, 313, 314, 2, 3, 4, 5};
    t.dates = {298, 311, 315};
    t.times = {316};
    t.currencies = {304, 305, 306, 307, 308, 309};
    t.links = {299, 300};
    // Added at the end because the position of a link decides the record it points at: 299, 300
    // and 317 give records 7, 8 and 9.
    if (version >= 1) t.links.push_back(317);
    if (version >= 2) {
        t.flags.insert(t.flags.end(), {383, 384, 385, 386, 387});
        t.texts.insert(t.texts.end(), {376, 377});
        t.dates.insert(t.dates.end(), {378, 379, 380, 381, 382});
        t.currencies.insert(t.currencies.end(), {388, 389, 390, 391, 392});
        t.counts = {393, 394, 395, 396, 397};
    }
    return t;
}

TEST(AccountingSchema, EveryOlderVersionDecodesToExactlyItsFields)
{
    for (int version = 0; version <= 2; ++version) {
        // The writer lays the bytes out as the given version did, so the reader is tested on input
        // that packing a current record would not produce.
        const std::vector<BYTE> golden = Packed(COlderVersionWriter(VersionTable(version), 0xA0, version, 1));
        ASSERT_EQ(golden[0], 0xA0);
        ASSERT_EQ(golden[1], version);
        CAccountingRecord read;
        ASSERT_TRUE(read.UnpackValues(nullptr, golden.data(), 0, DWORD(golden.size()))) << version;
        const COlderVersionFields t = VersionTable(version);
        // The kinds no longer matter from here on, only whether the version held a field, so all
        // the lists are merged.
        std::set<int> held;
        for (const std::vector<int>* list :
             {&t.flags, &t.texts, &t.dates, &t.times, &t.currencies, &t.links, &t.counts})
            held.insert(list->begin(), list->end());
        const CIdArray& stored = AccountingSchema().m_storedFields;
        // Goes through the stored fields of the current schema, not just those of the old version.
        // This also catches a field that should have stayed empty: in version 0, field 317 must
        // not hold a value.
        for (INT_PTR i = 0; i < stored.GetSize(); ++i) {
            const int id = int(stored[i]);
            EXPECT_EQ(!read.IsFieldEmpty(id, 0), held.count(id) == 1)
                << "version " << version << " field " << id;
        }
        // The links keep their order: the n-th stored link points at record 7 + n.
        for (size_t n = 0; n < t.links.size(); ++n)
            EXPECT_EQ(read.GetFieldInt(t.links[n], -1, 0), int(7 + n)) << "version " << version;
        EXPECT_STREQ(read.GetFieldText(kCategory, 0), "x");
        // Read again and written now, the record is of the current version.
        EXPECT_EQ(Packed(read)[1], 3);
    }
}

TEST(AccountingSchema, AVersionAboveTheCurrentOneOrATruncatedRecordIsRefused)
{
    CAccountingRecord record;
    record.SetFieldText(kCategory, "Vet Fee");
    const std::vector<BYTE> bytes = Packed(record);
    CAccountingRecord again;
    // The unchanged bytes must be readable first, so that the refusals below can be put down to
    // the change made to them.
    ASSERT_TRUE(again.UnpackValues(nullptr, bytes.data(), 0, DWORD(bytes.size())));
    EXPECT_STREQ(again.GetFieldText(kCategory, 0), "Vet Fee");
    std::vector<BYTE> newer = bytes;
    // Byte 1 is the version, and 4 is one above the current 3.
    newer[1] = 4;
    CAccountingRecord read;
    EXPECT_FALSE(read.UnpackValues(nullptr, newer.data(), 0, DWORD(newer.size())));
    // Tries cuts from no bytes at all up to two less than the full size; a record of 10 bytes is
    // cut to 0 to 8. Each try reads into a new record, so nothing is carried over from the one
    // before.
    for (size_t length = 0; length + 1 < bytes.size(); ++length) {
        CAccountingRecord cut;
        EXPECT_FALSE(cut.UnpackValues(nullptr, bytes.data(), 0, DWORD(length))) << length;
    }
}

} // namespace

TEST(AccountingSchema, ReportLayoutsComePlainThenInFourGroupings)
{
    const CRecordSchema& schema = AccountingSchema();
    // Listed with the second names only, as the flags of their registration ask.
    EXPECT_EQ(schema.m_reportLayouts.m_firstNames.GetSize(), 0);
    const CStringArray& names = schema.m_reportLayouts.m_secondNames;
    // Twenty names are four layouts of five entries each, one plain and four grouped. So names[0]
    // is the first plain layout, names[1] its first grouping, and names[15], at 3 * 5, starts the
    // fourth.
    ASSERT_EQ(names.GetSize(), 20);
    // The expected name follows the same preference as the schema, so the test holds with either
    // tax word.
    const CString main = TaxIsVAT ? "Main Details (VAT)" : "Main Details (Tax)";
    EXPECT_EQ(names[0], main);
    // 12 is the length of ", grouped by"; the words after it are not compared.
    EXPECT_EQ(names[1].Left(main.GetLength() + 12), main + ", grouped by");
    EXPECT_EQ(names[15], "User Fields");
    // The plain layout has no group column; grouped by the other party it groups on the contact's name.
    CString plain, grouped;
    ASSERT_TRUE(schema.m_reportLayouts.m_items.Lookup(names[0], plain));
    ASSERT_TRUE(schema.m_reportLayouts.m_items.Lookup(names[1], grouped));
    // Both layouts are turned into lines first, so a search text that begins with a line break can
    // match only where an item starts.
    plain = ReportLayoutLines(plain);
    grouped = ReportLayoutLines(grouped);
    EXPECT_EQ(plain.Find("group:"), -1);
    // The group line must be followed directly by the Date column, which also fixes their order.
    EXPECT_NE(grouped.Find("\ngroup:ContactFullName=1\nDate=0.75"), -1);
    EXPECT_NE(plain.Find("\nGrossIncome=0.5"), -1);
    EXPECT_TRUE(schema.m_exportLayouts.m_items.PLookup("Sample") != nullptr);
    EXPECT_TRUE(schema.m_exportLayouts.m_items.PLookup("CustomSample") != nullptr);
}

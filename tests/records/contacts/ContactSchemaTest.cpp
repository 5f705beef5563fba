/*
 * Pins down the contact schema: its field ids, their kinds and order, and the bytes a record is
 * packed into. Records of versions 0 to 8 are produced by a separate writer and read by the
 * current record class, which must fill just the fields that version had. The remaining tests hold
 * the order, names and numbers of report layouts, export layouts and forms. Expected ids are
 * written out in full, so adding, moving or dropping a stored field means changing these lists
 * too.
 */
#include "persist/ByteBuffer.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactRecord.h"
#include "records/contacts/ContactSchema.h"
#include "records/contacts/ContactStockItems.h"
#include "store/schema/RecordSchema.h"

#include "tests/records/OlderVersionWriter.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Copies the ids into a vector, so that whole lists can be compared in one expectation.
std::vector<int> Ids(const CIdArray& ids)
{
    std::vector<int> out;
    for (INT_PTR i = 0; i < ids.GetSize(); ++i)
        out.push_back(int(ids[i]));
    return out;
}

std::vector<BYTE> Packed(const CRecord& record)
{
    CByteBuffer out;
    record.PackValues(nullptr, out);
    // The bytes are copied out because the buffer is local to this function.
    return std::vector<BYTE>(out.GetData(), out.GetData() + out.GetSize());
}

TEST(ContactSchema, RegistersEightySevenFieldsAndLeaves107Free)
{
    const CRecordSchema& schema = ContactSchema();
    std::vector<int> all = Ids(schema.m_storedFields);
    // Stored, computed and link count fields are joined into one list. Its size and the size of
    // the set made from it are both 87, so no id occurs twice, within a list or across them.
    for (const CIdArray* list : {&schema.m_computedFields, &schema.m_linkCountFields})
        for (int id : Ids(*list))
            all.push_back(id);
    const std::set<int> distinct(all.begin(), all.end());
    EXPECT_EQ(all.size(), 87u);
    EXPECT_EQ(distinct.size(), 87u);
    EXPECT_EQ(distinct.count(107), 0u);
    // The full name and the counts are computed when asked, never stored.
    EXPECT_EQ(schema.m_storedFields.IndexOf(contact_fields::kFullName), -1);
    // The loop relies on the count fields having consecutive ids between these two.
    for (int id = contact_fields::kOwnedCount; id <= contact_fields::kAppointmentRecordCount; ++id)
        EXPECT_EQ(schema.m_storedFields.IndexOf(id), -1) << id;
}

TEST(ContactSchema, StoresItsKindsInTheirRegisteredOrder)
{
    const CRecordSchema& schema = ContactSchema();
    // The comparison is by position as well as by content: 115 stands before 114, and swapping
    // them would fail.
    EXPECT_EQ(Ids(schema.m_flagFields),
              (std::vector<int>{105, 106, 108, 109, 110, 111, 112, 113, 115, 114, 116, 121, 122,
                                123, 124, 125, 363, 364, 365, 366, 367, 383, 384, 385, 386, 387}));
    // The order follows the versions and not the ids: 97 comes after 377 because it first appears
    // in version 7, while 371 to 377 belong to version 6.
    EXPECT_EQ(
        Ids(schema.m_textFields),
        (std::vector<int>{96,  95,  94,  98,  2,   3,   4,   101, 102, 104, 5,   99,  100, 103, 117, 118,
                          119, 120, 370, 371, 372, 373, 374, 376, 377, 97,  422, 423, 424, 440, 463}));
    EXPECT_EQ(Ids(schema.m_dateFields), (std::vector<int>{368, 369, 378, 379, 380, 381, 382, 436, 438}));
    EXPECT_EQ(Ids(schema.m_timeFields), (std::vector<int>{437, 439}));
    EXPECT_EQ(Ids(schema.m_currencyFields), (std::vector<int>{388, 389, 390, 391, 392}));
    EXPECT_EQ(Ids(schema.m_wholeNumberFields), (std::vector<int>{393, 394, 395, 396, 397}));
    EXPECT_TRUE(schema.m_linkFields.GetSize() == 0);
}

TEST(ContactSchema, HiddenFlagsAreStoredButNeverOffered)
{
    const CRecordSchema& schema = ContactSchema();
    // These flags are part of the stored record, yet they must be absent from the lists of fields
    // a user can select or sort by.
    for (int id : {122, 123, 124}) {
        EXPECT_GE(schema.m_storedFields.IndexOf(id), 0) << id;
        EXPECT_GE(schema.m_hiddenFields.IndexOf(id), 0) << id;
        EXPECT_EQ(schema.m_visibleSelectableFields.IndexOf(id), -1) << id;
        EXPECT_EQ(schema.m_visibleSortableFields.IndexOf(id), -1) << id;
    }
    // The two lookups that follow succeed, which shows that this miss is not caused by an empty
    // name table.
    EXPECT_TRUE(schema.m_names.PLookup("HiThereNosy") == nullptr);
    EXPECT_TRUE(schema.m_names.PLookup("Surname") != nullptr);
    EXPECT_TRUE(schema.m_names.PLookup("Attributes") != nullptr);
}

TEST(ContactSchema, ARecordWrittenNowStartsWithTagVersionAndCountPresence)
{
    CContactRecord record;
    record.SetFieldText(contact_fields::kSurname, "Smith");
    const std::vector<BYTE> bytes = Packed(record);
    // The size is asserted first, so the three bytes below can be indexed.
    ASSERT_GE(bytes.size(), 3u);
    EXPECT_EQ(bytes[0], 130);
    // This is the current version number. It appears again in the test of older versions, which
    // expects a repacked record to carry 9.
    EXPECT_EQ(bytes[1], 9);
    EXPECT_EQ(bytes[2], 1);

    CContactRecord read;
    ASSERT_TRUE(read.UnpackValues(nullptr, bytes.data(), 0, DWORD(bytes.size())));
    EXPECT_STREQ(read.GetFieldText(contact_fields::kSurname, 0), "Smith");
}

TEST(ContactSchema, AVersionAboveTheCurrentOneIsRefused)
{
    CContactRecord record;
    std::vector<BYTE> bytes = Packed(record);
    // Only the version byte is altered, so the refusal can have no other cause. The value must
    // stay one above the current version: with a current version of 10 these bytes would no longer
    // be too new.
    bytes[1] = 10;
    CContactRecord read;
    EXPECT_FALSE(read.UnpackValues(nullptr, bytes.data(), 0, DWORD(bytes.size())));
}

// Lists the fields a given version stored. Each step appends to what the earlier versions had, so
// the order within a kind is kept. Version 2, for example, has 11 + 1 = 12 flags and 14 + 4 = 18
// texts, and no dates yet.
COlderVersionFields VersionTable(int version)
{
    COlderVersionFields t;
    t.flags = {105, 106, 108, 109, 110, 111, 112, 113, 115, 114, 116};
    t.texts = {96, 95, 94, 98, 2, 3, 4, 101, 102, 104, 5, 99, 100, 103};
    if (version >= 1) t.texts.insert(t.texts.end(), {117, 118, 119, 120});
    if (version >= 2) t.flags.push_back(121);
    if (version >= 3) t.flags.insert(t.flags.end(), {122, 123, 124});
    if (version >= 4) t.flags.insert(t.flags.end(), {125, 363, 364, 365, 366, 367});
    if (version >= 5) {
        t.texts.push_back(370);
        t.dates = {368, 369};
    }
    // Amounts and whole numbers first appear in version 6, so their lists are assigned here, while
    // flags, texts and dates are extended.
    if (version >= 6) {
        t.flags.insert(t.flags.end(), {383, 384, 385, 386, 387});
        t.texts.insert(t.texts.end(), {371, 372, 373, 374, 376, 377});
        t.dates.insert(t.dates.end(), {378, 379, 380, 381, 382});
        t.currencies = {388, 389, 390, 391, 392};
        t.counts = {393, 394, 395, 396, 397};
    }
    if (version >= 7) t.texts.push_back(97);
    if (version >= 8) t.texts.insert(t.texts.end(), {422, 423, 424});
    return t;
}

TEST(ContactSchema, EveryOlderVersionDecodesToExactlyItsFields)
{
    for (int version = 0; version <= 8; ++version) {
        const std::vector<BYTE> golden = Packed(COlderVersionWriter(VersionTable(version), 130, version, 5));
        // Makes sure the writer really produced the older version, since otherwise the test would
        // only read current records.
        ASSERT_EQ(golden[1], version);
        CContactRecord read;
        ASSERT_TRUE(read.UnpackValues(nullptr, golden.data(), 0, DWORD(golden.size()))) << version;
        const COlderVersionFields t = VersionTable(version);
        // Gathers the ids of all kinds into one set, to be compared with the stored fields
        // whatever their kind.
        std::set<int> held;
        for (const std::vector<int>* list : {&t.flags, &t.texts, &t.dates, &t.currencies, &t.counts})
            held.insert(list->begin(), list->end());
        const CIdArray& stored = ContactSchema().m_storedFields;
        for (INT_PTR i = 0; i < stored.GetSize(); ++i) {
            const int id = int(stored[i]);
            // Checks both directions: a field of that version must hold a value, and every other
            // stored field must be empty. Ids 436 to 440 and 463 are in none of the older tables,
            // so they must be empty after each read.
            EXPECT_EQ(!read.IsFieldEmpty(id, 0), held.count(id) == 1)
                << "version " << version << " field " << id;
        }
        if (version == 0) {
            // Version 0 has 11 flags and 14 texts.
            EXPECT_EQ(held.size(), 25u);
        }
        // Being filled does not prove that a field got its own value, so one whole number and one
        // amount are also compared by value in the first version that has them.
        if (version == 6) {
            EXPECT_EQ(read.GetFieldInt(395, 0, 0), 7);
            EXPECT_EQ(read.GetFieldPair(390, 0).GetWholeUnits(), 4u);
        }
        // Read again and written now, the record is of the current version.
        EXPECT_EQ(Packed(read)[1], 9);
    }
}

TEST(ContactSchema, ReportLayoutsComeGroupedByCountryFirst)
{
    const CStringArray& names = ContactSchema().m_reportLayouts.m_firstNames;
    // The grouped layouts fill the first half and the plain ones the second: positions 0 and 4 are
    // both Main Details, 3 and 7 both User Fields.
    ASSERT_EQ(names.GetSize(), 8);
    EXPECT_STREQ(names[0], "Main Details, grouped by country");
    EXPECT_STREQ(names[3], "User Fields, grouped by country");
    EXPECT_STREQ(names[4], "Main Details");
    EXPECT_STREQ(names[7], "User Fields");
}

TEST(ContactSchema, ExportLayoutsAndFormTypesKeepTheirOrder)
{
    const CRecordSchema& schema = ContactSchema();
    EXPECT_TRUE(schema.m_exportLayouts.m_items.PLookup("Sample") != nullptr);
    EXPECT_TRUE(schema.m_exportLayouts.m_items.PLookup("CustomSample") != nullptr);
    const auto& types = ContactFormTypes();
    ASSERT_EQ(types.size(), 10u);
    EXPECT_STREQ(types[3].name, "Letter");
    ASSERT_EQ(types[3].forms.size(), 3u);
    EXPECT_STREQ(types[3].forms[0].name, "Change of Address");
    // A form's number is not its position: the first letter has number 2.
    EXPECT_EQ(types[3].forms[0].number, 2);
    // The animal lists: each kind with each sort, numbered so that the kind is the number modulo 4.
    EXPECT_STREQ(types[9].forms[4].name, "Sold To - By ~FullBreed~");
    // The list runs through five sorts for each of four kinds, while the number is sort times 4
    // plus kind. Position 4 is kind 0 with sort 4, giving 16; position 5 is kind 1 with sort 0,
    // giving 1; position 19 is kind 3 with sort 4, giving 19.
    EXPECT_EQ(types[9].forms[4].number, 16);
    ASSERT_EQ(types[9].forms.size(), 20u);
    EXPECT_STREQ(types[9].forms[5].name, "Bought From - By Name");
    EXPECT_EQ(types[9].forms[5].number, 1);
    EXPECT_STREQ(types[9].forms[19].name, "Bred By - By ~FullBreed~");
    EXPECT_EQ(types[9].forms[19].number, 19);
    EXPECT_EQ(ContactSampleForms().size(), 14u);
    // The text is looked up by form number, so 2 is the Change of Address letter seen above. A
    // number without a text gives an empty string.
    EXPECT_TRUE(GetContactLetterText(2).Find("We have moved!") >= 0);
    EXPECT_TRUE(GetContactLetterText(3).IsEmpty());
}

TEST(ContactSchema, OffersRecordDetailsAndCustomForms)
{
    const CRecordSchema& schema = ContactSchema();
    for (int kind : {kFormKindDocument, kFormKindText})
        EXPECT_TRUE(schema.FindFormType(kind, "Record Details") != nullptr) << kind;
    EXPECT_TRUE(schema.FindFormType(kFormKindText, "Custom Form") != nullptr);
    // The two kinds' forms are named under their types' titles, so that each kind's stays apart.
    EXPECT_EQ(schema.GetDefaultFormName(kFormKindText), "Record Details - Text Forms - All Details");
    const CBuiltInForm* notes = schema.FindBuiltInForm(kFormKindDocument, "Record Details - Notes");
    // The lookup can return null, so it is asserted before the form is read.
    ASSERT_TRUE(notes);
    EXPECT_EQ(notes->m_nTemplateNumber, 2);
    EXPECT_EQ(notes->m_strTitle, "Record Details - Notes");
}

} // namespace

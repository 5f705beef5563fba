/*
 * Pins down the animal schema and the formats built on it. The first tests compare field ids,
 * flags, links, output keys and export layouts with literal values, so a changed definition fails
 * here before it can disturb stored databases. Later ones pack a record into bytes, read it back,
 * and try a newer version and cut lengths. The interchange tests at the end cover the XML field
 * lists and the summary template.
 */
#include "AnimalTestHelpers.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRecord.h"
#include "records/animals/AnimalSchema.h"
#include "persist/CommaText.h"
#include "store/registers/ExportLayout.h"
#include "store/schema/RecordSchema.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using namespace animal_fields;

// Merges the stored, computed and link-count lists into one set. A failed insert means that an id
// stands in two lists or twice in one, and it is reported at once, since the set itself would hide
// it.
std::set<int> AllFieldIds(const CRecordSchema& schema)
{
    std::set<int> all;
    for (const CIdArray* list : {&schema.m_storedFields, &schema.m_computedFields, &schema.m_linkCountFields})
        for (int id : Ids(*list))
            EXPECT_TRUE(all.insert(id).second) << "field " << id << " added twice";
    return all;
}

TEST(AnimalSchema, DefinesExactly121FieldsAndLeavesTheOthersUndefined)
{
    const std::set<int> all = AllFieldIds(AnimalSchema());
    EXPECT_EQ(all.size(), 121u);
    // These ids are the gaps below 95 between the ranges that follow. The full comparison covers
    // them as well, but here a failure names the offending id.
    for (int id : {0,  1,  6,  7,  8,  9,  10, 11, 12, 13, 14, 29, 34, 35, 38,
                   39, 46, 55, 56, 57, 58, 59, 60, 69, 78, 79, 80, 81, 88, 94})
        EXPECT_EQ(all.count(id), 0u) << id;
    // The ranges include both ends, so {2, 5} adds four ids; together they come to 121.
    std::set<int> expected;
    for (auto [from, to] : std::vector<std::pair<int, int>>{{2, 5},
                                                            {15, 28},
                                                            {30, 33},
                                                            {36, 37},
                                                            {40, 45},
                                                            {47, 54},
                                                            {61, 68},
                                                            {70, 77},
                                                            {82, 87},
                                                            {89, 93},
                                                            {331, 331},
                                                            {333, 333},
                                                            {376, 405},
                                                            {416, 421},
                                                            {425, 429},
                                                            {435, 440},
                                                            {458, 464}})
        for (int id = from; id <= to; ++id)
            expected.insert(id);
    EXPECT_EQ(all, expected);
}

TEST(AnimalSchema, IdentityFlagsAndTextTables)
{
    const CRecordSchema& schema = AnimalSchema();
    EXPECT_EQ(schema.m_nTypeIndex, 1);
    // The tag and the version are the first two bytes of a packed record, as the test of a newly
    // written record shows.
    EXPECT_EQ(schema.m_nRecordTag, 0x81);
    EXPECT_EQ(schema.m_nRecordVersion, 13);
    EXPECT_EQ(schema.m_nLastPlainVersion, 5);
    EXPECT_EQ(schema.m_nPrincipalField, kName);
    EXPECT_EQ(schema.m_fieldFlags[kName], 0x53Eu);
    EXPECT_EQ(schema.m_fieldFlags[kFather], 0xEu);
    EXPECT_EQ(schema.m_fieldFlags[kAdditionalOwner3], 0xEu);
    EXPECT_EQ(schema.m_fieldFlags[kOffspringCount], 0x200001u);
    EXPECT_EQ(schema.m_fieldFlags[kAppointmentRecordCount], 0x200001u);
    EXPECT_EQ(schema.m_fieldFlags[kRegDateAlt], 0x8010Eu);
    // Vectors are compared element by element, so the order of the token fields is fixed too, and
    // it is not ascending.
    EXPECT_EQ(Ids(schema.m_tokenFields),
              (std::vector<int>{15, 19, 41, 44, 64, 65, 93, 66, 70, 72, 74, 86, 82,  83,  84,
                                20, 32, 47, 48, 49, 61, 62, 63, 85, 2,  3,  4,  376, 377, 462}));
    EXPECT_EQ(schema.m_nBarPictures[0], 0x900);
    EXPECT_EQ(schema.m_nBarPictures[1], 0x900);
    EXPECT_EQ(schema.GetDefinitionLine(kGCNumber, 3), "GCNumber");
    EXPECT_FALSE(schema.m_strDuplicateNote.IsEmpty());
    // The three limits lie 0x100 apart. The same variables are then reused for kStatus, which has
    // no limits, so the -1 values prove that the call overwrites what was there.
    int female = 0, male = 0, unknown = 0;
    schema.GetChoiceLimits(kSex, &female, &male, &unknown);
    EXPECT_EQ(female, 0xE00);
    EXPECT_EQ(male, 0xF00);
    EXPECT_EQ(unknown, 0x1000);
    schema.GetChoiceLimits(kStatus, &female, &male, &unknown);
    EXPECT_EQ(female, -1);
    EXPECT_EQ(unknown, -1);
}

TEST(AnimalSchema, LinksCarryTheirIdsTargetsAndRestrictions)
{
    // The field-to-link and link-to-field arrays must mirror each other, so both directions are
    // checked for each row. Target 1 is the animal type's own index, which is why only the two
    // parents carry it. Father and mother share that target and differ in their restriction, 1
    // against 2.
    const CRecordSchema& schema = AnimalSchema();
    const struct
    {
        int field, linkId, target, restriction;
    } links[] = {
        {kFather, 1, 1, 1},
        {kMother, 2, 1, 2},
        {kBreeder, 5, 0, 1},
        {kOwner, 4, 0, 0},
        {kUsualVet, 8, 0, 32},
        {kBoughtFrom, 6, 0, 0},
        {kSoldTo, 7, 0, 0},
        {kAdditionalBreeder2, 32, 0, 1},
        {kAdditionalBreeder3, 33, 0, 1},
        {kAdditionalOwner2, 34, 0, 0},
        {kAdditionalOwner3, 35, 0, 0},
    };
    for (const auto& link : links) {
        EXPECT_EQ(schema.m_linkIdByField[link.field], link.linkId) << link.field;
        EXPECT_EQ(schema.m_fieldByLinkId[link.linkId], link.field) << link.field;
        EXPECT_EQ(schema.m_targetByLinkId[link.linkId], link.target) << link.field;
        EXPECT_EQ(schema.m_restrictionByLinkId[link.linkId], link.restriction) << link.field;
    }
    // The list of link fields keeps an order of its own, which differs from the order of the table
    // above.
    EXPECT_EQ(Ids(schema.m_linkFields), (std::vector<int>{27, 28, 25, 24, 26, 51, 53, 458, 459, 460, 461}));
}

TEST(AnimalSchema, CountFieldsCountTheirLinks)
{
    const CAnimalRecord record;
    // Each row pairs a count field with the link ids it adds up. Field 398 counts links 1 and 2,
    // the father and mother links, so an animal's young are counted whichever parent it is. Fields
    // 397 and 406 lie just outside the range and count nothing.
    const struct
    {
        int field;
        std::vector<int> linkIds;
    } counts[] = {
        {398, {1, 2}},   {399, {9, 10}}, {400, {11}}, {401, {15}}, {402, {17}},
        {403, {18, 19}}, {404, {22}},    {405, {20}}, {397, {}},   {406, {}},
    };
    for (const auto& count : counts) {
        CIdArray ids;
        // The list starts with a stray 99, so a field without counted links must clear the list
        // and not merely leave it alone.
        ids.SetIds({99});
        record.GetCountedLinks(count.field, ids);
        EXPECT_EQ(Ids(ids), count.linkIds) << count.field;
    }
}

TEST(AnimalSchema, OutputKeysAndLinkSubfields)
{
    const CRecordSchema& schema = AnimalSchema();
    // Linked fields reach one level deep: the father's own name has a key, the father's father's
    // name does not. Some fields of the father, such as the pet name, are left out as well.
    for (LPCTSTR key :
         {"FatherRegDate", "MotherPictureFileName1", "BreederFullName", "OwnerFullName",
          "FatherShortTitledName", "MotherName", "SexAndStatus", "ReversePedigree", "AllOwners"})
        EXPECT_TRUE(schema.m_names.PLookup(key) != nullptr) << key;
    for (LPCTSTR key : {"FatherFatherName", "FatherPetName", "TitledName", "FatherRegDateAlt",
                        "AdditionalBreeder2FullName"})
        EXPECT_TRUE(schema.m_names.PLookup(key) == nullptr) << key;
    // Subfields are labelled with the link's prefix before the linked field's own label.
    const CString* label = schema.m_names.PLookup("FatherName");
    ASSERT_TRUE(label != nullptr);
    // ", Name" is six characters long, so finding it at length minus 6 means that the label ends
    // with it.
    EXPECT_EQ(label->Find(", Name"), label->GetLength() - 6);
}

// A new database offers the animals an export layout of fields every one of which the type knows,
// quoted as spreadsheets read it back, and the two export-string layouts.
TEST(AnimalSchema, ExportLayoutsOfKnownFieldsInDoubleQuotes)
{
    const CRecordSchema& schema = AnimalSchema();
    const CNamedCatalogue& layouts = schema.m_exportLayouts;
    // There are three layouts but two listed names: "CustomSample" can be looked up, yet it is not
    // in the list.
    EXPECT_EQ(layouts.m_items.GetCount(), 3);
    EXPECT_EQ(layouts.m_firstNames.GetSize(), 0);
    ASSERT_EQ(layouts.m_secondNames.GetSize(), 2);
    EXPECT_STREQ(layouts.m_secondNames[0], "Sample");
    EXPECT_STREQ(layouts.m_secondNames[1], "FSpeed");
    CExportLayout sample;
    ASSERT_TRUE(sample.FromText(*layouts.m_items.PLookup("Sample")));
    EXPECT_EQ(sample.m_nQuote, CExportLayout::kDoubleQuote);
    EXPECT_EQ(sample.m_nDelimiter, CExportLayout::kComma);
    ASSERT_EQ(sample.m_fields.GetSize(), 9);
    for (int i = 0; i < sample.m_fields.GetSize(); ++i) {
        // Each field of the layout is itself an encoded list. Its second item is the output key,
        // so at least two items are required before item[1] is read.
        CStringArray item;
        ASSERT_TRUE(DecodeStringList(sample.m_fields[i], item));
        ASSERT_GE(item.GetSize(), 2);
        EXPECT_TRUE(schema.m_names.PLookup(item[1]) != nullptr) << LPCTSTR(item[1]);
    }
    for (LPCTSTR name : {"CustomSample", "FSpeed"}) {
        CExportLayout layout;
        ASSERT_TRUE(layout.FromText(*layouts.m_items.PLookup(name))) << name;
        EXPECT_TRUE(layout.m_bUseExportString) << name;
    }
}

// The extra pointer of a field is read only as what its kind keeps there.
TEST(AnimalSchema, ThePictureFieldsCarryTheirExtraTextAndNoChoiceNames)
{
    CAnimalRecord record;
    // The same extra pointer serves text for some fields and choice names for others. Each getter
    // must therefore look at the field's kind first: a picture field gives text and no choice
    // names, and kSex the reverse. An id of -1 yields an empty text.
    for (int id : {kPictureFileName1, kPictureFileName2, kPictureFileName3, kPictureFileName4}) {
        EXPECT_STREQ(record.GetFieldExtraText(id), "Picture File Name") << id;
        EXPECT_EQ(AnimalSchema().GetChoiceNames(id), nullptr) << id;
    }
    EXPECT_STREQ(record.GetFieldExtraText(kName), "");
    EXPECT_STREQ(record.GetFieldExtraText(kSex), "") << "a flag field keeps its choice names there";
    EXPECT_NE(AnimalSchema().GetChoiceNames(kSex), nullptr);
    EXPECT_STREQ(record.GetFieldExtraText(-1), "");
}

TEST(AnimalSchema, ARecordWrittenNowIsOfTheCurrentVersion)
{
    CAnimalRecord record;
    record.SetFieldText(kName, "Bramble");
    const std::vector<BYTE> bytes = Packed(record);
    // Stops the test before the header bytes are indexed if the packed record is too short.
    ASSERT_GE(bytes.size(), 3u);
    EXPECT_EQ(bytes[0], 0x81);
    EXPECT_EQ(bytes[1], 13);
    CAnimalRecord read;
    ASSERT_TRUE(read.UnpackValues(nullptr, bytes.data(), 0, DWORD(bytes.size())));
    EXPECT_STREQ(read.GetFieldText(kName, 0), "Bramble");
}

TEST(AnimalSchema, AVersionAboveTheCurrentOneOrATruncatedRecordIsRefused)
{
    CAnimalRecord record;
    record.SetFieldText(kName, "Bramble");
    std::vector<BYTE> bytes = Packed(record);
    std::vector<BYTE> newer = bytes;
    // One above the current version 13; the rest of the bytes are unchanged, so the version alone
    // causes the refusal.
    newer[1] = 14;
    CAnimalRecord read;
    EXPECT_FALSE(read.UnpackValues(nullptr, newer.data(), 0, DWORD(newer.size())));
    // The lengths run from 0 to two bytes short of the whole: a record of 20 bytes would be tried
    // at 0 to 18. Adding 1 to length avoids subtracting from an unsigned size.
    for (size_t length = 0; length + 1 < bytes.size(); ++length) {
        // A fresh record for each length keeps values read in an earlier attempt from influencing
        // the next.
        CAnimalRecord cut;
        EXPECT_FALSE(cut.UnpackValues(nullptr, bytes.data(), 0, DWORD(length))) << length;
    }
}

} // namespace

namespace {

TEST(AnimalInterchange, TheAnimalsOwnXmlFieldsRunFromNameToBreedGenotype)
{
    CAnimalRecord record;
    CDWordArray xmlIds, linked, bits1, bits2;
    CIdArray fieldIds;
    // Every record type's own entries come first: the administration fields, and the user fields when
    // asked for.
    for (BOOL withUserFields : {FALSE, TRUE}) {
        // The qualified call bypasses the animal's override and measures how many entries the base
        // class supplies.
        record.CRecord::GetXmlFieldIds(xmlIds, fieldIds, linked, bits1, bits2, withUserFields);
        const INT_PTR common = xmlIds.GetSize();
        record.GetXmlFieldIds(xmlIds, fieldIds, linked, bits1, bits2, withUserFields);
        // The arrays still hold the base entries when the override is called. A total of common +
        // 50 therefore shows that it starts the lists afresh; appending would give twice common
        // plus 50.
        ASSERT_EQ(xmlIds.GetSize(), common + 50);
        ASSERT_EQ(fieldIds.GetSize(), common + 50);
        ASSERT_EQ(linked.GetSize(), common + 50);
        ASSERT_EQ(bits1.GetSize(), common + 50);
        ASSERT_EQ(bits2.GetSize(), common + 50);
        EXPECT_EQ(xmlIds[common], 500u);
        EXPECT_EQ(fieldIds[common], DWORD(kName));
        // The ids are kept as unsigned values, so a negative one has to be cast back to int before
        // comparing.
        EXPECT_EQ(int(xmlIds[common + 49]), -111);
        EXPECT_EQ(fieldIds[common + 49], DWORD(kBreedGenotype));
        EXPECT_EQ(fieldIds[common + 8], DWORD(kFather));
        // A nonzero linked entry names the field to take from the linked record: the father is
        // given by his name. Zero marks a value of the animal itself.
        EXPECT_EQ(linked[common + 8], DWORD(kName));
        EXPECT_EQ(linked[common], 0u);
    }
}

TEST(AnimalInterchange, TheSummaryHasThirteenIndentedLines)
{
    const CString summary = CAnimalRecord::GetSummaryTemplate();
    // Counts line breaks, so the thirteenth line must end with one too.
    int lines = 0;
    for (int at = summary.Find('\n'); at >= 0; at = summary.Find('\n', at + 1))
        ++lines;
    EXPECT_EQ(lines, 13);
    EXPECT_EQ(summary.Left(18), "    ~Name~: <Name>");
    EXPECT_NE(summary.Find("    #~Offspring~: <OffspringCount>\n"), -1);
}

} // namespace

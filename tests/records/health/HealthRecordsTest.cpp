/*
 * Checks the vet and vaccination record types without a register: what their schemas declare, how
 * single records behave, and which report and export layouts they carry. The schema and layout
 * tests read the shared schema objects, while the record tests build records in memory, set fields
 * by id and read the result back. Many ids are written as plain numbers, so renumbering a field
 * fails here even when its constant moves with it.
 */
#include "records/health/VaccinationFields.h"
#include "records/health/VaccinationRecord.h"
#include "records/health/VetFields.h"
#include "records/health/VetRecord.h"
#include "store/schema/RecordSchema.h"

#include "tests/records/health/HealthTestRegisters.h"

#include "tests/support/ReportLayoutLines.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

namespace vac = vaccination_fields;

constexpr int kVetRole = 32;

TEST(HealthSchemas, IdentityRequiredFieldsAndLinks)
{
    struct
    {
        const CRecordSchema& schema;
        const char* name;
        int typeIndex;
        int tag;
        int version;
        int animal, animalLink, date, vet, vetLink;
    } cases[] = {
        {VetSchema(), "VetRec", 5, 0x97, 3, 244, 15, 246, 245, 14},
        {VaccinationSchema(), "JabRec", 3, 0xA1, 4, 229, 17, 231, 230, 16},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.schema.m_strTypeName, c.name);
        EXPECT_EQ(c.schema.m_nTypeIndex, c.typeIndex);
        EXPECT_EQ(c.schema.m_nRecordTag, c.tag);
        EXPECT_EQ(c.schema.m_nRecordVersion, c.version);
        EXPECT_EQ(c.schema.m_nPrincipalField, c.date);
        std::vector<int> required;
        for (INT_PTR i = 0; i < c.schema.m_requiredFields.GetSize(); ++i)
            required.push_back(int(c.schema.m_requiredFields[i]));
        // The order counts, and it is not that of the ids: for the vet record it is 244, 246, 245.
        EXPECT_EQ(required, (std::vector<int>{c.animal, c.date, c.vet})) << c.name;
        // A partial date is accepted.
        EXPECT_TRUE(c.schema.m_fieldFlags[c.date] & 0x80000) << c.name;
        EXPECT_EQ(c.schema.m_linkIdByField[c.animal], c.animalLink) << c.name;
        EXPECT_EQ(c.schema.m_linkIdByField[c.vet], c.vetLink) << c.name;
        // Two steps, from field to link id to restriction: for the vet record 245 gives 14, and 14
        // gives 32.
        EXPECT_EQ(c.schema.m_restrictionByLinkId[c.vetLink], kVetRole) << c.name;
        EXPECT_EQ(c.schema.m_restrictionByLinkId[c.animalLink], 0) << c.name;
    }
}

TEST(HealthSchemas, TheEightVaccinationSetsHaveTheirIdsAndKeys)
{
    const CRecordSchema& schema = VaccinationSchema();
    for (int n = 1; n <= 8; ++n) {
        // The sets lie in two runs of ids, three to a set: set 3 has its type at 232 + 6 = 238,
        // set 5 starts the second run at 446, and set 8 is at 455.
        const int type = n <= 4 ? 232 + 3 * (n - 1) : 446 + 3 * (n - 5);
        EXPECT_EQ(vac::TypeField(n), type);
        EXPECT_EQ(vac::BrandField(n), type + 1);
        EXPECT_EQ(vac::BatchNumbersField(n), type + 2);
        CString suffix;
        // The first set's keys carry no number, so set 1 has "Type" and set 2 has "Type2".
        if (n > 1) suffix.Format("%d", n);
        for (auto [id, key] : {std::pair{type, "Type"}, std::pair{type + 1, "VaccineBrand"},
                               std::pair{type + 2, "BatchNumbers"}}) {
            EXPECT_TRUE(schema.m_textFields.Find(id) >= 0) << id;
            EXPECT_NE(schema.m_names.PLookup(CString(key) + suffix), nullptr) << key << n;
        }
    }
}

// A copy starts with none of its follow-ups added: the flags say No, a value, not empty.
TEST(HealthSchemas, ClearTransientSetsTheFollowUpFlagsToNo)
{
    CVetRecord vet;
    CVaccinationRecord vaccination;
    struct
    {
        CRecord& record;
        std::vector<int> flags;
    } cases[] = {
        {vet, {vet_fields::kHasAddedAccountingRecord, vet_fields::kHasAddedAppointmentRecord}},
        {vaccination, {vac::kHasAddedVetRecord}},
    };
    for (auto& c : cases) {
        for (int id : c.flags)
            c.record.SetFieldFlag(id, TRUE);
        std::unique_ptr<CRecord> copy(c.record.Clone());
        copy->ClearTransient();
        for (int id : c.flags) {
            EXPECT_FALSE(copy->IsFieldEmpty(id, CFieldType::kCurrentValues)) << id;
            EXPECT_EQ(copy->GetFieldInt(id, -1, CFieldType::kCurrentValues), 0) << id;
        }
    }
}

// Types that differ only in case or accents count as one, and the spelling from the lowest set is
// kept: "ringworm" in set 2 and "Ringworm" in set 3 give "ringworm", which then sorts before
// "Scurvy".
TEST(VaccinationSummary, TheTypesSortedWithoutRegardToCaseOrAccentsOnce)
{
    struct
    {
        std::vector<std::pair<int, const char*>> types;
        // Where an accented letter is followed by an a, the literals are split in two, since the
        // hex escape would otherwise take the a as a further digit.
        const char* summary;
    } cases[] = {
        {{}, ""},
        {{{1, "Scurvy"}, {2, "ringworm"}, {3, "Ringworm"}}, "ringworm, Scurvy"},
        {{{1, "Scurvy"}, {8, "Ringworm"}}, "Ringworm, Scurvy"},
        {{{5, "Fl\xE9"
              "a"},
          {6, "FLEA"},
          {7, "Mites"}},
         "Fl\xE9"
         "a, Mites"},
    };
    for (const auto& c : cases) {
        CVaccinationRecord record;
        for (auto [n, type] : c.types)
            record.SetFieldText(vac::TypeField(n), type);
        // Brands and batch numbers take no part.
        record.SetFieldText(vac::BrandField(4), "Brand");
        // In the first case set 4 holds only this brand and batch number, and the summary must
        // still be empty.
        record.SetFieldText(vac::BatchNumbersField(4), "B123");
        EXPECT_EQ(record.GetSummary(), c.summary);
        EXPECT_EQ(record.GetComputedFieldValue("summary", nullptr, 0), c.summary);
    }
}

} // namespace

namespace {

// Each column set grouped by every grouping, then plain; the two export samples.
TEST(HealthLayouts, EveryColumnSetIsGroupedEachWayThenPlain)
{
    struct
    {
        const CRecordSchema& schema;
        std::vector<const char*> groupings;
    } cases[] = {
        // The animal's grouping is the animal term, which reads bare without a term table.
        {VetSchema(), {"animal", "vet", "date"}},
        {VaccinationSchema(), {"animal", "vet", "date", "summary"}},
    };
    for (const auto& c : cases) {
        const CStringArray& names = c.schema.m_reportLayouts.m_secondNames;
        // Three column sets for each grouping and three plain: 12 names for the vet record, 15 for
        // the vaccination record.
        ASSERT_EQ(names.GetSize(), INT_PTR(3 * (c.groupings.size() + 1)));
        size_t i = 0;
        for (const char* grouping : c.groupings)
            for (const char* set : {"Main Details", "Notes", "User Fields"})
                EXPECT_EQ(names[INT_PTR(i++)], CString(set) + ", grouped by " + grouping);
        // By now i has passed the grouped names, 9 for the vet record, and stands at the first
        // plain one.
        EXPECT_EQ(names[INT_PTR(i)], "Main Details");
        EXPECT_NE(c.schema.m_exportLayouts.m_items.PLookup("Sample"), nullptr);
        EXPECT_NE(c.schema.m_exportLayouts.m_items.PLookup("CustomSample"), nullptr);
    }
    const CString* grouped = VetSchema().m_reportLayouts.m_items.PLookup("Main Details, grouped by vet");
    ASSERT_NE(grouped, nullptr);
    // The grouping field leads as a group line and is not listed again among the columns.
    EXPECT_EQ(ReportLayoutLines(*grouped), "Default-Portrait\ngroup:VetFullName=1\nRavoShortTitledName=1.5\n"
                                           "VisitDate=0.75\nSummary=2\nFee=0.5");
}

} // namespace

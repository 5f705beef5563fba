#include "AnimalTestHelpers.h"
#include "records/animals/AnimalRecord.h"
#include "records/animals/AnimalSchema.h"
#include "store/schema/RecordSchema.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

namespace {

// The fields each older version stored, kind by kind, as the stored layout's table gives them.
struct CVersionTable
{
    std::vector<int> flags, texts, dates, times, currencies, links, counts;
};

void Append(std::vector<int>& ids, std::initializer_list<int> more)
{
    ids.insert(ids.end(), more);
}

CVersionTable VersionTable(int version)
{
    CVersionTable t;
    t.flags = {17, 18};
    t.texts = {15, 2,  3,  4,  40, 64, 65, 82, 83, 84, 66, 70, 72, 74, 5,  16, 19, 20, 41, 47,
               48, 49, 50, 61, 32, 33, 36, 37, 63, 43, 44, 71, 73, 75, 76, 77, 67, 68, 62, 21};
    t.dates = {30, 31, 52, 54, 42, 45};
    t.currencies = {22, 23};
    t.links = {27, 28, 25, 24, 26, 51, 53};
    auto insertBefore = [&](int before, int id) {
        for (auto it = t.texts.begin(); it != t.texts.end(); ++it)
            if (*it == before) {
                t.texts.insert(it, id);
                return;
            }
    };
    if (version >= 1) insertBefore(63, 85);
    if (version >= 2) insertBefore(67, 86);
    if (version >= 3) Append(t.texts, {87});
    if (version >= 4) Append(t.texts, {89, 90, 91});
    if (version >= 5) Append(t.flags, {92});
    if (version >= 6) {
        Append(t.flags, {383, 384, 385, 386, 387});
        Append(t.texts, {376, 377});
        Append(t.dates, {378, 379, 380, 381, 382});
        Append(t.currencies, {388, 389, 390, 391, 392});
        Append(t.counts, {393, 394, 395, 396, 397});
    }
    if (version >= 7) {
        Append(t.flags, {420});
        Append(t.texts, {93, 416, 417, 418, 419});
    }
    if (version >= 8) Append(t.flags, {421});
    if (version >= 9) {
        Append(t.flags, {425, 426});
        Append(t.texts, {427, 428, 429});
    }
    if (version >= 10) Append(t.texts, {435});
    if (version >= 11) {
        Append(t.texts, {440, 463, 462});
        Append(t.dates, {436, 438});
        Append(t.times, {437, 439});
        Append(t.links, {458, 459, 460, 461});
    }
    if (version >= 12) Append(t.texts, {464});
    return t;
}

// A record type whose current fields are exactly those of an older animal version: it writes the
// golden block of that version, every field holding a value.
class COlderAnimalWriter : public CRecord
{
public:
    explicit COlderAnimalWriter(int version)
    {
        const CVersionTable t = VersionTable(version);
        static CStringArray choices;
        if (choices.GetSize() == 0) {
            choices.Add("No");
            choices.Add("Yes");
        }
        for (int id : t.flags)
            m_schema.AddChoiceField(id, 0, "F\nF\nF\nF\n4", &choices, nullptr, -1, -1, -1);
        for (int id : t.texts)
            m_schema.AddTextField(id, 0, "T\nT\nT\nT\n4", nullptr);
        for (int id : t.dates)
            m_schema.AddDateField(id, 0, "D\nD\nD\nD\n4");
        for (int id : t.times)
            m_schema.AddTimeField(id, 0, "H\nH\nH\nH\n4");
        for (int id : t.currencies)
            m_schema.AddCurrencyField(id, 0, "C\nC\nC\nC\n4");
        int linkId = 1;
        for (int id : t.links)
            m_schema.AddLinkField(id, 0, "L\nL\nL\nL\n4", 0, linkId++, "link", 0, 0);
        for (int id : t.counts)
            m_schema.AddCountField(id, 0, "N\nN\nN\nN\n4");
        m_schema.Finish();
        m_schema.m_nRecordTag = 0x81;
        m_schema.m_nRecordVersion = BYTE(version);
        m_schema.m_nLastPlainVersion = 5;
        m_pSchema = &m_schema;
        SizeValueArrays();
        for (int id : t.flags)
            SetFieldFlag(id, TRUE);
        for (int id : t.texts)
            SetFieldText(id, "x");
        for (int id : t.dates)
            SetFieldDate(id, CPartialDate(2001, 2, 3));
        for (int id : t.times)
            SetFieldTime(id, 620);
        CCurrencyAmount amount;
        amount.FromDouble(4.5);
        amount.m_bHasValue = TRUE;
        for (int id : t.currencies)
            SetFieldCurrency(id, amount);
        int number = 7;
        for (int id : t.links)
            SetFieldLink(id, number++);
        for (int id : t.counts)
            SetFieldNumber(id, 7);
    }
    CRecord* Clone() const override { return nullptr; }

private:
    CRecordSchema m_schema;
};

TEST(AnimalVersions, EveryOlderVersionDecodesToExactlyItsFields)
{
    for (int version = 0; version <= 12; ++version) {
        const std::vector<BYTE> golden = Packed(COlderAnimalWriter(version));
        ASSERT_EQ(golden[1], version);
        CAnimalRecord read;
        ASSERT_TRUE(read.UnpackValues(nullptr, golden.data(), 0, DWORD(golden.size()))) << version;
        const CVersionTable t = VersionTable(version);
        std::set<int> held;
        for (const std::vector<int>* list :
             {&t.flags, &t.texts, &t.dates, &t.times, &t.currencies, &t.links, &t.counts})
            held.insert(list->begin(), list->end());
        const CIdArray& stored = AnimalSchema().m_storedFields;
        for (INT_PTR i = 0; i < stored.GetSize(); ++i) {
            const int id = int(stored[i]);
            EXPECT_EQ(!read.IsFieldEmpty(id, 0), held.count(id) == 1)
                << "version " << version << " field " << id;
        }
        // The links keep their order: the n-th stored link points at record 7 + n.
        for (size_t n = 0; n < t.links.size(); ++n)
            EXPECT_EQ(read.GetFieldInt(t.links[n], -1, 0), int(7 + n)) << "version " << version;
        // Read again and written now, the record is of the current version.
        EXPECT_EQ(Packed(read)[1], 13);
    }
}

TEST(AnimalVersions, NeighbouringVersionsDifferOnlyWhereTheyShould)
{
    const CAnimalRecord record;
    auto lists = [&](int version) {
        std::vector<std::vector<int>> out(7);
        CIdArray ids;
        record.GetFlagFieldSet(version, ids);
        out[0] = Ids(ids);
        record.GetTextFieldSet(version, ids);
        out[1] = Ids(ids);
        record.GetDateFieldSet(version, ids);
        out[2] = Ids(ids);
        record.GetTimeFieldSet(version, ids);
        out[3] = Ids(ids);
        record.GetCurrencyFieldSet(version, ids);
        out[4] = Ids(ids);
        record.GetLinkFieldSet(version, ids);
        out[5] = Ids(ids);
        record.GetCountFieldSet(version, ids);
        out[6] = Ids(ids);
        return out;
    };
    for (auto [older, newer, choice] : {std::tuple{4, 5, 92}, std::tuple{7, 8, 421}}) {
        auto a = lists(older), b = lists(newer);
        EXPECT_EQ(b[0].back(), choice);
        b[0].pop_back();
        EXPECT_EQ(a, b) << older << " and " << newer;
    }
    const auto zero = lists(0);
    EXPECT_EQ(std::vector<int>(zero[1].begin(), zero[1].begin() + 4), (std::vector<int>{15, 2, 3, 4}));
    for (int absent : {85, 86})
        EXPECT_EQ(std::count(zero[1].begin(), zero[1].end(), absent), 0);
    EXPECT_TRUE(zero[3].empty());
    EXPECT_TRUE(zero[6].empty());
    EXPECT_EQ(zero[5].size(), 7u);
    // Version 12 stored what the current version stores.
    const CRecordSchema& schema = AnimalSchema();
    const auto twelve = lists(12);
    EXPECT_EQ(twelve[0], Ids(schema.m_flagFields));
    EXPECT_EQ(twelve[1], Ids(schema.m_textFields));
    EXPECT_EQ(twelve[2], Ids(schema.m_dateFields));
    EXPECT_EQ(twelve[3], Ids(schema.m_timeFields));
    EXPECT_EQ(twelve[4], Ids(schema.m_currencyFields));
    EXPECT_EQ(twelve[5], Ids(schema.m_linkFields));
    EXPECT_EQ(twelve[6], Ids(schema.m_wholeNumberFields));
    for (const auto& list : lists(13))
        EXPECT_TRUE(list.empty());
}

} // namespace

/*
 * Checks how a field that links one record to another compares, sorts, matches, is replaced and is
 * stored. The tests share a fixture that pairs a two-field schema with a fake lookup, which
 * registers itself through SetLinkedRecords so that the field code gets linked values without a
 * real store. Two kinds of key and condition are set against each other: the dynamic ones work on
 * the linked record's number, the others go through a sub-key or sub-condition on a field of the
 * linked record. For the latter, names travel from the fake's map through ReadLinkedValue into the
 * comparison.
 */
#include "store/schema/ReferenceField.h"

#include "persist/FileFormatException.h"
#include "persist/ObjectOwnerArray.h"
#include "resources/resource.h"
#include "store/schema/ConditionEntry.h"
#include "store/schema/IntField.h"
#include "store/schema/LinkedRecords.h"
#include "store/schema/SortItemList.h"
#include "store/schema/TextField.h"
#include "tests/persist/ArchiveHex.h"
#include "tests/store/schema/FieldFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {

using archive_hex::Loaded;
using archive_hex::Stored;
using archive_hex::WithoutSpaces;
using field_fixtures::CFakeRecord;

constexpr int kFatherField = 27;
constexpr int kNameField = 96;

// Animals whose father links to another animal, named by a text field.
struct CAnimalSchema
{
    // Both fields are needed: the link is what the keys and conditions start from, and the name is
    // what they reach through it. The fake lookup returns this same schema for the linked side, so
    // the name field serves there too.
    CAnimalSchema()
    {
        schema.AddTextField(kNameField, 0x53E, "Name\nName\nName\nName\n20", nullptr);
        schema.AddLinkField(kFatherField, 14, "Father\nFather\nFather\nFather\n28", 1, 1, "father", 1, 0);
        schema.Finish();
    }
    CRecordSchema schema;
};

// The linked animals by number: a name, or no value. Counts the reads, so that tests see which
// comparisons read no record.
class CFakeLinkedAnimals : public CLinkedRecords
{
public:
    // Registers the fake on construction and takes it away again on destruction, so no pointer to
    // a dead object stays behind for the next test. The schema is kept by reference and has to
    // outlive the fake.
    explicit CFakeLinkedAnimals(const CRecordSchema& schema) : m_schema(schema) { SetLinkedRecords(this); }
    ~CFakeLinkedAnimals() override { SetLinkedRecords(nullptr); }

    // Naming a number twice replaces the first value and deletes it, so a pointer handed out for
    // it earlier would dangle. An empty string still makes an entry, which is a different case
    // from a number that was not named at all.
    void Name(int r, const char* name)
    {
        auto value = std::make_unique<CTextFieldType>();
        value->m_nFieldId = kNameField;
        value->SetTextOrEmpty(name);
        m_names[r] = std::move(value);
    }
    const CRecordSchema* GetLinkedSchema(const CRecordSchema& schema, int linkFieldId) override
    {
        return &m_schema;
    }
    // Counts the call before looking anything up, so a read of an unknown record counts too. The
    // result is a holder even when there is no value: record 9 is not in the map and gives a
    // holder whose Get returns null.
    std::unique_ptr<CLinkedFieldValue> ReadLinkedValue(const CRecordSchema& schema, int linkFieldId, int r,
                                                       int fieldId, int valueSet) override
    {
        ++m_nReads;
        auto found = m_names.find(r);
        CFieldType* value = fieldId == kNameField && found != m_names.end() ? found->second.get() : nullptr;
        return std::make_unique<CHeld>(value);
    }
    // Does not touch m_nReads, so asking for a display name cannot disturb a test that counts
    // reads. An unknown number gives an empty string, the same text as a record named "".
    CString GetLinkedRecordName(const CRecordSchema& schema, int linkFieldId, int r) override
    {
        auto found = m_names.find(r);
        return found == m_names.end() ? CString() : found->second->m_strText;
    }

    int m_nReads = 0;

private:
    class CHeld : public CLinkedFieldValue
    {
    public:
        explicit CHeld(CFieldType* value) : m_pValue(value) {}
        CFieldType* Get() const override { return m_pValue; }

    private:
        // Not owned: the value stays in m_names, so a holder must not be used after the fake is
        // gone or the record is renamed.
        CFieldType* m_pValue;
    };
    const CRecordSchema& m_schema;
    std::map<int, std::unique_ptr<CTextFieldType>> m_names;
};

// Makes a father value that points to the given record number. The tests pass -1 for a link with
// no value, which the kNoValue condition below accepts.
CReferenceFieldType Link(int record)
{
    CReferenceFieldType value;
    value.m_nFieldId = kFatherField;
    value.SetRecordNumber(record);
    return value;
}

class ReferenceFieldTest : public ::testing::Test
{
protected:
    // Sets up the name cases the tests rely on: 1 sorts after 2, 2 and 3 differ only in case, and
    // 5 exists with an empty name. Numbers 7 and 9 are left out on purpose of this map, so they
    // stand for linked records without any value.
    ReferenceFieldTest() : m_links(m_fixture.schema)
    {
        m_links.Name(1, "Bramble");
        m_links.Name(2, "Acorn");
        m_links.Name(3, "acorn");
        m_links.Name(5, "");
    }
    // Builds a key on the father field that orders by the linked animal's name. The direction is
    // set on the outer key after creation, and the sub-key has to follow it, which a later test
    // checks.
    std::unique_ptr<CReferenceFieldItem> ByName(int ascending)
    {
        std::unique_ptr<CFieldItem> item(CreateReferenceItem(m_fixture.schema, kFatherField, kNameField));
        auto* reference = dynamic_cast<CReferenceFieldItem*>(item.get());
        EXPECT_NE(reference, nullptr);
        // Ownership moves from `item` to the returned pointer of the derived type. Without the
        // release both would delete the same key.
        item.release();
        reference->SetAscending(ascending);
        return std::unique_ptr<CReferenceFieldItem>(reference);
    }
    // Checks with the record-identity key and the reference key by name, both in one direction.
    using CDirectionCheck = std::function<void(int ascending, const CDynamicReferenceFieldItem& byNumber,
                                               const std::unique_ptr<CReferenceFieldItem>& byName)>;
    // Calls `check` for each direction, ascending first.
    void ForEachDirection(const CDirectionCheck& check)
    {
        CDynamicReferenceFieldItem byNumber;
        byNumber.m_nFieldId = kFatherField;
        for (int ascending : {1, 0}) {
            byNumber.SetAscending(ascending);
            // The key by name is a temporary that lives until the check returns, and byNumber is
            // changed on the next round, so a check must not keep either reference.
            check(ascending, byNumber, ByName(ascending));
        }
    }
    // Declared before m_links because the fake stores a reference to this schema: it is built
    // first and destroyed last.
    CAnimalSchema m_fixture;
    CFakeLinkedAnimals m_links;
};

// Covers the two special cases of a comparison, in both directions. The results for an empty link
// are the same 1 and -1 for ascending and descending, so direction must not be applied to them, or
// empty links would move to the front in a descending sort.
TEST_F(ReferenceFieldTest, EmptyLinksSortLastAndEqualLinksReadNoRecord)
{
    const CRecordSchema& schema = m_fixture.schema;
    ForEachDirection([&](int ascending, const CDynamicReferenceFieldItem& byNumber,
                         const std::unique_ptr<CReferenceFieldItem>& byName) {
        for (const CFieldItem* item :
             {static_cast<const CFieldItem*>(&byNumber), static_cast<const CFieldItem*>(byName.get())}) {
            EXPECT_EQ(Link(-1).Compare(Link(2), schema, *item, 0), 1);
            EXPECT_EQ(Link(2).Compare(Link(-1), schema, *item, 0), -1);
            EXPECT_EQ(Link(-1).Compare(Link(-1), schema, *item, 0), 0);
            EXPECT_EQ(Link(-1).CompareKey(Link(2), schema, byNumber, 0), 1);
            EXPECT_EQ(Link(2).CompareKey(Link(-1), schema, byNumber, 0), -1);
        }
        // The count is taken just before the comparison because the lines above may have read
        // records. Record 7 has no name, but a read of it would still raise the count, so an
        // unchanged count shows that equal numbers are settled without a lookup.
        const int reads = m_links.m_nReads;
        EXPECT_EQ(Link(7).Compare(Link(7), schema, *byName, 0), 0);
        EXPECT_EQ(m_links.m_nReads, reads) << "two links to one record";
        // The record-identity key orders by number, the reference key by name (ignoring case).
        EXPECT_EQ(Link(1).Compare(Link(2), schema, byNumber, 0), ascending ? -1 : 1);
        // Just the side of zero is checked here. Ascending, "Bramble" comes after "Acorn" and the
        // result is positive, although 1 is less than 2; descending, it must not be positive.
        EXPECT_EQ(Link(1).Compare(Link(2), schema, *byName, 0) > 0, ascending != 0);
        EXPECT_EQ(Link(2).Compare(Link(3), schema, *byName, 0), 0) << "equal names";
        // A linked record without a name comes after the named ones both ways.
        EXPECT_EQ(Link(5).Compare(Link(1), schema, *byName, 0), 1);
        EXPECT_EQ(Link(1).Compare(Link(5), schema, *byName, 0), -1);
    });
}

TEST_F(ReferenceFieldTest, AReferenceShowsTheLinkedNameAndTextsImportNoLink)
{
    CStringArray options;
    options.Add("filename");
    // Starts with leftover text to show that output replaces what is there. The second call then
    // finds "Bramble" in the same variable and must clear it, not leave it alone because the link
    // is empty.
    CString text = "stale";
    Link(1).GetOutputText(text, m_fixture.schema, 0, options, 0);
    EXPECT_STREQ(text, "Bramble");
    Link(-1).GetOutputText(text, m_fixture.schema, 0, options, 0);
    EXPECT_STREQ(text, "");
    CObjectOwnerArray values;
    // Text cannot be turned back into a link, even when it is the name of a known animal: the
    // result is 0 and no value is added to the array.
    EXPECT_EQ(Link(-1).ParseText(m_fixture.schema, "Bramble", "", values), 0);
    EXPECT_EQ(values.GetSize(), 0);
}

// Sorts the same records twice, once by comparing values directly and once through a key buffer,
// and expects the same order. If the two ways disagreed, the order of a list would depend on which
// one a caller used.
TEST_F(ReferenceFieldTest, KeysSortInTheOrderOfCompare)
{
    const CRecordSchema& schema = m_fixture.schema;
    // The mix holds the hard cases: 5 has an empty name, 9 has no value at all, -1 is no link, and
    // 2 and 3 have equal names. They are out of order so that leaving them as they stand fails the
    // test.
    const std::vector<int> fathers = {5, 1, -1, 2, 9, 3};
    std::vector<std::unique_ptr<CFakeRecord>> records;
    for (int father : fathers) {
        records.push_back(std::make_unique<CFakeRecord>(schema));
        static_cast<CReferenceFieldType*>(records.back()->GetFieldValueForEdit(kFatherField))
            ->SetRecordNumber(father);
    }
    ForEachDirection([&](int ascending, const CDynamicReferenceFieldItem& byNumber,
                         const std::unique_ptr<CReferenceFieldItem>& byName) {
        for (const CFieldItem* item :
             {static_cast<const CFieldItem*>(&byNumber), static_cast<const CFieldItem*>(byName.get())}) {
            std::vector<int> byCompare(fathers.size());
            for (size_t i = 0; i < fathers.size(); ++i)
                byCompare[i] = int(i);
            std::vector<int> byKeys = byCompare;
            auto value = [&](int i) { return records[size_t(i)]->GetTypedFieldValue(kFatherField, 0); };
            // Both sorts move positions, not records, and both must be stable. Fathers 2 and 3 tie
            // by name, as do 5 and 9, so an unstable sort could order the ties differently and
            // fail the comparison without any error in the keys.
            std::stable_sort(byCompare.begin(), byCompare.end(), [&](int i, int j) {
                return value(i)->Compare(*value(j), schema, *item, 0) < 0;
            });
            // The buffer has one slot for each record, and each slot is loaded before the sort
            // since CompareKeys is given slot numbers alone. It is freed after the sort, which
            // still reads it.
            CSortKeyBuffer* keys = item->AllocKeys(int(fathers.size()));
            for (size_t i = 0; i < fathers.size(); ++i)
                item->LoadKey(*keys, int(i), *records[i], 0);
            std::stable_sort(byKeys.begin(), byKeys.end(),
                             [&](int i, int j) { return item->CompareKeys(*keys, i, j) < 0; });
            CFieldItem::FreeKeys(keys);
            EXPECT_EQ(byKeys, byCompare) << "ascending " << ascending;
        }
        // By name: the Acorns (2, 3), Bramble (1), then the fathers without a name (5, 9), no father last.
        std::vector<int> order;
        CSortKeyBuffer* keys = byName->AllocKeys(int(fathers.size()));
        for (size_t i = 0; i < fathers.size(); ++i)
            byName->LoadKey(*keys, int(i), *records[i], 0);
        std::vector<int> positions = {0, 1, 2, 3, 4, 5};
        std::stable_sort(positions.begin(), positions.end(),
                         [&](int i, int j) { return byName->CompareKeys(*keys, i, j) < 0; });
        CFieldItem::FreeKeys(keys);
        for (int i : positions)
            order.push_back(fathers[size_t(i)]);
        // Ascending, the sorted positions are 3, 5, 1, 0, 4, 2, which give fathers 2, 3, 1, 5, 9,
        // -1. Descending moves Bramble before the Acorns and changes nothing else: the tied 2 and
        // 3 keep their input order, and the nameless and empty ones stay last.
        EXPECT_EQ(order,
                  ascending ? std::vector<int>({2, 3, 1, 5, 9, -1}) : std::vector<int>({1, 2, 3, 5, 9, -1}));
    });
}

// Sets a condition on the link's number beside one that looks into the linked record, then checks
// the index range each offers. A range comes with a key and two bounds that the caller has to
// delete.
TEST_F(ReferenceFieldTest, ConditionsTestTheLinkedRecordOrItsNumber)
{
    const CRecordSchema& schema = m_fixture.schema;
    CDynamicReferenceFieldCondition toTwo;
    toTwo.m_nFieldId = kFatherField;
    toTwo.InitFromValue(Link(2));
    std::unique_ptr<CFieldCondition> named(CreateReferenceCondition(schema, kFatherField, kNameField));
    ASSERT_NE(named, nullptr);
    auto& nameCondition =
        static_cast<CTextFieldCondition&>(*static_cast<CReferenceFieldCondition&>(*named).m_pSubCondition);
    // Upper case on purpose: with the ignore-case option it must match record 3, which is named
    // "acorn".
    nameCondition.m_strPattern = "ACORN";
    nameCondition.m_nOptions = kTextMatchExact | kTextMatchIgnoreCase;
    CDynamicReferenceFieldCondition anyValue, noValue;
    anyValue.m_nMode = CFieldCondition::kAnyValue;
    noValue.m_nMode = CFieldCondition::kNoValue;
    // Having a value is judged on the link itself, not on the record behind it. Link 9 leads to no
    // name, so the name condition fails, yet it counts as a value: kAnyValue holds and kNoValue
    // does not.
    const struct
    {
        int link;
        const CFieldCondition* condition;
        BOOL holds;
    } cases[] = {
        {2, &toTwo, TRUE},       {3, &toTwo, FALSE},      {-1, &toTwo, FALSE},      {3, named.get(), TRUE},
        {1, named.get(), FALSE}, {9, named.get(), FALSE}, {-1, named.get(), FALSE}, {-1, &noValue, TRUE},
        {-1, &anyValue, FALSE},  {9, &anyValue, TRUE},    {9, &noValue, FALSE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Link(c.link).Matches(schema, *c.condition, 0), c.holds) << c.link;

    CString text;
    named->Describe(text, schema);
    // The text comes from the sub-condition and names the linked field, with no mention of the
    // father link.
    EXPECT_EQ(text, "Name, 'ACORN', exact match, ignore case");
    CFieldItem* key = nullptr;
    CFieldType *low = nullptr, *high = nullptr;
    ASSERT_TRUE(named->GetIndexRange(key, low, high));
    // The raw pointers are wrapped as soon as the call succeeds, because a failing ASSERT below
    // returns from the test at once and would leak them.
    std::unique_ptr<CFieldItem> ownedKey(key);
    std::unique_ptr<CFieldType> ownedLow(low), ownedHigh(high);
    auto* reference = dynamic_cast<CReferenceFieldItem*>(key);
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(reference->m_pSubKey->m_nFieldId, kNameField);
    EXPECT_TRUE(low->IsKindOf(RUNTIME_CLASS(CTextFieldType)));

    // Overwrites the raw pointers while the owners still hold the first range. The resets that
    // follow delete the old objects and take over the new ones.
    ASSERT_TRUE(toTwo.GetIndexRange(key, low, high));
    ownedKey.reset(key);
    ownedLow.reset(low);
    ownedHigh.reset(high);
    EXPECT_TRUE(key->IsKindOf(RUNTIME_CLASS(CDynamicReferenceFieldItem)));
    const CReferenceFieldType two = Link(2);
    // One record number makes a range of a single value, so both bounds equal the link to record
    // 2. The bounds are links here, while the condition by name gives text bounds.
    EXPECT_TRUE(low->IsEqual(&two));
    EXPECT_TRUE(high->IsEqual(&two));

    CObjectOwnerArray appended;
    // An empty link has no number to compare with, so the condition made from it asks for no
    // value.
    Link(-1).AppendEqualCondition(appended);
    ASSERT_EQ(appended.GetSize(), 1);
    EXPECT_EQ(static_cast<CFieldCondition*>(appended[0])->m_nMode, CFieldCondition::kNoValue);
}

// Shows that a key on a link takes its description, its order and its use for narrowing from the
// sub-key. A key or condition that lacks its sub-part describes nothing and matches nothing, while
// a dynamic key needs none.
TEST_F(ReferenceFieldTest, AReferenceKeyOrdersAndNarrowsOnlyThroughItsSubKey)
{
    const std::unique_ptr<CReferenceFieldItem> up = ByName(1), upAgain = ByName(1), down = ByName(0);
    EXPECT_EQ(down->m_pSubKey->m_bAscending, 0) << "the sub-key follows the key's direction";
    CString text;
    up->DescribeOrder(text, m_fixture.schema);
    EXPECT_EQ(text, "Name, ascending");
    down->DescribeOrder(text, m_fixture.schema);
    EXPECT_EQ(text, "Name, descending");
    CReferenceFieldItem bare;
    bare.m_nFieldId = kFatherField;
    bare.DescribeOrder(text, m_fixture.schema);
    EXPECT_EQ(text, "");
    CDynamicReferenceFieldItem byNumber;
    byNumber.m_nFieldId = kFatherField;
    byNumber.DescribeOrder(text, m_fixture.schema);
    EXPECT_EQ(text, "ascending");

    // Same link field as the key by name but a number field as sub-key, so the table rows show
    // that an equal outer field is not enough.
    CReferenceFieldItem byCount;
    byCount.m_nFieldId = kFatherField;
    byCount.m_pSubKey.reset(CIntFieldType().CreateItem(field_fixtures::kNumberField));
    std::unique_ptr<CFieldCondition> named(
        CreateReferenceCondition(m_fixture.schema, kFatherField, kNameField));
    ASSERT_NE(named, nullptr);
    named->m_nMode = CFieldCondition::kSpecific;
    CReferenceFieldCondition bareCondition;
    bareCondition.m_nFieldId = kFatherField;
    bareCondition.m_nMode = CFieldCondition::kSpecific;
    // The condition fits a key when both go through the link to the same field. Direction does not
    // matter, so the ascending and the descending key both qualify; a key by number, by another
    // field or without a sub-key does not.
    const struct
    {
        const CFieldCondition* condition;
        const CFieldItem* key;
        BOOL specific;
    } specific[] = {
        {named.get(), up.get(), TRUE},  {named.get(), down.get(), TRUE}, {named.get(), &byNumber, FALSE},
        {named.get(), &byCount, FALSE}, {named.get(), &bare, FALSE},     {&bareCondition, up.get(), FALSE},
    };
    // `c` refers to the array element itself, so the subtraction gives the row index for the
    // failure message. Taking `c` by value would break this.
    for (const auto& c : specific)
        EXPECT_EQ(c.condition->IsSpecificOn(*c.key), c.specific) << &c - specific;

    // Unlike the table above, direction counts here. The last row compares a key with itself and
    // still expects FALSE, since without a sub-key there is no order to share.
    const struct
    {
        const CFieldItem* a;
        const CFieldItem* b;
        BOOL same;
    } orders[] = {
        {up.get(), upAgain.get(), TRUE}, {up.get(), down.get(), FALSE}, {up.get(), &byCount, FALSE},
        {up.get(), &byNumber, FALSE},    {&bare, &bare, FALSE},
    };
    for (const auto& c : orders)
        EXPECT_EQ(c.a->IsSameOrder(*c.b), c.same) << &c - orders;
}

// Runs replace rules on single links and checks both the result and the reported change. The
// return value tells whether the link differs afterwards, not whether the rule applied: clearing
// an empty link reports FALSE.
TEST_F(ReferenceFieldTest, ReplacePutsOneRecordForAnother)
{
    auto rule = [](int matchMode, int match, int replaceMode, int replacement) {
        CReferenceFieldReplace r;
        r.m_nFieldId = kFatherField;
        r.m_nMatchMode = matchMode;
        r.m_nMatchRecord = match;
        r.m_nReplaceMode = replaceMode;
        r.m_nReplacementRecord = replacement;
        return r;
    };
    const CReferenceFieldReplace xToY = rule(0, 4, 0, 8);
    // In these rows match mode 0 looks for the given record, 1 accepts a link that is set and 2 an
    // empty one; replace mode 0 writes the replacement and 1 clears the link. So 4 under xToY
    // becomes 8, and 8 replaced by 8 counts as unchanged.
    const struct
    {
        int before;
        CReferenceFieldReplace rule;
        BOOL changed;
        int after;
    } cases[] = {
        {4, xToY, TRUE, 8},
        {6, xToY, FALSE, 6},
        {-1, xToY, FALSE, -1},
        {-1, rule(2, kNoLinkedRecord, 1, kNoLinkedRecord), FALSE, -1},
        {4, rule(1, kNoLinkedRecord, 1, kNoLinkedRecord), TRUE, -1},
        {-1, rule(2, kNoLinkedRecord, 0, 3), TRUE, 3},
        {8, rule(1, kNoLinkedRecord, 0, 8), FALSE, 8},
    };
    for (const auto& c : cases) {
        CReferenceFieldType value = Link(c.before);
        EXPECT_EQ(value.ApplyReplace(c.rule), c.changed) << c.before;
        const CReferenceFieldType expected = Link(c.after);
        EXPECT_TRUE(value.IsEqual(&expected)) << c.before;
    }
    // A rule made from a value starts out matching exactly that record, with no replacement chosen
    // yet.
    std::unique_ptr<CFieldReplace> made(Link(4).CreateReplace(kFatherField));
    const auto& madeRule = static_cast<const CReferenceFieldReplace&>(*made);
    EXPECT_EQ(madeRule.m_nMatchMode, CFieldReplace::kMatchSpecific);
    EXPECT_EQ(madeRule.m_nMatchRecord, 4);
    EXPECT_EQ(madeRule.m_nReplacementRecord, kNoLinkedRecord);
}

// The message id and sub-code of the file-format error that reading `hex` raises; (0, -1) for none.
std::pair<int, int> LinkStoredErrorOf(const std::string& hex, CConfigObject& object)
{
    try {
        // Spaces are removed first, so table rows can group their bytes for reading; output from
        // Stored can be passed in as well.
        Loaded(WithoutSpaces(hex), [&](CArchive& ar) { object.Serialize(ar); });
    } catch (CFileFormatException& e) {
        return {e.m_nMessageId, e.m_nSubCode};
    }
    return {0, -1};
}

// Checks the stored bytes, the round trip and the refusal of damaged data. Sub-keys and
// sub-conditions may not be links themselves, which keeps a stored key from leading through one
// link into another.
TEST_F(ReferenceFieldTest, StoredKeysAndConditionsCarryTheirSubKeyButNeverANestedLink)
{
    const std::unique_ptr<CReferenceFieldItem> byName = ByName(0);
    const std::string itemBytes = Stored([&](CArchive& ar) { byName->Serialize(ar); });
    // Compares just the first 20 hex digits, which are ten bytes. The remainder is covered by
    // reading the whole string back and comparing the keys.
    EXPECT_EQ(itemBytes.substr(0, 20), WithoutSpaces("83 00 1b00 00  85 00  90 00 01"));
    CReferenceFieldItem itemBack;
    EXPECT_EQ(LinkStoredErrorOf(itemBytes, itemBack), std::make_pair(0, -1));
    EXPECT_TRUE(itemBack.IsEqual(byName.get()));

    CReferenceFieldItem withoutSubKey;
    withoutSubKey.m_nFieldId = kFatherField;
    const std::string bare = Stored([&](CArchive& ar) { withoutSubKey.Serialize(ar); });
    EXPECT_EQ(bare, WithoutSpaces("83 00 1b00 01  85 00  90 00 00"));
    CReferenceFieldItem bareBack;
    // Writing a key without a sub-key works, but reading it back is refused, so a successful save
    // does not prove that the key can be loaded. The sub-code is 1 here and 2 for a nested link.
    EXPECT_EQ(LinkStoredErrorOf(bare, bareBack),
              std::make_pair(IDS_FILE_INVALID_FIELD_MATCH_PREFIX_ARRAY, 1));

    CDynamicReferenceFieldItem dynamic;
    dynamic.m_nFieldId = kFatherField;
    EXPECT_EQ(Stored([&](CArchive& ar) { dynamic.Serialize(ar); }), WithoutSpaces("83 00 1b00 01  9a 00"));
    CDynamicReferenceFieldCondition toSeven;
    toSeven.m_nFieldId = kFatherField;
    toSeven.InitFromValue(Link(7));
    const std::string dynamicCondition = Stored([&](CArchive& ar) { toSeven.Serialize(ar); });
    EXPECT_EQ(dynamicCondition, WithoutSpaces("88 01 1b00 00  9b 00 07000000"));
    CDynamicReferenceFieldCondition toSevenBack;
    EXPECT_EQ(LinkStoredErrorOf(dynamicCondition, toSevenBack), std::make_pair(0, -1));
    EXPECT_TRUE(toSevenBack.IsEqual(&toSeven));

    std::unique_ptr<CFieldCondition> named(
        CreateReferenceCondition(m_fixture.schema, kFatherField, kNameField));
    const std::string conditionBytes = Stored([&](CArchive& ar) { named->Serialize(ar); });
    EXPECT_EQ(conditionBytes.substr(0, 20), WithoutSpaces("88 01 1b00 00  8a 00  8f 00 01"));
    CReferenceFieldCondition conditionBack;
    EXPECT_EQ(LinkStoredErrorOf(conditionBytes, conditionBack), std::make_pair(0, -1));
    EXPECT_TRUE(conditionBack.IsEqual(named.get()));

    // A link key or condition in place of the sub-key or sub-condition, however deep, is damage.
    const struct
    {
        std::string hex;
        std::pair<int, int> error;
        bool condition;
    } damaged[] = {
        {"83 00 1b00 01 85 00 90 00 07 83 00 1b00 01 9a 00",
         {IDS_FILE_INVALID_FIELD_MATCH_PREFIX_ARRAY, 2},
         false},
        {"83 00 1b00 01 85 00 90 00 03 83 00 1b00 01 85 00 90 00 03",
         {IDS_FILE_INVALID_FIELD_MATCH_PREFIX_ARRAY, 2},
         false},
        {"83 00 1b00 01 84 00 90 00 01", {IDS_FILE_REFERENCE_FIELD_COMPARISON_DATA_EXPECTED, 1}, false},
        {"83 00 1b00 01 85 01 90 00 01",
         {IDS_FILE_UNSUPPORTED_REFERENCE_FIELD_COMPARISON_DATA_FORMAT, 2},
         false},
        {"88 01 1b00 00 8a 00 8f 00 03 88 01 1b00 00 8a 00",
         {IDS_FILE_INVALID_FIELD_MATCH_PREFIX_ARRAY_2, 2},
         true},
        {"88 01 1b00 00 8a 00 8f 00 07 88 01 1b00 00 9b 00 07000000",
         {IDS_FILE_INVALID_FIELD_MATCH_PREFIX_ARRAY_2, 2},
         true},
        {"88 01 1b00 00 8a 00 8f 00 00", {IDS_FILE_INVALID_FIELD_MATCH_PREFIX_ARRAY_2, 2}, true},
        {"88 01 1b00 00 9c 00 07000000", {IDS_FILE_DYNAMIC_REFERENCE_FIELD_MATCH_DATA_EXPECTED, 1}, true},
    };
    for (const auto& d : damaged) {
        std::unique_ptr<CConfigObject> read;
        if (!d.condition)
            read = std::make_unique<CReferenceFieldItem>();
        else if (d.hex.find("9c") != std::string::npos)
            read = std::make_unique<CDynamicReferenceFieldCondition>();
        else
            read = std::make_unique<CReferenceFieldCondition>();
        EXPECT_EQ(LinkStoredErrorOf(d.hex, *read), d.error) << d.hex;
        // A failed read must not leave a part-read sub-key behind, or the key would look usable
        // after the error. The same holds for the sub-condition below.
        if (auto* item = dynamic_cast<CReferenceFieldItem*>(read.get())) {
            EXPECT_EQ(item->m_pSubKey, nullptr) << d.hex;
        }
        if (auto* condition = dynamic_cast<CReferenceFieldCondition*>(read.get())) {
            EXPECT_EQ(condition->m_pSubCondition, nullptr) << d.hex;
        }
    }
}

} // namespace

/*
 * Tests that packed integer order keys sort positions exactly as each field family's CompareKeys
 * would. An item allocates a buffer, LoadKey fills it from records position by position, and
 * AppendOrderKeys turns the positions into integers that can be chained over several columns. The
 * first test checks single columns pair by pair, the second sorts many records by several columns
 * with SortByKeys. The rest cover columns that cannot be packed and positions that are sparse.
 */
#include "store/schema/KeySort.h"

#include "store/schema/BoolField.h"
#include "store/schema/CurrencyField.h"
#include "store/schema/DateField.h"
#include "store/schema/FieldValueSource.h"
#include "store/schema/IntField.h"
#include "store/schema/TextField.h"
#include "values/Calendar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

namespace {

constexpr int kSortFlagField = 1;
constexpr int kSortNumberField = 2;
constexpr int kSortDateField = 3;
constexpr int kSortAmountField = 4;
constexpr int kSortTextField = 5;

// A record that holds the values it is given, by field id.
class CSortedRecord : public CFieldValueSource
{
public:
    // Takes ownership and stamps the id on the value, so the key in the map and the id in the
    // value agree. A second Set for one id frees the first value.
    void Set(int fieldId, std::unique_ptr<CFieldType> value)
    {
        value->m_nFieldId = fieldId;
        m_values[fieldId] = std::move(value);
    }
    // The second argument is ignored, and at() throws for an id that was not set instead of
    // returning null.
    CFieldType* GetTypedFieldValue(int fieldId, int) override { return m_values.at(fieldId).get(); }
    CFieldType* PeekFieldValue(int fieldId, int) const override { return m_values.at(fieldId).get(); }
    CFieldType* GetFieldValueForEdit(int fieldId) override { return m_values.at(fieldId).get(); }

private:
    std::map<int, std::unique_ptr<CFieldType>> m_values;
};

// A choice of -1 skips SetFlag and leaves the value as constructed, which is empty.
std::unique_ptr<CFieldType> FlagValue(int choice) // -1: empty
{
    auto value = std::make_unique<CBoolFieldType>();
    if (choice >= 0) value->SetFlag(choice);
    return value;
}

std::unique_ptr<CFieldType> NumberValue(int number) // kNoWholeNumber: empty
{
    auto value = std::make_unique<CIntFieldType>();
    value->SetNumber(number);
    return value;
}

std::unique_ptr<CFieldType> DateOf(const CPartialDate& date) // 0/0/0: empty
{
    auto value = std::make_unique<CDateFieldType>();
    value->SetTriple(date);
    return value;
}

// With set FALSE the value is empty but still carries its word, so a key made from the word alone
// would sort it wrongly.
std::unique_ptr<CFieldType> AmountOf(DWORD word, BOOL set = TRUE)
{
    CCurrencyAmount amount;
    amount.m_nValue = word;
    amount.m_bHasValue = set;
    auto value = std::make_unique<CCurrencyFieldType>();
    value->SetPair(amount);
    return value;
}

// Uses SetTextOrEmpty because SetText would keep "" as a value that is not empty.
std::unique_ptr<CFieldType> TextOf(const char* text) // "": empty
{
    auto value = std::make_unique<CTextFieldType>();
    value->SetTextOrEmpty(text);
    return value;
}

// Packed amount words: whole units in bits 0-23, hundredths in 24-30, the sign in bit 31.
constexpr DWORD AmountWord(DWORD whole, DWORD hundredths, bool negative = false)
{
    // The parts are joined without masking, so whole must stay below 2^24 and hundredths below
    // 128. For example -2.50 is 2 | 50 << 24 | 0x80000000, or 0xB2000002.
    return whole | hundredths << 24 | (negative ? 0x80000000u : 0);
}

struct CFamilyCase
{
    const char* name;
    std::unique_ptr<CFieldItem> item;
    std::vector<std::unique_ptr<CFieldType>> values;
};

// Moves the values in one at a time, because an initializer list would have to copy them and a
// unique_ptr cannot be copied. The comma fold keeps the argument order.
template <typename... Values> std::vector<std::unique_ptr<CFieldType>> ValueList(Values... values)
{
    std::vector<std::unique_ptr<CFieldType>> list;
    (list.push_back(std::move(values)), ...);
    return list;
}

// Each family gets an empty value, a repeated value or both, and numbers and amounts also get the
// ends of their range, where a key that is too narrow would wrap.
std::vector<CFamilyCase> FamilyCases()
{
    std::vector<CFamilyCase> cases;
    cases.push_back({"flag", std::make_unique<CBoolFieldItem>(),
                     ValueList(FlagValue(1), FlagValue(-1), FlagValue(0), FlagValue(1))});
    cases.push_back(
        {"number", std::make_unique<CIntFieldItem>(),
         ValueList(NumberValue(kMaxWholeNumber), NumberValue(kNoWholeNumber), NumberValue(kMinWholeNumber),
                   NumberValue(0), NumberValue(-1), NumberValue(0))});
    // Dates within the 16-bit window only, then with empty and old dates (32-bit keys).
    cases.push_back({"short dates", std::make_unique<CDateFieldItem>(),
                     ValueList(DateOf({2004, 6, 13}), DateOf({2004, 0, 0}), DateOf({1926, 1, 1}),
                               DateOf({2082, 12, 31}), DateOf({2004, 6, 13}))});
    cases.push_back({"long dates", std::make_unique<CDateFieldItem>(),
                     ValueList(DateOf({2004, 6, 13}), DateOf({}), DateOf({1850, 2, 2}), DateOf({2004, 6, 0}),
                               DateOf({}), DateOf({2030, 3, 4}))});
    // A negative zero sorts just before zero; 4 and 100 hundredths (a fraction rounded up) equals 5.00.
    cases.push_back({"amounts", std::make_unique<CCurrencyFieldItem>(),
                     ValueList(AmountOf(AmountWord(5, 0)), AmountOf(AmountWord(4, 100)), AmountOf(0, FALSE),
                               AmountOf(AmountWord(0, 0, true)), AmountOf(AmountWord(0, 0)),
                               AmountOf(AmountWord(2, 50, true)), AmountOf(AmountWord(3, 0, true)),
                               AmountOf(AmountWord(0xFFFFFF, 127)), AmountOf(AmountWord(0xFFFFFF, 127, true)),
                               AmountOf(AmountWord(7, 1), FALSE))});
    return cases;
}

// Reduces a result to -1, 0 or 1, as two comparisons may agree in sign but not in size.
int Sign(long long r)
{
    return r < 0 ? -1 : r > 0 ? 1 : 0;
}

// For every pair of positions, the order keys compare as CompareKeys does, and an empty value or a
// position not loaded (the last) takes a key within the buffer's width.
TEST(KeySort, OrderKeysCompareAsTheFamiliesCompareKeys)
{
    // A fixed day keeps date keys from depending on when the test runs. The call with zeros at the
    // end stops that day from carrying over into other tests.
    SetTodayForTests(2026, 12, 14);
    for (CFamilyCase& family : FamilyCases()) {
        std::vector<CSortedRecord> records(family.values.size());
        // The id is just a slot here: values of all families go under the same one, and the item
        // is given that id so that LoadKey finds them.
        for (size_t i = 0; i < records.size(); ++i)
            records[i].Set(kSortFlagField, std::move(family.values[i]));
        CFieldItem* item = family.item.get();
        item->m_nFieldId = kSortFlagField;
        for (BOOL ascending : {TRUE, FALSE}) {
            item->SetAscending(ascending);
            // One position more than there are records; the loading loop below stops before it, so
            // its key is the one the buffer was allocated with.
            const int count = int(records.size()) + 1;
            const std::unique_ptr<CSortKeyBuffer> keys(item->AllocKeys(count));
            for (int i = 0; i + 1 < count; ++i)
                item->LoadKey(*keys, i, records[size_t(i)], 0);
            const int bits = keys->GetOrderKeyBits();
            ASSERT_GT(bits, 0) << family.name;
            std::vector<int> positions(static_cast<size_t>(count));
            std::iota(positions.begin(), positions.end(), 0);
            // Each slot starts at 1 to stand for the key of an earlier column. AppendOrderKeys
            // must shift it up by the key width and put the new key beneath: with 16 bits, 1
            // becomes 0x10000 plus the key.
            std::vector<ULONGLONG> orderKeys(size_t(count), 1);
            keys->AppendOrderKeys(positions.data(), count, ascending, orderKeys.data());
            for (int i = 0; i < count; ++i) {
                // The 1 already there moved up past the width.
                EXPECT_EQ(orderKeys[size_t(i)] >> bits, 1u) << family.name << " " << i;
                for (int j = 0; j < count; ++j) {
                    // The leading 1s cancel out, leaving the difference of the column keys. The
                    // casts are needed because an unsigned difference is never negative.
                    const long long r = (long long)orderKeys[size_t(i)] - (long long)orderKeys[size_t(j)];
                    EXPECT_EQ(Sign(r), Sign(item->CompareKeys(*keys, i, j)))
                        << family.name << " ascending " << ascending << " positions " << i << ", " << j;
                }
            }
        }
    }
    SetTodayForTests(0, 0, 0);
}

// Ties in few values at every level, empty values, a text column (no order keys) in the middle and
// mixed directions: the sorted positions are a permutation in the chained order of CompareKeys.
TEST(KeySort, SeveralColumnsSortInTheChainedOrderOfCompareKeys)
{
    SetTodayForTests(2026, 12, 14);
    constexpr int kCount = 3000;
    const char* const texts[] = {"", "Abbot", "aBBOT", "Baker", "cole"};
    // A fixed seed repeats the same data from run to run, and pick(n) gives 0 to n - 1.
    std::mt19937 random(11);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    std::vector<std::unique_ptr<CSortedRecord>> records;
    for (int i = 0; i < kCount; ++i) {
        auto record = std::make_unique<CSortedRecord>();
        record->Set(kSortFlagField, FlagValue(pick(3) - 1));
        // One number in five is empty and the others lie between -2 and 1, so 3000 records leave
        // many ties for the next column to settle.
        record->Set(kSortNumberField, NumberValue(pick(5) == 0 ? kNoWholeNumber : pick(4) - 2));
        record->Set(kSortDateField,
                    DateOf(pick(6) == 0 ? CPartialDate() : CPartialDate(1990 + pick(3), pick(2), 1)));
        // About one amount in eight is empty yet keeps its word, and a whole part of 0 with the
        // sign set gives negative zeros.
        record->Set(kSortAmountField, AmountOf(AmountWord(DWORD(pick(3)), 0, pick(2) == 0), pick(8) != 0));
        record->Set(kSortTextField, TextOf(texts[pick(5)]));
        records.push_back(std::move(record));
    }
    struct CColumnCase
    {
        const char* name;
        std::vector<int> fields;
        std::vector<BOOL> directions;
    } cases[] = {
        {"flag, number, date, amount",
         {kSortFlagField, kSortNumberField, kSortDateField, kSortAmountField},
         {TRUE, TRUE, TRUE, TRUE}},
        {"mixed directions with a text",
         {kSortNumberField, kSortTextField, kSortAmountField, kSortFlagField},
         {FALSE, TRUE, FALSE, TRUE}},
        {"text first", {kSortTextField, kSortDateField, kSortFlagField}, {FALSE, FALSE, TRUE}},
    };
    for (const CColumnCase& test : cases) {
        // Items and buffers own what the columns point to, so they must live until the checks are
        // done. The pointers lead to heap objects and stay valid while the vectors grow.
        std::vector<std::unique_ptr<CFieldItem>> items;
        std::vector<std::unique_ptr<CSortKeyBuffer>> buffers;
        std::vector<CKeySortColumn> columns;
        for (size_t c = 0; c < test.fields.size(); ++c) {
            // The value itself creates the item of its family, so the column list needs only field
            // ids.
            items.emplace_back(records[0]->GetTypedFieldValue(test.fields[c], 0)->CreateItem(test.fields[c]));
            items.back()->SetAscending(test.directions[c]);
            buffers.emplace_back(items.back()->AllocKeys(kCount));
            for (int i = 0; i < kCount; ++i)
                items.back()->LoadKey(*buffers.back(), i, *records[size_t(i)], 0);
            columns.push_back({items.back().get(), buffers.back().get()});
        }
        std::vector<int> order(kCount);
        std::iota(order.begin(), order.end(), 0);
        // Shuffling keeps the sort from being handed positions that already stand in order.
        std::shuffle(order.begin(), order.end(), random);
        SortByKeys(columns, order);

        // Sorting a copy must give 0 to 2999 again. Without this check, a result that repeats one
        // position 3000 times would pass the order check below.
        std::vector<int> seen = order;
        std::sort(seen.begin(), seen.end());
        std::vector<int> all(kCount);
        std::iota(all.begin(), all.end(), 0);
        EXPECT_EQ(seen, all) << test.name;
        // The first column that differs decides, and 0 means a tie in all columns.
        auto chained = [&](int a, int b) {
            for (const CKeySortColumn& column : columns) {
                if (const int r = column.m_pItem->CompareKeys(*column.m_pKeys, a, b)) return r;
            }
            return 0;
        };
        // Comparing neighbours is enough because the order is transitive. Ties may stand in either
        // order, so the sort need not be stable.
        for (size_t n = 1; n < order.size(); ++n)
            ASSERT_LE(chained(order[n - 1], order[n]), 0) << test.name << " at " << n;
    }
    SetTodayForTests(0, 0, 0);
}

// Order keys of 63 bits with the position packed beside them would lose their top bits: such a column
// is sorted through CompareKeys instead.
class CWideKeyBuffer : public CSortKeyBuffer
{
public:
    explicit CWideKeyBuffer(std::vector<ULONGLONG> keys)
        : CSortKeyBuffer(int(keys.size())), m_keys(std::move(keys))
    {
    }
    int GetOrderKeyBits() const override { return 63; }
    void AppendOrderKeys(const int* positions, int count, BOOL, ULONGLONG* orderKeys) const override
    {
        // Follows the same contract as the real buffers: the earlier key moves up by the full
        // width. At 63 bits only its lowest bit survives.
        for (int n = 0; n < count; ++n)
            orderKeys[n] = orderKeys[n] << 63 | m_keys[size_t(positions[n])];
    }
    std::vector<ULONGLONG> m_keys;
};

class CWideKeyItem : public CFieldItem
{
public:
    int CompareKeys(const CSortKeyBuffer& keys, int i, int j) const override
    {
        // The cast is valid only for keys held in a CWideKeyBuffer. The values are compared, not
        // subtracted, as their difference does not fit an int.
        const auto& wide = static_cast<const CWideKeyBuffer&>(keys).m_keys;
        return wide[size_t(i)] < wide[size_t(j)] ? -1 : wide[size_t(i)] > wide[size_t(j)] ? 1 : 0;
    }
};

TEST(KeySort, KeysTooWideToPackBesidePositionsSortThroughCompareKeys)
{
    // All keys are below 2^63. Positions 2 and 3 differ only in the low bits and 0, 1 and 3 only
    // in the top bits, so losing either end would change the order: 7, 1, 2, 2 with 5 added, then
    // 3 times 2^61.
    const CWideKeyBuffer keys({3ULL << 61, 1ULL << 61, 2ULL << 61 | 5, 2ULL << 61, 7});
    const CWideKeyItem item;
    const CKeySortColumn columns[] = {{&item, &keys}};
    std::vector<int> order = {0, 1, 2, 3, 4};
    SortByKeys(columns, order);
    EXPECT_EQ(order, (std::vector<int>{4, 1, 3, 2, 0}));
}

// Positions need not start at 0 or be dense: the sort packs each position in full.
TEST(KeySort, SortsAFewPositionsOfALargeBuffer)
{
    CIntFieldItem item;
    item.m_nFieldId = kSortNumberField;
    const std::unique_ptr<CSortKeyBuffer> keys(item.AllocKeys(1000));
    const std::map<int, int> numbers = {{999, -5}, {3, 7}, {512, 0}, {700, kNoWholeNumber}};
    for (const auto& [position, number] : numbers) {
        // The record dies at the end of each pass, so the key must not depend on it after LoadKey
        // returns.
        CSortedRecord record;
        record.Set(kSortNumberField, NumberValue(number));
        item.LoadKey(*keys, position, record, 0);
    }
    const CKeySortColumn columns[] = {{&item, keys.get()}};
    // Four positions would fit in 2 bits if packed by count, but 999 cut to 2 bits becomes 3,
    // which is another position in the list. By number the order is -5, 0, 7 and then the empty
    // value at 700.
    std::vector<int> order = {700, 3, 999, 512};
    SortByKeys(columns, order);
    EXPECT_EQ(order, (std::vector<int>{999, 512, 3, 700}));
    // An empty list is valid input and must stay empty.
    std::vector<int> none;
    SortByKeys(columns, none);
    EXPECT_TRUE(none.empty());
}

} // namespace

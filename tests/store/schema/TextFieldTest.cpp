#include "store/schema/TextField.h"
#include "store/schema/TitleHighlightOutput.h"

#include "persist/ObjectOwnerArray.h"
#include "store/schema/FieldFlags.h"
#include "store/schema/FormatElementOutput.h"
#include "store/schema/RecordSchema.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kTextField = 7;

// A null text skips SetText, which leaves the value empty as constructed. The tables below rely on
// this to put empty values among set ones.
CTextFieldType TextValue(const char* text)
{
    CTextFieldType value;
    value.m_nFieldId = kTextField;
    if (text) value.SetText(text);
    return value;
}

TEST(TextFieldValue, EmptyValuesSortLastInBothDirections)
{
    const CRecordSchema schema;
    // The empty value stands in the middle, so it has to move to the end in both directions.
    const std::vector<CTextFieldType> values = {TextValue("b"), TextValue(nullptr), TextValue("A")};
    for (int ascending : {1, 0}) {
        CTextFieldItem item;
        item.m_nFieldId = kTextField;
        item.SetAscending(ascending);
        std::vector<const CTextFieldType*> order;
        for (const auto& value : values)
            order.push_back(&value);
        // The direction is part of the item, so the comparator is the same for both runs and tests
        // just for "less than". Compare must therefore reverse the order of set values itself
        // while still placing an empty value after them.
        std::stable_sort(order.begin(), order.end(), [&](const CTextFieldType* a, const CTextFieldType* b) {
            return a->Compare(*b, schema, item, CFieldType::kCurrentValues) < 0;
        });
        std::vector<std::string> texts;
        for (const auto* value : order)
            texts.push_back(value->m_bEmpty ? "(empty)" : std::string(value->m_strText));
        const std::vector<std::string> expected = ascending ? std::vector<std::string>{"A", "b", "(empty)"}
                                                            : std::vector<std::string>{"b", "A", "(empty)"};
        EXPECT_EQ(texts, expected) << ascending;
    }
}

// Equality and order disagree on purpose: "Abc" and "abc" are different values, yet they compare
// as 0. Code must not take a Compare result of 0 to mean that two values are identical.
TEST(TextFieldValue, EqualityCountsCaseAndAccentsWhileOrderIgnoresThem)
{
    const CRecordSchema schema;
    CTextFieldItem descending;
    descending.SetAscending(0);
    const struct
    {
        const char* a;
        const char* b;
        bool equal;
        int order;
    } cases[] = {
        {"Abc", "abc", false, 0}, {"\xC9lan", "elan", false, 0}, // É
        {"Abc", "Abc", true, 0},  {nullptr, nullptr, true, 0},   {"abc", "abd", false, -1},
    };
    for (const auto& c : cases) {
        const CTextFieldType a = TextValue(c.a), b = TextValue(c.b);
        EXPECT_EQ(a.IsEqual(&b) != 0, c.equal) << (c.a ? c.a : "(empty)");
        CTextFieldItem ascending;
        // Reduces the result to -1, 0 or 1, since just the sign of Compare counts. The second
        // comparison supplies 0 or 1 when the first is not negative.
        EXPECT_EQ(a.Compare(b, schema, ascending, 0) < 0 ? -1 : a.Compare(b, schema, ascending, 0) > 0,
                  c.order)
            << (c.a ? c.a : "(empty)");
        // The signs are swapped for the descending item, so the same expected column serves both
        // directions. "abc" against "abd" gives a positive result here, which maps to -1.
        EXPECT_EQ(a.Compare(b, schema, descending, 0) > 0 ? -1 : a.Compare(b, schema, descending, 0) < 0,
                  c.order)
            << (c.a ? c.a : "(empty)");
    }
}

TEST(TextFieldValue, MatchesByKindCaseAndMode)
{
    const CRecordSchema schema;
    const struct
    {
        const char* pattern;
        DWORD options;
        const char* text;
        bool matches;
    } cases[] = {
        {"sm", kTextMatchLeft | kTextMatchIgnoreCase, "Smith", true},
        {"sm", kTextMatchLeft | kTextMatchIgnoreCase, "SMALL", true},
        {"sm", kTextMatchLeft | kTextMatchIgnoreCase, "Osmond", false},
        {"sm", kTextMatchAnywhere | kTextMatchIgnoreCase, "Osmond", true},
        {"sm", kTextMatchAnywhere | kTextMatchIgnoreCase, "Smith", true},
        {"sm", kTextMatchLeft, "Smith", false},
        {"son", kTextMatchRight, "Jackson", true},
        {"son", kTextMatchExact, "Jackson", false},
        {"son", kTextMatchExact | kTextMatchIgnoreCase, "SON", true},
        {"Jose", kTextMatchExact, "Jos\xE9", true}, // é: accents never count
        {"", kTextMatchExact, "", true},
        {"", kTextMatchAnywhere, "Smith", false},
        {"Smithers", kTextMatchLeft | kTextMatchIgnoreCase, "Smith", false},
    };
    for (const auto& c : cases) {
        CTextFieldCondition condition;
        condition.m_nFieldId = kTextField;
        condition.m_nMode = CFieldCondition::kSpecific;
        condition.m_strPattern = c.pattern;
        condition.m_nOptions = c.options;
        EXPECT_EQ(TextValue(c.text).Matches(schema, condition, 0) != 0, c.matches)
            << c.pattern << " " << c.options << " " << c.text;
    }

    // An empty value meets only "no value"; a set one every mode but that, and a specific pattern.
    const struct
    {
        const char* text;
        int mode;
        bool matches;
    } modes[] = {{nullptr, CFieldCondition::kSpecific, false},
                 {nullptr, CFieldCondition::kAnyValue, false},
                 {nullptr, CFieldCondition::kNoValue, true},
                 {"x", CFieldCondition::kAnyValue, true},
                 {"x", CFieldCondition::kNoValue, false}};
    // The conditions keep their initial pattern and options, so the outcome depends on the mode
    // and on whether the value is set.
    for (const auto& m : modes) {
        CTextFieldCondition condition;
        condition.m_nMode = m.mode;
        EXPECT_EQ(TextValue(m.text).Matches(schema, condition, 0) != 0, m.matches) << m.mode;
    }
}

TEST(TextFieldValue, MakesConditionsAndReplaceRulesThatFindIt)
{
    const CTextFieldType set = TextValue("Abc");
    const CTextFieldType empty = TextValue(nullptr);

    // A new condition does not take over the value's text: its pattern is empty and its kind is a
    // left match that ignores case. The caller owns the returned object.
    std::unique_ptr<CFieldCondition> made(set.CreateCondition(kTextField));
    const auto& fresh = static_cast<const CTextFieldCondition&>(*made);
    EXPECT_EQ(fresh.m_nMode, CFieldCondition::kSpecific);
    EXPECT_EQ(fresh.m_nOptions, kTextMatchLeft | kTextMatchIgnoreCase);
    EXPECT_TRUE(fresh.m_strPattern.IsEmpty());

    CObjectOwnerArray conditions;
    // An equal condition, in contrast, carries the text and matches it exactly apart from case.
    // The empty value adds an entry too, with the "no value" mode, so the array holds two.
    set.AppendEqualCondition(conditions);
    empty.AppendEqualCondition(conditions);
    ASSERT_EQ(conditions.GetSize(), 2);
    const auto* equal = static_cast<const CTextFieldCondition*>(conditions[0]);
    EXPECT_EQ(equal->m_nFieldId, kTextField);
    EXPECT_EQ(equal->m_nMode, CFieldCondition::kSpecific);
    EXPECT_EQ(equal->m_nOptions, kTextMatchExact | kTextMatchIgnoreCase);
    EXPECT_STREQ(equal->m_strPattern, "Abc");
    EXPECT_EQ(static_cast<const CTextFieldCondition*>(conditions[1])->m_nMode, CFieldCondition::kNoValue);

    // The rule looks for the whole value, ignoring case. As it does not replace just the matching
    // part, applying it overwrites the entire text.
    std::unique_ptr<CFieldReplace> rule(set.CreateReplace(kTextField));
    const auto& replace = static_cast<const CTextFieldReplace&>(*rule);
    EXPECT_EQ(replace.m_nMatchMode, CFieldReplace::kMatchSpecific);
    EXPECT_EQ(replace.m_nOptions, kTextMatchExact | kTextMatchIgnoreCase);
    EXPECT_STREQ(replace.m_strMatchText, "Abc");
    EXPECT_EQ(replace.m_bReplaceMatching, 0);
    std::unique_ptr<CFieldReplace> emptyRule(empty.CreateReplace(kTextField));
    EXPECT_EQ(emptyRule->m_nMatchMode, CFieldReplace::kMatchNotSet);
}

TEST(TextFieldValue, DisplayAndShortTextsOfSeveralLines)
{
    const CRecordSchema schema;
    const struct
    {
        const char* text;
        const char* display;
        const char* shortText;
    } cases[] = {
        {"Rose Cottage\r\n\r\nHill Lane", "Rose Cottage, Hill Lane", "Rose Cottage..."},
        {"One\nTwo\r\rThree", "One, Two, Three", "One\nTwo\r\rThree"},
        {"No break\rhere", "No break\rhere", "No break\rhere"},
    };
    for (const auto& c : cases) {
        const CTextFieldType value = TextValue(c.text);
        CString display, shortText;
        value.GetText(display, schema);
        value.GetShortText(shortText);
        EXPECT_STREQ(display, c.display) << c.text;
        EXPECT_STREQ(shortText, c.shortText) << c.text;
    }
    CString interchange, extra;
    // For interchange, CR LF and a lone CR both become LF, and the final break is kept.
    TextValue("a\r\nb\rc\n").GetInterchangeValue(interchange, 0, extra);
    EXPECT_STREQ(interchange, "a\nb\nc\n");
    // Old content in the target must be cleared even when the value has no text to give.
    CString display = "stale";
    TextValue(nullptr).GetText(display, schema);
    EXPECT_TRUE(display.IsEmpty());
}

TEST(TextFieldValue, OutputTextByTheFirstOption)
{
    const CRecordSchema schema;
    const struct
    {
        const char* text;
        const char* option;
        const char* output;
    } cases[] = {
        {"Rose Cottage\r\nHill Lane", nullptr, "Rose Cottage\r\nHill Lane"},
        {"C:\\pics\\rex.jpg", "filename", "rex.jpg"},
        {"pics/rex.jpg", "FileName", "rex.jpg"},
        {"rex.jpg", "htmlimagefilename", "rex.jpg"},
        {"C:\\pics\\rex.jpg", "htmlimagepath", "C:/pics/rex.jpg"},
        {"Default", "titlehighlight", ""},
        {"Default", "htmlcolour", ""},
        {"Ch. Rex", "htmleffectsoff", ""},
        {"1 High St", "element=Town", "1 High St"},
        {nullptr, "filename", ""},
    };
    for (const auto& c : cases) {
        CStringArray options;
        if (c.option) options.Add(c.option);
        CString output = "stale";
        TextValue(c.text).GetOutputText(output, schema, 0, options, 0);
        EXPECT_STREQ(output, c.output) << (c.text ? c.text : "(empty)") << " " << (c.option ? c.option : "");
    }
}

// Writes the requested output as a number before the style name, so a single string shows both
// which option was recognised and which text was passed on.
CString RenderForTest(const CString& style, ETitleHighlightOutput output)
{
    CString text;
    text.Format("%d:%s", int(output), style.GetString());
    return text;
}

TEST(TextFieldValue, TitleHighlightElementsRenderTheStyleNamedByTheValue)
{
    const CRecordSchema schema;
    // The setter returns the renderer it replaces. It has to be put back, because it is shared
    // with the other tests in the program.
    const TitleHighlightRenderer previous = SetTitleHighlightRenderer(RenderForTest);
    const struct
    {
        const char* option;
        const char* output;
    } cases[] = {
        {"titlehighlight", "0:Bold"},
        {"HtmlColour", "1:Bold"},
        {"htmleffectson", "2:Bold"},
        {"htmleffectsoff", "3:Bold"},
    };
    for (const auto& c : cases) {
        CStringArray options;
        options.Add(c.option);
        CString output;
        TextValue("Bold").GetOutputText(output, schema, 0, options, 0);
        EXPECT_EQ(output, c.output) << c.option;
    }
    // The checks above are EXPECTs, which let the test run on after a failure, so this line is
    // still reached.
    SetTitleHighlightRenderer(previous);
}

// Shows what the element options asked of the data formats: "<record>|<field>|<text>|<element>|<separator>".
BOOL ReadElementForTest(const CRecordSchema&, int recordNumber, int fieldId, const CString& text,
                        const CString& element, const CString& separator, CString& result)
{
    result.Format("%d|%d|%s|%s|%s", recordNumber, fieldId, text.GetString(), element.GetString(),
                  separator.GetString());
    return TRUE;
}

TEST(TextFieldValue, ElementOptionsAskTheFormatsWithTheFieldsSeparator)
{
    // The two fields differ in their multi-line flag, which decides the separator: CR LF for
    // several lines, a single space for one.
    constexpr int kOneLineField = 8;
    CRecordSchema schema;
    schema.AddTextField(kTextField, kFieldMultiLine, "Address\nAddress\nAddress\nAddress\n40", "");
    schema.AddTextField(kOneLineField, 0, "Phone\nPhone\nPhone\nPhone\n20", "");
    schema.Finish();
    const FormatElementReader previous = SetFormatElementReader(ReadElementForTest);
    const struct
    {
        int fieldId;
        std::vector<const char*> options;
        const char* output;
    } cases[] = {
        {kTextField, {"element=Town"}, "4|7|1 High St\r\nMy Town|Town|\r\n"},
        {kOneLineField, {"x", "mask=Area", "y"}, "4|8|1 High St\r\nMy Town|Area| "},
        {kTextField, {"element=Town", "nosep"}, "4|7|1 High St\r\nMy Town|Town|"},
        {kTextField, {"NOSEP", "element=Town"}, "4|7|1 High St\r\nMy Town|Town|\r\n"},
        {kTextField, {"nosep"}, "1 High St\r\nMy_Town"},
    };
    for (const auto& c : cases) {
        CStringArray options;
        for (const char* option : c.options)
            options.Add(option);
        // The text passed to the reader has its underscore turned into a space, while the last
        // row, which asks for no element, returns "My_Town" as stored.
        CTextFieldType value = TextValue("1 High St\r\nMy_Town");
        // Replaces the helper's fixed field id, because the separator is looked up through the
        // value's own field in the schema.
        value.m_nFieldId = c.fieldId;
        CString output;
        value.GetOutputText(output, schema, 4, options, 0);
        EXPECT_EQ(output, c.output) << options[0];
    }
    SetFormatElementReader(previous);
}

// A condition can use an index when its hits compare equal to one key. Text found anywhere cannot:
// "Jackson" and "Sonia" both contain "son" but lie far apart in sorted order.
TEST(TextFieldCondition, OnlyCaseIgnoringExactLeftAndRightConditionsGiveASearchKey)
{
    const CRecordSchema schema;
    const struct
    {
        DWORD options;
        int mode;
        bool key;
        DWORD itemOptions;
    } cases[] = {
        {kTextMatchExact | kTextMatchIgnoreCase, CFieldCondition::kSpecific, true, 0},
        {kTextMatchLeft | kTextMatchIgnoreCase, CFieldCondition::kSpecific, true, 8},
        {kTextMatchRight | kTextMatchIgnoreCase, CFieldCondition::kSpecific, true, 24},
        {kTextMatchAnywhere | kTextMatchIgnoreCase, CFieldCondition::kSpecific, false, 0},
        {kTextMatchLeft, CFieldCondition::kSpecific, false, 0},
        {kTextMatchLeft | kTextMatchIgnoreCase, CFieldCondition::kAnyValue, false, 0},
    };
    // Stands for an ordinary index on the field, with its options and direction left as
    // constructed.
    CTextFieldItem indexItem;
    indexItem.m_nFieldId = kTextField;
    for (const auto& c : cases) {
        CTextFieldCondition condition;
        condition.m_nFieldId = kTextField;
        condition.m_nMode = c.mode;
        condition.m_nOptions = c.options;
        condition.m_strPattern = "son";
        // The three pointers are outputs. On success they receive new objects that the caller
        // owns; on refusal the item stays null.
        CFieldItem* item = nullptr;
        CFieldType* low = nullptr;
        CFieldType* high = nullptr;
        ASSERT_EQ(condition.GetIndexRange(item, low, high) != 0, c.key) << c.options;
        if (!c.key) {
            EXPECT_EQ(item, nullptr);
            continue;
        }
        // Ownership is taken before further checks, so the objects are freed however the iteration
        // ends.
        std::unique_ptr<CFieldItem> ownedItem(item);
        std::unique_ptr<CFieldType> ownedLow(low), ownedHigh(high);
        const auto& searchItem = static_cast<const CTextFieldItem&>(*item);
        EXPECT_EQ(searchItem.m_nOptions, c.itemOptions);
        EXPECT_EQ(searchItem.m_bAscending, 1);
        // Both ends of the range hold the same text. The width comes from the item's options: with
        // 8, "Sonia" equals the key "son" because just its beginning is compared.
        EXPECT_TRUE(low->IsEqual(high));
        EXPECT_STREQ(static_cast<const CTextFieldType&>(*low).m_strText, "son");
        // A right-match key compares from the end, which no normally sorted index does.
        EXPECT_EQ(indexItem.IsSameOrder(searchItem) != 0, c.itemOptions != 24) << c.options;
        // The index's values that meet the condition compare equal to the key under the search item.
        const CTextFieldType hit = TextValue(c.itemOptions == 24 ? "JACKSON"
                                             : c.itemOptions     ? "Sonia"
                                                                 : "SON");
        EXPECT_EQ(hit.Compare(*low, schema, searchItem, 0), 0) << c.options;
        // "Osmond" neither begins nor ends with "son" and is not equal to it, so it must miss the
        // key in all three cases.
        EXPECT_NE(TextValue("Osmond").Compare(*low, schema, searchItem, 0), 0) << c.options;
    }
}

TEST(TextFieldCondition, DescribesPatternKindAndCase)
{
    const CRecordSchema schema;
    const struct
    {
        int mode;
        DWORD options;
        const char* text;
    } cases[] = {
        {CFieldCondition::kSpecific, kTextMatchLeft | kTextMatchIgnoreCase, "'ab', left match, ignore case"},
        {CFieldCondition::kSpecific, kTextMatchExact, "'ab', exact match"},
        {CFieldCondition::kSpecific, kTextMatchRight, "'ab', right match"},
        {CFieldCondition::kSpecific, kTextMatchAnywhere | kTextMatchIgnoreCase,
         "'ab', match anywhere, ignore case"},
        {CFieldCondition::kAnyValue, kTextMatchLeft, "Any Value"},
        {CFieldCondition::kNoValue, kTextMatchLeft, "No Value"},
    };
    for (const auto& c : cases) {
        CTextFieldCondition condition;
        condition.m_nMode = c.mode;
        condition.m_nOptions = c.options;
        condition.m_strPattern = "ab";
        CString text;
        condition.Describe(text, schema);
        EXPECT_STREQ(text, c.text);
    }
}

} // namespace

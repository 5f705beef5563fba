/*
 * Runs replace rules against single text values and checks the returned change flag, the empty
 * state and the resulting text. A table of cases is turned into rules by a helper and applied to a
 * fresh value per row. Two further tests cover setting values to empty and the comparison and
 * cloning of rules. The flag tells whether the value really changed, not merely whether the rule
 * matched.
 */
#include "store/schema/TextField.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// One row of the table: the value before, the rule, and the expected outcome. A null text stands
// for an empty value on either side.
struct CReplaceCase
{
    const char* before; // null: an empty value
    int matchMode;
    DWORD options;
    const char* match;
    int replaceMatching;
    const char* replacement; // the replacement text, or the overwrite value
    int all;
    bool changed;
    const char* after; // null: an empty value
};

CTextFieldReplace MakeRule(const CReplaceCase& c)
{
    CTextFieldReplace rule;
    rule.m_nMatchMode = c.matchMode;
    rule.m_nOptions = c.options;
    rule.m_strMatchText = c.match;
    // This flag decides which of two strings gets the row's replacement: the text put in place of
    // the match, or the value that overwrites everything. The other string keeps its initial
    // state.
    rule.m_bReplaceMatching = c.replaceMatching;
    (c.replaceMatching ? rule.m_strReplacementText : rule.m_strOverwriteValue) = c.replacement;
    rule.m_bAllOccurrences = c.all;
    return rule;
}

TEST(TextFieldReplace, ReplacesTheMatchOrTheWholeText)
{
    constexpr int kMatches = CFieldReplace::kMatchSpecific;
    constexpr int kAnySet = CFieldReplace::kMatchAnySet;
    constexpr int kNotSet = CFieldReplace::kMatchNotSet;
    constexpr DWORD kAnywhere = kTextMatchAnywhere | kTextMatchIgnoreCase;
    // A rule can match and still report no change: "smith" finds "Smith" when case is ignored, but
    // putting "Smith" there alters nothing. Replacing the whole text with "" makes the value
    // empty. Overwrite values are trimmed, so "  Jones " stores "Jones", and three spaces leave an
    // empty value empty with no change reported.
    const CReplaceCase cases[] = {
        {"Jackson", kMatches, kTextMatchRight, "son", 1, "sen", 0, true, "Jacksen"},
        {"Sonia", kMatches, kTextMatchRight, "son", 1, "sen", 0, false, "Sonia"},
        {"Banana", kMatches, kAnywhere, "a", 1, "o", 0, true, "Bonana"},
        {"Banana", kMatches, kAnywhere, "a", 1, "o", 1, true, "Bonono"},
        {"BANANA", kMatches, kAnywhere, "a", 1, "o", 1, true, "BoNoNo"},
        {"BANANA", kMatches, kTextMatchAnywhere, "a", 1, "o", 1, false, "BANANA"},
        // The inserted text is not scanned again, so this ends.
        {"Banana", kMatches, kAnywhere, "a", 1, "aa", 1, true, "Baanaanaa"},
        {"Smithson", kMatches, kTextMatchLeft | kTextMatchIgnoreCase, "SMITH", 1, "Jack", 0, true, "Jackson"},
        {"Smith", kMatches, kTextMatchExact | kTextMatchIgnoreCase, "smith", 1, "Smith", 0, false, "Smith"},
        {"Smith", kMatches, kTextMatchExact | kTextMatchIgnoreCase, "smith", 1, "", 0, true, nullptr},
        {"Smith", kMatches, kTextMatchLeft | kTextMatchIgnoreCase, "sm", 0, "  Jones ", 0, true, "Jones"},
        {"Smith", kAnySet, kTextMatchExact, "", 0, "Jones", 0, true, "Jones"},
        {nullptr, kAnySet, kTextMatchExact, "", 0, "Jones", 0, false, nullptr},
        {nullptr, kNotSet, kTextMatchExact, "", 0, "Jones", 0, true, "Jones"},
        {"Smith", kNotSet, kTextMatchExact, "", 0, "Jones", 0, false, "Smith"},
        {nullptr, kNotSet, kTextMatchExact, "", 0, "   ", 0, false, nullptr},
    };
    for (const auto& c : cases) {
        CTextFieldType value;
        if (c.before) value.SetText(c.before);
        const CTextFieldReplace rule = MakeRule(c);
        const std::string label =
            std::string(c.before ? c.before : "(empty)") + " " + c.match + "->" + c.replacement;
        EXPECT_EQ(value.ApplyReplace(rule) != 0, c.changed) << label;
        EXPECT_EQ(value.m_bEmpty != 0, c.after == nullptr) << label;
        // The text is compared only for a set value; for an empty one the flag checked above is
        // the whole result.
        if (c.after) {
            EXPECT_STREQ(value.m_strText, c.after) << label;
        }
    }
}

TEST(TextFieldReplace, SettingEmptyChangesOnlySetValues)
{
    CTextFieldReplace rule;
    rule.m_nMatchMode = CFieldReplace::kMatchAnySet;
    rule.m_nReplaceMode = CFieldReplace::kReplaceWithEmpty;
    CTextFieldType set, empty;
    set.SetText("Smith");
    EXPECT_TRUE(set.ApplyReplace(rule));
    EXPECT_TRUE(set.m_bEmpty);
    // The rule now matches the empty value, but emptying it again changes nothing, so the result
    // is false.
    rule.m_nMatchMode = CFieldReplace::kMatchNotSet;
    EXPECT_FALSE(empty.ApplyReplace(rule));
    EXPECT_TRUE(empty.m_bEmpty);
}

TEST(TextFieldReplace, EqualityComparesFlagsByTruth)
{
    CTextFieldReplace a, b;
    a.m_strMatchText = b.m_strMatchText = "x";
    a.m_bAllOccurrences = 1;
    // Flags of 1 and 2 are both true, so the rules must still count as equal.
    b.m_bAllOccurrences = 2;
    EXPECT_TRUE(a.IsEqual(&b));
    b.m_strOverwriteValue = "X";
    EXPECT_FALSE(a.IsEqual(&b));
    // Clone hands over a new object that the caller must delete.
    std::unique_ptr<CConfigObject> copy(a.Clone());
    EXPECT_TRUE(a.IsEqual(copy.get()));
}

} // namespace

/*
 * Checks how conditions in genetics rules are read and evaluated, which records a section applies
 * to, and how assumed alleles are added and removed. Holds parses a condition against a section,
 * reads the genotype with that same section and evaluates the resulting tree. CFieldTable supplies
 * record fields for the usefor tests. The configurations are short texts parsed in each test, and
 * gene numbers in the checks count from 1 in order of declaration.
 */
#include "ConfigTestHelpers.h"
#include "records/genetics/engine/GeneticsConfigParser.h"
#include "records/genetics/engine/GeneticsFieldIds.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A record held as a map from field id to text. An id that is not in the map returns false and
// leaves the text untouched, which differs from a field that is present but empty.
struct CFieldTable : CGeneticsFieldSource
{
    std::map<UINT, CString> values;
    bool GetFieldText(UINT fieldId, CString& text) const override
    {
        const auto found = values.find(fieldId);
        if (found == values.end()) return false;
        text = found->second;
        return true;
    }
};

bool Holds(const CGeneticsConfigParser& section, const char* condition, const char* genotype)
{
    std::unique_ptr<CExprNode> tree;
    // A parse error is reported as a failure without ending the test, and the condition text shows
    // which case it was.
    EXPECT_EQ(ParseGenotypeCondition(condition, section, tree), "") << condition;
    return EvaluateGenotypeCondition(tree.get(), ReadGenotype(section, genotype), section);
}

} // namespace

TEST(RuleConditions, ConstantsAndNamedMeansRules)
{
    CUserGenetics config;
    ASSERT_EQ(ParseConfig(config, "[genes G]\ngene A A, a\ngene E E, e\nA- means Agouti\nalways means Dark"),
              "");
    const CGeneticsConfigParser& section = config.GetSection(0);

    CGenotypeCondition operand;
    // Constants are read in any mix of case but written back in lower case; names from means
    // rules, checked next, must match exactly.
    for (const char* text : {"true", "TRUE", "tRuE", "false", "False"}) {
        ASSERT_EQ(operand.ParseOperand(text, section, kSexUnknown, 3), "") << text;
        EXPECT_TRUE(operand.m_bConstant) << text;
        EXPECT_EQ(operand.OperandText(section), text[0] == 't' || text[0] == 'T' ? "true" : "false");
    }
    ASSERT_EQ(operand.ParseOperand("Agouti", section, kSexUnknown, 3), "");
    EXPECT_EQ(operand.OperandText(section), "Agouti");
    EXPECT_EQ(operand.ParseOperand("agouti", section, kSexUnknown, 3),
              "unknown allele or range symbol 'agouti'");

    // In the last case aa has no A, so Agouti fails and takes the bracketed group with it; ee
    // after the or then makes the whole condition hold.
    struct Case
    {
        const char* condition;
        const char* genotype;
        bool holds;
    } cases[] = {
        {"Agouti", "AA EE", true},    {"Agouti", "Aa ee", true},
        {"Agouti", "aa EE", false},   {"not Agouti", "aa", true},
        {"Dark", "aa ee", true},      {"false or Agouti", "Aa", true},
        {"TRUE and aa", "AA", false}, {"(Agouti and E-) or ee", "aa ee", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Holds(section, c.condition, c.genotype), c.holds) << c.condition << " / " << c.genotype;
}

TEST(RuleConditions, MeansRulesInACircleAreRefusedAndEvaluationEnds)
{
    CUserGenetics config;
    ASSERT_EQ(ParseConfig(config, "[genes G]\ngene A A, a\nA- means Agouti\nAgouti means Dark"), "");
    CGeneticsConfigParser& section = config.GetSection(0);
    EXPECT_EQ(section.FindMeansRuleCycle(), "");

    // Agouti's condition made to name Dark closes a circle no configuration text can write.
    ASSERT_EQ(ParseGenotypeCondition("Dark", section, section.GetRule(0).m_pCondition), "");
    // The line number is set by hand so that the message has a known label.
    section.GetRule(0).m_nLine = 7;
    EXPECT_EQ(section.FindMeansRuleCycle(),
              "line 7, 'means' rule 'Agouti' depends on itself through its condition");
    // After the change neither rule tests a gene any more: Dark asks for Agouti and Agouti asks
    // for Dark. The true result comes only from the way evaluation ends the circle.
    EXPECT_TRUE(Holds(section, "Dark", "aa"));
}

TEST(RuleConditions, DeepestConditionLineParsesAndEvaluates)
{
    CUserGenetics config;
    ASSERT_EQ(ParseConfig(config, "[genes G]\ngene A A, a\ngene E E, e"), "");
    const CGeneticsConfigParser& section = config.GetSection(0);

    // A line of 2,048 characters nests at most 1,023 groups: the deepest line reads and evaluates.
    const CString open('(', 1023), close(')', 1023);
    std::unique_ptr<CExprNode> tree;
    EXPECT_TRUE(Holds(section, open + "aa" + close, "aa"));
    // Two more groups make 1,025, one past the limit of 1,024.
    EXPECT_EQ(ParseGenotypeCondition("((" + open + "aa" + close + "))", section, tree),
              "groups nested more than 1024 deep");

    // The longest chain of operands: a tree as deep as the line is long, evaluated and copied.
    CString chain;
    // The loop stops at 2,040 characters, after 680 copies of EE. Operands side by side are joined
    // as alternatives, so the final aa alone makes the chain hold for aa ee, and AA ee fails all
    // of them.
    while (chain.GetLength() < 2040)
        chain += "EE ";
    chain += "aa";
    EXPECT_TRUE(Holds(section, chain, "aa ee"));
    ASSERT_EQ(ParseGenotypeCondition(chain, section, tree), "");
    const std::unique_ptr<CExprNode> copy = CopyGenotypeCondition(tree.get());
    EXPECT_FALSE(EvaluateGenotypeCondition(copy.get(), ReadGenotype(section, "AA ee"), section));
}

TEST(RuleConditions, UseforPatternsAndSections)
{
    // A star at either end allows any text there, including none, and the comparison ignores case
    // and accents. A star alone is different: it matches only an empty value.
    struct Case
    {
        const char* value;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"Dutch", "*Dutch*", true},
        {"Self Dutch", "*Dutch*", true},
        {"Dutchlike", "*dutch*", true},
        {"Self Dutch", "Dutch*", false},
        {"Dutch Self", "Dutch*", true},
        {"Self Dutch", "*Dutch", true},
        {"DUTCH", "Dutch", true},
        {"Dutc", "Dutch", false},
        {"Ros\xE9", "rose", true},
        {"", "*", true},
        {"x", "*", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchesUseforPattern(c.value, c.pattern), c.matches) << c.value << " / " << c.pattern;

    CUserGenetics config;
    // Conditions on one usefor line must all hold, while separate usefor lines are alternatives.
    ASSERT_EQ(ParseConfig(config, "[genes All]\ngene A A, a\nusefor all\n[rules Dutch]\nbaseon All\n"
                                  "usefor Breed=*Dutch*, colour=Black\nusefor Variety=Rex\nalways say x"),
              "");
    const CGeneticsConfigParser& dutch = *config.FindSection("dutch");
    CFieldTable animal;
    // Field names are looked up without their outer spaces, and Color gives the same id as the
    // colour in the usefor line.
    animal.values[GetGeneticsFieldId(" Breed ")] = "Self Dutch";
    EXPECT_FALSE(dutch.AppliesTo(animal)); // no colour at all fails the line
    animal.values[GetGeneticsFieldId("Color")] = "black";
    EXPECT_TRUE(dutch.AppliesTo(animal));
    CFieldTable rex;
    rex.values[93] = "Rex";
    EXPECT_TRUE(dutch.AppliesTo(rex));
    // Both sections apply to this record, and the lookup returns the first one, whose usefor line
    // accepts all.
    EXPECT_EQ(config.FindSectionForRecord(rex), &config.GetSection(0));
}

TEST(RuleConditions, AssumedAllelesFillOnlyMissingGenes)
{
    CUserGenetics config;
    ASSERT_EQ(ParseConfig(config, "[genes G]\ngene A A, a\ngene E E, e\ngene B B, b\nAA assumed\n"
                                  "ee assumediffemale\nEE assumedifmale\n[rules R]\nbaseon G\nbb assumed"),
              "");
    const CGeneticsConfigParser& rules = config.GetSection(1);

    CGenotype genotype = ReadGenotype(rules, "Aa");
    CGenotype applied;
    // Gene A already has Aa, so its assumed AA is not used. The female ee and the bb from the
    // rules section are added, which makes 2, and applied receives just those.
    EXPECT_EQ(rules.AddAssumedAlleles(genotype, kSexFemale, &applied), 2);
    EXPECT_EQ(genotype.ToText(rules), "Aa ee bb");
    EXPECT_EQ(applied.ToText(rules), "ee bb");
    CGeneEntry entry;
    ASSERT_TRUE(rules.FindAssumedEntry(2, kSexMale, entry));
    EXPECT_EQ(entry.ToText(rules), "EE");
    // Both assumed entries for E depend on sex, so an unknown sex finds none.
    EXPECT_FALSE(rules.FindAssumedEntry(2, kSexUnknown, entry));

    // The list limits the filling to gene 3, B. Gene E stays missing although a male would
    // otherwise get EE.
    const std::vector<UINT> onlyB{3};
    genotype = ReadGenotype(rules, "Aa");
    EXPECT_EQ(rules.AddAssumedAlleles(genotype, kSexMale, nullptr, &onlyB), 1);
    EXPECT_EQ(genotype.ToText(rules), "Aa bb");

    genotype = ReadGenotype(rules, "AA Ee bb");
    // Removal compares values: AA and bb equal the assumed entries and go, even though they were
    // read from the genotype text, while Ee differs from the female ee and stays.
    EXPECT_EQ(rules.RemoveAssumedAlleles(genotype, kSexFemale, &applied), 2);
    EXPECT_EQ(genotype.ToText(rules), "Ee");
    EXPECT_EQ(applied.ToText(rules), "AA bb");
}

/*
 * Checks how a genes section defines and looks up symbols, keeps allele shares, finds ambiguous
 * pairs, names its rules and finds genotype descriptions. Defining and looking up a symbol return
 * a message, empty on success, and hand the code back through a reference argument. Gene numbers
 * start at 1, so 0 can mean that no gene was found. Tests of existing data take the ready section
 * of CGeneticsFixture, while those about numbering or clashing names begin with an empty parser,
 * so that the order of their own calls settles the numbers.
 */
#include "records/genetics/engine/GeneticsConfigParser.h"
#include "records/genetics/engine/GeneEntry.h"
#include "GeneticsFixture.h"

#include <gtest/gtest.h>

TEST(GeneticsConfigParser, LooksUpSpecialSymbolsByFlags)
{
    CGeneticsFixture fixture;
    const CGeneticsConfigParser& section = fixture.section;
    // The flags settle what a mark means: "-" is the unknown allele under LookupUnknown, but
    // LookupAny wins when both are given. An ordinary name such as "E" needs no flag.
    struct Case
    {
        const char* text;
        int flags;
        UINT code;
    } cases[] = {
        {"-", LookupUnknown, kUnknownAllele}, {"-", LookupUnknown | LookupAny, kAnyAllele},
        {"-", LookupAny, kAnyAllele},         {"?", LookupUnknown, kUnknownAllele},
        {"!", LookupAbsent, kAbsentAllele},   {"E", 0, fixture.Symbol("E")},
    };
    for (const Case& c : cases) {
        // Reset for each case, so that a lookup that writes nothing cannot pass on the code left
        // by the case before.
        UINT code = 0;
        EXPECT_EQ(section.LookupSymbol(c.text, c.flags, code), "") << c.text;
        EXPECT_EQ(code, c.code) << c.text << " " << c.flags;
    }
    UINT code = 0;
    // Without its own flag a mark is treated as a name nobody defined: "?" fails with no flags,
    // and "!" fails under LookupUnknown because it needs LookupAbsent.
    EXPECT_EQ(section.LookupSymbol("?", 0, code), "unknown allele or range symbol '?'");
    EXPECT_EQ(section.LookupSymbol("!", LookupUnknown, code), "unknown allele or range symbol '!'");
    EXPECT_EQ(section.LookupSymbol("", LookupAny, code), "empty allele or range symbol name");

    // Text does not lead back to one code: the unknown and the any allele both give "-", and
    // SymbolTextUnknownMark is what makes the unknown one "?".
    EXPECT_EQ(section.GetSymbolText(kUnknownAllele), "-");
    EXPECT_EQ(section.GetSymbolText(kUnknownAllele, SymbolTextUnknownMark), "?");
    EXPECT_EQ(section.GetSymbolText(kAbsentAllele), "!");
    EXPECT_EQ(section.GetSymbolText(kAnyAllele), "-");
    EXPECT_EQ(section.GetSymbolText(fixture.Symbol("yh")), "yh");
    EXPECT_EQ(section.GetSymbolText(5000), ""); // beyond the table
}

TEST(GeneticsConfigParser, SymbolsAreCaseSensitiveAndDefinedOnce)
{
    CGeneticsConfigParser section;
    const UINT c = section.AddGene("C", false), lowerC = section.AddGene("c", false);
    UINT upper = 0, lower = 0;
    EXPECT_EQ(section.DefineSymbol("A", c, 0.5, upper), "");
    EXPECT_EQ(section.DefineSymbol("a", c, 0.5, lower), "");
    EXPECT_NE(upper, lower);
    // Names are unique across the section, not within a gene: "A" belongs to gene C, so gene c
    // cannot define it too.
    EXPECT_EQ(section.DefineSymbol("A", lowerC, 1.0, upper), "allele or range symbol 'A' already defined");
    EXPECT_EQ(section.DefineSymbol("", c, 0, upper), "empty allele or range symbol name");
    EXPECT_EQ(section.DefineSymbol("a-b", c, 0, upper),
              "'a-b' is not a valid name for an allele or range symbol");
    // The three refused definitions leave no entry behind; "A" and "a" are the two counted.
    EXPECT_EQ(section.GetSymbolCount(), 2);

    EXPECT_EQ(section.FindGene(""), 0u);
    EXPECT_EQ(section.FindGene("C"), c);
    EXPECT_EQ(section.FindGene("c"), lowerC);
    EXPECT_EQ(section.GetGeneByName("D"), nullptr);
    // With two genes the valid numbers are 1 and 2, so 0 and 3 test both edges.
    EXPECT_EQ(section.GetGene(0), nullptr);
    EXPECT_EQ(section.GetGene(3), nullptr);
}

TEST(GeneticsConfigParser, RefusesTheSymbolThatWouldReachTheSpecialCodes)
{
    CGeneticsConfigParser section;
    const UINT gene = section.AddGene("G", false);
    UINT symbol = 0;
    CString message;
    // Stops at the first message, so a failure shows that text instead of being overwritten by
    // later calls. Codes count up from 1, and the last round uses kAbsentAllele - 1.
    for (UINT n = 1; n < kAbsentAllele && message.IsEmpty(); ++n)
        message = section.DefineSymbol("s" + CString(std::to_string(n)), gene, 0, symbol);
    EXPECT_EQ(message, "");
    EXPECT_EQ(symbol, kAbsentAllele - 1);
    // The next code would be kAbsentAllele itself, which would make an ordinary name
    // indistinguishable from the absent allele.
    EXPECT_EQ(section.DefineSymbol("last", gene, 0, symbol),
              "too many allele or range symbols: 'last' is one too many");
}

TEST(GeneticsConfigParser, AlleleSharesCanBeOverridden)
{
    CGeneticsFixture fixture;
    CGeneticsConfigParser& section = fixture.section;
    const UINT e = fixture.Symbol("e");
    // The declaration "E, e" gives no percentages, and each of the two alleles gets an equal half.
    EXPECT_DOUBLE_EQ(section.GetAlleleShare(e), 0.5);
    section.OverrideAlleleShare(e, 0.25);
    EXPECT_DOUBLE_EQ(section.GetAlleleShare(e), 0.25);
    // The override lies over the configured share without replacing it, which is how clearing it
    // can bring 0.5 back.
    EXPECT_DOUBLE_EQ(section.GetConfiguredShare(e), 0.5);
    section.ClearAlleleShareOverride(e);
    EXPECT_DOUBLE_EQ(section.GetAlleleShare(e), 0.5);
}

TEST(GeneticsConfigParser, MarksGenesWhoseJoinedAllelesSpellASymbol)
{
    CGeneticsConfigParser section;
    // Two copies of a are written "aa", which is also the name of the second allele. Gene C joins
    // to CC, Cc and cc, none of them a symbol.
    AddSpecifiedGene(section, "A", "a, aa");
    const UINT c = AddSpecifiedGene(section, "C", "C, c");
    section.FindAmbiguousPairs();
    EXPECT_TRUE(section.IsAmbiguousPairGene(1));
    EXPECT_FALSE(section.IsAmbiguousPairGene(c));
    // A number with no gene behind it answers false.
    EXPECT_FALSE(section.IsAmbiguousPairGene(99));
}

TEST(GeneticsConfigParser, RuleWordsAndKinds)
{
    EXPECT_EQ(CGeneticsConfigParser::GetRuleWord(1), "lethal");
    EXPECT_EQ(CGeneticsConfigParser::GetRuleWord(10), "goto");
    EXPECT_EQ(CGeneticsConfigParser::GetRuleWord(11), "");
    EXPECT_EQ(CGeneticsConfigParser::GetRuleWord(0), "");
    EXPECT_EQ(CGeneticsConfigParser::GetRuleKind("AssumedIfMale"), 6);
    EXPECT_EQ(CGeneticsConfigParser::GetRuleKind("implies"), 9);
    // Rule words match whole, ignoring case: "lethals" begins with a rule word but still gives 0,
    // the answer for no rule.
    EXPECT_EQ(CGeneticsConfigParser::GetRuleKind("lethals"), 0);
}

TEST(GeneticsConfigParser, FindsTheFirstDescriptionOfAnEqualEntry)
{
    CGeneticsFixture fixture;
    CGeneticsConfigParser& section = fixture.section;
    CGeneEntry dominant;
    dominant.m_nGene = fixture.e;
    dominant.m_nMaternal = dominant.m_nPaternal = fixture.Symbol("E");
    dominant.m_nFlags = CGeneEntry::FlagSet;
    CGeneEntry medium;
    medium.SetPolygene(fixture.size, 1);
    medium.SetValue(15.0);
    section.AddGenotypeDescription(dominant, kSexUnknown, "self");
    // An equal entry may be described twice. The earlier description wins, and its sex comes with
    // it, so this male one is not found.
    section.AddGenotypeDescription(dominant, kSexMale, "second");
    section.AddGenotypeDescription(medium, kSexFemale, "medium");

    CString text;
    int sex = -1;
    EXPECT_TRUE(section.FindGenotypeDescription(dominant, text, sex));
    EXPECT_EQ(text, "self");
    EXPECT_EQ(sex, kSexUnknown);
    // Values are compared at the polygene's one decimal place: 15.04 still finds the entry made
    // for 15.0, while 15.05, half a step away, does not.
    medium.SetValue(15.04);
    EXPECT_TRUE(section.FindGenotypeDescription(medium, text, sex));
    EXPECT_EQ(text, "medium");
    EXPECT_EQ(sex, kSexFemale);
    medium.SetValue(15.05);
    EXPECT_FALSE(section.FindGenotypeDescription(medium, text, sex));
    // A failed search resets both outputs, so the "medium" and female of the search before do not
    // linger.
    EXPECT_EQ(text, "");
    EXPECT_EQ(sex, kSexUnknown);
}

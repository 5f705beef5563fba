/*
 * Checks how the statements of a configuration section are read, what error text each bad line
 * gives, and what a section takes over from its base. Two helpers feed one line into a genes or a
 * rules section that already has genes E and B, and return the parser's message, empty when the
 * line is accepted. The other tests mostly parse whole configurations with ParseConfig and then
 * inspect sections, rules, genes and dialog elements. Several of them depend on the order in which
 * statements take effect, which is not the order of the lines.
 */
#include "ConfigTestHelpers.h"
#include "records/genetics/engine/GeneticsConfigParser.h"

#include <gtest/gtest.h>

namespace {

// Reads one line, numbered 1, in a genes section that already declares gene E (E, e) and gene B.
CString ParseGenesLine(const char* line)
{
    CGeneticsConfigParser section;
    section.SetKind(CGeneticsConfigParser::kGenesSection);
    section.SetName("Genes");
    CStringArray lines;
    lines.Add("gene E E, e");
    lines.Add("gene B B, b");
    lines.Add(line);
    return section.ParseSection(lines, {100, 101, 1});
}

// Reads one line, numbered 1, in a rules section based on a genes section with the same genes.
CString ParseRulesLine(const char* line)
{
    CUserGenetics config;
    EXPECT_EQ(ParseConfig(config, "[genes Base]\ngene E E, e\ngene B B, b"), "");
    // No kind is set here, because a new section starts as a rules section. The owner is needed so
    // that baseon can find Base among the sections of config, and config must outlive the section
    // for the same reason.
    CGeneticsConfigParser section;
    section.SetOwner(&config);
    section.SetName("Main");
    CStringArray lines;
    lines.Add("baseon Base");
    lines.Add(line);
    return section.ParseSection(lines, {100, 1});
}

} // namespace

TEST(SectionStatements, ReportsEachStatementsErrorsWithTheLineLabel)
{
    struct Case
    {
        // Chooses the helper, since some statements are allowed in only one kind of section. An
        // empty message marks a line that must be accepted.
        bool rules;
        const char* line;
        const char* message;
    } cases[] = {
        {false, "describe gene E", "line 1, 'describe' line should have at least 4 arguments, not 2"},
        {false, "describe colour E text", "line 1, 'describe' line has unknown selector 'colour'"},
        {false, "describe gene Q text", "line 1, unknown gene Q"},
        {false, "E- carries x",
         "line 1, 'carries' rule may only be given for a rules section, not a genes section"},
        {true, "E- lethal",
         "line 1, 'lethal' rule may only be given for a genes section, not a rules section"},
        {false, "E- implies Colour", "line 1, 'implies' rule requires field name"},
        {false, "E- implies Shape round", "line 1, 'implies' rule - unknown field 'Shape'"},
        {false, "E- masks E Q", "line 1, 'masks' rule requires names of one or more valid genes"},
        {false, "means Agouti", "line 1, missing expression for 'means' line"},
        {false, "E- means", "line 1, 'means' rule requires text argument"},
        {false, "usefor Colour=*", "line 1, syntax error in 'usefor' line"},
        {false, "usefor Colour", "line 1, syntax error in 'usefor' line"},
        {false, "usefor Shape=Round", "line 1, syntax error in 'usefor' line"},
        {false, "testmating x", ""},
        {false, "frobnicate E", "line 1, unknown control line"},
        {false, "sexsystem ab", "line 1, unknown sex system 'ab'"},
        {false, "sexsystem", "line 1, sex system should have 1 argument, not 0"},
        {true, "sexsystem xy",
         "line 1, sex system may only be defined for a genes section, not a rules section"},
        {true, "gene A A, a", "line 1, genes may only be defined for a genes section, not a rules section"},
        {false, "gene 9-x A, a", "line 1, invalid gene name '9-x'"},
        {false, "gene E X, x", "line 1, duplicate gene name 'E'"},
        {false, "gene A", "line 1, gene declaration should have 2 or more arguments, not 1"},
        {false, "gene A A", "line 1, insufficient alleles given"},
        {false, "link E Q 10", "line 1, unknown gene 'Q'"},
        {false, "link E B", "line 1, linkage declaration should have 3 or 4 arguments, not 2"},
        {false, "link E B -.", "line 1, invalid crossover probability '-.'"},
        {false, "X-link", "line 1, sex linkage declaration requires 1 or more gene names"},
        {false, "baseon", "line 1, 'baseon' statement requires 1 argument"},
        {false, "baseon Nowhere", "line 1, baseon 'Nowhere' not known"},
        {false, "selectgenotype", "line 1, insufficient arguments for 'selectgenotype' line"},
        {false, "selectgenotype widget", "line 1, unknown element type 'widget' for 'selectgenotype' line"},
        {false, "selectgenotype Button x y",
         "line 1, error in 'selectgenotype' line: unknown option(s): 'x'"},
        {false, "E- means Agouti lethal", ""},
        {false, "always lethal", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.rules ? ParseRulesLine(c.line) : ParseGenesLine(c.line), c.message) << c.line;

    const CString message = ParseGenesLine("EE ee assumed");
    // Only the first 48 characters are compared, up to the space after 'assumed'; the detail that
    // follows comes from reading the expression and is left open.
    EXPECT_EQ(message.Left(48), "line 1, invalid expression 'EE ee' on 'assumed' ") << message;
}

TEST(SectionStatements, RunsThePassesInOrder)
{
    // The sex system applies before the genes of its section, whatever the line order.
    CUserGenetics config;
    ASSERT_EQ(ParseConfig(config, "[genes G]\ngene E E, e\nSEXSYSTEM ZW"), "");
    EXPECT_EQ(config.GetSection(0).GetSexSystem(), CGeneticsConfigParser::kSexSystemZW);

    // Genes inherited from the base set fix the sex system.
    EXPECT_EQ(ParseConfig(config, "[genes Base]\ngene E E, e\n[genes Z]\nBaseOn Base\nsexsystem zw"),
              "line 5, sex system may not be changed once genes have been defined");
    // Naming the system that the inherited genes already use is no change, so xy passes where zw
    // was refused.
    EXPECT_EQ(ParseConfig(config, "[genes Base]\ngene E E, e\n[genes Z]\nbaseon Base\nsexsystem xy"), "");
    EXPECT_EQ(config.GetSection(1).FindGene("E"), 1u);
    EXPECT_EQ(config.GetSection(1).FindGene("e"), 0u); // gene names are case-sensitive

    // A rules section must lead through baseon to a genes section, directly or by way of other
    // rules sections. Here Main has no baseon line at all; in the next text Base lacks one, and
    // the error names Base although Z is the section that refers to it.
    EXPECT_EQ(ParseConfig(config, "[genes Base]\ngene E E, e\n[rules Main]\nE- say Black"),
              "rules section 'Main' has no base set defined");
    EXPECT_EQ(ParseConfig(config, "[rules Base]\nalways means x\n[genes Z]\nbaseon Base\ngene E E, e"),
              "rules section 'Base' has no base set defined");
}

TEST(SectionStatements, RulesSectionInheritsRulesButNoGoto)
{
    CUserGenetics config;
    // Main builds on Other, which builds on Base, so rules pass down two levels. Lethal, means and
    // assumed come from Base, the say rule from Other, and Main's own say rule follows them. The
    // goto of Base is left out, which makes five rules instead of six.
    ASSERT_EQ(ParseConfig(config, "[genes Base]\ngene E E, e\nEE lethal\nE- means Agouti\nalways goto Other\n"
                                  "ee assumed\n[rules Other]\nbaseon Base\nalways say x\n"
                                  "[rules Main]\nbaseon Other\nE- say Black"),
              "");
    const CGeneticsConfigParser& main = *config.FindSection("main");
    // The count is asserted because the loop below reads rules by index and must not run past the
    // end.
    ASSERT_EQ(main.GetRuleCount(), 5);
    const int kinds[] = {kRuleLethal, kRuleMeans, kRuleAssumed, kRuleSay, kRuleSay};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(main.GetRule(i).m_nKind, kinds[i]) << i;
    EXPECT_EQ(main.GetRule(4).m_strText, "Black");
    // The genes section is found through the whole chain of bases, not just the nearest one.
    EXPECT_EQ(main.GetGenesSection(), &config.GetSection(0));
}

TEST(SectionStatements, ReadsLinkPercentages)
{
    // Percentages are stored as fractions, and the percent sign is optional. One number serves
    // both parents; with two, the mother's comes first, so 12.5 20 gives 0.125 and 0.2. Text such
    // as abc reads as 0 without an error, and a very small percentage also ends up as exactly 0.
    struct Case
    {
        const char* line;
        double mother, father;
    } cases[] = {
        {"link E B 10%", 0.1, 0.1},
        {"link E B 12.5 20", 0.125, 0.2},
        {"link E B abc", 0, 0},
        {"link E B 0.0000049", 0, 0},
    };
    for (const Case& c : cases) {
        CGeneticsConfigParser section;
        section.SetKind(CGeneticsConfigParser::kGenesSection);
        CStringArray lines = ConfigLines("gene E E, e\ngene B B, b");
        lines.Add(c.line);
        ASSERT_EQ(section.ParseSection(lines, {1, 2, 3}), "") << c.line;
        const CGeneDefinition& e = *section.GetGene(1);
        // The link and its crossover values are kept on the first gene named. The second gene only
        // knows that another gene links to it, which the last check of the loop confirms.
        EXPECT_EQ(e.GetLinkedGene(), 2u) << c.line;
        EXPECT_DOUBLE_EQ(e.GetCrossover(CGeneDefinition::kMother), c.mother) << c.line;
        EXPECT_DOUBLE_EQ(e.GetCrossover(CGeneDefinition::kFather), c.father) << c.line;
        EXPECT_TRUE(section.GetGene(2)->IsLinkedTo());
    }
}

TEST(SectionStatements, SexLinkedGenesMustLinkToLikeGenes)
{
    // The same object is parsed into three times. Each successful parse replaces the sections
    // before it, so section 0 below is the G of the second text.
    CUserGenetics config;
    EXPECT_EQ(ParseConfig(config, "[genes G]\ngene E E, e\ngene B B, b\nlink E B 5\nX-link E"),
              "genes E and B are linked, but have different sex linkage");
    EXPECT_EQ(ParseConfig(config, "[genes G]\ngene E E, e\ngene B B, b\nlink E B 5\nx-link E B"), "");
    // The lower-case keyword x-link works like X-link, and one line may name several genes.
    EXPECT_EQ(config.GetSection(0).GetGene(2)->GetSexLinkage(), kSharedSexLinked);
    EXPECT_EQ(ParseConfig(config, "[genes G]\npolygene size places=1 default=3\nY-link size"),
              "line 3, gene 'size' is polygenic and may not be sex linked");
}

TEST(SectionStatements, DescribesAndReplacesMarkers)
{
    CUserGenetics config;
    // The markers @gE@, @ae@ and @tee@ stand for the descriptions of a gene, an allele and a
    // genotype. Quotation marks in a description are kept as part of it. Q is no gene and @g@
    // names none, so both markers stay in the text exactly as written.
    ASSERT_EQ(ParseConfig(config, "[genes G]\ngene E E, e\ndescribe gene E Extension\n"
                                  "describe allele e \"non extension\"\ndescribe genotype ee Red coat\n"
                                  "ee means @gE@/@ae@/@tee@/@gQ@/@g@@x"),
              "");
    const CGeneticsConfigParser& section = config.GetSection(0);
    EXPECT_EQ(section.GetGeneDescription(1), "Extension");
    ASSERT_EQ(section.GetRuleCount(), 1);
    EXPECT_EQ(section.GetRule(0).m_strText, "Extension/\"non extension\"/Red coat/@gQ@/@g@@x");

    // A description holding its own marker is put in once.
    ASSERT_EQ(ParseConfig(config, "[genes G]\ngene E E, e\ndescribe gene E @gE@@gE@\nee means @gE@!"), "");
    // Inserted text is not searched again. Otherwise each pass would turn one marker into two, and
    // the replacement would never come to an end.
    EXPECT_EQ(config.GetSection(0).GetRule(0).m_strText, "@gE@@gE@!");
}

TEST(SectionStatements, KeepsGenotypeElementsForTheDialogs)
{
    CUserGenetics config;
    ASSERT_EQ(ParseConfig(config, "[genes G]\ngene E E, e\nselectgenotype TAB label=Colours\n"
                                  "[rules R]\nbaseon G\nselectgenotype menu items=Clear:~E"),
              "");
    // The rules section inherits the genes section's elements as copies of its own.
    const auto& elements = config.GetSection(1).GetGenotypeElements();
    // Inherited elements come before the section's own, so the tab from G is first and the menu
    // second. The keywords for element types are read in either case.
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0]->GetType(), CGenotypeElement::kTab);
    // Compares addresses: each section holds its own object, so changing or destroying one
    // section's element leaves the other's alone.
    EXPECT_NE(elements[0].get(), config.GetSection(0).GetGenotypeElements()[0].get());
    EXPECT_EQ(elements[1]->GetType(), CGenotypeElement::kMenu);
}

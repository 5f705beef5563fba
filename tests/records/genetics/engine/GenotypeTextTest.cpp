/*
 * Reads genotypes from text and writes them back, checking both the entries and the exact wording
 * of messages. Read passes a text through CheckAllelePairs with the fixture's genes and collects
 * the message, genotype, warnings and deduced sex; an empty message means success. Strict reading
 * refuses a faulty item, while lenient reading repairs it and turns the same message into a
 * warning. Polygene items are also read directly through a single entry, where some errors have
 * their own wording. The last test joins both directions, since the flags for reading and those
 * for writing together decide the resulting text.
 */
#include "records/genetics/engine/GenotypeText.h"
#include "GeneticsFixture.h"

#include <gtest/gtest.h>

namespace {

struct ReadResult
{
    CString message;
    CGenotype genotype;
    CStringArray warnings;
    int deducedSex = -1;
};

ReadResult Read(const CGeneticsFixture& fixture, const char* text, int sex = kSexUnknown, int flags = 0)
{
    ReadResult result;
    // The last two arguments are optional: the final test of the file calls the function without
    // them.
    result.message = CheckAllelePairs(fixture.section, text, result.genotype, sex, flags, &result.warnings,
                                      &result.deducedSex);
    return result;
}

} // namespace

TEST(GenotypeText, AllelePairsReadMaternalFirst)
{
    CGeneticsFixture fixture;
    const UINT E = fixture.Symbol("E"), e = fixture.Symbol("e");
    // Blanks around the comma and empty items between semicolons are skipped, so each of these
    // texts gives exactly one entry.
    for (const char* text : {"Ee", "E,e", "E , e", " ;Ee; "}) {
        const ReadResult result = Read(fixture, text);
        ASSERT_EQ(result.message, "") << text;
        ASSERT_EQ(result.genotype.GetCount(), 1) << text;
        EXPECT_EQ(result.genotype[0].m_nGene, fixture.e);
        EXPECT_EQ(result.genotype[0].m_nMaternal, E) << text;
        EXPECT_EQ(result.genotype[0].m_nPaternal, e) << text;
        EXPECT_EQ(result.genotype[0].m_nFlags, UINT(CGeneEntry::FlagSet));
        EXPECT_EQ(result.deducedSex, kSexUnknown);
    }
    // The written order is kept in the entry: the first allele is the maternal one, although
    // matching later ignores the order.
    EXPECT_EQ(Read(fixture, "eE").genotype[0].m_nMaternal, e);

    const ReadResult unknown = Read(fixture, "E?");
    ASSERT_EQ(unknown.message, "");
    EXPECT_EQ(unknown.genotype[0].m_nPaternal, kUnknownAllele);
    // "-" means the same as "?" in an ordinary genotype. With AllelePairsAnyAllele, as a pattern
    // needs it, it becomes the wildcard instead.
    EXPECT_EQ(Read(fixture, "E-").genotype[0].m_nPaternal, kUnknownAllele);
    EXPECT_EQ(Read(fixture, "E-", kSexUnknown, AllelePairsAnyAllele).genotype[0].m_nPaternal, kAnyAllele);
}

TEST(GenotypeText, SexLinkedAllelesImplyOrRefuseASex)
{
    CGeneticsFixture fixture;
    // A single allele is accepted only for a sex linked gene. R is taken as maternal, the paternal
    // slot is marked absent, and the individual must be male.
    const ReadResult lone = Read(fixture, "R");
    ASSERT_EQ(lone.message, "");
    EXPECT_EQ(lone.genotype[0].m_nMaternal, fixture.Symbol("R"));
    EXPECT_EQ(lone.genotype[0].m_nPaternal, kAbsentAllele);
    EXPECT_EQ(lone.deducedSex, kSexMale);
    EXPECT_EQ(Read(fixture, "R", kSexMale).message, "");
    // Two alleles of the same gene can only belong to a female.
    EXPECT_EQ(Read(fixture, "Rr").deducedSex, kSexFemale);

    const ReadResult y = Read(fixture, "Yh");
    ASSERT_EQ(y.message, "");
    // Yh can only come from the father, so a lone Yh goes into the paternal slot, unlike a lone R.
    EXPECT_EQ(y.genotype[0].m_nMaternal, kAbsentAllele);
    EXPECT_EQ(y.deducedSex, kSexMale);

    // The sex one item implies holds for the items after it.
    EXPECT_EQ(Read(fixture, "R Rr").message, "'Rr' cannot be associated with the male sex");
    // The reverse order fails for another reason: Rr makes the individual female, and the lone R
    // then lacks its second allele.
    EXPECT_EQ(Read(fixture, "Rr R").message,
              "only one allele 'R' for the 'R' gene present, yet this individual "
              "is known to be female and females should have 2 alleles for this gene");

    // "!" states that an allele is absent, which only a sex linked gene allows. "?,!" fails
    // because neither part names a gene. The backslash in the expected '?\?' keeps the compiler
    // from reading two question marks and a quote as a trigraph.
    struct Case
    {
        const char* text;
        int sex;
        const char* message;
    } cases[] = {
        {"E", kSexUnknown, "only one allele 'E' for the 'E' gene present, yet this gene is not sex linked"},
        {"Rr", kSexMale, "'Rr' cannot be associated with the male sex"},
        {"R", kSexFemale,
         "only one allele 'R' for the 'R' gene present, yet this individual is known to be "
         "female and females should have 2 alleles for this gene"},
        {"Yh", kSexFemale,
         "allele 'Yh' for the 'Y' gene present, yet this individual is known to be female, and "
         "females are homogametic and cannot carry this gene"},
        {"!e", kSexUnknown, "maternal allele missing, yet paternal allele e is not sex linked"},
        {"E!", kSexUnknown, "paternal allele missing, yet maternal allele E is not sex linked"},
        {"!Yh", kSexFemale, "paternal allele Yh - allele 'Yh' cannot be present in the homogametic sex"},
        {"!R", kSexMale, "paternal allele R - allele 'R' cannot be paternal in the heterogametic sex"},
        {"Yh,yh", kSexMale, "maternal allele Yh - allele 'Yh' can only be paternal"},
        {"??", kSexUnknown, "unknown allele or range symbol '?\?'"},
        {"Eb", kSexUnknown, "unknown allele or range symbol 'Eb'"},
        {"E,b", kSexUnknown, "alleles not from same gene"},
        {"?,!", kSexUnknown, "cannot identify gene"},
        {"E,e,E", kSexUnknown,
         "allele pair 'E,e,E' must have 2 alleles given (possibly 1 for sex linked genes)"},
        {"Ee Ee", kSexUnknown, "alleles/traits multiply defined"},
        {"", kSexUnknown, "allele pair list empty"},
        {" ; ", kSexUnknown, "allele pair list empty"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Read(fixture, c.text, c.sex).message, c.message) << c.text;

    // A range symbol is no allele (the genotype reads it as a polygene value instead).
    CGeneEntry entry;
    // Read directly as an allele pair, the symbol is refused. The two null pointers show that
    // warnings and the deduced sex need not be asked for.
    EXPECT_EQ(entry.ReadAllelePair(fixture.section, "S", kSexUnknown, 0, nullptr, nullptr),
              "allele 'S' is a polygenic range symbol");
}

TEST(GenotypeText, LenientReadingRepairsWithWarnings)
{
    CGeneticsFixture fixture;
    const UINT R = fixture.Symbol("R");
    const ReadResult female = Read(fixture, "R", kSexFemale, AllelePairsLenient);
    ASSERT_EQ(female.message, "");
    EXPECT_EQ(female.genotype[0].m_nMaternal, R);
    // The repair doubles the one allele, R to RR, since a female must have two.
    EXPECT_EQ(female.genotype[0].m_nPaternal, R);
    ASSERT_EQ(female.warnings.GetSize(), 1);
    EXPECT_EQ(female.warnings[0],
              "only one allele 'R' for the 'R' gene present, yet this individual is known to "
              "be female and females should have 2 alleles for this gene");

    // A maternal Y allele of a male is dropped.
    const ReadResult male = Read(fixture, "Yh,yh", kSexMale, AllelePairsLenient);
    ASSERT_EQ(male.message, "");
    EXPECT_EQ(male.genotype[0].m_nMaternal, kAbsentAllele);
    EXPECT_EQ(male.genotype[0].m_nPaternal, fixture.Symbol("yh"));
    ASSERT_EQ(male.warnings.GetSize(), 1);
    EXPECT_EQ(male.warnings[0], "maternal allele Yh - allele 'Yh' can only be paternal");

    // The first of a gene written twice stays, whatever the order of the other genes.
    const ReadResult twice = Read(fixture, "Ee bb EE", kSexUnknown, AllelePairsLenient);
    ASSERT_EQ(twice.message, "");
    // The repeated gene E is dropped, leaving one entry each for E and b.
    ASSERT_EQ(twice.genotype.GetCount(), 2);
    // The paternal allele tells which one stayed: e from the first item Ee, not E from the later
    // EE.
    EXPECT_EQ(twice.genotype[0].m_nPaternal, fixture.Symbol("e"));
    ASSERT_EQ(twice.warnings.GetSize(), 1);
    EXPECT_EQ(twice.warnings[0], "Alleles for gene 'E' are multiply defined");
}

TEST(GenotypeText, PolygeneValuesAndRanges)
{
    CGeneticsFixture fixture;
    // For a single value, low holds the value and high is not compared. In "-5--2" the first minus
    // is a sign, the second separates the bounds and the third is a sign again. M is the value 15
    // when ranges are not allowed; with AllelePairsRanges it is 10 to 19.9, one last place short
    // of the 20 where L begins.
    struct Case
    {
        const char* text;
        int flags;
        bool range;
        double low, high;
    } cases[] = {
        {"size=12.5", 0, false, 12.5, 0},
        {"size=-5", 0, false, -5, 0},
        {"size=10-20", AllelePairsRanges, true, 10, 20},
        {"size=-5--2", AllelePairsRanges, true, -5, -2},
        {"M", 0, false, 15, 0},
        {"M", AllelePairsRanges, true, 10, 19.9},
        {"L", AllelePairsRanges, true, 20, 30},
    };
    for (const Case& c : cases) {
        const ReadResult result = Read(fixture, c.text, kSexUnknown, c.flags);
        ASSERT_EQ(result.message, "") << c.text;
        const CGeneEntry& entry = result.genotype[0];
        EXPECT_EQ(entry.m_nGene, fixture.size);
        EXPECT_EQ(entry.GetPlaces(), 1);
        EXPECT_EQ(entry.IsRange(), c.range) << c.text;
        // A range keeps its lower bound in the same field that holds a single value.
        EXPECT_DOUBLE_EQ(entry.m_dValue, c.low) << c.text;
        if (c.range) {
            EXPECT_DOUBLE_EQ(entry.m_dHigh, c.high) << c.text;
        }
    }

    // These are read with ranges not permitted. "weight" is no gene at all, whereas E exists but
    // is discrete, so the two messages differ. "sizes" has no "=" and is no range symbol either,
    // so no value can be found.
    struct Failure
    {
        const char* text;
        const char* message;
    } failures[] = {
        {"size=10-20",
         "value '10-20' for polygene 'size' is a range but has been used where a range is not permitted"},
        {"size=x", "invalid value 'x' for polygene 'size'"},
        {"=5", "missing polygene name"},
        {"size=", "missing polygene value/range"},
        {"weight=5", "unknown polygene 'weight'"},
        {"E=5", "gene 'E' is not a polygene"},
        {"sizes", "cannot determine polygene value"},
    };
    for (const Failure& f : failures) {
        CGeneEntry entry;
        EXPECT_EQ(entry.ReadPolygeneValue(fixture.section, f.text, false), f.message) << f.text;
    }
    CGeneEntry entry;
    // The bounds must differ by more than the tolerance: 20-10 is reversed, and 10-10.04 below
    // counts as equal at one decimal place.
    EXPECT_EQ(
        entry.ReadPolygeneValue(fixture.section, "size=20-10", true),
        "lower bound '20' is not less than upper bound '10' for polygene 'size' (to 1 decimal place(s))");
    EXPECT_EQ(
        entry.ReadPolygeneValue(fixture.section, "size=10-10.04", true),
        "lower bound '10' is not less than upper bound '10.04' for polygene 'size' (to 1 decimal place(s))");
    EXPECT_EQ(entry.ReadPolygeneValue(fixture.section, "size=a-10", true),
              "invalid lower bound 'a' in range for polygene 'size'");
    EXPECT_EQ(entry.ReadPolygeneValue(fixture.section, "size=1-b", true),
              "invalid upper bound 'b' in range for polygene 'size'");
    EXPECT_EQ(entry.ReadPolygeneValue(fixture.section, "E", true),
              "E - range symbol is the same as an allele name of a discrete (non-polygenic) gene");
    // A bare number is not enough here, because nothing says which polygene it belongs to.
    EXPECT_EQ(entry.ReadPolygeneValue(fixture.section, "12", true), "cannot determine polygene value");
}

TEST(GenotypeText, WritesBackWhatItReads)
{
    CGeneticsFixture fixture;
    // A value is written as a symbol only when it is exactly the one the symbol stands for: 15
    // gives M, 12.5 stays a number. The same holds for ranges: 10-19.9 gives M, but 10-20 is
    // written out. With GeneTextRangeAsValue the range 10-20 is first reduced to its middle, (10 +
    // 20) / 2 = 15, and so becomes M.
    struct Case
    {
        const char* text;
        int readFlags, writeFlags;
        const char* written;
    } cases[] = {
        {"eE b,b", 0, 0, "eE bb"},
        {"R size=12.5", 0, 0, "R size=12.5"},
        {"R", 0, GeneTextAbsent, "R!"},
        {"E?", 0, 0, "E-"},
        {"E?", 0, GeneTextUnknownMark, "E?"},
        {"size=15", 0, 0, "M"},
        {"size=15", 0, GeneTextNoRangeSymbol, "size=15.0"},
        {"size=10-19.9", AllelePairsRanges, 0, "M"},
        {"size=10-20", AllelePairsRanges, 0, "size=10.0-20.0"},
        {"size=10-20", AllelePairsRanges, GeneTextRangeAsValue, "M"},
        {"size=10-20", AllelePairsRanges, GeneTextNoName, "10.0-20.0"},
        {"L", AllelePairsRanges, 0, "L"},
    };
    for (const Case& c : cases) {
        const ReadResult result = Read(fixture, c.text, kSexUnknown, c.readFlags);
        ASSERT_EQ(result.message, "") << c.text;
        EXPECT_EQ(result.genotype.ToText(fixture.section, c.writeFlags), c.written) << c.text;
    }

    // A gene whose two alleles joined spell another symbol is written with a comma.
    CGeneticsConfigParser section;
    AddSpecifiedGene(section, "A", "a, aa, b");
    // Called once the alleles are known. Here a taken twice spells aa, which is itself an allele
    // of the gene.
    section.FindAmbiguousPairs();
    CGenotype genotype;
    ASSERT_EQ(CheckAllelePairs(section, "a,aa", genotype, kSexUnknown, 0), "");
    EXPECT_EQ(genotype.ToText(section), "a,aa");
    ASSERT_EQ(CheckAllelePairs(section, "ab", genotype, kSexUnknown, 0), "");
    // The comma applies to the whole gene: "ab" can be read without one, yet it is written back as
    // "a,b".
    EXPECT_EQ(genotype.ToText(section), "a,b");
}

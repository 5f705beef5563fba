/*
 * Feeds whole configuration texts to ParseConfig and compares the returned message, which is empty
 * on success, before looking at what the CUserGenetics object then holds. The tests move from
 * joining lines (extension blocks, comments, continuations) through section headers to the codes
 * that notes may carry. Several tests parse into one object again and again, so they also rely on
 * each parse replacing the sections of the one before.
 */
#include "ConfigTestHelpers.h"
#include "records/genetics/engine/UserGenetics.h"

#include <gtest/gtest.h>

TEST(ConfigText, ExtensionBlocksReplaceTheirMarkers)
{
    CUserGenetics config;
    ASSERT_EQ(ParseConfig(config, "[genes Ravo]\n#$colours\ngene E E, e", "#$colours\ngene A A, a"), "");
    // The marker stands above gene E, so the block's gene A is declared first and gets number 1,
    // which moves E to 2. Gene numbers count from 1.
    EXPECT_EQ(config.GetSection(0).FindGene("A"), 1u);
    EXPECT_EQ(config.GetSection(0).FindGene("E"), 2u);

    // The block's lines keep their own numbers, labelled as the extension file's.
    EXPECT_EQ(ParseConfig(config, "[genes Ravo]\n#$colours\ngene E E, e", "#$colours\ngene A a"),
              "line 2 (genetics extension file), insufficient alleles given");
    // A marker of the same name and case continues the block; another case starts a second block.
    EXPECT_EQ(ParseConfig(config, "[genes Ravo]\n#$Colours\ngene E E, e",
                          "#$Colours\ngene A A, a\n#$Colours\ngene B B, b"),
              "");
    // Both blocks go in at the one marker, giving A and B ahead of E.
    EXPECT_EQ(config.GetSection(0).GetGeneCount(), 3);
    EXPECT_EQ(ParseConfig(config, "[genes Ravo]\n#$colours\ngene E E, e", "#$Colours\nx\n#$colours\ny"),
              "user genetics file contains unrecognized section 'colours' near line 5");
    // A marker no block takes is a comment.
    EXPECT_EQ(ParseConfig(config, "[genes Ravo]\n#$colours\ngene E E, e"), "");
}

TEST(ConfigText, CommentsContinuationsAndTheTextLines)
{
    CUserGenetics config;
    ASSERT_EQ(ParseConfig(config, "DESC Ravo colours\nversion 2.1\n[genes Ravo]\ngene A \\\nA, a # dominant\n"
                                  "gene B \\\nB, b\n# comment\ndesc More\ndescription x"),
              "line 10, unknown control line");
    // Nothing is inserted where two lines join: "gene B\" followed by "B B, b" reads as "gene BB
    // B, b", so the gene is named BB.
    ASSERT_EQ(ParseConfig(config, "DESC Ravo colours\nversion 2.1\n[genes Ravo]\ngene A \\\nA, a # dominant\n"
                                  "gene B\\\nB B, b\n# comment\ndesc More\nnotes text\nnotesvrel own text\n"
                                  "notestosk other\nVersion 3"),
              "");
    // Description lines add up, one per line, even when a later one stands inside a section.
    EXPECT_EQ(config.GetDescription(), "Ravo colours\nMore");
    // The notestosk line is accepted without a message but adds nothing here.
    EXPECT_EQ(config.GetNotes(), "text\nown text");
    // The first version line counts; the later "Version 3" is read without an error and changes
    // nothing.
    EXPECT_EQ(config.GetVersion(), "2.1");
    EXPECT_EQ(config.GetSection(0).FindGene("BB"), 2u);
}

TEST(ConfigText, SectionHeaders)
{
    CString name;
    // Starts outside the expected value, so the check below proves that the kind was written.
    int kind = -1;
    EXPECT_FALSE(ParseSectionHeader("[genes]"));
    EXPECT_FALSE(ParseSectionHeader("[colours Main]"));
    EXPECT_TRUE(ParseSectionHeader("[ rules  Main ]", &name, &kind));
    EXPECT_EQ(name, "Main");
    EXPECT_EQ(kind, CGeneticsConfigParser::kRulesSection);

    CUserGenetics config;
    EXPECT_EQ(ParseConfig(config, "gene A A, a"), "cannot find gene declaration start line");
    // A header without a name is no header at all, so it falls through to the control lines and
    // fails there.
    EXPECT_EQ(ParseConfig(config, "[genes G]\ngene A A, a\n[genes]"), "line 3, unknown control line");
    // Names are compared without regard to case and across kinds: a rules section g clashes with a
    // genes section G.
    EXPECT_EQ(ParseConfig(config, "[genes G]\ngene A A, a\n[rules g]\nbaseon G"),
              "duplicate section near line 3");
    EXPECT_EQ(ParseConfig(config, "[genes G]\n[genes H]\ngene A A, a"), "empty section near line 1");
    EXPECT_EQ(ParseConfig(config, "[genes G]\ngene A A, a\naa goto Nowhere"),
              "section 'G' has a 'goto' rule referencing an unknown section 'Nowhere'");
    EXPECT_EQ(ParseConfig(config, "[genes G]\ngene A A, a\n[rules Main]\nbaseon G\nalways say x"), "");
    // The rules section follows the genes section, hence index 1, and the lookup ignores case too.
    EXPECT_EQ(config.FindSection("main"), &config.GetSection(1));
    EXPECT_EQ(config.FindSection(""), nullptr);
    EXPECT_EQ(config.CountRulesSections(), 1);
}

TEST(ConfigText, NotesCodes)
{
    // Ends with a line break so that each case can append its notes line.
    const char* genes =
        "[genes G]\ngene E E, e\ngene B B, b\ndescribe gene E Extension %%dE%% again\nEE assumed\n"
        "bb assumedifmale\n[rules R]\nbaseon G\nE- say Black\nee say Red\n";
    // A code is replaced once: the %%dE%% inside the description of E stays as text, so a
    // description naming itself can't expand forever. An unknown code such as x and an empty one
    // vanish, while single or unclosed percent signs stay. The p code runs the rules: Ee bb
    // matches "E-" and gives Black, ee gives Red.
    struct Case
    {
        const char* notes;
        const char* expanded;
    } cases[] = {
        {"notes Colour %%dE%% here", "Colour Extension %%dE%% again here"},
        {"notes a %%x%%b %%%%c", "a b c"},
        {"notes 50% or 50%%", "50% or 50%%"},
        {"notes %%aE%%, %%aB%%", "EE, bb[MaleAnimalLetter]"},
        {"notes %%p ee%%; %%p Ee bb%%", "ee: Red; Ee bb: Black"},
    };
    for (const Case& c : cases) {
        CUserGenetics config;
        EXPECT_EQ(ParseConfig(config, (CString(genes) + c.notes).GetString()), "") << c.notes;
        EXPECT_EQ(config.GetNotes(), c.expanded) << c.notes;
    }
    CUserGenetics config;
    EXPECT_EQ(ParseConfig(config, (CString(genes) + "notes %%dQ%%").GetString()),
              "error in %%d%% code in notes: invalid gene Q");
    EXPECT_EQ(ParseConfig(config, (CString(genes) + "notes %%aQ%%").GetString()),
              "error in %%a%% code in notes: invalid gene Q");
    // Compares just the 30 characters of the prefix; the reason that follows is left open.
    EXPECT_EQ(ParseConfig(config, (CString(genes) + "notes %%pEx%%").GetString()).Left(30),
              "error in %%p%% code in notes: ");
}

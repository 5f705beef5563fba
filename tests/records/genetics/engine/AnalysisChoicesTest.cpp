/*
 * Checks the choices offered before a genetic analysis: which genes section applies to a record,
 * the lists of genes, polygenes and alleles, and the reading of typed gene lists and trait
 * expressions. The fixture parses one small configuration, in which a rules section rests on a
 * genes section, and adds a mating register to the table that holds the animals. Parsing functions
 * return an error text, empty on success, and hand their result back through a reference argument.
 */
#include "records/genetics/engine/AnalysisChoices.h"

#include "records/matings/MatingFields.h"
#include "records/matings/MatingSchema.h"
#include "tests/records/genetics/engine/GeneProbabilityFixture.h"
#include "text/ExprNode.h"

namespace {

// Polygenes stand between the discrete genes; the roans have rules of their own based on the genes.
constexpr const char* kChoicesConfig = "[genes Cavy]\n"
                                       "usefor Breed=Abyssinian\n"
                                       "gene E E, e\n"
                                       "polygene size places=0 default=12\n"
                                       "gene B B, b\n"
                                       "polygene weight places=0 default=900\n"
                                       "describe gene E Extension\n"
                                       "describe gene size Body size\n"
                                       "describe allele b Chocolate\n"
                                       "[rules Roan]\n"
                                       "usefor Breed=Roan\n"
                                       "baseon Cavy\n";

struct AnalysisChoicesTest : GeneProbabilityFixture
{
    AnalysisChoicesTest() : GeneProbabilityFixture(kChoicesConfig) { matings.Attach(table, MatingSchema()); }

    const CGeneticsConfigParser& Genes() const { return *config.FindSection("Cavy"); }

    // Father and mother are record numbers in the animal register; kUnknown stands for a parent
    // not given.
    int AddMating(int father, int mother)
    {
        BeginTableTransaction(table, 0);
        CRecord* mating = matings.CreateRecord(nullptr, nullptr, 0, nullptr);
        mating->SetFieldLink(mating_fields::kFather, father);
        mating->SetFieldLink(mating_fields::kMother, mother);
        const int r = mating->m_nRecordNumber;
        matings.CommitNewRecord(mating);
        EndTableTransaction(table, TRUE, 0, FALSE);
        return r;
    }

    static std::vector<CString> Labels(const std::vector<CAnalysisChoice>& choices)
    {
        std::vector<CString> labels;
        for (const CAnalysisChoice& choice : choices)
            labels.push_back(choice.m_strLabel);
        return labels;
    }

    CRegister matings;
};

TEST_F(AnalysisChoicesTest, TheRecordsSectionRestsOnItsGenesSectionAndAPairingTakesItsFathers)
{
    const int roan = Add("Roan boar", kSexMale, "", kUnknown, kUnknown, "Roan");
    const int sow = Add("Sow", kSexFemale, "", kUnknown, kUnknown, "Himalayan");
    // The Roan section holds rules and rests on Cavy through baseon, so the expected answer is the
    // Cavy section and not Roan itself. Himalayan appears in no usefor line, hence the null for
    // the sow.
    const CGeneticsConfigParser* genes = config.FindSection("Cavy");
    EXPECT_EQ(FindAnalysisGenesSection(config, animals, roan), genes) << "a rules section resolves";
    EXPECT_EQ(FindAnalysisGenesSection(config, animals, sow), nullptr) << "no section is for her breed";
    EXPECT_EQ(FindAnalysisGenesSection(config, matings, AddMating(roan, sow)), genes);
    EXPECT_EQ(FindAnalysisGenesSection(config, matings, AddMating(sow, roan)), nullptr)
        << "the father decides";
    // An unknown father gives null although the mother is the roan; there is no falling back to
    // her.
    EXPECT_EQ(FindAnalysisGenesSection(config, matings, AddMating(kUnknown, roan)), nullptr);
    EXPECT_EQ(FindAnalysisGenesSection(config, contacts, 0), nullptr);
    EXPECT_STREQ(FormatNoGeneRulesMessage("Roan boar"), "Cannot determine gene rules for 'Roan boar'");
}

TEST_F(AnalysisChoicesTest, ListsGiveNamesAndLabelsInConfigurationOrder)
{
    // A label is the bare name when the configuration describes nothing. Otherwise polygenes and
    // alleles are joined as "size- Body size", while discrete genes get a blank before the dash as
    // well.
    EXPECT_EQ(Labels(ListPolygeneChoices(Genes())), (std::vector<CString>{"size- Body size", "weight"}));
    EXPECT_EQ(Labels(ListDiscreteGeneChoices(Genes())), (std::vector<CString>{"E - Extension", "B"}));
    const std::vector<CAnalysisChoice> alleles = ListAlleleChoices(Genes());
    EXPECT_EQ(Labels(alleles), (std::vector<CString>{"E", "e", "B", "b- Chocolate"}));
    // The name stays free of the description: the label is "b- Chocolate" but the name is "b".
    EXPECT_STREQ(alleles[3].m_strName, "b");
}

TEST_F(AnalysisChoicesTest, GeneListsSplitAtBlanksAndCommasAndRefuseUnknownAndPolygenicNames)
{
    struct Case
    {
        const char* text;
        std::vector<UINT> genes;
        const char* error;
    };
    const UINT e = Genes().FindGene("E"), b = Genes().FindGene("B");
    // Order and repeats are kept, as "E, B  E" gives three entries. Known genes are still returned
    // beside an error: "size E weight" yields E and names the other two. The lower-case e is an
    // allele, not a gene, and is refused. A bracketed text such as "Q(E, B)" is not split at its
    // comma.
    const Case cases[] = {
        {"E, B  E", {e, b, e}, ""},
        {"", {}, ""},
        {"e,B", {b}, "unknown discrete gene(s): e"},
        {"size E weight", {e}, "unknown discrete gene(s): size, weight"},
        {"Q(E, B)", {}, "unknown discrete gene(s): Q(E, B)"},
    };
    for (const Case& c : cases) {
        // The list starts with a leftover 99, so the comparison fails unless the parser clears
        // what it was given.
        std::vector<UINT> genes = {99};
        EXPECT_STREQ(ParseGeneList(Genes(), c.text, genes), c.error) << c.text;
        EXPECT_EQ(genes, c.genes) << c.text;
    }
}

TEST_F(AnalysisChoicesTest, TraitExpressionsReadPatternsAndNameTheirErrors)
{
    std::unique_ptr<CExprNode> tree;
    EXPECT_STREQ(ParseTraitExpression("E- and not bb", Genes(), 2, tree), "");
    EXPECT_NE(tree, nullptr);
    // `tree` still holds the expression parsed above; a failed parse has to reset it, so that no
    // caller goes on with the old one.
    const CString error = ParseTraitExpression("E- and", Genes(), 2, tree);
    EXPECT_EQ(error.Find("invalid genetic expression 'E- and' - "), 0) << error.GetString();
    // A longer text than the prefix means that a reason follows the dash.
    EXPECT_GT(error.GetLength(), CString("invalid genetic expression 'E- and' - ").GetLength());
    EXPECT_EQ(tree, nullptr);
}

} // namespace

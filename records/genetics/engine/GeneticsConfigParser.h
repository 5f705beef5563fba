#pragma once
// One section of a genetics configuration: its genes with their definitions, the symbol table of allele
// names and range symbols that every gene of the section shares, the sex system, and the linkage groups
// with the gamete patterns each parent passes on; its rule lines, the usefor conditions that pick the
// animals it is for, and the genotype elements of the genotype dialogs. Genotypes refer to genes and
// alleles only by the numbers this object gives them. ParseSection reads the statements that fill it.

#include "records/genetics/engine/GeneDefinition.h"
#include "records/genetics/engine/GeneEntry.h"
#include "records/genetics/engine/GenotypeCondition.h"
#include "records/genetics/engine/GenotypeSelection.h"
#include "records/genetics/engine/LinkagePattern.h"
#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// Not empty, and only a-z, A-Z, 0-9 and "_": the names of genes, alleles and range symbols.
bool IsValidSymbolName(const CString& text);

// Flags of CGeneticsConfigParser::LookupSymbol.
enum
{
    LookupAny = 1,     // "-" is the any allele
    LookupAbsent = 2,  // "!" is the absent allele
    LookupUnknown = 4, // "?" is the unknown allele, and so is "-" without LookupAny
};

// Flag of CGeneticsConfigParser::GetSymbolText: the unknown allele is written "?" rather than "-".
enum
{
    SymbolTextUnknownMark = 1,
};

class CUserGenetics;

// Rule kinds, by their words (CGeneticsConfigParser::GetRuleWord).
enum
{
    kRuleLethal = 1,
    kRuleMeans = 2,
    kRuleSay = 3,
    kRuleAssumed = 4,
    kRuleAssumedIfFemale = 5,
    kRuleAssumedIfMale = 6,
    kRuleCarries = 7,
    kRuleMasks = 8,
    kRuleImplies = 9,
    kRuleGoto = 10,
};

// One rule line: its condition (none for "always"), the genotype of an assumed line, the argument text
// and the record field of an "implies" line.
struct CGeneticsRule
{
    int m_nKind = 0;
    std::unique_ptr<CExprNode> m_pCondition;
    std::unique_ptr<CGenotype> m_pGenotype;
    CString m_strText;
    UINT m_nFieldId = 0;
    int m_nLine = 0;
};

// Description modes of CGeneticsConfigParser::DescribeGenotype.
enum
{
    DescribePhenotype = 0,
    DescribeWithCarriedTraits = 1,
    DescribeCarriedTraits = 2,
};

class CGeneticsConfigParser
{
public:
    enum
    {
        kRulesSection = 0,
        kGenesSection = 1,
        kSexSystemZW = 0,
        kSexSystemXY = 1,
    };

    CGeneticsConfigParser() { Reset(); }
    CGeneticsConfigParser(const CGeneticsConfigParser&) = delete;
    CGeneticsConfigParser& operator=(const CGeneticsConfigParser&) = delete;

    // Empties the section: no genes, no symbols, sex system XY, no linkage groups, rules, usefor
    // conditions or genotype elements. The owner stays.
    void Reset();

    // Reads the statements of the section's lines (numbers as FormatConfigLineLabel takes them; the
    // lists are not changed) into this reset section, which has its owner, name and kind. The first
    // error ends the reading; its message is returned, empty on success.
    CString ParseSection(const CStringArray& lines, const std::vector<int>& numbers);

    // The configuration the section belongs to, which finds base sets and goto targets by name.
    CUserGenetics* GetOwner() const { return m_pOwner; }
    void SetOwner(CUserGenetics* owner) { m_pOwner = owner; }
    // The base set named by "baseon", looked up in the owner; null without one.
    const CGeneticsConfigParser* GetBaseSet() const;
    // The genes section at the root of the base sets: this section when it is one; null when a base
    // set is missing or the chain of base sets returns to a section already passed.
    const CGeneticsConfigParser* GetGenesSection() const;

    // Whether the section is for the animal: marked for all animals, or one of its usefor lines matches.
    bool AppliesTo(const CGeneticsFieldSource& record) const;
    bool IsForAllAnimals() const { return m_bUseforAll; }
    void SetForAllAnimals(bool all) { m_bUseforAll = all; }
    void AddUseforCondition(std::unique_ptr<CUseforCondition> condition);
    int GetUseforConditionCount() const { return int(m_useforConditions.size()); }
    const CUseforCondition& GetUseforCondition(int index) const { return *m_useforConditions[size_t(index)]; }

    // The rule lines, inherited ones first, in line order.
    void AddRule(CGeneticsRule rule);
    int GetRuleCount() const { return int(m_rules.size()); }
    const CGeneticsRule& GetRule(int index) const { return m_rules[size_t(index)]; }
    CGeneticsRule& GetRule(int index) { return m_rules[size_t(index)]; }
    // The first "means" rule whose text is exactly the text; null when there is none.
    const CGeneticsRule* FindMeansRuleLine(const CString& text) const;
    // Its condition; null when there is no such rule or it holds always.
    const CExprNode* FindMeansRule(const CString& text) const;
    // A message naming the first "means" rule whose condition, through the rules it names, names the
    // rule itself; empty when none does.
    CString FindMeansRuleCycle() const;

    // The assumed alleles: entries of the assumed lines that apply to the sex (0, 1, 2) added to a
    // genotype that has no entry for their gene, or removed where the genotype's entry equals them;
    // then the base set's. The applied entries of this section go to the list (emptied first) and only
    // the genes of the filter are touched, when they are given. Returns how many entries changed.
    int AddAssumedAlleles(CGenotype& genotype, int sex, CGenotype* applied = nullptr,
                          const std::vector<UINT>* genes = nullptr) const;
    int RemoveAssumedAlleles(CGenotype& genotype, int sex, CGenotype* applied = nullptr,
                             const std::vector<UINT>* genes = nullptr) const;
    // The first assumed entry for the gene that applies to the sex, searching the base set after this
    // section; false when there is none.
    bool FindAssumedEntry(UINT gene, int sex, CGeneEntry& entry) const;

    // The phenotype of a genotype in words (mode 0), with its carried traits (1) or the carried traits
    // alone (2), from the say, masks, carries and goto lines. In modes 0 and 1 the name of the section
    // that finally described it goes to *name.
    CString DescribeGenotype(const CGenotype& genotype, int mode, CString* name = nullptr) const;
    void CollectPhenotypeWords(const CGenotype& genotype, std::vector<CString>& phrases, CString& name) const;
    void CollectCarriedTraits(const CGenotype& genotype, std::vector<CString>& phrases) const;

    // The elements of the Select Genotype window, inherited ones first, in line order.
    const std::vector<std::unique_ptr<CGenotypeElement>>& GetGenotypeElements() const
    {
        return m_genotypeElements;
    }

    int GetKind() const { return m_nKind; }
    void SetKind(int kind) { m_nKind = kind; }
    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    const CString& GetBaseSetName() const { return m_strBaseSetName; }
    void SetBaseSetName(const CString& name) { m_strBaseSetName = name; }
    int GetSexSystem() const { return m_nSexSystem; }
    void SetSexSystem(int system) { m_nSexSystem = system; }
    // The sex whose sex chromosomes differ: males under XY, females under ZW.
    int GetHeterogameticSex() const { return m_nSexSystem == kSexSystemXY ? 1 : 0; }
    // The letters of the keywords X-link and Y-link, the same for both sex systems.
    static const char* GetSharedSexLetter() { return "X"; }
    static const char* GetUnsharedSexLetter() { return "Y"; }

    // Genes, numbered from 1 in the order they are added.
    UINT AddGene(const CString& name, bool polygene, int genotypeField = kGenotypeField);
    int GetGeneCount() const { return int(m_genes.size()) - 1; }
    // The gene number of the name (case-sensitive), 0 when unknown or empty.
    UINT FindGene(const CString& name) const;
    // The gene's definition; null for 0 and for numbers beyond the table.
    CGeneDefinition* GetGene(UINT gene);
    const CGeneDefinition* GetGene(UINT gene) const;
    const CGeneDefinition* GetGeneByName(const CString& name) const;
    // Empty for numbers beyond the table.
    CString GetGeneName(UINT gene) const;
    CString GetGeneDescription(UINT gene) const;
    void SetGeneDescription(UINT gene, const CString& text);
    // Whether the gene's two alleles written together could spell another symbol, so its pairs are
    // written with a comma; FindAmbiguousPairs marks them once the genes are read.
    bool IsAmbiguousPairGene(UINT gene) const;
    void FindAmbiguousPairs();

    // The symbol table. A symbol number indexes it; the special allele codes are above every number.
    CString DefineSymbol(const CString& name, UINT gene, double share, UINT& symbol);
    CString LookupSymbol(const CString& text, int flags, UINT& code) const;
    CString GetSymbolText(UINT code, int flags = 0) const;
    CString GetSymbolDescription(UINT code) const;
    void SetSymbolDescription(UINT code, const CString& text);
    int GetSymbolCount() const { return int(m_symbolNames.size()) - 1; }
    // The gene a symbol belongs to; 0 for the special codes and numbers beyond the table.
    UINT GetSymbolGene(UINT code) const;
    // The share of an allele in the population that the engine uses: the overriding one when set.
    double GetAlleleShare(UINT code) const;
    double GetConfiguredShare(UINT code) const;
    void OverrideAlleleShare(UINT code, double share);
    void ClearAlleleShareOverride(UINT code);

    // Texts that describe one allele pair or polygene value, each with the sex it holds for (0 female,
    // 1 male, 2 either), as "describe genotype" lines give them.
    void AddGenotypeDescription(const CGeneEntry& entry, int sex, const CString& text);
    // The first description of an equal entry; false, an empty text and sex 2 when there is none.
    bool FindGenotypeDescription(const CGeneEntry& entry, CString& text, int& sex) const;

    // Whether an individual of the sex (0, 1, 2) may have the allele from its mother (father); the
    // message is empty on success and the allele's gene is returned.
    CString CheckMaternalAllele(UINT code, int sex, UINT& gene) const;
    CString CheckPaternalAllele(UINT code, int sex, UINT& gene) const;
    CString CheckRangeSymbol(UINT code, UINT& gene) const;
    // Whether the slot (0 maternal, 1 paternal) of a parent of the sex (0 female, 1 male) holds an
    // allele the parent can pass on.
    bool CanPassAllele(UINT gene, int parentSex, int slot) const;

    // Builds the linkage groups and each parent's gamete patterns from the genes' links: group 0 the
    // shared sex chromosome's genes, group 1 the unshared one's, then one group per chain of autosomal
    // genes. The message is empty on success.
    CString BuildLinkageGroups();
    int GetLinkageGroupCount() const { return m_nLinkageGroupCount; }
    // The patterns of a group for the mother (CGeneDefinition::kMother) or the father.
    const std::vector<CLinkagePattern>& GetLinkagePatterns(int parent, int group) const;
    // The genes of a group in group order (those of its first pattern).
    const std::vector<int>& GetLinkageGroupGenes(int group) const;

    // The rule words of the configuration language by kind (1 to 10), and back (case-insensitive).
    static CString GetRuleWord(int kind);
    static int GetRuleKind(const CString& word);

private:
    friend class CSectionStatementReader;

    int ApplyAssumedAlleles(CGenotype& genotype, int sex, bool add, CGenotype* applied,
                            const std::vector<UINT>* genes) const;
    // The section the goto lines send the genotype to, or this section. Describes is false when the
    // chain stops at a missing section (returned: the last section reached) or at a section met a
    // second time (returned: that section), as neither can describe it.
    const CGeneticsConfigParser* FollowGoto(const CGenotype& genotype, bool& describes) const;
    // Copies what a section inherits from its base set.
    void InheritFrom(const CGeneticsConfigParser& base);
    CString CollectLinkageGroups();
    CString CheckAlleleOrigin(UINT code, int sex, bool maternal, UINT& gene) const;
    UINT FindChainStart(const std::vector<bool>& marks, int sexLinkage) const;
    bool AppendChain(UINT start, std::vector<int>& genes, std::vector<double>& mother,
                     std::vector<double>& father, std::vector<bool>& marks) const;
    bool CollectSexLinkedChains(int sexLinkage, std::vector<int>& genes, std::vector<double>& mother,
                                std::vector<double>& father) const;
    void AddLinkageGroup(const std::vector<int>& genes, const std::vector<double>& mother,
                         const std::vector<double>& father);

    CUserGenetics* m_pOwner = nullptr;
    int m_nKind;
    CString m_strName;
    CString m_strBaseSetName;
    int m_nSexSystem;

    // Entry 0 of the gene lists stands for no gene.
    std::vector<std::unique_ptr<CGeneDefinition>> m_genes;
    std::vector<CString> m_geneNames;
    std::vector<CString> m_geneDescriptions;
    std::vector<bool> m_ambiguousPairs;

    // The symbol table, parallel lists by symbol number; entry 0 is reserved.
    std::vector<CString> m_symbolNames;
    std::vector<CString> m_symbolDescriptions;
    std::vector<UINT> m_symbolGenes;
    std::vector<double> m_configuredShares;
    std::vector<bool> m_shareOverridden;
    std::vector<double> m_overrideShares;
    std::unordered_map<std::string, UINT> m_symbolNumbers;

    struct CGenotypeDescription
    {
        CGeneEntry m_entry;
        int m_nSex;
        CString m_strText;
    };
    std::vector<CGenotypeDescription> m_genotypeDescriptions;

    std::vector<CGeneticsRule> m_rules;
    bool m_bUseforAll = false;
    std::vector<std::unique_ptr<CUseforCondition>> m_useforConditions;
    std::vector<std::unique_ptr<CGenotypeElement>> m_genotypeElements;

    // Per parent (mother, father), per linkage group, the gamete patterns.
    std::vector<std::vector<CLinkagePattern>> m_linkagePatterns[2];
    int m_nLinkageGroupCount;
};

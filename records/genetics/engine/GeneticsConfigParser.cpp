/*
 * Keeps one section's genes and symbols in parallel lists indexed by number, and answers lookups
 * between names, numbers, shares and descriptions. Reset puts a reserved entry at 0 of each list,
 * so the first gene and the first symbol get number 1 and 0 can mean none. AddGene and
 * DefineSymbol append to every list of their group together, which keeps the indexes in step.
 * FindAmbiguousPairs needs both the genes' alleles and the finished symbol table, so it has to run
 * after they are filled.
 */
#include "records/genetics/engine/GeneticsConfigParser.h"

#include "records/genetics/engine/GeneEntry.h"
#include "records/genetics/engine/GeneticsMessages.h"

bool IsValidSymbolName(const CString& text)
{
    if (text.IsEmpty()) return false;
    // Fixed ASCII ranges keep the answer independent of the locale. They also shut out "-", "!"
    // and "?", so a defined symbol cannot collide with the marks LookupSymbol reads as special
    // alleles.
    for (char c : text.View()) {
        const bool valid =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!valid) return false;
    }
    return true;
}

void CGeneticsConfigParser::Reset()
{
    m_nKind = kRulesSection;
    m_strName.Empty();
    m_strBaseSetName.Empty();
    m_nSexSystem = kSexSystemXY;

    // The definitions are held by unique_ptr, which cannot be copied, so the placeholder is pushed
    // instead of assigned as in the other lists.
    m_genes.clear();
    m_genes.push_back(std::make_unique<CGeneDefinition>());
    m_geneNames.assign(1, CString());
    m_geneDescriptions.assign(1, CString());
    m_ambiguousPairs.assign(1, false);

    m_symbolNames.assign(1, CString());
    m_symbolDescriptions.assign(1, CString());
    m_symbolGenes.assign(1, 0);
    m_configuredShares.assign(1, 0.0);
    m_shareOverridden.assign(1, false);
    m_overrideShares.assign(1, 0.0);
    m_symbolNumbers.clear();
    m_genotypeDescriptions.clear();
    m_rules.clear();
    m_bUseforAll = false;
    m_useforConditions.clear();
    m_genotypeElements.clear();

    for (auto& table : m_linkagePatterns)
        table.clear();
    m_nLinkageGroupCount = 0;
}

// The name is not checked here; if one is added twice, FindGene returns the lower number.
UINT CGeneticsConfigParser::AddGene(const CString& name, bool polygene, int genotypeField)
{
    const UINT gene = UINT(m_genes.size());
    auto definition = std::make_unique<CGeneDefinition>();
    definition->SetIndex(gene);
    definition->SetPolygene(polygene);
    definition->SetGenotypeField(genotypeField);
    m_genes.push_back(std::move(definition));
    m_geneNames.push_back(name);
    m_geneDescriptions.emplace_back();
    m_ambiguousPairs.push_back(false);
    return gene;
}

UINT CGeneticsConfigParser::FindGene(const CString& name) const
{
    if (name.IsEmpty()) return 0;
    for (size_t gene = 1; gene < m_geneNames.size(); ++gene)
        if (m_geneNames[gene] == name) return UINT(gene);
    return 0;
}

// The definition lives on the heap, so the pointer survives later AddGene calls but not Reset.
CGeneDefinition* CGeneticsConfigParser::GetGene(UINT gene)
{
    return gene > 0 && gene < m_genes.size() ? m_genes[gene].get() : nullptr;
}

const CGeneDefinition* CGeneticsConfigParser::GetGene(UINT gene) const
{
    return gene > 0 && gene < m_genes.size() ? m_genes[gene].get() : nullptr;
}

const CGeneDefinition* CGeneticsConfigParser::GetGeneByName(const CString& name) const
{
    return GetGene(FindGene(name));
}

CString CGeneticsConfigParser::GetGeneName(UINT gene) const
{
    return gene < m_geneNames.size() ? m_geneNames[gene] : CString();
}

CString CGeneticsConfigParser::GetGeneDescription(UINT gene) const
{
    return gene < m_geneDescriptions.size() ? m_geneDescriptions[gene] : CString();
}

void CGeneticsConfigParser::SetGeneDescription(UINT gene, const CString& text)
{
    if (gene > 0 && gene < m_geneDescriptions.size()) m_geneDescriptions[gene] = text;
}

bool CGeneticsConfigParser::IsAmbiguousPairGene(UINT gene) const
{
    return gene < m_ambiguousPairs.size() && m_ambiguousPairs[gene];
}

void CGeneticsConfigParser::FindAmbiguousPairs()
{
    for (size_t gene = 1; gene < m_genes.size(); ++gene) {
        const std::vector<UINT>& alleles = m_genes[gene]->GetAlleles();
        bool ambiguous = false;
        // Both orders are tried, and each allele with itself. With alleles "a" and "b", a symbol
        // "ab" anywhere in the section marks the gene, because "ab" could then be read as one
        // symbol or as the pair.
        for (UINT first : alleles)
            for (UINT second : alleles)
                ambiguous = ambiguous ||
                            m_symbolNumbers.contains((GetSymbolText(first) + GetSymbolText(second)).Str());
        m_ambiguousPairs[gene] = ambiguous;
    }
}

// The symbol argument is written only on success. Names are unique across the whole section, not
// per gene, since one map serves all genes.
CString CGeneticsConfigParser::DefineSymbol(const CString& name, UINT gene, double share, UINT& symbol)
{
    if (name.IsEmpty()) return kMsgEmptySymbolName;
    if (!IsValidSymbolName(name)) return FormatGeneticsMessage(kMsgInvalidSymbolName, name.GetString());
    UINT existing = 0;
    // An empty message from LookupSymbol means the name was found, so here success is the error
    // case.
    if (LookupSymbol(name, 0, existing).IsEmpty())
        return FormatGeneticsMessage(kMsgSymbolDefined, name.GetString());
    // The numbers from kAbsentAllele up are the special allele codes.
    if (m_symbolNames.size() >= kAbsentAllele)
        return FormatGeneticsMessage(kMsgTooManySymbols, name.GetString());

    // The size before the appends is the new symbol's number; an append left out below would shift
    // that list against the others for each later symbol.
    symbol = UINT(m_symbolNames.size());
    m_symbolNames.push_back(name);
    m_symbolDescriptions.emplace_back();
    m_symbolGenes.push_back(gene);
    m_configuredShares.push_back(share);
    m_shareOverridden.push_back(false);
    m_overrideShares.push_back(0.0);
    m_symbolNumbers.emplace(name.Str(), symbol);
    return CString();
}

// On failure the code argument keeps its old value, so callers must test the message first.
CString CGeneticsConfigParser::LookupSymbol(const CString& text, int flags, UINT& code) const
{
    if (text.IsEmpty()) return kMsgEmptySymbolName;
    if ((flags & LookupAny) && text == "-") {
        code = kAnyAllele;
        return CString();
    }
    if ((flags & LookupAbsent) && text == "!") {
        code = kAbsentAllele;
        return CString();
    }
    // With LookupAny and LookupUnknown together, "-" has already become the any allele and only
    // "?" arrives here. With LookupUnknown alone both marks mean unknown. With neither flag "-"
    // goes on to the table and fails as an unknown symbol.
    if ((flags & LookupUnknown) && (text == "?" || (text == "-" && !(flags & LookupAny)))) {
        code = kUnknownAllele;
        return CString();
    }
    const auto found = m_symbolNumbers.find(text.Str());
    if (found == m_symbolNumbers.end()) return FormatGeneticsMessage(kMsgUnknownSymbol, text.GetString());
    code = found->second;
    return CString();
}

// Without the flag, the unknown and the any allele are both written "-", so the text alone cannot
// tell them apart.
CString CGeneticsConfigParser::GetSymbolText(UINT code, int flags) const
{
    switch (code) {
    case kAbsentAllele:
        return "!";
    case kUnknownAllele:
        return (flags & SymbolTextUnknownMark) ? "?" : "-";
    case kAnyAllele:
        return "-";
    default:
        return code < m_symbolNames.size() ? m_symbolNames[code] : CString();
    }
}

CString CGeneticsConfigParser::GetSymbolDescription(UINT code) const
{
    return code < m_symbolDescriptions.size() ? m_symbolDescriptions[code] : CString();
}

void CGeneticsConfigParser::SetSymbolDescription(UINT code, const CString& text)
{
    if (code > 0 && code < m_symbolDescriptions.size()) m_symbolDescriptions[code] = text;
}

UINT CGeneticsConfigParser::GetSymbolGene(UINT code) const
{
    return code < m_symbolGenes.size() ? m_symbolGenes[code] : 0;
}

double CGeneticsConfigParser::GetAlleleShare(UINT code) const
{
    if (code >= m_symbolNames.size()) return 0.0;
    // A separate flag marks the override, so an overriding share of 0.0 still counts.
    return m_shareOverridden[code] ? m_overrideShares[code] : m_configuredShares[code];
}

double CGeneticsConfigParser::GetConfiguredShare(UINT code) const
{
    return code < m_configuredShares.size() ? m_configuredShares[code] : 0.0;
}

// The configured share stays untouched, which lets ClearAlleleShareOverride bring it back. Code 0
// and codes beyond the table are ignored.
void CGeneticsConfigParser::OverrideAlleleShare(UINT code, double share)
{
    if (code == 0 || code >= m_symbolNames.size()) return;
    m_shareOverridden[code] = true;
    m_overrideShares[code] = share;
}

void CGeneticsConfigParser::ClearAlleleShareOverride(UINT code)
{
    if (code == 0 || code >= m_symbolNames.size()) return;
    m_shareOverridden[code] = false;
    m_overrideShares[code] = 0.0;
}

void CGeneticsConfigParser::AddGenotypeDescription(const CGeneEntry& entry, int sex, const CString& text)
{
    m_genotypeDescriptions.push_back({entry, sex, text});
}

// The sex is a result and not a filter: if equal entries were added for different sexes, the one
// added first is returned.
bool CGeneticsConfigParser::FindGenotypeDescription(const CGeneEntry& entry, CString& text, int& sex) const
{
    for (const CGenotypeDescription& description : m_genotypeDescriptions) {
        if (description.m_entry.IsEqual(entry)) {
            text = description.m_strText;
            sex = description.m_nSex;
            return true;
        }
    }
    text.Empty();
    sex = kSexUnknown;
    return false;
}

namespace {

// Rule words by kind; kind 0 is none.
constexpr const char* kRuleWords[] = {"",        "lethal",          "means",         "say",
                                      "assumed", "assumediffemale", "assumedifmale", "carries",
                                      "masks",   "implies",         "goto"};

} // namespace

// The word's position in the table is its kind, so the table must keep the order of the kRule
// constants: kRuleMasks is 8 and entry 8 is "masks".
CString CGeneticsConfigParser::GetRuleWord(int kind)
{
    return kind > 0 && kind < int(std::size(kRuleWords)) ? kRuleWords[kind] : "";
}

int CGeneticsConfigParser::GetRuleKind(const CString& word)
{
    // Whole words are compared, so "assumed" does not match "assumedifmale". The empty entry 0 is
    // skipped, and an unknown word gives 0.
    for (int kind = 1; kind < int(std::size(kRuleWords)); ++kind)
        if (word.CompareNoCase(kRuleWords[kind]) == 0) return kind;
    return 0;
}

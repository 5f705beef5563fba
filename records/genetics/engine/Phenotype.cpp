/*
 * Turns a genotype into descriptive text by running it against the rule lines of a configuration
 * section. DescribeGenotype asks for phenotype words, carried traits or both, and joins the two
 * parts. Each collector first calls FollowGoto to find the section whose rules apply, then reads
 * that section's rules in order. Mask lines work on a copy of the genotype, so the carried traits
 * are still judged on the caller's full genotype.
 */
#include "records/genetics/engine/GeneticsConfigParser.h"

#include "records/genetics/engine/UserGenetics.h"
#include "text/Split.h"
#include "text/TermTable.h"

#include <algorithm>

namespace {

// The words of a say or carries text without the word "NUL", which stands for nothing.
CString PhraseOf(const CString& text)
{
    // The text "NUL black" gives "black", and "NUL" alone gives an empty phrase.
    CStringArray words;
    SplitString(text, words, " ", 0);
    CString phrase;
    for (INT_PTR i = 0; i < words.GetSize(); ++i) {
        if (words[i] == "NUL") continue;
        if (!phrase.IsEmpty()) phrase += ' ';
        phrase += words[i];
    }
    return phrase;
}

CString JoinPhrases(const std::vector<CString>& phrases, const char* separator)
{
    CString text;
    for (size_t i = 0; i < phrases.size(); ++i) {
        if (i > 0) text += separator;
        text += phrases[i];
    }
    return text;
}

} // namespace

const CGeneticsConfigParser* CGeneticsConfigParser::FollowGoto(const CGenotype& genotype,
                                                               bool& describes) const
{
    // The flag tells the caller whether the returned section may describe the animal. It becomes
    // true only when no goto line applies; a missing target or a circle returns a section for its
    // name alone.
    describes = false;
    // A chain of goto lines that comes back to a section stops there.
    std::vector<const CGeneticsConfigParser*> visited;
    const CGeneticsConfigParser* section = this;
    for (;;) {
        visited.push_back(section);
        const CGeneticsRule* jump = nullptr;
        for (const CGeneticsRule& rule : section->m_rules) {
            // The first goto line whose condition holds wins. Conditions are evaluated against the
            // section being visited, not the one the walk began with.
            if (rule.m_nKind == kRuleGoto &&
                EvaluateGenotypeCondition(rule.m_pCondition.get(), genotype, *section)) {
                jump = &rule;
                break;
            }
        }
        if (!jump) {
            describes = true;
            return section;
        }
        const CGeneticsConfigParser* target =
            section->m_pOwner ? section->m_pOwner->FindSection(jump->m_strText) : nullptr;
        // A target the configuration does not hold leaves the description empty, with this section.
        if (!target) return section;
        if (std::find(visited.begin(), visited.end(), target) != visited.end()) return target;
        section = target;
    }
}

void CGeneticsConfigParser::CollectPhenotypeWords(const CGenotype& genotype, std::vector<CString>& phrases,
                                                  CString& name) const
{
    bool describes = false;
    const CGeneticsConfigParser* section = FollowGoto(genotype, describes);
    name = section->m_strName;
    if (!describes) return;
    // Masks remove genes from this copy, so the order of lines matters: a mask affects the
    // conditions of the say and mask lines after it, not the phrases already collected.
    CGenotype working(genotype);
    for (const CGeneticsRule& rule : section->m_rules) {
        // Once masks have removed the last gene, no later line can speak, even one whose condition
        // would hold. A genotype that is empty at the start gives no words.
        if (working.GetCount() == 0) break;
        if (rule.m_nKind != kRuleSay && rule.m_nKind != kRuleMasks) continue;
        if (!EvaluateGenotypeCondition(rule.m_pCondition.get(), working, *section)) continue;
        if (rule.m_nKind == kRuleSay) {
            phrases.push_back(PhraseOf(rule.m_strText));
            continue;
        }
        CStringArray genes;
        SplitString(rule.m_strText, genes, " ", 0);
        // Gene number 0 means the name is unknown to the section, and such a name is skipped.
        for (INT_PTR i = 0; i < genes.GetSize(); ++i)
            if (const UINT gene = section->FindGene(genes[i])) working.RemoveGene(gene);
    }
}

void CGeneticsConfigParser::CollectCarriedTraits(const CGenotype& genotype,
                                                 std::vector<CString>& phrases) const
{
    bool describes = false;
    const CGeneticsConfigParser* section = FollowGoto(genotype, describes);
    if (!describes) return;
    for (const CGeneticsRule& rule : section->m_rules) {
        if (rule.m_nKind == kRuleCarries &&
            EvaluateGenotypeCondition(rule.m_pCondition.get(), genotype, *section))
            phrases.push_back(PhraseOf(rule.m_strText));
    }
}

CString CGeneticsConfigParser::DescribeGenotype(const CGenotype& genotype, int mode, CString* name) const
{
    CString phenotype;
    CString traits;
    if (mode != DescribeCarriedTraits) {
        std::vector<CString> phrases;
        CString scratch;
        // The section name is reported even when the phenotype stays empty. In the carried-traits
        // mode this branch is not entered, so the caller's name is left untouched.
        CollectPhenotypeWords(genotype, phrases, name ? *name : scratch);
        phenotype = JoinPhrases(phrases, " ");
        if (mode == DescribePhenotype) return phenotype;
    }
    std::vector<CString> phrases;
    CollectCarriedTraits(genotype, phrases);
    traits = JoinPhrases(phrases, " + ");
    // With phenotype "black" and traits "dilute" and "spotted", the result is "black", the
    // substituted " ~carrying~ " and "dilute + spotted". Without a phenotype the text opens with
    // "~carries~ " instead.
    if (mode == DescribeCarriedTraits || (phenotype.IsEmpty() && traits.IsEmpty())) return traits;
    if (phenotype.IsEmpty()) return SubstitutedTerms("~carries~ ") + traits;
    if (traits.IsEmpty()) return phenotype;
    return phenotype + SubstitutedTerms(" ~carrying~ ") + traits;
}

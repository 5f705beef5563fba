/*
 * Holds the parts of a configuration section that look up and apply its rules. Sections can build
 * on base sets, and the walks along that chain remember the sections passed, so a chain that
 * returns to itself ends. Rule order matters throughout: the first matching "means" rule is used,
 * and among assumed alleles an earlier rule or nearer section goes before a later or more distant
 * one.
 */
#include "records/genetics/engine/GeneticsConfigParser.h"

#include "records/genetics/engine/GeneticsMessages.h"
#include "records/genetics/engine/UserGenetics.h"

#include <algorithm>
#include <unordered_map>

// Null when the section has no owner, names no base set, or names one that the owner does not
// find.
const CGeneticsConfigParser* CGeneticsConfigParser::GetBaseSet() const
{
    return m_pOwner && !m_strBaseSetName.IsEmpty() ? m_pOwner->FindSection(m_strBaseSetName) : nullptr;
}

// Returns this section itself when it is a genes section, otherwise the first one along its base
// sets. A chain that ends or circles without reaching one gives null.
const CGeneticsConfigParser* CGeneticsConfigParser::GetGenesSection() const
{
    std::vector<const CGeneticsConfigParser*> passed;
    const CGeneticsConfigParser* section = this;
    while (section && section->m_nKind != kGenesSection) {
        if (std::find(passed.begin(), passed.end(), section) != passed.end()) return nullptr;
        passed.push_back(section);
        section = section->GetBaseSet();
    }
    return section;
}

// One matching condition is enough. A section with no conditions applies to nothing unless it is
// marked for all.
bool CGeneticsConfigParser::AppliesTo(const CGeneticsFieldSource& record) const
{
    if (m_bUseforAll) return true;
    for (const auto& condition : m_useforConditions)
        if (condition->Matches(record)) return true;
    return false;
}

void CGeneticsConfigParser::AddUseforCondition(std::unique_ptr<CUseforCondition> condition)
{
    m_useforConditions.push_back(std::move(condition));
}

// Rules are kept in the order they are added, and the lookups depend on that order.
void CGeneticsConfigParser::AddRule(CGeneticsRule rule)
{
    m_rules.push_back(std::move(rule));
}

// The text must match exactly, including letter case. When two rules have the same text, the
// earlier one is returned.
const CGeneticsRule* CGeneticsConfigParser::FindMeansRuleLine(const CString& text) const
{
    for (const CGeneticsRule& rule : m_rules)
        if (rule.m_nKind == kRuleMeans && rule.m_strText == text) return &rule;
    return nullptr;
}

const CExprNode* CGeneticsConfigParser::FindMeansRule(const CString& text) const
{
    const CGeneticsRule* rule = FindMeansRuleLine(text);
    return rule ? rule->m_pCondition.get() : nullptr;
}

CString CGeneticsConfigParser::FindMeansRuleCycle() const
{
    // A depth-first walk over the rules the conditions name, without recursion: a rule met again while
    // it is still on the walk's path closes a circle.
    enum : char
    {
        kUnvisited,
        kOnPath,
        kDone
    };
    std::vector<char> state(m_rules.size(), kUnvisited);
    // The first "means" rule of each text, looked up once: a long configuration names many.
    std::unordered_map<CString, size_t> firstMeansRule;
    // Going backwards lets the earliest rule overwrite later ones of the same text, as
    // FindMeansRuleLine would choose. If rules 2 and 5 share a text, 5 is stored first and then
    // replaced by 2.
    for (size_t index = m_rules.size(); index-- > 0;)
        if (m_rules[index].m_nKind == kRuleMeans) firstMeansRule[m_rules[index].m_strText] = index;
    // Lists the rules that one rule's condition refers to. Operands with no name, or with a name
    // that no "means" rule has, lead nowhere and are left out.
    const auto named = [&](size_t index) {
        std::vector<size_t> rules;
        ForEachConditionOperand(m_rules[index].m_pCondition.get(), [&](const CGenotypeCondition& operand) {
            const auto found =
                operand.m_strName.IsEmpty() ? firstMeansRule.end() : firstMeansRule.find(operand.m_strName);
            if (found != firstMeansRule.end()) rules.push_back(found->second);
        });
        return rules;
    };
    for (size_t start = 0; start < m_rules.size(); ++start) {
        if (m_rules[start].m_nKind != kRuleMeans || state[start] != kUnvisited) continue;
        // One rule on the path, the rules it names, and the position of the next one to follow.
        struct CStep
        {
            size_t m_nRule;
            std::vector<size_t> m_named;
            size_t m_nNext;
        };
        std::vector<CStep> path{{start, named(start), 0}};
        state[start] = kOnPath;
        while (!path.empty()) {
            CStep& step = path.back();
            if (step.m_nNext == step.m_named.size()) {
                state[step.m_nRule] = kDone;
                path.pop_back();
                continue;
            }
            // The position is advanced before anything is pushed, because push_back may move the
            // steps and leave this reference invalid.
            const size_t next = step.m_named[step.m_nNext++];
            // If A names B and B names A, the walk puts A and then B on the path, meets A again
            // and reports A's line. A rule naming itself is caught the same way.
            if (state[next] == kOnPath) {
                return FormatGeneticsMessage(kMsgMeansRuleCycle,
                                             FormatConfigLineLabel(m_rules[next].m_nLine).GetString(),
                                             m_rules[next].m_strText.GetString());
            }
            // Rules already done are not walked again, as nothing reachable from them closes a
            // circle. Each rule is expanded at most once.
            if (state[next] == kUnvisited) {
                state[next] = kOnPath;
                path.push_back({next, named(next), 0});
            }
        }
    }
    return CString();
}

int CGeneticsConfigParser::AddAssumedAlleles(CGenotype& genotype, int sex, CGenotype* applied,
                                             const std::vector<UINT>* genes) const
{
    return ApplyAssumedAlleles(genotype, sex, true, applied, genes);
}

int CGeneticsConfigParser::RemoveAssumedAlleles(CGenotype& genotype, int sex, CGenotype* applied,
                                                const std::vector<UINT>* genes) const
{
    return ApplyAssumedAlleles(genotype, sex, false, applied, genes);
}

namespace {

// An animal of unknown sex gets only the unconditional rules. Callers dereference the rule's
// genotype after a true result, so the null test here protects them.
bool AssumedRuleApplies(const CGeneticsRule& rule, int sex)
{
    if (!rule.m_pGenotype) return false;
    switch (rule.m_nKind) {
    case kRuleAssumed:
        return true;
    case kRuleAssumedIfFemale:
        return sex == kSexFemale;
    case kRuleAssumedIfMale:
        return sex == kSexMale;
    default:
        return false;
    }
}

} // namespace

int CGeneticsConfigParser::ApplyAssumedAlleles(CGenotype& genotype, int sex, bool add, CGenotype* applied,
                                               const std::vector<UINT>* genes) const
{
    // The list is emptied before the genotype is read, so it must not be the same object as the
    // genotype.
    if (applied) applied->Clear();
    int count = 0;
    // The base sets' entries are applied after this section's, each section once, with the same
    // filter and list: a caller that names genes means every assumed entry of them.
    std::vector<const CGeneticsConfigParser*> passed;
    for (const CGeneticsConfigParser* section = this; section; section = section->GetBaseSet()) {
        if (std::find(passed.begin(), passed.end(), section) != passed.end()) break;
        passed.push_back(section);
        for (const CGeneticsRule& rule : section->m_rules) {
            if (!AssumedRuleApplies(rule, sex)) continue;
            const CGenotype& assumed = *rule.m_pGenotype;
            for (int i = 0; i < assumed.GetCount(); ++i) {
                const CGeneEntry& entry = assumed[i];
                // A null list means no filter, whereas an empty list lets no gene through.
                if (genes && std::find(genes->begin(), genes->end(), entry.m_nGene) == genes->end()) continue;
                const CGeneEntry* present = genotype.Find(entry.m_nGene);
                // Adding skips a gene already present, so recorded alleles stay and the first
                // assumption wins: if this section and its base set both assume gene 3, the base
                // set's entry is passed over. Removing takes a gene out only when its entry equals
                // the assumed one, so a differing recorded entry stays.
                if (add ? present != nullptr : (!present || !present->IsEqual(entry))) continue;
                if (add)
                    genotype.Append(entry);
                else
                    genotype.RemoveGene(entry.m_nGene);
                if (applied) applied->Append(entry);
                ++count;
            }
        }
    }
    return count;
}

// Searches in the same order as ApplyAssumedAlleles, this section before its base sets, and copies
// out the first entry found. The caller's entry is left unchanged when the result is false.
bool CGeneticsConfigParser::FindAssumedEntry(UINT gene, int sex, CGeneEntry& entry) const
{
    std::vector<const CGeneticsConfigParser*> passed;
    for (const CGeneticsConfigParser* section = this; section; section = section->GetBaseSet()) {
        if (std::find(passed.begin(), passed.end(), section) != passed.end()) break;
        passed.push_back(section);
        for (const CGeneticsRule& rule : section->m_rules) {
            if (!AssumedRuleApplies(rule, sex)) continue;
            if (const CGeneEntry* found = rule.m_pGenotype->Find(gene)) {
                entry = *found;
                return true;
            }
        }
    }
    return false;
}

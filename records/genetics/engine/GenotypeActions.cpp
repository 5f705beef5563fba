/*
 * Turns action texts into steps and applies them to a genotype. A list is cut at ";" into actions,
 * each action gives up its "if" clause and is cut at spaces into steps, and each step sets or
 * clears one gene. Parsing stops at the first error and returns its message, with the parts read
 * so far left in the object. Running follows the same path with two genotypes: conditions read the
 * tested one, and steps write the changed one.
 */
#include "records/genetics/engine/GenotypeActions.h"

#include "records/genetics/engine/GeneticsConfigParser.h"
#include "records/genetics/engine/GeneticsMessages.h"
#include "records/genetics/engine/GenotypeCondition.h"
#include "records/genetics/engine/GenotypeText.h"
#include "text/TermTable.h"

// The parentheses stay in the parts: "Aa (b c) d" split at spaces gives "Aa", "(b c)" and "d".
std::vector<CString> SplitOutsideParentheses(const CString& text, char separator)
{
    std::vector<CString> parts;
    CString current;
    int depth = 0;
    auto finish = [&] {
        current.Trim();
        if (!current.IsEmpty()) parts.push_back(current);
        current.Empty();
    };
    for (char c : text.View()) {
        if (c == '(') ++depth;
        if (c == ')') --depth;
        // A stray ")" takes the depth below zero, and splitting still goes on there.
        if (c == separator && depth <= 0) {
            finish();
            continue;
        }
        current += c;
    }
    finish();
    return parts;
}

// All fields are reset before reading, so one object can be parsed again. Text starting with "~"
// names a gene to clear; anything else must be a value.
CString CGeneAssignment::Parse(const CGeneticsConfigParser& section, const CString& text)
{
    if (text.IsEmpty()) return kMsgActionElementMissing;
    m_nKind = kSet;
    m_value = CGeneEntry();
    m_nClearedGene = 0;
    if (text[0] == '~') {
        m_nKind = kClear;
        const CString name = text.Mid(1);
        m_nClearedGene = section.FindGene(name);
        if (m_nClearedGene == 0) return FormatGeneticsMessage(kMsgActionUnknownGene, name.GetString());
        return CString();
    }
    // Steps are read as for a female, the one sex for which every allele pair may be written out.
    const CString pairError = m_value.ReadAllelePair(section, text, kSexFemale, 0, nullptr, nullptr);
    if (pairError.IsEmpty()) return CString();
    // The polygene reading is tried only after the allele pair has failed. If both fail, the
    // message is the one from the allele pair.
    if (m_value.ReadPolygeneValue(section, text, false).IsEmpty()) return CString();
    return FormatGeneticsMessage(kMsgActionElementError, pairError.GetString());
}

// The old entry is removed first because Append does not look for another entry of the gene.
// Append also puts the new one last, hence the sort; a removal alone keeps the order. Clearing a
// gene the genotype lacks changes nothing.
void CGeneAssignment::Apply(CGenotype& genotype) const
{
    const UINT gene = m_nKind == kSet ? m_value.m_nGene : m_nClearedGene;
    genotype.RemoveGene(gene);
    if (m_nKind == kSet) {
        genotype.Append(m_value);
        genotype.Sort();
    }
}

// The condition is a tree with a single owner, so a copy needs a tree of its own; an action
// without a condition stays without one.
CGenotypeAction::CGenotypeAction(const CGenotypeAction& other)
    : m_steps(other.m_steps), m_pCondition(CopyGenotypeCondition(other.m_pCondition.get()))
{
}

CGenotypeAction& CGenotypeAction::operator=(const CGenotypeAction& other)
{
    if (this != &other) {
        m_steps = other.m_steps;
        m_pCondition = CopyGenotypeCondition(other.m_pCondition.get());
    }
    return *this;
}

CString CGenotypeAction::Parse(const CGeneticsConfigParser& section, const CString& text)
{
    if (text.IsEmpty()) return kMsgActionMissing;
    m_steps.clear();
    m_pCondition.reset();
    CString steps = text;
    // In "Aa ~B if CC" the clause is found at 5, so the condition starts at 9 with "CC" and the
    // steps are "Aa ~B". The condition is read first, so its errors are reported before those of
    // the steps.
    const int ifAt = text.Find(" if ");
    if (ifAt >= 0) {
        CString condition = text.Mid(ifAt + 4);
        condition.Trim();
        if (condition.IsEmpty()) return kMsgIfClauseMissing;
        CGenotypeCondition::CParseContext context{&section, kSexUnknown, AllelePairsRanges};
        const CString error =
            ParseExpression(condition, m_pCondition, &context, NewGenotypeCondition, '(', ')');
        if (!error.IsEmpty()) return FormatGeneticsMessage(kMsgIfClauseError, error.GetString());
        steps = text.Left(ifAt);
    }
    for (const CString& part : SplitOutsideParentheses(steps, ' ')) {
        CGeneAssignment step;
        const CString error = step.Parse(section, part);
        if (!error.IsEmpty()) return error;
        m_steps.push_back(step);
    }
    return CString();
}

void CGenotypeAction::Run(const CGeneticsConfigParser& section, const CGenotype& tested,
                          CGenotype& changed) const
{
    if (m_pCondition && !EvaluateGenotypeCondition(m_pCondition.get(), tested, section)) return;
    for (const CGeneAssignment& step : m_steps)
        step.Apply(changed);
}

// The name ends at the first colon: "Red: Aa; ~B" gives the name "Red" and two actions. Terms are
// substituted in the name only.
CString CGenotypeActionList::Parse(const CGeneticsConfigParser& section, const CString& text, bool named)
{
    if (text.IsEmpty()) return kMsgActionListMissing;
    m_actions.clear();
    m_strName.Empty();
    CString actions = text;
    if (named) {
        const int colon = text.Find(':');
        if (colon < 0) return kMsgActionListColon;
        m_strName = SubstitutedTerms(text.Left(colon));
        m_strName.Trim();
        if (m_strName.IsEmpty()) return kMsgActionListNoName;
        actions = text.Mid(colon + 1);
    }
    for (const CString& part : SplitOutsideParentheses(actions, ';')) {
        CGenotypeAction action;
        const CString error = action.Parse(section, part);
        if (!error.IsEmpty()) return error;
        m_actions.push_back(std::move(action));
    }
    return CString();
}

// The two genotypes must be separate objects, or a condition would see the steps of earlier
// actions. The count includes actions whose condition did not hold.
int CGenotypeActionList::Run(const CGeneticsConfigParser& section, const CGenotype& tested,
                             CGenotype& changed) const
{
    for (const CGenotypeAction& action : m_actions)
        action.Run(section, tested, changed);
    return int(m_actions.size());
}

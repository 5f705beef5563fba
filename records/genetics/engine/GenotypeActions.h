#pragma once
// What the buttons and menus of the genotype dialogs do to the genotype being chosen: steps that set a
// gene to a value or clear it, grouped into actions guarded by a condition on the genotype as it was
// before the click, and lists of actions, named when they are the items of a menu.

#include "records/genetics/engine/Genotype.h"
#include "platform/base/String.h"
#include "text/ExprNode.h"

#include <memory>
#include <vector>

class CGeneticsConfigParser;

// The parts of a text split at the separator where it stands outside parentheses, trimmed, empty parts
// left out.
std::vector<CString> SplitOutsideParentheses(const CString& text, char separator);

// One step: set a gene to one value (an allele pair or a single polygene value) or clear a gene.
class CGeneAssignment
{
public:
    enum
    {
        kClear = 0,
        kSet = 1,
    };

    // The message is empty on success.
    CString Parse(const CGeneticsConfigParser& section, const CString& text);
    void Apply(CGenotype& genotype) const;

    int m_nKind = kSet;
    CGeneEntry m_value;
    UINT m_nClearedGene = 0;
};

// Steps applied together, when the condition holds for the genotype tested.
class CGenotypeAction
{
public:
    CGenotypeAction() = default;
    CGenotypeAction(const CGenotypeAction& other);
    CGenotypeAction& operator=(const CGenotypeAction& other);
    CGenotypeAction(CGenotypeAction&&) = default;
    CGenotypeAction& operator=(CGenotypeAction&&) = default;

    CString Parse(const CGeneticsConfigParser& section, const CString& text);
    // Applies the steps to the changed genotype when there is no condition or it holds for the tested one.
    void Run(const CGeneticsConfigParser& section, const CGenotype& tested, CGenotype& changed) const;

    std::vector<CGeneAssignment> m_steps;
    std::unique_ptr<CExprNode> m_pCondition;
};

class CGenotypeActionList
{
public:
    // A named list is "name: actions", the items of a menu; an unnamed one is the actions alone.
    CString Parse(const CGeneticsConfigParser& section, const CString& text, bool named);
    // Every action sees the genotype as it was before the click, never the changes of the ones before
    // it. The number of actions.
    int Run(const CGeneticsConfigParser& section, const CGenotype& tested, CGenotype& changed) const;

    std::vector<CGenotypeAction> m_actions;
    CString m_strName;
};

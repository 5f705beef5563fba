#pragma once
// The conditions of rule lines and the usefor conditions of sections. A rule's condition is an
// expression tree whose operands are "true", "false", the text of a "means" rule (standing for that
// rule's condition) or a genotype pattern; a usefor condition picks the animals a section is for by
// the texts of their record fields.

#include "records/genetics/engine/Genotype.h"
#include "platform/base/Object.h"
#include "platform/base/String.h"
#include "text/ExprNode.h"

#include <memory>
#include <vector>

class CGeneticsConfigParser;

// How deep "means" rules may name one another while a condition is evaluated; a deeper chain counts
// as true. A section read from a file never names a later rule, but a condition evaluated against
// another section's rules must still end.
inline constexpr int kMaxMeansRuleDepth = 1000;

class CGenotypeCondition : public CExprNode
{
public:
    // The context of ParseLeaf: the section whose "means" rules and genes the operands name, and the
    // sex and CheckAllelePairs flags of the patterns.
    struct CParseContext
    {
        const CGeneticsConfigParser* m_pSection;
        int m_nSex;
        int m_nFlags;
    };

    CString ParseOperand(const CString& text, const CGeneticsConfigParser& section, int sex, int flags);
    CString OperandText(const CGeneticsConfigParser& section) const;
    BOOL EvaluateOperand(const CGenotype& genotype, const CGeneticsConfigParser& section) const;

    // The expression node's operand hooks: the context of ParseLeaf is a CParseContext, those of
    // LeafText and EvaluateLeaf the section, the object of EvaluateLeaf the genotype.
    CString ParseLeaf(LPCTSTR word, void* context) override;
    CString LeafText(void* context) override;
    BOOL EvaluateLeaf(void* context, void* object) override;

    CGenotype m_pattern;
    CString m_strName;
    bool m_bConstant = false;
    bool m_bConstantValue = false;
};

// The factory of ParseExpression for genotype conditions.
CExprNode* NewGenotypeCondition();

// Reads a rule's expression into a condition tree (sex 2, "-" any allele, ranges permitted); the
// message is empty on success.
CString ParseGenotypeCondition(const CString& text, const CGeneticsConfigParser& section,
                               std::unique_ptr<CExprNode>& condition);

// Whether the condition holds for the genotype; no condition always holds.
bool EvaluateGenotypeCondition(const CExprNode* condition, const CGenotype& genotype,
                               const CGeneticsConfigParser& section);

// A deep copy of a condition tree made of genotype conditions; null for null.
std::unique_ptr<CExprNode> CopyGenotypeCondition(const CExprNode* condition);

// Calls the visitor with every operand of the tree.
template <class Visitor> void ForEachConditionOperand(const CExprNode* condition, Visitor visit)
{
    std::vector<const CExprNode*> pending;
    if (condition) pending.push_back(condition);
    while (!pending.empty()) {
        const CExprNode* node = pending.back();
        pending.pop_back();
        if (node->m_nType == CExprNode::kOperand) visit(static_cast<const CGenotypeCondition&>(*node));
        if (node->m_pLeft) pending.push_back(node->m_pLeft.get());
        if (node->m_pRight) pending.push_back(node->m_pRight.get());
    }
}

// Gives the text of an animal record's field by field id; false when the record holds no set value
// for it. The animal record answers for itself; tests answer from a table.
class CGeneticsFieldSource
{
public:
    virtual ~CGeneticsFieldSource() = default;
    virtual bool GetFieldText(UINT fieldId, CString& text) const = 0;
};

// One usefor line: field ids with their patterns, every pair of which an animal must match.
class CUseforCondition : public CObject
{
public:
    void Clear();
    void Assign(const std::vector<UINT>& fieldIds, const std::vector<CString>& patterns);
    // An empty condition matches every record.
    bool Matches(const CGeneticsFieldSource& record) const;

    const std::vector<UINT>& GetFieldIds() const { return m_fieldIds; }
    const std::vector<CString>& GetPatterns() const { return m_patterns; }

private:
    std::vector<UINT> m_fieldIds;
    std::vector<CString> m_patterns;
};

// Whether the value matches a usefor pattern: a leading "*" matches the value's end, a trailing one
// its start, both anywhere in it, neither the whole value; letter case and accents are ignored.
bool MatchesUseforPattern(const CString& value, const CString& pattern);

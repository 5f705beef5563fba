/*
 * Reads, evaluates and copies conditions on genotypes, and matches records against text patterns.
 * ParseExpression builds a tree from nodes made by NewGenotypeCondition, whose leaves are a
 * constant, the name of a "means" rule or a genotype pattern. Evaluation passes the section and
 * the genotype down to the leaves as untyped pointers, and a leaf naming a rule starts an
 * evaluation of that rule's own tree. CUseforCondition is separate and compares field texts with
 * patterns that may carry stars.
 */
#include "records/genetics/engine/GenotypeCondition.h"

#include "records/genetics/engine/GeneticsConfigParser.h"
#include "records/genetics/engine/GenotypeText.h"
#include "text/Fold.h"

namespace {

// The depth of "means" rules being evaluated inside one another on this thread.
thread_local int tMeansRuleDepth = 0;

} // namespace

// The order decides what a word means: "true" and "false" come first, then rule names, then allele
// pairs, so a rule hides a genotype written the same way. The earlier operand is wiped first, as
// the other methods tell the kinds apart by these fields.
CString CGenotypeCondition::ParseOperand(const CString& text, const CGeneticsConfigParser& section, int sex,
                                         int flags)
{
    m_bConstant = false;
    m_strName.Empty();
    m_pattern.Clear();
    if (text.CompareNoCase("true") == 0 || text.CompareNoCase("false") == 0) {
        m_bConstant = true;
        m_bConstantValue = text.CompareNoCase("true") == 0;
        return CString();
    }
    if (section.FindMeansRuleLine(text)) {
        // Only the name is kept; the rule's condition is looked up at each evaluation.
        m_strName = text;
        return CString();
    }
    return CheckAllelePairs(section, text, m_pattern, sex, flags);
}

CString CGenotypeCondition::OperandText(const CGeneticsConfigParser& section) const
{
    if (m_bConstant) return m_bConstantValue ? "true" : "false";
    if (!m_strName.IsEmpty()) return m_strName;
    return m_pattern.ToText(section, GeneTextAbsent | GeneTextUnknownMark);
}

BOOL CGenotypeCondition::EvaluateOperand(const CGenotype& genotype,
                                         const CGeneticsConfigParser& section) const
{
    if (m_bConstant) return m_bConstantValue ? TRUE : FALSE;
    // Under MatchAny alone, a gene of the pattern that the genotype lacks makes the operand false.
    if (m_strName.IsEmpty()) return m_pattern.Matches(genotype, MatchAny);
    const CExprNode* condition = section.FindMeansRule(m_strName);
    // A rule without a condition counts as holding. So does one nested too deeply, which ends the
    // evaluation of rules that name each other in a circle.
    if (!condition || tMeansRuleDepth >= kMaxMeansRuleDepth) return TRUE;
    ++tMeansRuleDepth;
    const bool holds = EvaluateGenotypeCondition(condition, genotype, section);
    --tMeansRuleDepth;
    return holds ? TRUE : FALSE;
}

// The context here is a CParseContext, whereas LeafText and EvaluateLeaf receive the section
// itself. The casts cannot check this, so the callers must pass the matching type.
CString CGenotypeCondition::ParseLeaf(LPCTSTR word, void* context)
{
    const auto& parse = *static_cast<const CParseContext*>(context);
    return ParseOperand(word, *parse.m_pSection, parse.m_nSex, parse.m_nFlags);
}

CString CGenotypeCondition::LeafText(void* context)
{
    return OperandText(*static_cast<const CGeneticsConfigParser*>(context));
}

BOOL CGenotypeCondition::EvaluateLeaf(void* context, void* object)
{
    return EvaluateOperand(*static_cast<const CGenotype*>(object),
                           *static_cast<const CGeneticsConfigParser*>(context));
}

CExprNode* NewGenotypeCondition()
{
    return new CGenotypeCondition;
}

CString ParseGenotypeCondition(const CString& text, const CGeneticsConfigParser& section,
                               std::unique_ptr<CExprNode>& condition)
{
    CGenotypeCondition::CParseContext context{&section, kSexUnknown,
                                              AllelePairsAnyAllele | AllelePairsRanges};
    return ParseExpression(text, condition, &context, NewGenotypeCondition, '(', ')');
}

// A missing condition holds for any genotype.
bool EvaluateGenotypeCondition(const CExprNode* condition, const CGenotype& genotype,
                               const CGeneticsConfigParser& section)
{
    if (!condition) return true;
    // Evaluation reads the tree only; the expression node's interface is not const.
    return const_cast<CExprNode*>(condition)->Evaluate(const_cast<CGeneticsConfigParser*>(&section),
                                                       const_cast<CGenotype*>(&genotype)) != FALSE;
}

// Each pending item pairs a source node with the owning pointer that is to receive its copy. Those
// pointers lie in root or in nodes already allocated, so they stay valid while the vector grows.
std::unique_ptr<CExprNode> CopyGenotypeCondition(const CExprNode* condition)
{
    if (!condition) return nullptr;
    // Without recursion: a condition of many operands is a tree as deep as it is long.
    struct CPendingCopy
    {
        const CExprNode* m_pSource;
        std::unique_ptr<CExprNode>* m_pTarget;
    };
    std::unique_ptr<CExprNode> root;
    std::vector<CPendingCopy> pending{{condition, &root}};
    while (!pending.empty()) {
        const CPendingCopy copy = pending.back();
        pending.pop_back();
        // The cast requires a tree made of CGenotypeCondition nodes, as NewGenotypeCondition
        // supplies.
        const auto& source = static_cast<const CGenotypeCondition&>(*copy.m_pSource);
        auto node = std::make_unique<CGenotypeCondition>();
        // The fields are copied one by one, so a field added to the node must be added here too.
        node->m_nType = source.m_nType;
        node->m_bGrouped = source.m_bGrouped;
        node->m_pattern = source.m_pattern;
        node->m_strName = source.m_strName;
        node->m_bConstant = source.m_bConstant;
        node->m_bConstantValue = source.m_bConstantValue;
        *copy.m_pTarget = std::move(node);
        // The children are queued after the new node has reached its owner, since the addresses
        // are taken through it.
        if (source.m_pLeft) pending.push_back({source.m_pLeft.get(), &(*copy.m_pTarget)->m_pLeft});
        if (source.m_pRight) pending.push_back({source.m_pRight.get(), &(*copy.m_pTarget)->m_pRight});
    }
    return root;
}

void CUseforCondition::Clear()
{
    m_fieldIds.clear();
    m_patterns.clear();
}

void CUseforCondition::Assign(const std::vector<UINT>& fieldIds, const std::vector<CString>& patterns)
{
    m_fieldIds = fieldIds;
    m_patterns = patterns;
}

// Fields and patterns pair up by index, and surplus ones in the longer list are ignored. All pairs
// must match, a field the record cannot supply fails, and a cleared condition matches any record.
bool CUseforCondition::Matches(const CGeneticsFieldSource& record) const
{
    for (size_t i = 0; i < m_fieldIds.size() && i < m_patterns.size(); ++i) {
        CString value;
        if (!record.GetFieldText(m_fieldIds[i], value)) return false;
        if (!MatchesUseforPattern(value, m_patterns[i])) return false;
    }
    return true;
}

// A star at the front leaves the start of the value open, one at the back leaves the end open.
// "*red" matches "Dark Red", "red*" matches "Red Roan", "*red*" matches both, and "red" needs the
// whole value. Case is ignored.
bool MatchesUseforPattern(const CString& value, const CString& pattern)
{
    CString rest = pattern;
    const bool suffix = rest.GetLength() > 0 && rest[0] == '*';
    if (suffix) rest = rest.Mid(1);
    const bool prefix = rest.GetLength() > 0 && rest[rest.GetLength() - 1] == '*';
    if (prefix) rest = rest.Left(rest.GetLength() - 1);
    const int length = rest.GetLength();
    if (length == 0) return value.IsEmpty();
    // The comparisons below take length characters from the value, so a shorter one is turned away
    // first.
    if (value.GetLength() < length) return false;
    if (suffix && prefix) return FindFoldedNoCase(value, rest) != nullptr;
    if (suffix) return CompareFoldedEndNoCaseN(value, rest, length) == 0;
    if (prefix) return CompareFoldedNoCaseN(value, rest, length) == 0;
    return CompareFoldedNoCase(value, rest) == 0;
}

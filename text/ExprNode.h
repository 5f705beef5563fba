#pragma once
// Conditions written as words joined by "and", "or" and "not", with grouping characters. The
// evaluator knows nothing of what an operand means: the caller's node class reads and evaluates
// its own words, and a factory of the caller makes every node of the tree.
//
// There is no precedence: "and" and "or" join from left to right, each taking the whole expression
// so far as its left side, so "a or b and c" is (a or b) and c. Two operands side by side are
// joined by or ("a b" is a or b); an operand followed by "not" by and ("a not b" is a and not b).

#include "platform/base/Object.h"
#include "platform/base/String.h"

#include <memory>

class CExprNode : public CObject
{
public:
    enum : DWORD
    {
        kOperand = 0,
        kNot = 1,
        kOr = 2,
        kAnd = 3,
    };

    CExprNode() = default;
    // Frees the subtrees one node at a time: a chain of many operands is a tree as deep as it is
    // long, too deep to free by recursion.
    ~CExprNode() override;
    CExprNode(const CExprNode&) = delete;
    CExprNode& operator=(const CExprNode&) = delete;

    // The truth value of the tree below this node. Or and and stop as soon as their left side
    // decides the result, without evaluating the right side. Works without recursion, so a tree of
    // any depth can be evaluated.
    BOOL Evaluate(void* context, void* object);

    // Supplied by the caller's operand class. ParseLeaf returns an error text, empty when the word
    // is accepted; the context is the one given to ParseExpression.
    virtual CString ParseLeaf(LPCTSTR word, void* context) = 0;
    virtual CString LeafText(void* context) = 0;
    virtual BOOL EvaluateLeaf(void* context, void* object) = 0;

    DWORD m_nType = kOperand;
    // The operand of a not node, the left side of an or or and node.
    std::unique_ptr<CExprNode> m_pLeft;
    // The right side of an or or and node.
    std::unique_ptr<CExprNode> m_pRight;
    // 1 on the node that a parenthesised group produced.
    int m_bGrouped = 0;
};

// Makes a new node of the caller's class.
typedef CExprNode* (*ExprNodeFactory)();

// The deepest nesting of groups that ParseExpression accepts. Real conditions nest a few levels, but
// a genetics configuration line of 2,048 characters can nest 1,023, and every such line must read; the
// bound still keeps the parser's recursion, one small frame per group, far from the end of the stack.
inline constexpr int kMaxExprGroupDepth = 1024;

// Parses the text into a tree and returns an error text, empty on success. The tree is null when the
// text is null, empty or white space alone (with no error), and after every error. Errors:
// "unexpected '%s' seen" with the offending word, "operand expected", "groups nested more than %d
// deep" with kMaxExprGroupDepth, or a ParseLeaf error unchanged.
CString ParseExpression(LPCTSTR text, std::unique_ptr<CExprNode>& tree, void* context,
                        ExprNodeFactory factory, char open, char close);

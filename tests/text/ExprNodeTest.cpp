#include "text/ExprNode.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Operands are words; a word starting with "!" is refused. The object under test maps each word to
// its truth value, and every leaf evaluation is logged.
struct CTruths
{
    std::map<std::string, bool> values;
    std::string evaluated;
};

int g_liveNodes = 0;

class CWordNode : public CExprNode
{
public:
    CWordNode() { ++g_liveNodes; }
    ~CWordNode() override { --g_liveNodes; }

    CString ParseLeaf(LPCTSTR word, void* context) override
    {
        if (word[0] == '!') return "bad operand";
        m_word = word;
        return CString();
    }
    CString LeafText(void* context) override { return m_word; }
    BOOL EvaluateLeaf(void* context, void* object) override
    {
        auto* truths = static_cast<CTruths*>(object);
        truths->evaluated += m_word.Str();
        return truths->values[m_word.Str()];
    }

    CString m_word;
};

CExprNode* MakeWordNode()
{
    return new CWordNode;
}

CString Parse(LPCTSTR text, std::unique_ptr<CExprNode>& tree)
{
    return ParseExpression(text, tree, nullptr, MakeWordNode, '(', ')');
}

// The tree's shape: "and(or(a,b),c)"; a grouped node is marked with "#".
std::string Shape(CExprNode* node)
{
    std::string text;
    switch (node->m_nType) {
    case CExprNode::kOperand:
        text = node->LeafText(nullptr).Str();
        break;
    case CExprNode::kNot:
        text = "not(" + Shape(node->m_pLeft.get()) + ")";
        break;
    default:
        text = std::string(node->m_nType == CExprNode::kOr ? "or(" : "and(") + Shape(node->m_pLeft.get()) +
               "," + Shape(node->m_pRight.get()) + ")";
    }
    return node->m_bGrouped ? "#" + text : text;
}

} // namespace

TEST(ParseExpression, EmptyOrBlankTextGivesNoTreeAndNoError)
{
    for (LPCTSTR text : {(LPCTSTR) nullptr, "", "  \t "}) {
        std::unique_ptr<CExprNode> tree(MakeWordNode());
        EXPECT_EQ(Parse(text, tree), "");
        EXPECT_EQ(tree, nullptr);
    }
}

TEST(ParseExpression, JoinsLeftToRightWithoutPrecedence)
{
    const std::pair<LPCTSTR, LPCTSTR> cases[] = {
        {"a or b and c", "and(or(a,b),c)"},
        {"a and b or c", "or(and(a,b),c)"},
        {"a b", "or(a,b)"},
        {"a not b", "and(a,not(b))"},
        {"a and not b", "and(a,not(b))"},
        {"not (a or b)", "not(#or(a,b))"},
        {"A AND b Or c", "or(and(A,b),c)"},
        {"x NOT y", "and(x,not(y))"},
        {"((a))", "#a"},
        {"(a)b", "or(#a,b)"},
        {"a and (b or c) d", "or(and(a,#or(b,c)),d)"},
        {"android ore", "or(android,ore)"}, // operators are whole words only
    };
    for (const auto& [text, shape] : cases) {
        std::unique_ptr<CExprNode> tree;
        EXPECT_EQ(Parse(text, tree), "") << text;
        ASSERT_NE(tree, nullptr) << text;
        EXPECT_EQ(Shape(tree.get()), shape) << text;
    }
}

TEST(ParseExpression, ReportsTheOffendingWordAndFreesEverything)
{
    const std::pair<LPCTSTR, LPCTSTR> cases[] = {
        {"not not a", "unexpected 'not' seen"},
        {"and a", "unexpected 'and' seen"},
        {"a or OR b", "unexpected 'OR' seen"},
        {"a )", "unexpected ')' seen"},
        {"(a", "unexpected '(' seen"},
        {"()", "unexpected '(' seen"},
        {"a and (b or (c)", "unexpected '(' seen"},
        {"a and", "operand expected"},
        {"( not )", "operand expected"},
        {"a or (b and not)", "operand expected"},
        {"a and !b", "bad operand"},
    };
    for (const auto& [text, error] : cases) {
        std::unique_ptr<CExprNode> tree(MakeWordNode());
        EXPECT_EQ(Parse(text, tree), error) << text;
        EXPECT_EQ(tree, nullptr) << text;
        EXPECT_EQ(g_liveNodes, 0) << text;
    }
}

TEST(CExprNode, EvaluatesLeftToRightAndStopsWhenTheLeftSideDecides)
{
    struct Case
    {
        LPCTSTR text;
        bool result;
        LPCTSTR evaluated;
    };
    // a is true, b and c false.
    const Case cases[] = {
        {"a or b and c", false, "ac"}, // (a or b) and c: or stops after a
        {"b and c", false, "b"},       {"b or c or a", true, "bca"}, {"not (b or c)", true, "bc"},
        {"a not a", false, "aa"},      {"c b a", true, "cba"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CExprNode> tree;
        ASSERT_EQ(Parse(c.text, tree), "") << c.text;
        CTruths truths{{{"a", true}, {"b", false}, {"c", false}}, ""};
        EXPECT_EQ(tree->Evaluate(nullptr, &truths) != FALSE, c.result) << c.text;
        EXPECT_EQ(truths.evaluated, c.evaluated) << c.text;
    }
    EXPECT_EQ(g_liveNodes, 0);
}

namespace {

std::string Nested(int depth, const std::string& inner)
{
    return std::string(size_t(depth), '(') + inner + std::string(size_t(depth), ')');
}

} // namespace

TEST(ParseExpression, GroupsNestUpToTheBound)
{
    std::unique_ptr<CExprNode> tree;
    ASSERT_EQ(Parse(Nested(kMaxExprGroupDepth, "a and b").c_str(), tree), "");
    EXPECT_EQ(Shape(tree.get()), "#and(a,b)");

    const std::string tooDeep = "groups nested more than " + std::to_string(kMaxExprGroupDepth) + " deep";
    for (const std::string& text : {Nested(kMaxExprGroupDepth + 1, "a"), "b or " + Nested(20000, "a")}) {
        EXPECT_EQ(Parse(text.c_str(), tree).Str(), tooDeep);
        EXPECT_EQ(tree, nullptr);
        EXPECT_EQ(g_liveNodes, 0);
    }
    // An open group is reported as before, however deep.
    EXPECT_EQ(Parse(std::string(20000, '(').c_str(), tree), "unexpected '(' seen");
}

TEST(CExprNode, AChainOfAHundredThousandOperandsEvaluatesAndFrees)
{
    std::string text;
    for (int i = 0; i < 100000; ++i)
        text += "a ";
    text += "and b";
    std::unique_ptr<CExprNode> tree;
    ASSERT_EQ(Parse(text.c_str(), tree), "");
    // (a or a or ... a) and b: the first a decides every or, then b is read.
    CTruths truths{{{"a", true}, {"b", false}}, ""};
    EXPECT_FALSE(tree->Evaluate(nullptr, &truths));
    EXPECT_EQ(truths.evaluated, "ab");
    // All false: every operand is read, left to right.
    CTruths falsehoods{{{"a", false}, {"b", true}}, ""};
    EXPECT_FALSE(tree->Evaluate(nullptr, &falsehoods));
    EXPECT_EQ(falsehoods.evaluated, std::string(100000, 'a'));
    tree.reset();
    EXPECT_EQ(g_liveNodes, 0);
}

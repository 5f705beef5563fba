#include "text/ExprNode.h"

#include "text/AnsiChars.h"
#include "text/Trim.h"

#include <vector>

namespace {

// For each open character among the words, the position of its matching close character; kNoMatch
// for every other word and for an open character that is never closed. One pass, so that deeply
// nested groups cost no more than flat ones.
constexpr size_t kNoMatch = size_t(-1);

std::vector<size_t> MatchGroups(const std::vector<CString>& words, const CString& open, const CString& close)
{
    std::vector<size_t> matches(words.size(), kNoMatch);
    std::vector<size_t> unclosed;
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i] == open) {
            unclosed.push_back(i);
        } else if (words[i] == close && !unclosed.empty()) {
            matches[unclosed.back()] = i;
            unclosed.pop_back();
        }
    }
    return matches;
}

struct CExprParser
{
    const std::vector<CString>& words;
    const std::vector<size_t>& matches;
    void* context;
    ExprNodeFactory factory;
    CString open;
    CString close;

    std::unique_ptr<CExprNode> MakeNode(DWORD type) const
    {
        std::unique_ptr<CExprNode> node(factory());
        node->m_nType = type;
        return node;
    }

    static CString Unexpected(const CString& word)
    {
        CString error;
        error.Format("unexpected '%s' seen", static_cast<LPCTSTR>(word));
        return error;
    }

    static CString TooDeep()
    {
        CString error;
        error.Format("groups nested more than %d deep", kMaxExprGroupDepth);
        return error;
    }

    // Parses words[first, last), which lie inside `depth` groups, into `tree`; on an error the tree
    // stays null.
    CString Parse(size_t first, size_t last, int depth, std::unique_ptr<CExprNode>& tree) const
    {
        std::unique_ptr<CExprNode> result;
        bool expectOperand = true;
        bool pendingNot = false;
        DWORD join = CExprNode::kOr;

        size_t i = first;
        while (i < last) {
            const CString& word = words[i];
            const bool isAnd = word.CompareNoCase("and") == 0;
            const bool isOr = word.CompareNoCase("or") == 0;
            const bool isNot = word.CompareNoCase("not") == 0;
            if (word == close) return Unexpected(word);

            if (!expectOperand) {
                expectOperand = true;
                if (isAnd || isOr) {
                    join = isAnd ? CExprNode::kAnd : CExprNode::kOr;
                    ++i;
                } else {
                    // The word starts the next operand and is read again.
                    join = isNot ? CExprNode::kAnd : CExprNode::kOr;
                }
                continue;
            }

            if (isAnd || isOr || (isNot && pendingNot)) return Unexpected(word);
            if (isNot) {
                pendingNot = true;
                ++i;
                continue;
            }

            std::unique_ptr<CExprNode> node;
            if (word == open) {
                // The group runs to the matching close character, which is not part of it. Inside
                // a group its own groups always close before it does.
                const size_t end = matches[i];
                if (end == kNoMatch || end == i + 1) return Unexpected(open);
                if (depth >= kMaxExprGroupDepth) return TooDeep();
                const CString error = Parse(i + 1, end, depth + 1, node);
                if (!error.IsEmpty()) return error;
                node->m_bGrouped = 1;
                i = end + 1;
            } else {
                node = MakeNode(CExprNode::kOperand);
                const CString error = node->ParseLeaf(word, context);
                if (!error.IsEmpty()) return error;
                ++i;
            }

            if (pendingNot) {
                std::unique_ptr<CExprNode> negation = MakeNode(CExprNode::kNot);
                negation->m_pLeft = std::move(node);
                node = std::move(negation);
                pendingNot = false;
            }
            if (!result) {
                result = std::move(node);
            } else {
                std::unique_ptr<CExprNode> joined = MakeNode(join);
                joined->m_pLeft = std::move(result);
                joined->m_pRight = std::move(node);
                result = std::move(joined);
            }
            expectOperand = false;
        }

        if (expectOperand) return "operand expected";
        tree = std::move(result);
        return CString();
    }
};

// White space and the grouping characters end a word; a grouping character is a word of its own.
std::vector<CString> SplitWords(const CString& text, char open, char close)
{
    std::vector<CString> words;
    CString current;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text[i];
        if (IsAnsiSpace(BYTE(c)) || c == open || c == close) {
            if (!current.IsEmpty()) words.push_back(current);
            current.Empty();
            if (c == open || c == close) words.push_back(CString(c));
        } else {
            current += c;
        }
    }
    if (!current.IsEmpty()) words.push_back(current);
    return words;
}

} // namespace

CExprNode::~CExprNode()
{
    std::vector<std::unique_ptr<CExprNode>> pending;
    if (m_pLeft) pending.push_back(std::move(m_pLeft));
    if (m_pRight) pending.push_back(std::move(m_pRight));
    while (!pending.empty()) {
        std::unique_ptr<CExprNode> node = std::move(pending.back());
        pending.pop_back();
        if (node->m_pLeft) pending.push_back(std::move(node->m_pLeft));
        if (node->m_pRight) pending.push_back(std::move(node->m_pRight));
        // The node goes here with no subtrees left to free.
    }
}

BOOL CExprNode::Evaluate(void* context, void* object)
{
    // The not, or and and nodes above the node in hand, each marked once its right side is under way
    // (the right side's value is then the node's value).
    struct CPendingNode
    {
        CExprNode* m_pNode;
        bool m_bRightSide;
    };
    std::vector<CPendingNode> above;
    CExprNode* node = this;
    for (;;) {
        while (node->m_nType == kNot || node->m_nType == kOr || node->m_nType == kAnd) {
            above.push_back({node, false});
            node = node->m_pLeft.get();
        }
        BOOL value = node->m_nType == kOperand && node->EvaluateLeaf(context, object) ? TRUE : FALSE;
        node = nullptr;
        while (!node && !above.empty()) {
            CPendingNode& parent = above.back();
            const DWORD type = parent.m_pNode->m_nType;
            if (type == kNot) {
                value = value ? FALSE : TRUE;
            } else if (!parent.m_bRightSide && (type == kOr ? !value : value)) {
                // The left side does not decide: the right side gives the value.
                parent.m_bRightSide = true;
                node = parent.m_pNode->m_pRight.get();
                continue;
            }
            above.pop_back();
        }
        if (!node) return value;
    }
}

CString ParseExpression(LPCTSTR text, std::unique_ptr<CExprNode>& tree, void* context,
                        ExprNodeFactory factory, char open, char close)
{
    tree.reset();
    CString trimmed(text);
    TrimText(trimmed);
    if (trimmed.IsEmpty()) return CString();
    const std::vector<CString> words = SplitWords(trimmed, open, close);
    const std::vector<size_t> matches = MatchGroups(words, CString(open), CString(close));
    const CExprParser parser{words, matches, context, factory, CString(open), CString(close)};
    return parser.Parse(0, words.size(), 0, tree);
}

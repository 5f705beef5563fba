#include "text/ExprNode.h"

#include "text/AnsiChars.h"
#include "text/Trim.h"

#include <vector>

namespace {

struct CExprParser
{
    const std::vector<CString>& words;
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

    // Parses words[first, last) into `tree`; on an error the tree stays null.
    CString Parse(size_t first, size_t last, std::unique_ptr<CExprNode>& tree) const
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
                // The group runs to the matching close character, which is not part of it.
                size_t end = i + 1;
                int depth = 1;
                for (; end < last; ++end) {
                    if (words[end] == open)
                        ++depth;
                    else if (words[end] == close && --depth == 0)
                        break;
                }
                if (end >= last || end == i + 1) return Unexpected(open);
                const CString error = Parse(i + 1, end, node);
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

BOOL CExprNode::Evaluate(void* context, void* object)
{
    switch (m_nType) {
    case kOperand:
        return EvaluateLeaf(context, object) ? TRUE : FALSE;
    case kNot:
        return m_pLeft->Evaluate(context, object) ? FALSE : TRUE;
    case kOr:
        return m_pLeft->Evaluate(context, object) ? TRUE : m_pRight->Evaluate(context, object);
    case kAnd:
        return m_pLeft->Evaluate(context, object) ? m_pRight->Evaluate(context, object) : FALSE;
    default:
        return FALSE;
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
    const CExprParser parser{words, context, factory, CString(open), CString(close)};
    return parser.Parse(0, words.size(), tree);
}

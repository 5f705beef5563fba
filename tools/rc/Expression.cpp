/*
 * Evaluates integer expressions straight from the token list by precedence climbing, without
 * building a tree. The evaluator holds a reference to the caller's position, so consuming a token
 * moves that position, and it relies on the End token to stop it instead of testing bounds. The
 * two entry points differ only in the lowest precedence they accept.
 */
#include "tools/rc/Expression.h"

namespace rc {

namespace {

struct BinaryOperator
{
    const char* spelling;
    int precedence; // higher binds tighter
};

const BinaryOperator kBinaryOperators[] = {
    {"||", 1}, {"&&", 2}, {"|", 3},  {"^", 4},  {"&", 5}, {"==", 6}, {"!=", 6}, {"<", 7},  {">", 7},
    {"<=", 7}, {">=", 7}, {"<<", 8}, {">>", 8}, {"+", 9}, {"-", 9},  {"*", 10}, {"/", 10}, {"%", 10},
};

// The precedence of '|' in the table above.
const int kOrPrecedence = 3;

// Null for a token that is no binary operator, End included; that is how Binary learns that the
// expression is over.
const BinaryOperator* FindBinary(const Token& token)
{
    if (token.kind != TokenKind::Punct) return nullptr;
    for (const BinaryOperator& op : kBinaryOperators) {
        if (token.text == op.spelling) return &op;
    }
    return nullptr;
}

class CEvaluator
{
public:
    CEvaluator(const std::vector<Token>& tokens, size_t& pos) : m_tokens(tokens), m_pos(pos) {}

    // Reads one operand, then folds in the operators that bind at least as tightly as
    // minPrecedence. In 2 + 3 * 4 the '+' (9) asks for a right side of at least 10, which takes 3
    // * 4 = 12, and the result is 14.
    int64_t Binary(int minPrecedence)
    {
        int64_t left = Unary();
        for (;;) {
            const Token& token = m_tokens[m_pos];
            const BinaryOperator* op = FindBinary(token);
            if (!op || op->precedence < minPrecedence) return left;
            ++m_pos;
            // One level higher, so that equal operators group from the left: 10 - 4 - 3 leaves the
            // second '-' to this loop and gives 3, not 9.
            const int64_t right = Binary(op->precedence + 1);
            left = Apply(token, left, right);
        }
    }

private:
    int64_t Unary()
    {
        const Token& token = m_tokens[m_pos];
        if (token.Is("-") || token.Is("+") || token.Is("~") || token.Is("!")) {
            ++m_pos;
            const int64_t value = Unary();
            // Negated as unsigned, because negating the lowest int64_t directly is undefined.
            if (token.Is("-")) return int64_t(0 - uint64_t(value));
            if (token.Is("~")) return ~value;
            if (token.Is("!")) return !value;
            return value;
        }
        return Primary();
    }

    int64_t Primary()
    {
        const Token& token = m_tokens[m_pos];
        if (token.Is("(")) {
            ++m_pos;
            const int64_t value = Binary(1);
            if (!m_tokens[m_pos].Is(")"))
                throw CRcError(m_tokens[m_pos].where, "expected ')' but found " + m_tokens[m_pos].Describe());
            ++m_pos;
            return value;
        }
        if (token.kind == TokenKind::Number) {
            if (!token.valid)
                throw CRcError(token.where, "'" + token.text + "' is not an integer of 32 bits");
            ++m_pos;
            return token.number;
        }
        if (token.kind == TokenKind::Identifier)
            throw CRcError(token.where, "undefined identifier '" + token.text + "'");
        throw CRcError(token.where, "expected a number but found " + token.Describe());
    }

    static int64_t Apply(const Token& op, int64_t a, int64_t b)
    {
        const std::string& s = op.text;
        if ((s == "/" || s == "%") && b == 0) throw CRcError(op.where, "division by zero");
        if (s == "||") return a || b;
        if (s == "&&") return a && b;
        if (s == "|") return a | b;
        if (s == "^") return a ^ b;
        if (s == "&") return a & b;
        if (s == "==") return a == b;
        if (s == "!=") return a != b;
        if (s == "<") return a < b;
        if (s == ">") return a > b;
        if (s == "<=") return a <= b;
        if (s == ">=") return a >= b;
        if (s == "<<" || s == ">>") {
            if (b < 0 || b > 62) throw CRcError(op.where, "shift count out of range");
            return s == "<<" ? int64_t(uint64_t(a) << b) : a >> b;
        }
        // Wrapping arithmetic: a silly expression gives a silly id (refused by range checks), never a crash.
        if (s == "+") return int64_t(uint64_t(a) + uint64_t(b));
        if (s == "-") return int64_t(uint64_t(a) - uint64_t(b));
        if (s == "*") return int64_t(uint64_t(a) * uint64_t(b));
        // Dividing the lowest int64_t by -1 overflows, which is undefined, so -1 never reaches the
        // division below.
        if (b == -1) return s == "/" ? int64_t(0 - uint64_t(a)) : 0;
        if (s == "/") return a / b;
        return a % b;
    }

    const std::vector<Token>& m_tokens;
    size_t& m_pos;
};

} // namespace

// Identifiers are left out; a caller that wants the evaluator's "undefined identifier" error has
// to let them through itself.
bool StartsExpression(const Token& token)
{
    return token.kind == TokenKind::Number || token.Is("(") || token.Is("-") || token.Is("+") ||
           token.Is("~") || token.Is("!");
}

int64_t EvaluateExpression(const std::vector<Token>& tokens, size_t& pos)
{
    return CEvaluator(tokens, pos).Binary(1);
}

// For 1 + 2 | 4 this returns 3 and leaves pos on the '|', whose precedence 3 is below the minimum
// of 4.
int64_t EvaluateOrOperand(const std::vector<Token>& tokens, size_t& pos)
{
    return CEvaluator(tokens, pos).Binary(kOrPrecedence + 1);
}

} // namespace rc

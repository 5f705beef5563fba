#pragma once
// Integer expressions, for ids in statements and for #if: C's operators and precedence, without ?:.

#include "tools/rc/Token.h"

namespace rc {

// Whether an expression can begin with this token.
bool StartsExpression(const Token& token);

// Evaluates the expression at tokens[pos] and moves pos past it, stopping before the first token that
// cannot continue it. An identifier left in the expression is an error (the preprocessor has expanded
// every macro; #if has replaced the names it does not know by 0). The list ends with an End token.
int64_t EvaluateExpression(const std::vector<Token>& tokens, size_t& pos);

// The same for an operand of '|': stops before '|' and the operators that bind less tightly, so that
// style lists, where NOT can stand between the '|'s, read the operands one by one.
int64_t EvaluateOrOperand(const std::vector<Token>& tokens, size_t& pos);

} // namespace rc

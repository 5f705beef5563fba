#pragma once
// The pieces the bracket commands share: splitting a body at a separator outside nested constructs,
// appending under the output bound, and the arithmetic and string-function commands.

#include "platform/base/Array.h"
#include "platform/base/String.h"

namespace bracket_markup {

// Exactly `count` parts of the text split at the separator outside nested brackets, empty parts kept,
// the last part taking the rest; FALSE when there are fewer.
BOOL SplitIntoParts(const CString& text, char separator, int count, CStringArray& parts);
// Appends without going beyond kMaxBracketOutput.
void AppendBounded(CString& out, const CString& more);

// "a": "s" or "p", the kind letter and the items.
CString EvalArithmetic(const CString& prefix, const CString& rest);
// "x": the function letter and its arguments.
CString EvalStringFunction(const CString& prefix, const CString& rest);

} // namespace bracket_markup

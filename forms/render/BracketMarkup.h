#pragma once
// The bracket markup of designed texts: small functions written in square brackets ("[e, - ,<RegNo>]",
// "[5lab]", "[asn1 2 3]") that make text conditional, compare, convert case, pad, join lines, add or
// multiply amounts, take parts of texts and protect commas and underscores from the layout. A pure text
// transformation that runs after the angle fields are filled and before the brace codes are laid out.
// The texts come from forms and imported templates, so nesting and the length of what is made are
// bounded.

#include "platform/base/String.h"

// Constructs nested deeper than this expand to nothing.
inline constexpr int kMaxBracketNesting = 64;
// No expansion grows beyond this many characters; longer results are cut.
inline constexpr int kMaxBracketOutput = 1 << 20;

// Every construct of the text evaluated; a text without "[" comes back unchanged. "\[" outside a
// construct is a literal "[", inside one it stays as written and becomes "[" when that part is expanded.
// An unclosed construct is dropped with the rest of the text; a "]" without its "[" is kept.
CString ExpandBracketMarkup(LPCTSTR text);
// One construct's body, without its brackets: prefix, command letter, rest.
CString EvalBracketConstruct(const CString& body);

#pragma once
// The tokens of a resource script, after the preprocessor has expanded its macros.

#include "tools/rc/Error.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rc {

enum class TokenKind
{
    Identifier,
    Number,
    String,
    Punct,
    Other, // a character no statement accepts; an error only where it is used
    End,   // closes every token list
};

struct Token
{
    TokenKind kind = TokenKind::End;
    std::string text;    // the spelling, for identifiers, numbers, punctuators and the rest
    int64_t number = 0;  // Number
    bool valid = true;   // Number: false when the spelling is no integer that fits 32 bits
    bool isLong = false; // Number: an L suffix (inline data stores such a number as a DWORD)
    bool isWide = false; // String: an L"..." literal
    std::string narrow;  // String, narrow: the Windows-1252 bytes
    std::u16string wide; // String, wide: the UTF-16 code units
    SourceLocation where;

    bool Is(std::string_view punct) const { return kind == TokenKind::Punct && text == punct; }
    // Keywords of resource scripts are not case-sensitive.
    bool IsKeyword(std::string_view word) const;
    std::u16string ToUtf16() const;
    // The token as a message quotes it.
    std::string Describe() const;
};

// Splits one logical line (comments already removed) into tokens. Throws CRcError for a string literal
// that is unterminated, holds an unknown escape, or a character Windows-1252 cannot hold.
std::vector<Token> Tokenize(std::string_view line, const SourceLocation& where);

} // namespace rc

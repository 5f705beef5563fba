/*
 * Cuts one logical line into tokens. Tokenize looks at the first character to choose between
 * string, identifier, number and punctuation, and hands strings to CStringLexer and the digits of
 * numbers to ReadNumber. Strings that cannot be read throw at once, whereas a bad number or a
 * stray character still yields a token, marked as such, so the code that uses it can decide.
 */
#include "tools/rc/Cp1252.h"
#include "tools/rc/Token.h"

#include <cstdio>

namespace rc {

namespace {

bool IsIdentifierStart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool IsIdentifierChar(char c)
{
    return IsIdentifierStart(c) || IsDigit(c);
}

int HexValue(char c)
{
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string CodePointName(char32_t u)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", unsigned(u));
    return buffer;
}

// A pp-number: digits and letters run together. C reads a leading 0 as octal; the ids come from headers
// that C++ code includes as well, so both must read them alike.
void ReadNumber(Token& token)
{
    const std::string& s = token.text;
    size_t i = 0;
    int base = 10;
    // A lone 0 fails the length test and is read as decimal, which gives the same value.
    if (s.size() > 1 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        i = 2;
    } else if (s.size() > 1 && s[0] == '0') {
        base = 8;
        i = 1;
    }
    const size_t firstDigit = i;
    uint64_t value = 0;
    for (; i < s.size(); ++i) {
        const int digit = HexValue(s[i]);
        // Stops at the first character that is no digit of the base; the suffix loop then judges
        // it. So 010 is 8, while 08 stops at the 8 and becomes invalid.
        if (digit < 0 || digit >= base) break;
        value = value * base + digit;
        // Numbers are limited to 32 bits. Testing after each digit also keeps the 64-bit value
        // from overflowing, however long the number is.
        if (value > 0xFFFFFFFFu) {
            token.valid = false;
            return;
        }
    }
    // Catches 0x without a digit behind it.
    if (base == 16 && i == firstDigit) token.valid = false;
    // Accepts L and U in either case, in any number and order; anything else, such as the point in
    // 1.5, makes the number invalid.
    for (; i < s.size(); ++i) {
        if (s[i] == 'L' || s[i] == 'l')
            token.isLong = true;
        else if (s[i] != 'U' && s[i] != 'u')
            token.valid = false;
    }
    token.number = int64_t(value);
}

// Reads a single string literal, gathering bytes for a narrow string or UTF-16 units for a wide
// one. It keeps a reference to the location, which must outlive it; Tokenize uses it as a
// temporary.
class CStringLexer
{
public:
    CStringLexer(std::string_view line, size_t pos, bool wide, const SourceLocation& where)
        : m_line(line), m_pos(pos), m_wide(wide), m_where(where)
    {
    }

    // Reads from the opening quote to past the closing one; returns the position after it.
    size_t Read(Token& token)
    {
        ++m_pos; // the opening quote
        for (;;) {
            if (m_pos >= m_line.size()) throw CRcError(m_where, "unterminated string");
            const char c = m_line[m_pos];
            if (c == '"') {
                // Two quotes in a row stand for one, as an alternative to \".
                if (m_pos + 1 < m_line.size() && m_line[m_pos + 1] == '"') {
                    Append('"');
                    m_pos += 2;
                    continue;
                }
                ++m_pos;
                break;
            }
            if (c == '\\') {
                ReadEscape();
                continue;
            }
            char32_t u;
            if (!DecodeUtf8(m_line, m_pos, u)) throw CRcError(m_where, "malformed UTF-8 in string");
            unsigned char byte;
            // Applies to wide strings too: a character outside Windows-1252 can be given there
            // just as a numeric escape, for example L"\x4E2D".
            if (!UnicodeToCp1252(u, &byte))
                throw CRcError(m_where, "character " + CodePointName(u) + " has no Windows-1252 code");
            Append(byte);
        }
        token.isWide = m_wide;
        if (m_wide)
            token.wide = std::move(m_units);
        else
            token.narrow = std::move(m_bytes);
        return m_pos;
    }

private:
    // A character of the script: one Windows-1252 byte, which a wide string holds as its Unicode value.
    void Append(unsigned char byte)
    {
        if (m_wide)
            m_units += Cp1252ToUtf16(byte);
        else
            m_bytes += char(byte);
    }

    // A numeric escape: a code unit in a wide string, a Windows-1252 byte in a narrow one.
    void AppendValue(unsigned value)
    {
        // No code page conversion here: L"\x80" holds the unit 0x0080, whereas a euro sign typed
        // in the script, byte 0x80 in Windows-1252, becomes 0x20AC.
        if (m_wide) {
            m_units += char16_t(value);
        } else {
            // Just octal escapes can get here with too large a value: \777 is 511, while two hex
            // digits end at 255.
            if (value > 0xFF) throw CRcError(m_where, "escape value out of range for a narrow string");
            m_bytes += char(value);
        }
    }

    void ReadEscape()
    {
        ++m_pos; // the backslash
        if (m_pos >= m_line.size()) throw CRcError(m_where, "unterminated string");
        const char c = m_line[m_pos++];
        switch (c) {
        case 'n':
            return Append('\n');
        case 't':
            return Append('\t');
        case 'r':
            return Append('\r');
        case '\\':
            return Append('\\');
        case '"':
            return Append('"');
        case '\'':
            return Append('\'');
        case 'x': {
            // Two hex digits at most in a narrow string, four in a wide one, so that "\x41BC" reads "ABC".
            const int maxDigits = m_wide ? 4 : 2;
            unsigned value = 0;
            int digits = 0;
            while (digits < maxDigits && m_pos < m_line.size() && HexValue(m_line[m_pos]) >= 0) {
                value = value * 16 + HexValue(m_line[m_pos++]);
                ++digits;
            }
            if (digits == 0) throw CRcError(m_where, "\\x without hex digits");
            return AppendValue(value);
        }
        default:
            if (c >= '0' && c <= '7') {
                // Takes up to three octal digits, the first of which is already read: \101 is 64 +
                // 0 + 1 = 65, the letter A. \0 puts a zero into the string without ending it.
                unsigned value = c - '0';
                for (int digits = 1; digits < 3 && m_pos < m_line.size(); ++digits) {
                    const char d = m_line[m_pos];
                    if (d < '0' || d > '7') break;
                    value = value * 8 + (d - '0');
                    ++m_pos;
                }
                return AppendValue(value);
            }
            // Unknown escapes are refused rather than kept: a lone backslash is almost always a mistake.
            throw CRcError(m_where, std::string("unknown escape \\") + c + " (write \\\\ for a backslash)");
        }
    }

    std::string_view m_line;
    size_t m_pos;
    bool m_wide;
    const SourceLocation& m_where;
    std::string m_bytes;
    std::u16string m_units;
};

const char* const kTwoCharPuncts[] = {"<<", ">>", "<=", ">=", "==", "!=", "&&", "||", "##"};
const std::string_view kOneCharPuncts = "{}(),|&~!+-*/%<>^=#:;?[].";

} // namespace

// Ignores the case of the token but not of word, which must be given in upper case: a lower-case
// letter in it can never match.
bool Token::IsKeyword(std::string_view word) const
{
    if (kind != TokenKind::Identifier || text.size() != word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
        char c = text[i];
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        if (c != word[i]) return false;
    }
    return true;
}

std::u16string Token::ToUtf16() const
{
    if (isWide) return wide;
    std::u16string units;
    units.reserve(narrow.size());
    // The unsigned type keeps bytes from 0x80 up from turning negative before the conversion.
    for (unsigned char c : narrow)
        units += Cp1252ToUtf16(c);
    return units;
}

std::string Token::Describe() const
{
    switch (kind) {
    case TokenKind::End:
        return "end of file";
    case TokenKind::String:
        return "a string";
    default:
        return "'" + text + "'";
    }
}

std::vector<Token> Tokenize(std::string_view line, const SourceLocation& where)
{
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\f' || c == '\v' || c == '\r') {
            ++i;
            continue;
        }
        Token token;
        token.where = where;
        // The L must touch the quote; with a space between them it is an identifier followed by a
        // narrow string.
        const bool wideString = c == 'L' && i + 1 < line.size() && line[i + 1] == '"';
        if (c == '"' || wideString) {
            token.kind = TokenKind::String;
            i = CStringLexer(line, wideString ? i + 1 : i, wideString, where).Read(token);
        } else if (IsIdentifierStart(c)) {
            const size_t start = i;
            while (i < line.size() && IsIdentifierChar(line[i]))
                ++i;
            token.kind = TokenKind::Identifier;
            token.text = std::string(line.substr(start, i - start));
        } else if (IsDigit(c)) {
            const size_t start = i;
            // Takes letters and points along, so 12abc is one invalid number rather than a number
            // and a name. A minus sign is not part of it but a token of its own.
            while (i < line.size() && (IsIdentifierChar(line[i]) || line[i] == '.'))
                ++i;
            token.kind = TokenKind::Number;
            token.text = std::string(line.substr(start, i - start));
            ReadNumber(token);
        } else {
            token.kind = TokenKind::Punct;
            // Pairs are tried before single characters, or << would come out as two tokens. At
            // most one pair can match, so the loop need not stop early.
            for (const char* two : kTwoCharPuncts) {
                if (line.substr(i, 2) == two) token.text = two;
            }
            if (token.text.empty() && kOneCharPuncts.find(c) != std::string_view::npos)
                token.text = std::string(1, c);
            if (token.text.empty()) {
                // Anything else, taken as one UTF-8 sequence where it is one, so a message can quote it.
                token.kind = TokenKind::Other;
                size_t next = i;
                char32_t u;
                // A byte that starts no proper UTF-8 sequence is taken alone, so the loop still
                // moves on.
                if (!DecodeUtf8(line, next, u)) next = i + 1;
                token.text = std::string(line.substr(i, next - i));
            }
            // Works because text holds exactly the bytes taken from the line.
            i += token.text.size();
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

} // namespace rc

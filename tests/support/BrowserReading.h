#pragma once
// A page's bytes read as a browser reads a file without a byte order mark or a server's word: the
// encoding named by the first meta element of the first 1024 bytes (the HTML standard's prescan), then
// the bytes decoded in it. Kept apart from the program's own reading, so that a test of what the program
// writes does not check it against itself.

#include "platform/base/Codepage.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace browser_reading {

inline char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}

inline bool IsSpace(char c)
{
    return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ';
}

inline bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

inline bool At(std::string_view bytes, size_t at, std::string_view lowerWord)
{
    if (at + lowerWord.size() > bytes.size()) return false;
    for (size_t n = 0; n < lowerWord.size(); ++n)
        if (Lower(bytes[at + n]) != lowerWord[n]) return false;
    return true;
}

// The standard's "get an attribute": false when the tag ends.
inline bool GetAttribute(std::string_view bytes, size_t& at, std::string& name, std::string& value)
{
    name.clear();
    value.clear();
    while (at < bytes.size() && (IsSpace(bytes[at]) || bytes[at] == '/'))
        ++at;
    if (at >= bytes.size() || bytes[at] == '>') return false;
    for (; at < bytes.size(); ++at) {
        const char c = bytes[at];
        if (c == '=' && !name.empty()) break;
        if (IsSpace(c) || c == '/' || c == '>') break;
        name += Lower(c);
    }
    while (at < bytes.size() && IsSpace(bytes[at]))
        ++at;
    if (at >= bytes.size() || bytes[at] != '=') return true;
    ++at;
    while (at < bytes.size() && IsSpace(bytes[at]))
        ++at;
    if (at < bytes.size() && (bytes[at] == '"' || bytes[at] == '\'')) {
        const char quote = bytes[at++];
        for (; at < bytes.size() && bytes[at] != quote; ++at)
            value += Lower(bytes[at]);
        ++at;
        return true;
    }
    for (; at < bytes.size() && !IsSpace(bytes[at]) && bytes[at] != '>'; ++at)
        value += Lower(bytes[at]);
    return true;
}

// The standard's "extract a character encoding from a meta element" on a content attribute.
inline std::string ContentEncoding(const std::string& content)
{
    for (size_t at = content.find("charset"); at != std::string::npos; at = content.find("charset", at)) {
        at += 7;
        while (at < content.size() && IsSpace(content[at]))
            ++at;
        if (at >= content.size() || content[at] != '=') continue;
        ++at;
        while (at < content.size() && IsSpace(content[at]))
            ++at;
        if (at < content.size() && (content[at] == '"' || content[at] == '\'')) {
            const size_t close = content.find(content[at], at + 1);
            return close == std::string::npos ? "" : content.substr(at + 1, close - at - 1);
        }
        const size_t start = at;
        while (at < content.size() && !IsSpace(content[at]) && content[at] != ';')
            ++at;
        return content.substr(start, at - start);
    }
    return "";
}

// The encoding's name as a browser knows it, for the few names the tests meet; other names as written.
inline std::string EncodingOf(std::string label)
{
    while (!label.empty() && IsSpace(label.back()))
        label.pop_back();
    label.erase(0, std::min(label.size(), label.find_first_not_of("\t\n\f\r ")));
    for (const char* name : {"windows-1252", "cp1252", "iso-8859-1", "latin1", "us-ascii", "ascii"})
        if (label == name) return "windows-1252";
    for (const char* name : {"utf-8", "utf8", "unicode-1-1-utf-8"})
        if (label == name) return "utf-8";
    return label;
}

// The encoding the prescan finds, in lower case; empty when the page names none where it is looked for.
inline std::string PrescanEncoding(std::string_view bytes)
{
    bytes = bytes.substr(0, 1024);
    for (size_t at = 0; at < bytes.size();) {
        if (At(bytes, at, "<!--")) {
            // The end of a "-->" whose dashes may be those of the opening.
            size_t close = bytes.find("-->", at + 2);
            if (close == std::string_view::npos) return "";
            at = close + 3;
        } else if (At(bytes, at, "<meta") && at + 5 < bytes.size() &&
                   (IsSpace(bytes[at + 5]) || bytes[at + 5] == '/')) {
            at += 6;
            std::string name, value, charset, seen = "|";
            bool gotPragma = false;
            int needPragma = -1; // unknown
            while (GetAttribute(bytes, at, name, value)) {
                if (seen.find("|" + name + "|") != std::string::npos) continue;
                seen += name + "|";
                if (name == "http-equiv" && value == "content-type") {
                    gotPragma = true;
                } else if (name == "content" && charset.empty()) {
                    const std::string named = ContentEncoding(value);
                    if (!named.empty()) {
                        charset = named;
                        needPragma = 1;
                    }
                } else if (name == "charset") {
                    charset = value;
                    needPragma = 0;
                }
            }
            if (needPragma < 0 || (needPragma == 1 && !gotPragma) || charset.empty()) continue;
            return EncodingOf(charset);
        } else if (bytes[at] == '<' && at + 1 < bytes.size() &&
                   (IsLetter(bytes[at + 1]) ||
                    (bytes[at + 1] == '/' && at + 2 < bytes.size() && IsLetter(bytes[at + 2])))) {
            while (at < bytes.size() && !IsSpace(bytes[at]) && bytes[at] != '>')
                ++at;
            std::string name, value;
            while (GetAttribute(bytes, at, name, value)) {
            }
            ++at;
        } else if (At(bytes, at, "<!") || At(bytes, at, "</") || At(bytes, at, "<?")) {
            const size_t close = bytes.find('>', at);
            if (close == std::string_view::npos) return "";
            at = close + 1;
        } else {
            ++at;
        }
    }
    return "";
}

// The page's text in UTF-8 as a browser shows it; none when the page names no encoding the test knows:
// the browser would then guess, as its user's settings say.
inline std::optional<std::string> ReadPage(std::string_view bytes)
{
    const std::string encoding = PrescanEncoding(bytes);
    if (encoding == "windows-1252") return Cp1252ToUtf8(bytes);
    if (encoding == "utf-8") return std::string(bytes);
    return std::nullopt;
}

} // namespace browser_reading

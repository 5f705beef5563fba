#include "forms/text/HtmlPageFile.h"

#include "platform/base/Codepage.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// A browser looks for the declaration of a page's encoding in this many bytes at its start.
constexpr size_t kDeclarationWindow = 1024;
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kCharsetDeclaration = "<meta charset=\"windows-1252\">";
constexpr std::string_view kHttpEquivDeclaration =
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">";

// The names of the encodings that browsers read as Windows-1252 and as UTF-8.
constexpr std::string_view kWindows1252Names[] = {
    "ansi_x3.4-1968", "ascii",        "cp1252",   "cp819",      "csisolatin1",     "ibm819", "iso-8859-1",
    "iso-ir-100",     "iso8859-1",    "iso88591", "iso_8859-1", "iso_8859-1:1987", "l1",     "latin1",
    "us-ascii",       "windows-1252", "x-cp1252"};
constexpr std::string_view kUtf8Names[] = {
    "unicode-1-1-utf-8", "unicode11utf8", "unicode20utf8", "utf-8", "utf8", "x-unicode20utf8"};

enum class EDeclared
{
    kNothing,
    kWindows1252,
    kUtf8,
    kOther,
};

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string Lowered(std::string_view text)
{
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), Lower);
    return lowered;
}

bool StartsWithNoCase(std::string_view text, size_t at, std::string_view word)
{
    return text.size() - std::min(at, text.size()) >= word.size() &&
           Lowered(text.substr(at, word.size())) == word;
}

// A tag among the first bytes of a page: its name in lower case ("!doctype" for the doctype), where it
// ends, and its attributes, names in lower case.
struct CStartTag
{
    std::string name;
    size_t end = 0;
    std::vector<std::pair<std::string, std::string>> attributes;

    const std::string* Find(std::string_view attribute) const
    {
        for (const auto& [key, value] : attributes)
            if (key == attribute) return &value;
        return nullptr;
    }
};

// The attributes of a tag from `at` up to its ">": names up to "=", a blank, "/" or ">", values quoted or
// up to a blank or ">". FALSE when the tag does not end within the text.
bool ReadAttributes(std::string_view page, size_t& at, CStartTag& tag)
{
    for (;;) {
        while (at < page.size() && (IsSpace(page[at]) || page[at] == '/'))
            ++at;
        if (at >= page.size()) return false;
        if (page[at] == '>') {
            tag.end = ++at;
            return true;
        }
        const size_t nameStart = at;
        while (at < page.size() && page[at] != '=' && page[at] != '>' && page[at] != '/' &&
               !IsSpace(page[at]))
            ++at;
        std::string name = Lowered(page.substr(nameStart, at - nameStart));
        while (at < page.size() && IsSpace(page[at]))
            ++at;
        std::string value;
        if (at < page.size() && page[at] == '=') {
            ++at;
            while (at < page.size() && IsSpace(page[at]))
                ++at;
            if (at < page.size() && (page[at] == '"' || page[at] == '\'')) {
                const size_t close = page.find(page[at], at + 1);
                if (close == std::string_view::npos) return false;
                value = page.substr(at + 1, close - at - 1);
                at = close + 1;
            } else {
                const size_t valueStart = at;
                while (at < page.size() && page[at] != '>' && !IsSpace(page[at]))
                    ++at;
                value = page.substr(valueStart, at - valueStart);
            }
        }
        tag.attributes.emplace_back(std::move(name), std::move(value));
    }
}

// The start tags and the doctype that the first bytes of the page hold whole, in order, comments passed
// over as a browser passes over them.
std::vector<CStartTag> ReadStartTags(std::string_view page)
{
    page = page.substr(0, kDeclarationWindow);
    std::vector<CStartTag> tags;
    size_t at = 0;
    while (at < page.size()) {
        if (page[at] != '<') {
            ++at;
            continue;
        }
        if (StartsWithNoCase(page, at, "<!--")) {
            const size_t close = page.find("-->", at + 2);
            if (close == std::string_view::npos) break;
            at = close + 3;
            continue;
        }
        const size_t nameStart = ++at;
        // A "<" of the text, as in "1 < 2", opens no tag.
        if (at < page.size() && !IsAsciiLetter(page[at]) && page[at] != '!' && page[at] != '/' &&
            page[at] != '?')
            continue;
        while (at < page.size() && page[at] != '>' && page[at] != '/' && !IsSpace(page[at]))
            ++at;
        CStartTag tag;
        tag.name = Lowered(page.substr(nameStart, at - nameStart));
        if (!ReadAttributes(page, at, tag)) break;
        if (!tag.name.empty() && tag.name[0] != '/') tags.push_back(std::move(tag));
    }
    return tags;
}

// The encoding a "content" attribute names after "charset=", as the HTML standard reads it.
std::string ContentCharset(std::string_view content)
{
    const std::string lowered = Lowered(content);
    for (size_t at = lowered.find("charset"); at != std::string::npos; at = lowered.find("charset", at)) {
        at += 7;
        while (at < content.size() && IsSpace(content[at]))
            ++at;
        if (at >= content.size() || content[at] != '=') continue;
        ++at;
        while (at < content.size() && IsSpace(content[at]))
            ++at;
        if (at >= content.size()) return {};
        if (content[at] == '"' || content[at] == '\'') {
            const size_t close = content.find(content[at], at + 1);
            return close == std::string_view::npos ? std::string()
                                                   : std::string(content.substr(at + 1, close - at - 1));
        }
        const size_t start = at;
        while (at < content.size() && content[at] != ';' && !IsSpace(content[at]))
            ++at;
        return std::string(content.substr(start, at - start));
    }
    return {};
}

EDeclared Classify(std::string_view name)
{
    while (!name.empty() && IsSpace(name.front()))
        name.remove_prefix(1);
    while (!name.empty() && IsSpace(name.back()))
        name.remove_suffix(1);
    const std::string lowered = Lowered(name);
    if (std::find(std::begin(kWindows1252Names), std::end(kWindows1252Names), lowered) !=
        std::end(kWindows1252Names))
        return EDeclared::kWindows1252;
    if (std::find(std::begin(kUtf8Names), std::end(kUtf8Names), lowered) != std::end(kUtf8Names))
        return EDeclared::kUtf8;
    return EDeclared::kOther;
}

// What the first meta element that names an encoding names.
EDeclared FindDeclaration(const std::vector<CStartTag>& tags)
{
    for (const CStartTag& tag : tags) {
        if (tag.name != "meta") continue;
        if (const std::string* charset = tag.Find("charset")) return Classify(*charset);
        const std::string* pragma = tag.Find("http-equiv");
        const std::string* content = tag.Find("content");
        if (!pragma || !content || Lowered(*pragma) != "content-type") continue;
        const std::string named = ContentCharset(*content);
        if (!named.empty()) return Classify(named);
    }
    return EDeclared::kNothing;
}

bool IsHtml5Doctype(const CStartTag& tag)
{
    return tag.name == "!doctype" && tag.attributes.size() == 1 && tag.attributes[0].first == "html" &&
           tag.attributes[0].second.empty();
}

// Where the declaration goes: right after the head's start tag, else after the doctype, when it ends
// within the bytes a browser looks at; npos for the start of the page.
size_t FindDeclarationPlace(const std::vector<CStartTag>& tags, size_t length)
{
    const auto fits = [&](const CStartTag& tag) { return tag.end + length <= kDeclarationWindow; };
    const auto head =
        std::find_if(tags.begin(), tags.end(), [](const CStartTag& tag) { return tag.name == "head"; });
    if (head != tags.end() && fits(*head)) return head->end;
    // After the doctype rather than before it, which would put the browser in its quirks mode.
    if (!tags.empty() && tags.front().name == "!doctype" && fits(tags.front())) return tags.front().end;
    return std::string::npos;
}

} // namespace

void MakeHtmlPageFileLines(CStringArray& lines)
{
    std::string page;
    for (int n = 0; n < lines.GetSize(); ++n) {
        if (n > 0) page += kLineEnd;
        page += lines[n].View();
    }
    const std::vector<CStartTag> tags = ReadStartTags(page);
    switch (FindDeclaration(tags)) {
    case EDeclared::kNothing:
        break;
    case EDeclared::kUtf8:
        for (int n = 0; n < lines.GetSize(); ++n)
            lines[n] = CString(Cp1252ToUtf8(lines[n].View()));
        return;
    case EDeclared::kWindows1252:
    case EDeclared::kOther:
        return;
    }
    const bool html5 = !tags.empty() && IsHtml5Doctype(tags.front());
    const std::string_view declaration = html5 ? kCharsetDeclaration : kHttpEquivDeclaration;
    const size_t at = FindDeclarationPlace(tags, declaration.size());
    if (at == std::string::npos) {
        lines.InsertAt(0, CString(declaration));
        return;
    }
    // The lines were split at their line ends, so that none holds one; split again, they are the same
    // lines with the declaration inside one of them.
    const std::string declared = page.substr(0, at) + std::string(declaration) + page.substr(at);
    lines.RemoveAll();
    size_t start = 0;
    for (size_t end; (end = declared.find(kLineEnd, start)) != std::string::npos;
         start = end + kLineEnd.size())
        lines.Add(CString(std::string_view(declared).substr(start, end - start)));
    lines.Add(CString(std::string_view(declared).substr(start)));
}

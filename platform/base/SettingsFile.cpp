/*
 * Turns trees of settings keys into text and rebuilds them from it. Writing walks each root's tree
 * and escapes names and texts so that the byte which ends a field cannot occur inside it; reading
 * can therefore split a line at plain delimiters before it decodes anything. The reader goes line
 * by line and remembers the key of the latest key line, to which the value lines after it belong,
 * so the order of lines matters. The caller owns the root keys; both directions only work on what
 * hangs below them.
 */
#include "platform/base/SettingsFile.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace {

const char kFirstLine[] = "; Pellidor settings, format 1\n";

int HexDigit(char ch)
{
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    return -1;
}

// The percent sign is itself escaped, so each one in the output starts an escape and Unescape can
// reverse the text exactly. With '"' as `closing`, the text a"b% becomes a%22b%25.
void AppendEscaped(std::string& out, std::string_view text, char closing)
{
    static const char kHex[] = "0123456789ABCDEF";
    for (const char ch : text) {
        // Without the unsigned step a byte such as 0xE9 could be negative where char is signed,
        // and the shift below would index outside kHex. As 0xE9 it is written as %E9.
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c > 0x7E || ch == '%' || ch == closing) {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += ch;
        }
    }
}

bool Unescape(std::string_view text, std::string& out)
{
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must lie inside the text: "%4" is refused, while in "a%41" the escape at
        // index 1 ends exactly at the last character.
        if (i + 2 >= text.size()) return false;
        const int high = HexDigit(text[i + 1]);
        const int low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0) return false;
        out += char(high * 16 + low);
        i += 2;
    }
    return true;
}

// True for REG_SZ data whose one zero byte is its last. Only such data survives the quoted form,
// which drops the zero and has it put back by ParseValueLine; empty data or data with an inner
// zero is written as hex(1) instead.
bool IsPlainText(const CSettingsValue& value)
{
    const std::string& data = value.m_data;
    return value.m_nType == REG_SZ && !data.empty() && data.back() == '\0' &&
           data.find('\0') == data.size() - 1;
}

void FormatValue(std::string& out, const CSettingsValue& value)
{
    out += '"';
    AppendEscaped(out, value.m_strName.View(), '"');
    out += "\"=";
    if (IsPlainText(value)) {
        out += '"';
        AppendEscaped(out, std::string_view(value.m_data).substr(0, value.m_data.size() - 1), '"');
        out += '"';
    } else if (value.m_nType == REG_DWORD && value.m_data.size() == 4) {
        // Built from the highest byte down, so the result does not depend on the byte order of the
        // machine: the bytes 2a 00 00 00 give dword:0000002a.
        DWORD number = 0;
        for (int i = 3; i >= 0; --i)
            number = (number << 8) | static_cast<unsigned char>(value.m_data[size_t(i)]);
        char text[20];
        std::snprintf(text, sizeof(text), "dword:%08x", unsigned(number));
        out += text;
    } else {
        // A REG_DWORD that is not four bytes long also ends up here, so its odd length is kept.
        // Empty data leaves nothing after the colon, which ParseHexBytes reads back as no bytes.
        char text[40];
        std::snprintf(text, sizeof(text), "hex(%u):", unsigned(value.m_nType));
        out += text;
        for (size_t i = 0; i < value.m_data.size(); ++i) {
            std::snprintf(text, sizeof(text), i ? ",%02x" : "%02x",
                          unsigned(static_cast<unsigned char>(value.m_data[i])));
            out += text;
        }
    }
    out += '\n';
}

// Every key below `root`, depth first and each before its sub-keys. A loop over a stack of levels
// rather than recursion, so that no tree can take the whole stack.
void FormatKeysBelow(std::string& out, const CSettingsKey& root, const std::string& rootPath)
{
    // A key whose sub-keys are being written: the index of the next one to visit, and the length
    // of the shared path up to and including this key.
    struct CLevel
    {
        const CSettingsKey* m_pKey;
        size_t m_nNextChild;
        size_t m_nPathLength;
    };
    std::string path = rootPath;
    std::vector<CLevel> levels{{&root, 0, path.size()}};
    while (!levels.empty()) {
        // This reference is good only until the push_back at the end of the loop, which may move
        // the levels to new memory.
        CLevel& level = levels.back();
        if (level.m_nNextChild == level.m_pKey->m_children.size()) {
            levels.pop_back();
            continue;
        }
        const CSettingsKey& key = *level.m_pKey->m_children[level.m_nNextChild++];
        // Cuts off what an earlier sibling and its sub-keys added. After ROOT\A\B, the next child
        // C of ROOT first shortens the path to ROOT and then makes it ROOT\C.
        path.resize(level.m_nPathLength);
        path += '\\';
        AppendEscaped(path, key.m_strName.View(), ']');
        out += '[';
        out += path;
        out += "]\n";
        for (const CSettingsValue& value : key.m_values)
            FormatValue(out, value);
        levels.push_back({&key, 0, path.size()});
    }
}

// The root objects themselves stay, but their sub-keys are destroyed, so a pointer to any key
// below a root is dangling afterwards.
void EmptyRoots(const CSettingsRoot* roots, int count)
{
    for (int i = 0; i < count; ++i) {
        roots[i].m_pKey->m_children.clear();
        roots[i].m_pKey->m_values.clear();
    }
}

// A quoted field from position `pos` (at its opening quote); on success `pos` is after the closing one.
bool ParseQuoted(std::string_view line, size_t& pos, std::string& out)
{
    if (pos >= line.size() || line[pos] != '"') return false;
    // The first quote found is the closing one, because AppendEscaped writes a quote inside the
    // field as %22.
    const size_t close = line.find('"', pos + 1);
    if (close == std::string_view::npos || !Unescape(line.substr(pos + 1, close - pos - 1), out))
        return false;
    pos = close + 1;
    return true;
}

// Pairs of digits with single commas between them. "01,ff" gives two bytes and an empty text gives
// none; "1,ff" and "01," are refused, the latter by the check that something follows each comma.
bool ParseHexBytes(std::string_view text, std::string& out)
{
    out.clear();
    for (size_t i = 0; i < text.size();) {
        if (i + 2 > text.size() || HexDigit(text[i]) < 0 || HexDigit(text[i + 1]) < 0) return false;
        out += char(HexDigit(text[i]) * 16 + HexDigit(text[i + 1]));
        i += 2;
        if (i < text.size()) {
            if (text[i] != ',' || i + 1 == text.size()) return false;
            ++i;
        }
    }
    return true;
}

// True only when the whole line is used up. On false `value` may already hold a name or some
// bytes, so the caller must drop it.
bool ParseValueLine(std::string_view line, CSettingsValue& value)
{
    size_t pos = 0;
    std::string name;
    if (!ParseQuoted(line, pos, name) || pos >= line.size() || line[pos] != '=') return false;
    ++pos;
    value.m_strName = CString(name);
    const std::string_view rest = line.substr(pos);
    if (!rest.empty() && rest[0] == '"') {
        std::string text;
        if (!ParseQuoted(line, pos, text) || pos != line.size()) return false;
        value.m_nType = REG_SZ;
        value.m_data = text;
        value.m_data += '\0';
        return true;
    }
    if (rest.substr(0, 6) == "dword:") {
        const std::string_view digits = rest.substr(6);
        // Exactly eight digits fill the 32 bits, so the shifts below cannot lose any.
        if (digits.size() != 8) return false;
        DWORD number = 0;
        for (const char ch : digits) {
            if (HexDigit(ch) < 0) return false;
            number = (number << 4) | DWORD(HexDigit(ch));
        }
        value.m_nType = REG_DWORD;
        value.m_data.assign(4, '\0');
        for (int i = 0; i < 4; ++i)
            value.m_data[size_t(i)] = char((number >> (8 * i)) & 0xFF);
        return true;
    }
    if (rest.substr(0, 4) == "hex(") {
        const size_t close = rest.find("):");
        // `close` is the index of the parenthesis after the type: 4 means no digits, and above 14
        // means more than ten. Ten digits are enough for 4294967295 and cannot overflow `type`
        // before its range is checked.
        if (close == std::string_view::npos || close == 4 || close > 14) return false;
        unsigned long long type = 0;
        for (const char ch : rest.substr(4, close - 4)) {
            if (ch < '0' || ch > '9') return false;
            type = type * 10 + unsigned(ch - '0');
        }
        if (type > 0xFFFFFFFFull || !ParseHexBytes(rest.substr(close + 2), value.m_data)) return false;
        value.m_nType = DWORD(type);
        return true;
    }
    return false;
}

} // namespace

std::string FormatSettingsFile(const CSettingsRoot* roots, int count)
{
    std::string out = kFirstLine;
    for (int i = 0; i < count; ++i) {
        const std::string rootPath = roots[i].m_pszName;
        // A root without values needs no line of its own: the reader is handed the roots, and the
        // lines of its sub-keys carry the full path.
        if (!roots[i].m_pKey->m_values.empty()) {
            out += '[' + rootPath + "]\n";
            for (const CSettingsValue& value : roots[i].m_pKey->m_values)
                FormatValue(out, value);
        }
        FormatKeysBelow(out, *roots[i].m_pKey, rootPath);
    }
    return out;
}

bool ParseSettingsFile(const std::string& text, const CSettingsRoot* roots, int count)
{
    EmptyRoots(roots, count);
    CSettingsKey* current = nullptr;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Measured after the CR is gone, so that neither kind of line end counts towards the
        // limit.
        if (line.size() > kMaxSettingsLineLength) {
            EmptyRoots(roots, count);
            return false;
        }
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '[') {
            // Cleared before the line is examined, so that values under an unreadable key line are
            // skipped rather than added to the key before it.
            current = nullptr;
            if (line.size() < 2 || line.back() != ']') continue;
            const std::string path(line.substr(1, line.size() - 2));
            // One backslash stands before each level below the root, so ROOT\A\B counts as 2.
            // Checking here refuses too deep a path before any of its keys is made.
            if (std::count(path.begin(), path.end(), '\\') > kMaxSettingsKeyDepth) {
                EmptyRoots(roots, count);
                return false;
            }
            std::vector<std::string> parts;
            for (size_t from = 0;;) {
                const size_t cut = path.find('\\', from);
                parts.push_back(path.substr(from, cut == std::string::npos ? std::string::npos : cut - from));
                if (cut == std::string::npos) break;
                from = cut + 1;
            }
            CSettingsKey* key = nullptr;
            for (int i = 0; i < count; ++i) {
                // Root names must match exactly, case included, unlike the names below them. An
                // unknown root leaves `key` null, and the lines under it are skipped.
                if (parts[0] == roots[i].m_pszName) key = roots[i].m_pKey;
            }
            for (size_t i = 1; i < parts.size() && key; ++i) {
                std::string name;
                // The path was split before decoding, so a backslash can only appear here from an
                // escape such as A%5CB. It is refused because FormatKeysBelow would write it as a
                // separator, making two levels of one name.
                if (parts[i].empty() || !Unescape(parts[i], name) || name.find('\\') != std::string::npos) {
                    key = nullptr;
                } else {
                    // Missing levels are made on the way down and existing ones reused, so a key
                    // may be named before its parent, and a repeated key line continues the same
                    // key.
                    CSettingsKey* child = key->FindChild(CString(name));
                    key = child ? child : key->AddChild(CString(name));
                }
            }
            current = key;
            continue;
        }
        CSettingsValue value;
        if (current && ParseValueLine(line, value)) {
            // When a name occurs twice under a key, ignoring case, the later line wins but keeps
            // the place of the earlier one.
            if (CSettingsValue* existing = current->FindValue(value.m_strName))
                *existing = value;
            else
                current->m_values.push_back(value);
        }
    }
    return true;
}

/*
 * Turns a resource script into one flat list of tokens. Run opens the script and ProcessFile walks
 * its logical lines: those starting with # go to Directive, and the others, where the region is
 * active and the file is no header, are tokenized and expanded into m_output. An #include leads
 * back into ProcessFile, so the macros, the stack of open conditions and the output are shared by
 * the whole include tree, while m_fileConditionBase marks where the current file's own conditions
 * begin. The first mistake found ends the run with a CRcError.
 */
#include "tools/rc/Preprocessor.h"

#include "tools/rc/Expression.h"

#include <algorithm>

namespace rc {

namespace {

const int kMaxIncludeDepth = 32;

struct LogicalLine
{
    int line;
    std::string text;
};

// Splits a file into logical lines: a backslash at the end of a line joins the next one to it, and
// comments become a space. Each logical line keeps the number of its first physical line.
std::vector<LogicalLine> SplitLines(std::string_view text)
{
    // Left in place, the UTF-8 byte order mark would stand before a # on the first line and keep
    // it from being seen as a directive.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);

    std::vector<LogicalLine> joined;
    int lineNumber = 1;
    bool continuing = false;
    while (!text.empty() || continuing) {
        const size_t newline = text.find('\n');
        std::string_view physical = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
        // The carriage return goes before the test for a backslash, so that continuation also
        // works in files with Windows line ends.
        if (physical.ends_with('\r')) physical.remove_suffix(1);
        // A backslash at the very end of the file has no line to join, so it stays in the text.
        const bool continues = physical.ends_with('\\') && newline != std::string_view::npos;
        if (continues) physical.remove_suffix(1);
        if (continuing)
            joined.back().text += physical;
        else
            joined.push_back({lineNumber, std::string(physical)});
        continuing = continues;
        ++lineNumber;
        if (newline == std::string_view::npos) break;
    }

    std::vector<LogicalLine> lines;
    // Comments go after the joining, so a // comment that ends in a backslash takes the next line
    // with it, as in C. This flag lives on across lines, whereas an open quote is forgotten at the
    // end of its line.
    bool inComment = false;
    for (const LogicalLine& line : joined) {
        std::string out;
        char quote = 0;
        const std::string& s = line.text;
        for (size_t i = 0; i < s.size(); ++i) {
            if (inComment) {
                if (s.compare(i, 2, "*/") == 0) {
                    inComment = false;
                    ++i;
                }
                continue;
            }
            const char c = s[i];
            if (quote) {
                out += c;
                if (c == '\\' && i + 1 < s.size())
                    out += s[++i];
                else if (c == quote)
                    quote = 0;
                continue;
            }
            if (c == '"' || c == '\'') {
                quote = c;
            } else if (s.compare(i, 2, "//") == 0) {
                break;
            } else if (s.compare(i, 2, "/*") == 0) {
                inComment = true;
                out += ' ';
                ++i;
                continue;
            }
            out += c;
        }
        lines.push_back({line.line, std::move(out)});
    }
    return lines;
}

// Goes by the end of the path alone, and case matters. ProcessFile obeys the directives of such a
// file but puts none of its other lines into the output.
bool IsHeader(const std::string& path)
{
    for (const char* suffix : {".h", ".H", ".hh", ".hpp", ".c"}) {
        if (path.ends_with(suffix)) return true;
    }
    return false;
}

std::string_view TrimLeft(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\f' || s.front() == '\v'))
        s.remove_prefix(1);
    return s;
}

std::string_view TrimRight(std::string_view s)
{
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\f' || s.back() == '\v'))
        s.remove_suffix(1);
    return s;
}

bool IsNameChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The identifier at the start of s (which must not start with a digit); empty when there is none.
std::string_view LeadingName(std::string_view s)
{
    if (s.empty() || (s.front() >= '0' && s.front() <= '9')) return {};
    size_t n = 0;
    while (n < s.size() && IsNameChar(s[n]))
        ++n;
    return s.substr(0, n);
}

// Compares what was written, not what it is worth: 0x10 and 16 differ although both are sixteen.
// Locations are left out, so the same definition in two places counts as equal, and so does one
// with different spacing between its tokens.
bool SameSpelling(const std::vector<Token>& a, const std::vector<Token>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Token& x, const Token& y) {
        return x.kind == y.kind && x.text == y.text && x.narrow == y.narrow && x.wide == y.wide &&
               x.isWide == y.isWide;
    });
}

Token NumberToken(int64_t value, const SourceLocation& where)
{
    Token token;
    token.kind = TokenKind::Number;
    token.number = value;
    token.text = std::to_string(value);
    token.where = where;
    return token;
}

} // namespace

CPreprocessor::CPreprocessor(CSourceFiles& files) : m_files(files)
{
    // Lets a header shared with C++ code hide what a resource script must not see.
    Define("RC_INVOKED", "1");
}

// Leaves the macro's location without a file. DefineDirective takes that as the sign of a
// predefined macro, which a script may define anew without an error. An empty value gives an empty
// body, and #ifdef still finds the name.
void CPreprocessor::Define(const std::string& name, const std::string& value)
{
    Macro macro;
    macro.body = Tokenize(value, SourceLocation());
    m_macros[name] = std::move(macro);
}

std::vector<Token> CPreprocessor::Run(const std::string& path)
{
    std::string resolved, contents;
    // The empty second argument says that no file includes this one, so the path is tried as given
    // before the include folders.
    if (!m_files.Open(path, std::string(), resolved, contents)) throw CRcError("cannot read " + path);
    ProcessFile(resolved, contents, 0);
    Token end;
    end.kind = TokenKind::End;
    // End has no line of its own, so a message about it points at the last line read, which may
    // lie in an included file.
    end.where = m_lastWhere;
    m_output.push_back(end);
    return std::move(m_output);
}

void CPreprocessor::ProcessFile(const std::string& path, const std::string& contents, int depth)
{
    // The tokens' locations share this one copy of the path, which therefore outlives the
    // processing of the file.
    const auto file = std::make_shared<const std::string>(path);
    const bool directivesOnly = IsHeader(path);
    const size_t savedBase = m_fileConditionBase;
    // Conditions below this index belong to the including files. Conditional refuses to touch them
    // and the check at the end of this method ignores them; the old base comes back once the file
    // is done.
    m_fileConditionBase = m_conditions.size();
    for (const LogicalLine& line : SplitLines(contents)) {
        const SourceLocation where{file, line.line};
        m_lastWhere = where;
        const std::string_view text = TrimLeft(line.text);
        if (text.starts_with('#')) {
            Directive(text.substr(1), where, depth);
            continue;
        }
        // Directives have been handled by now, even in a skipped region, because the nesting of
        // conditionals must be followed there too.
        if (directivesOnly || !IsActive()) continue;
        Expand(Tokenize(text, where), m_output, nullptr);
    }
    if (m_conditions.size() > m_fileConditionBase)
        throw CRcError(m_conditions.back().where, "#if without #endif");
    m_fileConditionBase = savedBase;
}

void CPreprocessor::Directive(std::string_view text, const SourceLocation& where, int depth)
{
    text = TrimLeft(text);
    const std::string name(LeadingName(text));
    const std::string_view rest = TrimRight(TrimLeft(text.substr(name.size())));
    if (name.empty()) {
        if (!rest.empty() && IsActive()) throw CRcError(where, "expected a directive after '#'");
        return; // the null directive
    }
    // These come before the test for an active region: a skipped #if still has to be pushed, or
    // its #endif would close the wrong condition.
    if (name == "if" || name == "ifdef" || name == "ifndef" || name == "elif" || name == "else" ||
        name == "endif")
        return Conditional(name, rest, where);
    // From here on a skipped region is not looked at, so an #error or an unknown directive inside
    // it does no harm.
    if (!IsActive()) return;
    if (name == "define") return DefineDirective(rest, where);
    if (name == "undef") {
        const std::string_view macro = LeadingName(rest);
        if (macro.empty()) throw CRcError(where, "expected a macro name after #undef");
        // Erasing a name that is not defined does nothing, so #undef needs no earlier #define.
        m_macros.erase(std::string(macro));
        return;
    }
    if (name == "include") return IncludeDirective(rest, where, depth);
    if (name == "pragma") {
        // Other pragmas (code_page among them) change nothing here: scripts are always UTF-8.
        if (LeadingName(rest) == "once") m_onceFiles.insert(*where.file);
        return;
    }
    if (name == "error") throw CRcError(where, "#error " + std::string(rest));
    throw CRcError(where, "unknown directive #" + name);
}

// Keeps one Condition for each open #if. At most one branch of it becomes active: for #if 0, #elif
// 1, #elif 1, #else, active runs false, true, false, false, and taken is true from the second on.
void CPreprocessor::Conditional(const std::string& name, std::string_view rest, const SourceLocation& where)
{
    if (name == "if" || name == "ifdef" || name == "ifndef") {
        // Starts as taken. Within a skipped region it stays so, which keeps a later #elif or #else
        // of this condition from becoming active; the expression is not evaluated there either.
        Condition condition{false, true, IsActive(), false, where};
        if (condition.parentActive) {
            if (name == "if") {
                condition.active = EvaluateCondition(rest, where);
            } else {
                const std::string_view macro = LeadingName(rest);
                if (macro.empty()) throw CRcError(where, "expected a macro name after #" + name);
                // The count is 0 or 1: #ifdef wants 1 and #ifndef wants 0.
                condition.active = m_macros.count(std::string(macro)) == (name == "ifdef" ? 1u : 0u);
            }
            condition.taken = condition.active;
        }
        m_conditions.push_back(condition);
        return;
    }
    // Without the base, an included file could close or switch a condition that its includer
    // opened.
    if (m_conditions.size() <= m_fileConditionBase) throw CRcError(where, "#" + name + " without #if");
    Condition& condition = m_conditions.back();
    if (name == "endif") {
        m_conditions.pop_back();
        return;
    }
    if (condition.sawElse) throw CRcError(where, "#" + name + " after #else");
    if (name == "else") {
        condition.sawElse = true;
        condition.active = !condition.taken;
    } else {
        // Once a branch has been taken, the expression of a later #elif is not even tokenized, so
        // a mistake in it raises no error.
        condition.active = !condition.taken && EvaluateCondition(rest, where);
    }
    condition.taken = condition.taken || condition.active;
}

bool CPreprocessor::EvaluateCondition(std::string_view text, const SourceLocation& where)
{
    const std::vector<Token> raw = Tokenize(text, where);
    // "defined NAME" and "defined(NAME)" are answered before macros expand, as C does.
    std::vector<Token> replaced;
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i].kind != TokenKind::Identifier || raw[i].text != "defined") {
            replaced.push_back(raw[i]);
            continue;
        }
        const bool parenthesised = i + 1 < raw.size() && raw[i + 1].Is("(");
        // Index of the name. For "defined ( X )" with i at 0, at is 2; i then moves to the closing
        // parenthesis at 3, and the loop goes on behind it.
        const size_t at = i + (parenthesised ? 2 : 1);
        if (at >= raw.size() || raw[at].kind != TokenKind::Identifier ||
            (parenthesised && (at + 1 >= raw.size() || !raw[at + 1].Is(")"))))
            throw CRcError(where, "expected a macro name after 'defined'");
        // Had the macros been expanded first, the name would already be replaced by its body and
        // could not be looked up.
        replaced.push_back(NumberToken(m_macros.count(raw[at].text) ? 1 : 0, where));
        i = at + (parenthesised ? 1 : 0);
    }
    std::vector<Token> expanded;
    Expand(replaced, expanded, nullptr);
    for (Token& token : expanded) {
        if (token.kind == TokenKind::Identifier)
            token = NumberToken(0, where); // a name that is no macro counts as 0, as in C
    }
    // The evaluator gets a list that ends in End, as a whole script does. Whatever stands between
    // the expression and this token is reported as unexpected.
    Token end;
    end.kind = TokenKind::End;
    end.where = where;
    expanded.push_back(end);
    size_t pos = 0;
    const int64_t value = EvaluateExpression(expanded, pos);
    if (expanded[pos].kind != TokenKind::End)
        throw CRcError(where, "unexpected " + expanded[pos].Describe() + " in #if");
    return value != 0;
}

void CPreprocessor::DefineDirective(std::string_view rest, const SourceLocation& where)
{
    const std::string name(LeadingName(rest));
    if (name.empty()) throw CRcError(where, "expected a macro name after #define");
    Macro macro;
    macro.where = where;
    // Not trimmed on the left, because the space decides: #define A(x) is function-like, while
    // #define A (1) gives A the body (1).
    const std::string_view body = rest.substr(name.size());
    if (body.starts_with('('))
        macro.functionLike = true; // kept only so that a use can be refused with a clear message
    else
        macro.body = Tokenize(body, where);
    // Repeating a definition is allowed if it is spelled alike, so a header may be read twice.
    // Macros whose location has no file, those from Define, are exempt and simply replaced.
    const auto existing = m_macros.find(name);
    if (existing != m_macros.end() && existing->second.where.file &&
        (existing->second.functionLike != macro.functionLike ||
         !SameSpelling(existing->second.body, macro.body)))
        throw CRcError(where, "'" + name + "' redefined differently (first defined at " +
                                  existing->second.where.ToString() + ")");
    m_macros[name] = std::move(macro);
}

void CPreprocessor::IncludeDirective(std::string_view rest, const SourceLocation& where, int depth)
{
    // Both forms search alike, starting in the folder of the including file; the bracket decides
    // just which character ends the name. The name is taken literally, without macros or escapes.
    const char close = rest.starts_with('"') ? '"' : rest.starts_with('<') ? '>' : 0;
    const size_t end = close ? rest.find(close, 1) : std::string_view::npos;
    if (end == std::string_view::npos || end == 1)
        throw CRcError(where, "expected \"file\" or <file> after #include");
    if (!TrimLeft(rest.substr(end + 1)).empty())
        throw CRcError(where, "unexpected text after the file name of #include");
    if (depth >= kMaxIncludeDepth)
        throw CRcError(where, "#include nested too deeply (is a file including itself?)");
    const std::string name(rest.substr(1, end - 1));
    std::string path, contents;
    if (!m_files.Open(name, *where.file, path, contents))
        throw CRcError(where, "cannot find include file '" + name + "'");
    // This has to follow Open, since the set holds paths as Open found them, not names as written.
    // The file is recorded as a dependency even when it is skipped here.
    if (m_onceFiles.count(path)) return;
    ProcessFile(path, contents, depth + 1);
}

// Copies input to output and replaces macros by their bodies, depth first. useSite is null for
// tokens taken straight from a line; within a body it is the place of the outermost use, which the
// resulting tokens receive as their location.
void CPreprocessor::Expand(const std::vector<Token>& input, std::vector<Token>& output,
                           const SourceLocation* useSite)
{
    for (const Token& token : input) {
        const auto macro = token.kind == TokenKind::Identifier ? m_macros.find(token.text) : m_macros.end();
        // A name already being expanded is copied as it stands. With A defined as B and B as A, a
        // use of A goes through B and ends as the plain name A, instead of recursing forever.
        const bool expanding = macro != m_macros.end() && std::find(m_expanding.begin(), m_expanding.end(),
                                                                    token.text) == m_expanding.end();
        if (!expanding) {
            output.push_back(token);
            if (useSite) output.back().where = *useSite;
            continue;
        }
        // Messages about expanded tokens point at the line that used the macro.
        const SourceLocation& site = useSite ? *useSite : token.where;
        if (macro->second.functionLike)
            throw CRcError(site, "macro '" + token.text +
                                     "' takes arguments, which resource scripts do not support");
        // The name is listed just while its own body is expanded, so a second use later on the
        // same line expands again.
        m_expanding.push_back(token.text);
        Expand(macro->second.body, output, &site);
        m_expanding.pop_back();
    }
}

} // namespace rc

#include "tools/rc/Parser.h"

#include "tools/rc/Cp1252.h"
#include "tools/rc/Expression.h"

namespace rc {

// The type keywords of resource statements. The rows without a parse function are the kinds still to
// come: naming them here turns their use into a clear message instead of a puzzling syntax error.
const CParser::ResourceKind CParser::s_kinds[] = {
    {"RCDATA", kTypeRcData, &CParser::ParseFileData},
    {"CURSOR", 1, nullptr},
    {"BITMAP", 2, nullptr},
    {"ICON", 3, nullptr},
    {"MENU", 4, nullptr},
    {"MENUEX", 4, nullptr},
    {"DIALOG", 5, nullptr},
    {"DIALOGEX", 5, nullptr},
    {"FONT", 8, nullptr},
    {"ACCELERATORS", 9, nullptr},
    {"MESSAGETABLE", 11, nullptr},
    {"VERSIONINFO", 16, nullptr},
    {"HTML", 23, nullptr},
    {"DLGINIT", 240, nullptr},
    {"TOOLBAR", 241, nullptr},
};

namespace {

const char* const kMemoryFlags[] = {"PRELOAD", "LOADONCALL", "FIXED",  "MOVEABLE", "DISCARDABLE",
                                    "PURE",    "IMPURE",     "SHARED", "NONSHARED"};

} // namespace

CParser::CParser(const std::vector<Token>& tokens, CSourceFiles& files, CResourceSet& resources)
    : m_tokens(tokens), m_files(files), m_resources(resources)
{
}

const Token& CParser::Next()
{
    const Token& token = m_tokens[m_pos];
    if (token.kind != TokenKind::End) ++m_pos;
    return token;
}

void CParser::Run()
{
    while (Peek().kind != TokenKind::End)
        ParseStatement();
    m_strings.AddBlocksTo(m_resources);
}

void CParser::ParseStatement()
{
    const Token& token = Peek();
    if (token.IsKeyword("STRINGTABLE")) return ParseStringTable();
    if (token.IsKeyword("LANGUAGE")) return ParseLanguage(m_language);
    if (token.IsKeyword("VERSION") || token.IsKeyword("CHARACTERISTICS")) {
        // Stamps that the program never reads.
        Next();
        ParseNumber(0, 0xFFFFFFFF, token.text.c_str());
        return;
    }
    ParseResourceStatement();
}

void CParser::ParseResourceStatement()
{
    ResourceHeader header;
    header.where = Peek().where;
    header.language = m_language;
    header.name = ParseName("a resource name");

    const Token& typeToken = Peek();
    if (typeToken.kind == TokenKind::Identifier) {
        for (const ResourceKind& kind : s_kinds) {
            if (!typeToken.IsKeyword(kind.keyword)) continue;
            Next();
            if (!kind.parse)
                throw CRcError(typeToken.where,
                               std::string(kind.keyword) + " resources are not supported yet");
            header.type = ResourceName::Number(kind.type);
            return (this->*kind.parse)(header);
        }
    }
    // Any other type is one of the script's own, given by number or name; its data comes from a file.
    header.type = ParseName("a resource type");
    ParseFileData(header);
}

void CParser::ParseStringTable()
{
    const Token& keyword = Next();
    uint16_t language = m_language;
    ParseOptionalStatements(language);
    ExpectBegin("STRINGTABLE");
    for (;;) {
        if (AtEnd()) {
            Next();
            return;
        }
        if (Peek().kind == TokenKind::End)
            throw CRcError(Peek().where, "STRINGTABLE begun at " + keyword.where.ToString() + " has no END");
        const SourceLocation where = Peek().where;
        if (!StartsExpression(Peek()) && Peek().kind != TokenKind::Identifier)
            throw CRcError(where, "expected a string id but found " + Peek().Describe());
        const uint16_t id = uint16_t(ParseNumber(0, 0xFFFF, "string id"));
        if (Peek().Is(",")) Next();
        if (Peek().kind != TokenKind::String)
            throw CRcError(Peek().where, "expected the text of string " + std::to_string(id) + " but found " +
                                             Peek().Describe());
        // Adjacent literals join, so that a long text can be written over several lines.
        std::u16string text;
        while (Peek().kind == TokenKind::String)
            text += Next().ToUtf16();
        m_strings.Add(id, language, text, where);
    }
}

void CParser::ParseLanguage(uint16_t& language)
{
    Next();
    const int64_t primary = ParseNumber(0, 0x3FF, "primary language");
    if (!Peek().Is(","))
        throw CRcError(Peek().where,
                       "expected ',' between language and sublanguage but found " + Peek().Describe());
    Next();
    const int64_t sub = ParseNumber(0, 0x3F, "sublanguage");
    language = uint16_t((sub << 10) | primary);
}

void CParser::ParseFileData(const ResourceHeader& header)
{
    SkipMemoryFlags();
    if (AtBegin())
        throw CRcError(Peek().where, "data written in the script is not supported yet; give a file name");
    const Token& file = Peek();
    if (file.kind != TokenKind::String || file.isWide)
        throw CRcError(file.where, "expected a file name in quotes but found " + file.Describe());
    Next();
    const std::string name = Cp1252ToUtf8(file.narrow);
    std::string path, contents;
    if (!m_files.Open(name, *file.where.file, path, contents))
        throw CRcError(file.where, "cannot find file '" + name + "'");
    Resource resource;
    resource.type = header.type;
    resource.name = header.name;
    resource.language = header.language;
    resource.data.assign(contents.begin(), contents.end());
    resource.where = header.where;
    m_resources.Add(std::move(resource));
}

ResourceName CParser::ParseName(const char* what)
{
    const Token& token = Peek();
    if (token.kind == TokenKind::Identifier) {
        // A name that no macro replaced names the resource by text.
        Next();
        return ResourceName::Text(token.text);
    }
    if (token.kind == TokenKind::String && !token.isWide) {
        Next();
        if (token.narrow.empty()) throw CRcError(token.where, std::string("empty string as ") + what);
        return ResourceName::Text(token.narrow);
    }
    if (StartsExpression(token)) return ResourceName::Number(uint16_t(ParseNumber(1, 0xFFFF, what)));
    throw CRcError(token.where, std::string("expected ") + what + " but found " + token.Describe());
}

int64_t CParser::ParseNumber(int64_t lowest, int64_t highest, const char* what)
{
    const SourceLocation where = Peek().where;
    const int64_t value = EvaluateExpression(m_tokens, m_pos);
    if (value < lowest || value > highest)
        throw CRcError(where, std::string(what) + " " + std::to_string(value) + " is out of range (" +
                                  std::to_string(lowest) + " to " + std::to_string(highest) + ")");
    return value;
}

void CParser::ParseOptionalStatements(uint16_t& language)
{
    for (;;) {
        SkipMemoryFlags();
        const Token& token = Peek();
        if (token.IsKeyword("LANGUAGE")) {
            ParseLanguage(language);
        } else if (token.IsKeyword("VERSION") || token.IsKeyword("CHARACTERISTICS")) {
            Next();
            ParseNumber(0, 0xFFFFFFFF, token.text.c_str());
        } else {
            return;
        }
    }
}

void CParser::SkipMemoryFlags()
{
    // Flags of 16-bit Windows; they mean nothing to the program and are accepted for old scripts' sake.
    for (;;) {
        bool found = false;
        for (const char* flag : kMemoryFlags)
            found = found || Peek().IsKeyword(flag);
        if (!found) return;
        Next();
    }
}

bool CParser::AtBegin() const
{
    return Peek().IsKeyword("BEGIN") || Peek().Is("{");
}

bool CParser::AtEnd() const
{
    return Peek().IsKeyword("END") || Peek().Is("}");
}

void CParser::ExpectBegin(const char* statement)
{
    if (!AtBegin())
        throw CRcError(Peek().where, std::string("expected BEGIN or '{' after ") + statement + " but found " +
                                         Peek().Describe());
    Next();
}

} // namespace rc

#pragma once
// The statements of a resource script, turned into resources.
//
// Each kind of statement has its own parse function. A resource statement begins with a name and a type
// keyword; the table of type keywords in Parser.cpp maps each keyword to its type number and its parse
// function, so a new kind (DIALOGEX, MENU, ACCELERATORS, BITMAP, ICON) is one row there and one function.

#include "tools/rc/ResourceSet.h"
#include "tools/rc/SourceFiles.h"
#include "tools/rc/StringTable.h"
#include "tools/rc/Token.h"

namespace rc {

class CParser
{
public:
    // `tokens` ends with an End token.
    CParser(const std::vector<Token>& tokens, CSourceFiles& files, CResourceSet& resources);

    void Run();

private:
    // What a resource statement begins with: "name TYPE".
    struct ResourceHeader
    {
        ResourceName name;
        ResourceName type;
        uint16_t language;
        SourceLocation where;
    };

    struct ResourceKind
    {
        const char* keyword;
        uint16_t type;
        void (CParser::*parse)(const ResourceHeader& header); // null: not supported yet
    };
    static const ResourceKind s_kinds[];

    void ParseStatement();
    void ParseResourceStatement();

    // Statements.
    void ParseStringTable();
    void ParseLanguage(uint16_t& language);
    void ParseFileData(const ResourceHeader& header); // RCDATA and types of the script's own, from a file

    // Pieces of statements.
    ResourceName ParseName(const char* what);
    int64_t ParseNumber(int64_t lowest, int64_t highest, const char* what);
    void ParseOptionalStatements(uint16_t& language);
    void SkipMemoryFlags();
    bool AtBegin() const;
    bool AtEnd() const;
    void ExpectBegin(const char* statement);

    const Token& Peek() const { return m_tokens[m_pos]; }
    const Token& Next();

    const std::vector<Token>& m_tokens;
    size_t m_pos = 0;
    CSourceFiles& m_files;
    CResourceSet& m_resources;
    CStringTable m_strings;
    uint16_t m_language = kDefaultLanguage;
};

} // namespace rc

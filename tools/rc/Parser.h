#pragma once
// The statements of a resource script, turned into resources.
//
// Each kind of statement has its own parse function. A resource statement begins with a name and a type
// keyword; the table of type keywords in Parser.cpp maps each keyword to its type number and its parse
// function, so a new kind is one row there and one function. Dialogs, the largest statements, are read
// in ParserDialog.cpp.

#include "tools/rc/Accelerators.h"
#include "tools/rc/Dialog.h"
#include "tools/rc/Menu.h"
#include "tools/rc/ResourceSet.h"
#include "tools/rc/SourceFiles.h"
#include "tools/rc/StringTable.h"
#include "tools/rc/Token.h"

#include <span>

namespace rc {

// A keyword among the options after a menu item or an accelerator, and the flag it sets.
struct OptionWord
{
    const char* keyword;
    uint16_t flag;
};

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
    void ParseBitmap(const ResourceHeader& header);
    void ParseIcon(const ResourceHeader& header);
    void ParseCursor(const ResourceHeader& header);
    void ParseMenu(const ResourceHeader& header);
    void ParseAccelerators(const ResourceHeader& header);
    void ParseToolbar(const ResourceHeader& header);
    void ParseDialog(const ResourceHeader& header);
    void ParseDialogEx(const ResourceHeader& header);

    // Pieces of statements.
    void ParseDialogTemplate(const ResourceHeader& header, bool extended);
    void ParseDialogFont(Dialog& dialog);
    void ParseControl(Dialog& dialog);
    uint32_t ParseStyle(uint32_t style);
    NameOrOrdinal ParseControlText(bool nameAllowed);
    NameOrOrdinal ParseWindowClass();
    int16_t ParseCoordinate(const char* what);
    std::vector<MenuItem> ParseMenuItems(const char* statement, const SourceLocation& begun);
    Accelerator ParseAccelerator();
    uint16_t ParseOptions(std::span<const OptionWord> words, const char* what);
    std::u16string ParseText(const char* what);
    ResourceName ParseName(const char* what);
    int64_t ParseNumber(int64_t lowest, int64_t highest, const char* what);
    void ParseOptionalStatements(uint16_t& language);
    void SkipMemoryFlags();
    bool AtBegin() const;
    bool AtEnd() const;
    void ExpectBegin(const char* statement);
    void ExpectComma(const char* before);
    void ExpectNotEnd(const char* statement, const SourceLocation& begun) const;
    // Reads the file named at the current token; returns its name as the script gives it.
    std::string ReadDataFile(std::string& contents, SourceLocation& where);
    void AddResource(const ResourceHeader& header, uint16_t language, std::vector<unsigned char> data);

    const Token& Peek() const { return m_tokens[m_pos]; }
    const Token& Next();

    const std::vector<Token>& m_tokens;
    size_t m_pos = 0;
    CSourceFiles& m_files;
    CResourceSet& m_resources;
    CStringTable m_strings;
    uint16_t m_language = kDefaultLanguage;
    uint32_t m_nextIconImage = 1;   // the number of the next RT_ICON image
    uint32_t m_nextCursorImage = 1; // the number of the next RT_CURSOR image
};

} // namespace rc

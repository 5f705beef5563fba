/*
 * Reads the preprocessed tokens from front to back by recursive descent and turns the statements
 * into resources. Peek looks at the current token, Next consumes it, and ParseNumber moves the
 * same position through the expression evaluator. A resource statement puts its name and type into
 * a header, finds the type's row in s_kinds and calls that row's function for the rest. Images of
 * icons and cursors take their numbers from running counters, and strings are collected until the
 * script ends. An error leaves as an exception, so no function has to recover and read on.
 */
#include "tools/rc/Parser.h"

#include "tools/rc/Cp1252.h"
#include "tools/rc/Expression.h"
#include "tools/rc/Images.h"

namespace rc {

// The type keywords of resource statements. The rows without a parse function are kinds the program
// does not use: naming them here turns their use into a clear message instead of a puzzling syntax error.
const CParser::ResourceKind CParser::s_kinds[] = {
    {"RCDATA", kTypeRcData, &CParser::ParseFileData},
    {"CURSOR", kTypeGroupCursor, &CParser::ParseCursor},
    {"BITMAP", kTypeBitmap, &CParser::ParseBitmap},
    {"ICON", kTypeGroupIcon, &CParser::ParseIcon},
    {"MENU", kTypeMenu, &CParser::ParseMenu},
    {"MENUEX", kTypeMenu, nullptr},
    {"DIALOG", kTypeDialog, &CParser::ParseDialog},
    {"DIALOGEX", kTypeDialog, &CParser::ParseDialogEx},
    {"FONT", 8, nullptr},
    {"ACCELERATORS", kTypeAccelerator, &CParser::ParseAccelerators},
    {"MESSAGETABLE", 11, nullptr},
    {"VERSIONINFO", 16, nullptr},
    {"HTML", 23, nullptr},
    {"DLGINIT", 240, nullptr},
    {"TOOLBAR", kTypeToolbar, &CParser::ParseToolbar},
};

namespace {

const char* const kMemoryFlags[] = {"PRELOAD", "LOADONCALL", "FIXED",  "MOVEABLE", "DISCARDABLE",
                                    "PURE",    "IMPURE",     "SHARED", "NONSHARED"};

// The options after a menu item. INACTIVE is disabled without being shown grey.
const OptionWord kMenuOptions[] = {
    {"GRAYED", kMenuGrayed},         {"INACTIVE", kMenuInactive}, {"CHECKED", kMenuChecked},
    {"MENUBARBREAK", kMenuBarBreak}, {"MENUBREAK", kMenuBreak},   {"HELP", kMenuHelp},
};

// The options after an accelerator. ASCII sets nothing: it is what an entry is without VIRTKEY.
const OptionWord kAcceleratorOptions[] = {
    {"ASCII", 0},           {"VIRTKEY", kAccelVirtKey}, {"NOINVERT", kAccelNoInvert},
    {"SHIFT", kAccelShift}, {"CONTROL", kAccelControl}, {"ALT", kAccelAlt},
};

} // namespace

CParser::CParser(const std::vector<Token>& tokens, CSourceFiles& files, CResourceSet& resources)
    : m_tokens(tokens), m_files(files), m_resources(resources)
{
}

// Stays on the End token once it is reached, so that looking at the current token remains valid
// however often this is called. The reference points into the token list, so callers may go on
// using a token after stepping past it.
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
    // Any later STRINGTABLE can still add strings, so the blocks are made only when the whole
    // script has been read.
    m_strings.AddBlocksTo(m_resources);
}

void CParser::ParseStatement()
{
    const Token& token = Peek();
    // These keywords are tested first, because ParseResourceStatement would take them for the name
    // of a resource.
    if (token.IsKeyword("STRINGTABLE")) return ParseStringTable();
    // Changes the member, so it holds for the statements that follow. A LANGUAGE inside a
    // statement changes a local copy and ends with that statement.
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
    // Taken before the name is consumed, so that later messages and the resource itself refer to
    // the start of the statement.
    header.where = Peek().where;
    header.language = m_language;
    header.name = ParseName("a resource name");

    const Token& typeToken = Peek();
    // Only a bare identifier can be a type keyword. A quoted "MENU" goes on to ParseName below and
    // becomes a type of the script's own with that name.
    if (typeToken.kind == TokenKind::Identifier) {
        for (const ResourceKind& kind : s_kinds) {
            if (!typeToken.IsKeyword(kind.keyword)) continue;
            Next();
            if (!kind.parse)
                throw CRcError(typeToken.where,
                               std::string(kind.keyword) + " resources are not supported yet");
            header.type = ResourceName::Number(kind.type);
            // The type keyword is already consumed, so a parse function starts at the token behind
            // it.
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
        // Without this test a missing END would be reported as a missing string id, with no hint
        // of which table is open.
        if (Peek().kind == TokenKind::End)
            throw CRcError(Peek().where, "STRINGTABLE begun at " + keyword.where.ToString() + " has no END");
        const SourceLocation where = Peek().where;
        // An identifier passes this test so that the evaluator can report it by name as undefined.
        if (!StartsExpression(Peek()) && Peek().kind != TokenKind::Identifier)
            throw CRcError(where, "expected a string id but found " + Peek().Describe());
        const uint16_t id = uint16_t(ParseNumber(0, 0xFFFF, "string id"));
        // The comma between the id and the text is optional.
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
    // The low ten bits hold the primary language and the upper six the sublanguage, and the ranges
    // above keep them apart: LANGUAGE 9, 1 gives (1 << 10) | 9 = 0x409.
    language = uint16_t((sub << 10) | primary);
}

// Serves RCDATA and the script's own types alike: the bytes of the file become the resource
// unchanged.
void CParser::ParseFileData(const ResourceHeader& header)
{
    SkipMemoryFlags();
    if (AtBegin())
        throw CRcError(Peek().where, "data written in the script is not supported yet; give a file name");
    std::string contents;
    SourceLocation where;
    ReadDataFile(contents, where);
    AddResource(header, header.language, std::vector<unsigned char>(contents.begin(), contents.end()));
}

void CParser::ParseBitmap(const ResourceHeader& header)
{
    SkipMemoryFlags();
    std::string contents;
    SourceLocation where;
    const std::string name = ReadDataFile(contents, where);
    AddResource(header, header.language, BitmapResourceData(contents, name, where));
}

void CParser::ParseIcon(const ResourceHeader& header)
{
    SkipMemoryFlags();
    std::string contents;
    SourceLocation where;
    const std::string name = ReadDataFile(contents, where);
    const std::vector<IconImage> images = ReadIconFile(contents, name, where);
    // Checks the last number needed before any image is added: from 65530, six images end at 65535
    // and fit, while seven are refused. ReadIconFile returns at least one image, so the - 1 cannot
    // wrap below zero.
    if (m_nextIconImage + images.size() - 1 > 0xFFFF)
        throw CRcError(where, "the icons hold more than 65535 images");
    // Kept before the loop advances the counter, since the group refers to its images as first,
    // first + 1 and so on, in the order in which they are added.
    const uint16_t first = uint16_t(m_nextIconImage);
    for (const IconImage& image : images) {
        Resource resource;
        resource.type = ResourceName::Number(kTypeIcon);
        resource.name = ResourceName::Number(uint16_t(m_nextIconImage++));
        resource.language = header.language;
        resource.data = image.data;
        resource.where = header.where;
        m_resources.Add(std::move(resource));
    }
    AddResource(header, header.language, BuildIconGroup(images, first));
}

// Follows the steps of ParseIcon with a counter of its own. A cursor image may have the same
// number as an icon image, because the two are resources of different types.
void CParser::ParseCursor(const ResourceHeader& header)
{
    SkipMemoryFlags();
    std::string contents;
    SourceLocation where;
    const std::string name = ReadDataFile(contents, where);
    const std::vector<IconImage> images = ReadIconFile(contents, name, where, true);
    if (m_nextCursorImage + images.size() - 1 > 0xFFFF)
        throw CRcError(where, "the cursors hold more than 65535 images");
    const uint16_t first = uint16_t(m_nextCursorImage);
    for (const IconImage& image : images) {
        Resource resource;
        resource.type = ResourceName::Number(kTypeCursor);
        resource.name = ResourceName::Number(uint16_t(m_nextCursorImage++));
        resource.language = header.language;
        resource.data = CursorImageData(image);
        resource.where = header.where;
        m_resources.Add(std::move(resource));
    }
    AddResource(header, header.language, BuildCursorGroup(images, first));
}

void CParser::ParseMenu(const ResourceHeader& header)
{
    uint16_t language = header.language;
    ParseOptionalStatements(language);
    ExpectBegin("MENU");
    AddResource(header, language, BuildMenuTemplate(ParseMenuItems("MENU", header.where)));
}

// Reads one level up to and including its END and calls itself for a popup, so the nesting of the
// returned vectors is that of the blocks. An empty level is refused here, which gives
// BuildMenuTemplate the non-empty lists it requires.
std::vector<MenuItem> CParser::ParseMenuItems(const char* statement, const SourceLocation& begun)
{
    std::vector<MenuItem> items;
    for (;;) {
        if (AtEnd()) {
            if (items.empty())
                throw CRcError(Peek().where,
                               std::string(statement) + " begun at " + begun.ToString() + " has no items");
            Next();
            return items;
        }
        ExpectNotEnd(statement, begun);
        const Token& keyword = Next();
        MenuItem item;
        if (keyword.IsKeyword("MENUITEM")) {
            if (Peek().IsKeyword("SEPARATOR")) {
                // An item without flags, id or text.
                Next();
            } else {
                item.text = ParseText("the text of the menu item");
                ExpectComma("the command id");
                item.id = uint16_t(ParseNumber(0, 0xFFFF, "command id"));
                item.flags = ParseOptions(kMenuOptions, "a menu item option");
            }
        } else if (keyword.IsKeyword("POPUP")) {
            item.popup = true;
            item.text = ParseText("the text of the popup");
            // The options stand between the text and BEGIN; ParseOptions stops there because BEGIN
            // is not one of its words.
            item.flags = ParseOptions(kMenuOptions, "a menu item option");
            ExpectBegin("POPUP");
            // Passes on the place of the popup, so that a missing END is reported for the
            // innermost block still open.
            item.items = ParseMenuItems("POPUP", keyword.where);
        } else {
            throw CRcError(keyword.where, "expected MENUITEM, POPUP or END but found " + keyword.Describe());
        }
        items.push_back(std::move(item));
    }
}

void CParser::ParseToolbar(const ResourceHeader& header)
{
    uint16_t language = header.language;
    SkipMemoryFlags();
    // The size belongs directly behind the keyword and its memory flags; the optional statements
    // can follow only after it.
    const auto width = uint16_t(ParseNumber(1, 0xFFFF, "toolbar image width"));
    ExpectComma("the toolbar image height");
    const auto height = uint16_t(ParseNumber(1, 0xFFFF, "toolbar image height"));
    ParseOptionalStatements(language);
    ExpectBegin("TOOLBAR");
    std::vector<uint16_t> ids;
    while (!AtEnd()) {
        ExpectNotEnd("TOOLBAR", header.where);
        const Token& keyword = Next();
        // A button's id starts at 1, because 0 marks a separator in the data.
        if (keyword.IsKeyword("BUTTON"))
            ids.push_back(uint16_t(ParseNumber(1, 0xFFFF, "toolbar button id")));
        else if (keyword.IsKeyword("SEPARATOR"))
            ids.push_back(0);
        else
            throw CRcError(keyword.where,
                           "BUTTON or SEPARATOR expected in TOOLBAR, found '" + keyword.text + "'");
    }
    // The count is stored in a WORD, so a longer list could not be described.
    if (ids.size() > 0xFFFF) throw CRcError(header.where, "TOOLBAR has more than 65535 buttons");
    // Steps over the END at which the loop stopped.
    Next();
    // Version 1, the image size, the count, then one id a button (0 for a separator).
    std::vector<unsigned char> data;
    // The WORDs go out low byte first. An image size of 16 by 15 with button 100 and a separator
    // gives 1, 16, 15, 2, 100, 0.
    for (const uint16_t word : {uint16_t(1), width, height, uint16_t(ids.size())}) {
        data.push_back(uint8_t(word));
        data.push_back(uint8_t(word >> 8));
    }
    for (const uint16_t id : ids) {
        data.push_back(uint8_t(id));
        data.push_back(uint8_t(id >> 8));
    }
    AddResource(header, language, std::move(data));
}

void CParser::ParseAccelerators(const ResourceHeader& header)
{
    uint16_t language = header.language;
    ParseOptionalStatements(language);
    ExpectBegin("ACCELERATORS");
    std::vector<Accelerator> entries;
    while (!AtEnd()) {
        ExpectNotEnd("ACCELERATORS", header.where);
        entries.push_back(ParseAccelerator());
    }
    // Tested while END is still the current token, so that the message points at it.
    if (entries.empty())
        throw CRcError(Peek().where, "ACCELERATORS begun at " + header.where.ToString() + " has no entries");
    Next();
    AddResource(header, language, BuildAcceleratorTable(entries));
}

// Reads the key, the command id and the options in that order. How the key was written is
// remembered in two flags, because VIRTKEY, which decides whether that form is allowed, comes only
// after it.
Accelerator CParser::ParseAccelerator()
{
    const Token& event = Peek();
    Accelerator entry;
    bool controlCharacter = false;
    bool lowerCaseLetter = false;
    if (event.kind == TokenKind::String) {
        // The key's code: the Windows-1252 byte of a narrow string, the UTF-16 unit of a wide one.
        Next();
        std::u16string units;
        if (event.isWide)
            units = event.wide;
        else
            for (unsigned char c : event.narrow)
                units += char16_t(c);
        // Needs both characters: a lone "^" has one unit and is the key '^' itself.
        if (units.size() == 2 && units[0] == u'^') {
            // Either case of the letter gives the same code: "^c" and "^C" both become 'C' - 'A' +
            // 1 = 3.
            const char16_t letter =
                units[1] >= u'a' && units[1] <= u'z' ? char16_t(units[1] - 0x20) : units[1];
            if (letter < u'A' || letter > u'Z')
                throw CRcError(event.where, "'^' must be followed by a letter in an accelerator's key");
            controlCharacter = true;
            entry.key = uint16_t(letter - u'A' + 1);
        } else if (units.size() == 1) {
            entry.key = units[0];
            lowerCaseLetter = units[0] >= u'a' && units[0] <= u'z';
        } else {
            throw CRcError(event.where, "an accelerator's key is one character, or '^' and a letter");
        }
    } else if (StartsExpression(event)) {
        // A number is not subject to the lower-case check below: 0x70 is the code of 'p' but also
        // the virtual key F1.
        entry.key = uint16_t(ParseNumber(0, 0xFFFF, "key"));
    } else {
        throw CRcError(event.where, "expected an accelerator's key but found " + event.Describe());
    }
    ExpectComma("the command id");
    entry.id = uint16_t(ParseNumber(0, 0xFFFF, "command id"));
    entry.flags = ParseOptions(kAcceleratorOptions, "an accelerator option");

    const bool virtualKey = entry.flags & kAccelVirtKey;
    // A character key is the character that the keys make, so the state of Shift and Control is part of
    // the character; only a virtual key can name them.
    if ((entry.flags & (kAccelShift | kAccelControl)) && !virtualKey)
        throw CRcError(event.where, "SHIFT and CONTROL need VIRTKEY (\"^C\" is Control+C as a character)");
    // The key is already a control code here, 3 for "^C", which as a virtual key would not be the
    // letter C.
    if (virtualKey && controlCharacter)
        throw CRcError(event.where, "a '^' key cannot be VIRTKEY; write the letter with CONTROL");
    // The virtual keys of letters are the upper-case codes; a lower-case one is another key.
    if (virtualKey && lowerCaseLetter)
        throw CRcError(event.where, "the virtual key of a letter is its upper-case character");
    return entry;
}

// Returns the file's name in UTF-8 for use in messages and fills both arguments. The place it
// hands back is that of the file name, so complaints about the contents point there and not at the
// start of the statement.
std::string CParser::ReadDataFile(std::string& contents, SourceLocation& where)
{
    const Token& file = Peek();
    if (file.kind != TokenKind::String || file.isWide)
        throw CRcError(file.where, "expected a file name in quotes but found " + file.Describe());
    Next();
    const std::string name = Cp1252ToUtf8(file.narrow);
    std::string path;
    if (!m_files.Open(name, *file.where.file, path, contents))
        throw CRcError(file.where, "cannot find file '" + name + "'");
    where = file.where;
    return name;
}

// The language is passed apart from the header because an optional LANGUAGE may have replaced the
// one that the header was given.
void CParser::AddResource(const ResourceHeader& header, uint16_t language, std::vector<unsigned char> data)
{
    Resource resource;
    resource.type = header.type;
    resource.name = header.name;
    resource.language = language;
    resource.data = std::move(data);
    resource.where = header.where;
    m_resources.Add(std::move(resource));
}

uint16_t CParser::ParseOptions(std::span<const OptionWord> words, const char* what)
{
    // Options follow a comma or a blank; the first token that is no option ends them.
    uint16_t flags = 0;
    for (;;) {
        // A comma must be followed by an option, while a blank may also end the list. After a menu
        // item's id, `, GRAYED CHECKED` gives 0x0001 | 0x0008 = 0x0009.
        const bool comma = Peek().Is(",");
        if (comma) Next();
        // A pointer and not the flag itself tells whether a word was found, since ASCII is a valid
        // option with the flag 0.
        const OptionWord* found = nullptr;
        for (const OptionWord& word : words) {
            if (Peek().IsKeyword(word.keyword)) found = &word;
        }
        if (!found) {
            if (comma)
                throw CRcError(Peek().where,
                               std::string("expected ") + what + " but found " + Peek().Describe());
            return flags;
        }
        Next();
        flags |= found->flag;
    }
}

std::u16string CParser::ParseText(const char* what)
{
    if (Peek().kind != TokenKind::String)
        throw CRcError(Peek().where,
                       std::string("expected ") + what + " in quotes but found " + Peek().Describe());
    // Adjacent literals join, as in string tables.
    std::u16string text;
    while (Peek().kind == TokenKind::String)
        text += Next().ToUtf16();
    return text;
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
    // An expression such as (100 + 1) gives the number 101. Numbers start at 1, so 0 is refused.
    if (StartsExpression(token)) return ResourceName::Number(uint16_t(ParseNumber(1, 0xFFFF, what)));
    throw CRcError(token.where, std::string("expected ") + what + " but found " + token.Describe());
}

// Compares the 64-bit value with the range before the caller narrows it, so that 65536 given as a
// command id is refused instead of turning into 0.
int64_t CParser::ParseNumber(int64_t lowest, int64_t highest, const char* what)
{
    // Copied before the evaluator moves the position, so that the message points at the start of
    // the expression.
    const SourceLocation where = Peek().where;
    const int64_t value = EvaluateExpression(m_tokens, m_pos);
    if (value < lowest || value > highest)
        throw CRcError(where, std::string(what) + " " + std::to_string(value) + " is out of range (" +
                                  std::to_string(lowest) + " to " + std::to_string(highest) + ")");
    return value;
}

// Accepts these statements in any order and number, and the last LANGUAGE wins. The first other
// token ends the loop without an error; the caller's ExpectBegin then judges it.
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
        // Each pass steps over one flag, so flags can stand in any order and be repeated.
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

// Means the keyword END or '}', not the End token that closes the token list; ExpectNotEnd looks
// for that one. Either form closes a block, whichever form opened it.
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

void CParser::ExpectComma(const char* before)
{
    if (!Peek().Is(","))
        throw CRcError(Peek().where,
                       std::string("expected ',' before ") + before + " but found " + Peek().Describe());
    Next();
}

// Reports a script that stops inside an open block. The message names the start of the block as
// well, because the place of the End token alone does not tell which block was left open.
void CParser::ExpectNotEnd(const char* statement, const SourceLocation& begun) const
{
    if (Peek().kind == TokenKind::End)
        throw CRcError(Peek().where,
                       std::string(statement) + " begun at " + begun.ToString() + " has no END");
}

} // namespace rc

// DIALOG and DIALOGEX statements: the dialog's own statements, then its controls.

#include "tools/rc/Parser.h"

#include "tools/rc/Cp1252.h"
#include "tools/rc/Expression.h"

#include <cstring>

namespace rc {

namespace {

// The window styles that the compiler gives by default (scripts take theirs from winres.h).
const uint32_t kWsPopup = 0x80000000;
const uint32_t kWsChild = 0x40000000;
const uint32_t kWsVisible = 0x10000000;
const uint32_t kWsCaption = 0x00C00000;
const uint32_t kWsBorder = 0x00800000;
const uint32_t kWsSysMenu = 0x00080000;
const uint32_t kWsGroup = 0x00020000;
const uint32_t kWsTabStop = 0x00010000;

// A dialog without a STYLE statement.
const uint32_t kDefaultDialogStyle = kWsPopup | kWsBorder | kWsSysMenu;

// A face without a character set takes DEFAULT_CHARSET, which leaves the choice to the font.
const uint8_t kDefaultCharset = 1;

enum class ControlShape
{
    Text,    // "text", id, x, y, cx, cy [, style [, exstyle [, help id]]]
    NoText,  // id, x, y, cx, cy [, style [, exstyle [, help id]]]
    Icon,    // icon, id, x, y [, cx, cy [, style [, exstyle [, help id]]]]
    Control, // "text", id, class, style, x, y, cx, cy [, exstyle [, help id]]
};

struct ControlKind
{
    const char* keyword;
    ControlShape shape;
    uint16_t windowClass;
    uint32_t style;       // besides WS_CHILD | WS_VISIBLE, which every control has unless NOT removes it
    uint32_t unlessGiven; // added only when the statement gives no style
};

// The default styles of the control statements. CBS_SIMPLE is a default only without a style of the
// script's own: ORed into another type it would change it (CBS_DROPDOWN | CBS_SIMPLE is CBS_DROPDOWNLIST).
const ControlKind kControlKinds[] = {
    {"LTEXT", ControlShape::Text, kClassStatic, 0x0000 | kWsGroup, 0},                  // SS_LEFT
    {"CTEXT", ControlShape::Text, kClassStatic, 0x0001 | kWsGroup, 0},                  // SS_CENTER
    {"RTEXT", ControlShape::Text, kClassStatic, 0x0002 | kWsGroup, 0},                  // SS_RIGHT
    {"PUSHBUTTON", ControlShape::Text, kClassButton, 0x0000 | kWsTabStop, 0},           // BS_PUSHBUTTON
    {"DEFPUSHBUTTON", ControlShape::Text, kClassButton, 0x0001 | kWsTabStop, 0},        // BS_DEFPUSHBUTTON
    {"CHECKBOX", ControlShape::Text, kClassButton, 0x0002 | kWsTabStop, 0},             // BS_CHECKBOX
    {"AUTOCHECKBOX", ControlShape::Text, kClassButton, 0x0003 | kWsTabStop, 0},         // BS_AUTOCHECKBOX
    {"RADIOBUTTON", ControlShape::Text, kClassButton, 0x0004, 0},                       // BS_RADIOBUTTON
    {"STATE3", ControlShape::Text, kClassButton, 0x0005 | kWsTabStop, 0},               // BS_3STATE
    {"AUTO3STATE", ControlShape::Text, kClassButton, 0x0006 | kWsTabStop, 0},           // BS_AUTO3STATE
    {"GROUPBOX", ControlShape::Text, kClassButton, 0x0007, 0},                          // BS_GROUPBOX
    {"AUTORADIOBUTTON", ControlShape::Text, kClassButton, 0x0009, 0},                   // BS_AUTORADIOBUTTON
    {"EDITTEXT", ControlShape::NoText, kClassEdit, 0x0000 | kWsTabStop | kWsBorder, 0}, // ES_LEFT
    {"LISTBOX", ControlShape::NoText, kClassListBox, 0x0001 | kWsBorder, 0},            // LBS_NOTIFY
    {"COMBOBOX", ControlShape::NoText, kClassComboBox, kWsTabStop, 0x0001},             // CBS_SIMPLE
    {"SCROLLBAR", ControlShape::NoText, kClassScrollBar, 0x0000, 0},                    // SBS_HORZ
    {"ICON", ControlShape::Icon, kClassStatic, 0x0003, 0},                              // SS_ICON
    {"CONTROL", ControlShape::Control, 0, 0, 0},
};

// Window classes that a CONTROL statement may name and the template stores by ordinal.
const std::pair<const char*, uint16_t> kPredefinedClasses[] = {
    {"BUTTON", kClassButton},   {"EDIT", kClassEdit},           {"STATIC", kClassStatic},
    {"LISTBOX", kClassListBox}, {"SCROLLBAR", kClassScrollBar}, {"COMBOBOX", kClassComboBox},
};

bool SameWithoutCase(const std::string& text, const char* upper)
{
    if (text.size() != std::strlen(upper)) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'a' && text[i] <= 'z' ? char(text[i] - 'a' + 'A') : text[i];
        if (c != upper[i]) return false;
    }
    return true;
}

std::u16string ToUtf16(const std::string& cp1252)
{
    std::u16string units;
    for (unsigned char c : cp1252)
        units += Cp1252ToUtf16(c);
    return units;
}

} // namespace

void CParser::ParseDialog(const ResourceHeader& header)
{
    ParseDialogTemplate(header, false);
}

void CParser::ParseDialogEx(const ResourceHeader& header)
{
    ParseDialogTemplate(header, true);
}

void CParser::ParseDialogTemplate(const ResourceHeader& header, bool extended)
{
    const char* statement = extended ? "DIALOGEX" : "DIALOG";
    Dialog dialog;
    dialog.extended = extended;
    SkipMemoryFlags();
    dialog.x = ParseCoordinate("x");
    ExpectComma("y");
    dialog.y = ParseCoordinate("y");
    ExpectComma("the width");
    dialog.cx = ParseCoordinate("width");
    ExpectComma("the height");
    dialog.cy = ParseCoordinate("height");
    if (extended && Peek().Is(",")) {
        Next();
        dialog.helpId = uint32_t(ParseNumber(INT32_MIN, UINT32_MAX, "help id"));
    }

    uint16_t language = header.language;
    bool styleGiven = false, captionGiven = false, fontGiven = false;
    for (;;) {
        SkipMemoryFlags();
        const Token& token = Peek();
        if (token.IsKeyword("CAPTION")) {
            Next();
            dialog.caption = ParseText("the caption");
            captionGiven = true;
        } else if (token.IsKeyword("STYLE")) {
            Next();
            dialog.style = ParseStyle(0);
            styleGiven = true;
        } else if (token.IsKeyword("EXSTYLE")) {
            Next();
            dialog.exStyle = ParseStyle(0);
        } else if (token.IsKeyword("FONT")) {
            Next();
            ParseDialogFont(dialog);
            fontGiven = true;
        } else if (token.IsKeyword("MENU")) {
            Next();
            const ResourceName menu = ParseName("a menu name");
            dialog.menu =
                menu.isNumber ? NameOrOrdinal::Ordinal(menu.number) : NameOrOrdinal::Name(ToUtf16(menu.text));
        } else if (token.IsKeyword("CLASS")) {
            Next();
            if (Peek().kind == TokenKind::String)
                dialog.windowClass = NameOrOrdinal::Name(ParseText("the window class"));
            else
                dialog.windowClass = NameOrOrdinal::Ordinal(uint16_t(ParseNumber(1, 0xFFFF, "window class")));
        } else if (token.IsKeyword("LANGUAGE")) {
            ParseLanguage(language);
        } else if (token.IsKeyword("VERSION") || token.IsKeyword("CHARACTERISTICS")) {
            Next();
            ParseNumber(0, 0xFFFFFFFF, token.text.c_str());
        } else {
            break;
        }
    }

    ExpectBegin(statement);
    while (!AtEnd()) {
        ExpectNotEnd(statement, header.where);
        ParseControl(dialog);
    }
    Next();
    if (dialog.controls.size() > 0xFFFF)
        throw CRcError(header.where, "the dialog has more than 65535 controls");

    // A caption needs the caption bar; DS_SETFONT tells the reader of the template that a font follows.
    if (!styleGiven) dialog.style = kDefaultDialogStyle;
    if (captionGiven) dialog.style |= kWsCaption;
    if (fontGiven)
        dialog.style |= kDsSetFont;
    else if (dialog.style & kDsSetFont)
        throw CRcError(header.where, "the style holds DS_SETFONT but the dialog has no FONT statement");
    AddResource(header, language, BuildDialogTemplate(dialog));
}

void CParser::ParseDialogFont(Dialog& dialog)
{
    dialog.pointSize = uint16_t(ParseNumber(0, 0xFFFF, "point size"));
    ExpectComma("the face name");
    dialog.face = ParseText("the face name");
    dialog.charset = kDefaultCharset;
    if (!Peek().Is(",")) return;
    if (!dialog.extended)
        throw CRcError(Peek().where,
                       "the font of a DIALOG has no weight, italic or character set; use DIALOGEX");
    Next();
    dialog.weight = uint16_t(ParseNumber(0, 0xFFFF, "font weight"));
    ExpectComma("italic");
    dialog.italic = uint8_t(ParseNumber(0, 0xFF, "italic"));
    if (!Peek().Is(",")) return;
    Next();
    dialog.charset = uint8_t(ParseNumber(0, 0xFF, "character set"));
}

void CParser::ParseControl(Dialog& dialog)
{
    const Token& keyword = Peek();
    const ControlKind* kind = nullptr;
    for (const ControlKind& candidate : kControlKinds) {
        if (keyword.IsKeyword(candidate.keyword)) kind = &candidate;
    }
    if (!kind) throw CRcError(keyword.where, "expected a control or END but found " + keyword.Describe());
    Next();

    DialogControl control;
    control.style = kWsChild | kWsVisible | kind->style;
    if (kind->shape != ControlShape::NoText) {
        // ICON and CONTROL may name an icon or a bitmap resource by its name.
        control.text =
            ParseControlText(kind->shape == ControlShape::Icon || kind->shape == ControlShape::Control);
        ExpectComma("the control id");
    }
    if (dialog.extended)
        control.id = uint32_t(ParseNumber(INT32_MIN, UINT32_MAX, "control id"));
    else
        control.id = uint16_t(ParseNumber(INT16_MIN, UINT16_MAX, "control id"));
    control.windowClass = NameOrOrdinal::Ordinal(kind->windowClass);
    if (kind->shape == ControlShape::Control) {
        ExpectComma("the window class");
        control.windowClass = ParseWindowClass();
        ExpectComma("the style");
        control.style = ParseStyle(control.style);
    }
    ExpectComma("x");
    control.x = ParseCoordinate("x");
    ExpectComma("y");
    control.y = ParseCoordinate("y");
    // An icon takes the size of its image unless the statement gives one.
    if (kind->shape != ControlShape::Icon || Peek().Is(",")) {
        ExpectComma("the width");
        control.cx = ParseCoordinate("width");
        ExpectComma("the height");
        control.cy = ParseCoordinate("height");
    }
    bool styleGiven = kind->shape == ControlShape::Control;
    if (!styleGiven && Peek().Is(",")) {
        Next();
        control.style = ParseStyle(control.style);
        styleGiven = true;
    }
    if (!styleGiven) control.style |= kind->unlessGiven;
    if (Peek().Is(",")) {
        Next();
        control.exStyle = ParseStyle(0);
    }
    if (Peek().Is(",")) {
        if (!dialog.extended)
            throw CRcError(Peek().where, "the controls of a DIALOG have no help id; use DIALOGEX");
        Next();
        control.helpId = uint32_t(ParseNumber(INT32_MIN, UINT32_MAX, "help id"));
    }
    dialog.controls.push_back(std::move(control));
}

uint32_t CParser::ParseStyle(uint32_t style)
{
    // A list of operands joined by '|', each ORed into the style, or removed from it after NOT: so
    // "NOT WS_VISIBLE" takes away a default that the statement would otherwise give.
    for (;;) {
        const bool remove = Peek().IsKeyword("NOT");
        if (remove) Next();
        const SourceLocation where = Peek().where;
        const int64_t value = EvaluateOrOperand(m_tokens, m_pos);
        // ~ of any 32-bit value still fits; beyond that a style has no meaning.
        if (value < -(int64_t(1) << 32) || value > int64_t(UINT32_MAX))
            throw CRcError(where, "style " + std::to_string(value) + " does not fit 32 bits");
        if (remove)
            style &= ~uint32_t(value);
        else
            style |= uint32_t(value);
        if (!Peek().Is("|")) return style;
        Next();
    }
}

NameOrOrdinal CParser::ParseControlText(bool nameAllowed)
{
    const Token& token = Peek();
    if (token.kind == TokenKind::String) return NameOrOrdinal::Name(ParseText("the control's text"));
    if (nameAllowed && token.kind == TokenKind::Identifier) {
        // A name that no macro replaced names a resource, as in resource statements.
        Next();
        return NameOrOrdinal::Name(ToUtf16(ResourceName::Text(token.text).text));
    }
    if (StartsExpression(token))
        return NameOrOrdinal::Ordinal(uint16_t(ParseNumber(0, 0xFFFF, "resource id")));
    throw CRcError(token.where, "expected the control's text but found " + token.Describe());
}

NameOrOrdinal CParser::ParseWindowClass()
{
    const Token& token = Peek();
    std::string name;
    if (token.kind == TokenKind::String && !token.isWide)
        name = token.narrow;
    else if (token.kind == TokenKind::Identifier)
        name = token.text;
    else
        throw CRcError(token.where, "expected a window class but found " + token.Describe());
    Next();
    for (const auto& [predefined, ordinal] : kPredefinedClasses) {
        if (SameWithoutCase(name, predefined)) return NameOrOrdinal::Ordinal(ordinal);
    }
    // A bare word is only one of the predefined classes; any other class is a text in quotes.
    if (token.kind == TokenKind::Identifier)
        throw CRcError(token.where,
                       "unknown window class '" + name + "' (write a class of its own in quotes)");
    return NameOrOrdinal::Name(ToUtf16(name));
}

int16_t CParser::ParseCoordinate(const char* what)
{
    return int16_t(ParseNumber(INT16_MIN, INT16_MAX, what));
}

} // namespace rc

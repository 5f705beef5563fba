#pragma once
// Dialogs in the two layouts that Windows gives them: DLGTEMPLATE (the DIALOG statement) and
// DLGTEMPLATEEX (DIALOGEX). All numbers little-endian; x, y, cx and cy are signed, in dialog units.
//
// DLGTEMPLATE: style, extended style (DWORDs), item count, x, y, cx, cy (WORDs), menu, class, title,
//   and when the style holds DS_SETFONT the point size (WORD) and the face name. Each item starts at a
//   multiple of 4: style, extended style (DWORDs), x, y, cx, cy, id (WORDs), class, title, and the size
//   of the creation data (WORD).
// DLGTEMPLATEEX: version 1 and 0xFFFF (WORDs), help id, extended style, style (DWORDs), item count, x,
//   y, cx, cy (WORDs), menu, class, title, and with DS_SETFONT the point size, weight (WORDs), italic,
//   character set (BYTEs) and the face name. Each item starts at a multiple of 4: help id, extended
//   style, style (DWORDs), x, y, cx, cy (WORDs), id (DWORD), class, title, and the size of the creation
//   data (WORD).
// Menu, class and titles hold a name or an ordinal: a WORD 0 for none, 0xFFFF and the ordinal, or a
// zero-terminated UTF-16 text. The compiler writes no creation data: its size is always 0.

#include <cstdint>
#include <string>
#include <vector>

namespace rc {

const uint32_t kDsSetFont = 0x40;

// The ordinals of the predefined window classes.
enum ControlClass : uint16_t
{
    kClassButton = 0x80,
    kClassEdit = 0x81,
    kClassStatic = 0x82,
    kClassListBox = 0x83,
    kClassScrollBar = 0x84,
    kClassComboBox = 0x85,
};

struct NameOrOrdinal
{
    bool isOrdinal = false;
    uint16_t ordinal = 0;
    std::u16string name; // empty, and no ordinal: the field is empty

    static NameOrOrdinal Ordinal(uint16_t ordinal) { return {true, ordinal, {}}; }
    static NameOrOrdinal Name(std::u16string name) { return {false, 0, std::move(name)}; }
};

struct DialogControl
{
    uint32_t helpId = 0;
    uint32_t exStyle = 0;
    uint32_t style = 0;
    int16_t x = 0, y = 0, cx = 0, cy = 0;
    uint32_t id = 0; // the classic layout keeps the low word
    NameOrOrdinal windowClass;
    NameOrOrdinal text;
};

struct Dialog
{
    bool extended = false;
    uint32_t helpId = 0;
    uint32_t exStyle = 0;
    uint32_t style = 0; // the font is written when this holds DS_SETFONT
    int16_t x = 0, y = 0, cx = 0, cy = 0;
    NameOrOrdinal menu;
    NameOrOrdinal windowClass;
    std::u16string caption;
    uint16_t pointSize = 0;
    uint16_t weight = 0; // weight, italic and character set: DLGTEMPLATEEX only
    uint8_t italic = 0;
    uint8_t charset = 0;
    std::u16string face;
    std::vector<DialogControl> controls;
};

std::vector<unsigned char> BuildDialogTemplate(const Dialog& dialog);

} // namespace rc

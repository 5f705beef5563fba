#pragma once
// Menus in the standard menu template layout: a header of two WORDs 0 (version, header size), then the
// items in order, a popup's items right after it. An item is its flags (WORD), its command id (WORD;
// popups have none) and its zero-terminated UTF-16 text. The last item of each level carries MF_END.

#include <cstdint>
#include <string>
#include <vector>

namespace rc {

// The flags of menu items that a script can give, as the template stores them.
enum MenuFlag : uint16_t
{
    kMenuGrayed = 0x0001,
    kMenuInactive = 0x0002,
    kMenuChecked = 0x0008,
    kMenuPopup = 0x0010,
    kMenuBarBreak = 0x0020,
    kMenuBreak = 0x0040,
    kMenuEnd = 0x0080,
    kMenuHelp = 0x4000,
};

struct MenuItem
{
    uint16_t flags = 0; // without kMenuPopup and kMenuEnd, which the builder sets
    uint16_t id = 0;
    std::u16string text;
    bool popup = false;
    std::vector<MenuItem> items; // a popup's, never empty
};

// `items` and every popup's items must not be empty: the layout cannot mark the end of an empty level.
std::vector<unsigned char> BuildMenuTemplate(const std::vector<MenuItem>& items);

} // namespace rc

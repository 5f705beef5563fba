/*
 * Writes a menu tree depth first into one vector, deriving the popup and end flags from the tree
 * itself.
 */
#include "tools/rc/Menu.h"

#include "tools/rc/ByteWriter.h"

namespace rc {

namespace {

void AppendItems(std::vector<unsigned char>& out, const std::vector<MenuItem>& items)
{
    for (size_t i = 0; i < items.size(); ++i) {
        const MenuItem& item = items[i];
        uint16_t flags = item.flags;
        if (item.popup) flags |= kMenuPopup;
        // Set once on each level: with File holding Open and Exit, followed by Help, both Exit and
        // Help carry it.
        if (i + 1 == items.size()) flags |= kMenuEnd;
        AppendWord(out, flags);
        if (!item.popup) AppendWord(out, item.id);
        AppendText(out, item.text);
        if (item.popup) AppendItems(out, item.items);
    }
}

} // namespace

std::vector<unsigned char> BuildMenuTemplate(const std::vector<MenuItem>& items)
{
    std::vector<unsigned char> out;
    AppendWord(out, 0);
    AppendWord(out, 0);
    AppendItems(out, items);
    return out;
}

} // namespace rc

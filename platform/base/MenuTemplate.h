#pragma once
// Menu templates (the standard layout of menu resources) read into a tree of items. The layout: a header
// of two WORDs, the version 0 and the size of what follows the header before the items (0); then the
// items in order, each a popup's items right after it: the flags (WORD), the command id (WORD; popups
// have none) and the zero-terminated UTF-16 text. The last item of each level carries MF_END (0x80).

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <vector>

class CMenuTemplateItem
{
public:
    // The flags as stored, without MF_END: MF_GRAYED 0x01, MF_DISABLED 0x02, MF_CHECKED 0x08, MF_POPUP
    // 0x10, MF_MENUBARBREAK 0x20, MF_MENUBREAK 0x40, MF_HELP 0x4000.
    WORD m_nFlags = 0;
    WORD m_nId = 0; // 0 for popups
    CString m_strText;
    std::vector<CMenuTemplateItem> m_items; // a popup's

    BOOL IsPopup() const { return (m_nFlags & 0x10) != 0; }
    // A separator is stored as an item without id and text.
    BOOL IsSeparator() const { return !IsPopup() && m_nId == 0 && m_strText.IsEmpty(); }

    bool operator==(const CMenuTemplateItem& other) const = default;
};

class CMenuTemplate
{
public:
    std::vector<CMenuTemplateItem> m_items;

    // FALSE, with no items, when the version is not 0 (1 is the extended layout, which the program does
    // not use), the bytes end before the last item of the menu, or popups nest more than 64 deep.
    BOOL Read(LPCVOID data, size_t size);
};

#include "ui/config/gui/ListChooserExchange.h"

#include "ui/config/gui/NamedItemChooser.h"
#include "ui/config/gui/NamedListCommands.h"

namespace {

// The chooser's Properties and its offer to add a typed name, on the list it carries as its extra value.
BOOL EditListChooserItem(const CStringArray&, LPCTSTR name, CWnd* parent, CNamedStringMap&, CNamedPictureMap&,
                         NamedItemDefaultText, LPARAM context, LPARAM list)
{
    return EditListItem(*reinterpret_cast<CNamedItemType*>(list), name, parent, context, 0);
}

// The same through the item's narrower properties window (a printer/paper configuration's margins).
BOOL EditListChooserItemNarrow(const CStringArray&, LPCTSTR name, CWnd* parent, CNamedStringMap&,
                               CNamedPictureMap&, NamedItemDefaultText, LPARAM context, LPARAM list)
{
    return EditListItem(*reinterpret_cast<CNamedItemType*>(list), name, parent, context, 1);
}

BOOL CreateListChooserItem(LPCTSTR name, CWnd* parent, CNamedStringMap&, CNamedPictureMap&,
                           NamedItemDefaultText, LPARAM context, LPARAM list)
{
    return NewListItem(*reinterpret_cast<CNamedItemType*>(list), name, parent, context, 0);
}

} // namespace

void ExchangeListChooser(CNamedItemChooser& chooser, CNamedItemType& list, CDataExchange* pDX, UINT nId,
                         UINT nButtonId, CString& value, LPARAM context, int flags, BOOL narrowEdit)
{
    CStringArray fixed;
    list.GetFixedNames(fixed);
    chooser.Exchange(list.GetItemClass(), fixed, pDX, int(nId), int(nButtonId), value, list.GetSingularName(),
                     list.GetHelpText(), CreateListChooserItem,
                     narrowEdit ? EditListChooserItemNarrow : EditListChooserItem, list.m_items,
                     list.m_pictures, nullptr, context, reinterpret_cast<LPARAM>(&list), flags);
}

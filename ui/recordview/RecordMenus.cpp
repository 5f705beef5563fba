#include "ui/recordview/RecordMenus.h"

#include "platform/gui/Menu.h"
#include "resources/record_list.h"
#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "ui/controls/gui/MyMenu.h"
#include "ui/registers/gui/MyRecordMenu.h"

namespace {

// The Record menu's popup of further entry styles.
constexpr int kDataEntryPosition = 6;

// The menu's fixed items end at its nth separator.
int KeptSeparators(ERecordMainMenu which)
{
    switch (which) {
    case ERecordMainMenu::Record:
        return 2;
    case ERecordMainMenu::Tag:
        return 3;
    case ERecordMainMenu::Tools:
        break;
    }
    return 1;
}

BOOL IsSeparatorAt(const CMenu& menu, int position)
{
    if (position < 0) return FALSE;
    // A popup's state holds its item count in its second byte, where a count of 8 to 15 reads as the
    // separator flag.
    const UINT state = menu.GetMenuState(UINT(position), MF_BYPOSITION);
    return (state & MF_POPUP) == 0 && (state & MF_SEPARATOR) != 0;
}

// The position of the menu's nth separator (1 the first), or -1.
int FindSeparator(const CMenu& menu, int nth)
{
    int seen = 0;
    for (int position = 0; position < menu.GetMenuItemCount(); ++position) {
        if (IsSeparatorAt(menu, position) && ++seen == nth) return position;
    }
    return -1;
}

// The main window's menus are the program's owner-drawn ones, which keep a record (the text shown
// among it) of each item by position: their items go out and in through them, or the records of the
// items taken out would stand in the places of the items added, which then show no text.
CMyMenu* AsMyMenu(CMenu& menu)
{
    return DynamicDowncast<CMyMenu>(&menu);
}

// Removes the items from `position` on, destroying their popups.
void DeleteFrom(CMenu& menu, int position)
{
    CMyMenu* owned = AsMyMenu(menu);
    while (position >= 0 && menu.GetMenuItemCount() > position) {
        const UINT last = UINT(menu.GetMenuItemCount() - 1);
        if (!(owned ? owned->RemoveItem(last, MF_BYPOSITION) : menu.DeleteMenu(last, MF_BYPOSITION))) return;
    }
}

// Takes the popup at `position` out of the menu, the popup itself kept.
void DetachPopup(CMenu& menu, int position)
{
    if (CMyMenu* owned = AsMyMenu(menu))
        owned->DetachItem(UINT(position), MF_BYPOSITION);
    else
        menu.RemoveMenu(UINT(position), MF_BYPOSITION);
}

void AppendSeparator(CMenu& menu)
{
    if (CMyMenu* owned = AsMyMenu(menu))
        owned->AppendSeparator();
    else
        menu.AppendMenu(MF_SEPARATOR);
}

// A new empty popup of the menu's own kind; nothing owns it yet.
HMENU CreateEmptyPopup(CMenu& menu)
{
    if (CMyMenu* owned = AsMyMenu(menu)) return owned->CreateSubMenu()->GetSafeHmenu();
    CMenu made;
    made.CreatePopupMenu();
    return made.Detach();
}

// Appends the popup, greyed when it holds nothing.
void AppendPopup(CMenu& menu, HMENU popup, LPCTSTR caption)
{
    CMyMenu* owned = AsMyMenu(menu);
    if (CMyMenu* ownedPopup = owned ? DynamicDowncast<CMyMenu>(CMenu::FromHandle(popup)) : nullptr) {
        // The menu owns the popup's object once it is appended.
        if (!owned->AppendPopup(MF_STRING, ownedPopup, caption)) delete ownedPopup;
        return;
    }
    const UINT state = CMenu::FromHandle(popup)->GetMenuItemCount() == 0 ? MF_GRAYED : 0;
    menu.AppendMenu(MF_POPUP | state, UINT_PTR(popup), caption);
}

void TrimAtSeparator(CMenu& menu, int nth)
{
    const int separator = FindSeparator(menu, nth);
    if (separator >= 0) DeleteFrom(menu, separator);
}

// The current record's items for the menu, or the record type's without one.
void AddRecordItems(CMenu& menu, ERecordMainMenu which, CRegister& reg, int r, CMenu* dataEntry,
                    CMenu& advanced, CRecordCommandTable& table)
{
    // Held while it adds its items: naming linked records may trim the register's cache.
    CRecordPtr held;
    if (r >= 0 && r < CRegister::kNoRecord && reg.m_allocated.Contains(r)) held.Bind(&reg, r);
    CRecord* record = held.Get() ? held.Get() : reg.GetPrototype();
    if (!record) return;
    CMyRecordMenu items(menu);
    CMyRecordMenu advancedItems(advanced);
    if (which == ERecordMainMenu::Tag) {
        record->AddTagMenuCommands(items, advancedItems, table);
        return;
    }
    if (which == ERecordMainMenu::Tools) {
        record->AddMainMenuCommands(items, advancedItems, table);
        return;
    }
    // A Record menu without "More Data Entry Options" gives the record a popup that nobody shows.
    CMenu unshown;
    if (!dataEntry) {
        unshown.CreatePopupMenu();
        dataEntry = &unshown;
    }
    CMyRecordMenu dataEntryItems(*dataEntry);
    record->AddLinkMenuCommands(items, dataEntryItems, advancedItems, table);
}

} // namespace

void RebuildRecordMenu(CMenu& menu, ERecordMainMenu which, CRegister& reg, int r, CRecordCommandTable& table)
{
    const BOOL recordMenu = which == ERecordMainMenu::Record;
    const int tailStart = FindSeparator(menu, KeptSeparators(which));
    if (tailStart < 0) return;

    // The "Advanced" popup is the last popup of the tail; it is kept while the rest of the tail goes.
    HMENU advanced = nullptr;
    for (int position = menu.GetMenuItemCount() - 1; position > tailStart && !advanced; --position) {
        if (CMenu* sub = menu.GetSubMenu(position)) {
            advanced = sub->GetSafeHmenu();
            DetachPopup(menu, position);
        }
    }
    DeleteFrom(menu, tailStart + 1);
    if (!advanced) advanced = CreateEmptyPopup(menu);
    CMenu* advancedMenu = CMenu::FromHandle(advanced);
    TrimAtSeparator(*advancedMenu, recordMenu ? 2 : 1);
    CMenu* dataEntry = recordMenu ? menu.GetSubMenu(kDataEntryPosition) : nullptr;
    if (dataEntry) TrimAtSeparator(*dataEntry, 1);

    AddRecordItems(menu, which, reg, r, dataEntry, *advancedMenu, table);

    if (!IsSeparatorAt(menu, menu.GetMenuItemCount() - 1)) AppendSeparator(menu);
    AppendPopup(menu, advanced, LoadedString(IDS_RV_ADVANCED_MENU));
}

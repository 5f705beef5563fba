/*
 * Implements CMenu on Qt. A menu handle is the address of a QMenu, accepted only while the
 * registry lists it as live, and an item's id, state and owner-drawn data are dynamic properties
 * of its QAction. Calls that address an item resolve it through FindItem to a menu and a position,
 * then work on the QAction there; ApplyState keeps the stored flags and Qt's enabled and checked
 * states in step. Chosen items and opening pop-ups climb the parent chain to find the window to
 * tell.
 */
#include "platform/gui/Menu.h"

#include "platform/gui/MenuOwnerDraw.h"
#include "platform/gui/QtText.h"
#include "platform/gui/SystemParameters.h"
#include "platform/gui/Wnd.h"

#include <QAction>
#include <QMenu>

#include <memory>
#include <unordered_map>
#include <unordered_set>

IMPLEMENT_DYNAMIC(CMenu, CObject)

namespace {

// The id, state and item data are set on an item's QAction; the owner and the return flag are set
// on a QMenu.
const char* const kIdProperty = "pellidorMenuId";
const char* const kStateProperty = "pellidorMenuState";
const char* const kOwnerProperty = "pellidorMenuOwner";
// An owner-drawn item's data, pointer-wide.
const char* const kItemDataProperty = "pellidorMenuItemData";
// Set on a pop-up shown with TPM_RETURNCMD: its choice is returned, not posted.
const char* const kReturnsCommandProperty = "pellidorMenuReturnsCommand";

// The flags of an item that are its state rather than its kind or its address.
constexpr UINT kStateFlags = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_MENUBARBREAK | MF_MENUBREAK |
                             MF_RADIOCHECK | MF_OWNERDRAW | MF_DEFAULT | MF_HELP;

// The attached pointers are not owned, while temporary owns its objects. A menu is in one of the
// two maps at most: Attach drops the temporary object, and FromHandle makes one only when nothing
// is attached.
struct MenuRegistry
{
    std::unordered_set<QMenu*> live;
    std::unordered_map<QMenu*, CMenu*> attached;
    // Objects that FromHandle made for menus nothing is attached to; they go with their menu.
    std::unordered_map<QMenu*, std::unique_ptr<CMenu>> temporary;
};

MenuRegistry& Menus()
{
    static MenuRegistry registry;
    return registry;
}

QMenu* ToQMenu(HMENU hMenu)
{
    // The address is looked up before anything dereferences it, so a handle whose menu has left
    // the live set is not followed.
    QMenu* menu = reinterpret_cast<QMenu*>(hMenu);
    return menu && Menus().live.count(menu) ? menu : nullptr;
}

HMENU ToHandle(QMenu* menu)
{
    return reinterpret_cast<HMENU>(menu);
}

UINT ActionItemState(const QAction* action)
{
    return action->property(kStateProperty).toUInt();
}
UINT ItemId(const QAction* action)
{
    return action->property(kIdProperty).toUInt();
}

bool ReturnsCommand(QObject* object)
{
    // The flag is set on the pop-up being tracked, while the choice may come from a pop-up nested
    // in it. The climb reaches it because MakeItem makes each pop-up a child of its menu.
    for (; object; object = object->parent()) {
        if (object->property(kReturnsCommandProperty).toBool()) return true;
    }
    return false;
}

HWND FindOwner(QObject* object)
{
    for (; object; object = object->parent()) {
        const QVariant owner = object->property(kOwnerProperty);
        // The nearest owner wins. A property that was never set, or was cleared by SetMenuOwner,
        // is invalid and lets the search go on to the parent.
        if (owner.isValid()) return reinterpret_cast<HWND>(owner.value<quintptr>());
    }
    return nullptr;
}

void ApplyState(QAction* action, UINT state)
{
    // Callers pass whole flag words; the mask drops kind and address bits. MF_BYPOSITION |
    // MF_CHECKED, 0x0408, is stored as 0x0008.
    action->setProperty(kStateProperty, state & kStateFlags);
    action->setEnabled(!(state & (MF_GRAYED | MF_DISABLED)));
    // An unchecked item shows no check box, as on Windows.
    const bool checked = (state & MF_CHECKED) != 0;
    action->setCheckable(checked);
    action->setChecked(checked);
}

void OnActionTriggered(QAction* action)
{
    // Qt toggles a checkable action on its own; the check mark is the update handlers' business.
    ApplyState(action, ActionItemState(action));
    if (ReturnsCommand(action->parent())) return;
    const HWND owner = FindOwner(action->parent());
    // Posting returns at once, so the owner handles the command from its message queue and not
    // inside Qt's signal. The id travels in 16 bits: 0x12345 would arrive as 0x2345.
    if (owner && ::IsWindow(owner)) ::PostMessage(owner, WM_COMMAND, MAKEWPARAM(WORD(ItemId(action)), 0), 0);
}

// Sends rather than posts, so that the owner has updated the items before the pop-up appears. The
// message carries the pop-up's position in its parent menu, or 0 when it has no parent menu.
void OnAboutToShow(QMenu* menu)
{
    const HWND owner = FindOwner(menu);
    if (!owner || !::IsWindow(owner)) return;
    int index = 0;
    if (QMenu* parentMenu = qobject_cast<QMenu*>(menu->parent()))
        index = int(parentMenu->actions().indexOf(menu->menuAction()));
    ::SendMessage(owner, WM_INITMENUPOPUP, WPARAM(ToHandle(menu)),
                  MAKELPARAM(WORD(std::max(index, 0)), FALSE));
}

// The one place that adds to the live set, so a handle works with CMenu only if its menu was made
// here.
QMenu* NewMenu()
{
    QMenu* menu = NewOwnerDrawCapableMenu();
    Menus().live.insert(menu);
    // This signal comes from the QObject destructor, when the QMenu part is already gone, so the
    // pointer serves only as a key here.
    QObject::connect(menu, &QObject::destroyed, [menu] {
        MenuRegistry& registry = Menus();
        registry.live.erase(menu);
        if (auto it = registry.attached.find(menu); it != registry.attached.end()) {
            it->second->m_hMenu = nullptr;
            registry.attached.erase(it);
        }
        if (auto it = registry.temporary.find(menu); it != registry.temporary.end()) {
            // Cleared before the erase, because the CMenu destructor calls DestroyMenu on whatever
            // handle it still holds.
            it->second->m_hMenu = nullptr;
            registry.temporary.erase(it);
        }
    });
    QObject::connect(menu, &QMenu::aboutToShow, [menu] { OnAboutToShow(menu); });
    return menu;
}

// Where an item lives: its menu and position. By command, pop-ups are searched depth first.
struct ItemPlace
{
    // A null menu means that no item was found. The position holds only until an item is added or
    // removed before it.
    QMenu* menu = nullptr;
    int pos = -1;
    QAction* Action() const { return menu ? menu->actions().at(pos) : nullptr; }
};

// The first match in display order wins, so an id inside an earlier pop-up is found before the
// same id further down this menu. Pop-up items and separators never match, whatever id they store.
ItemPlace FindByCommand(QMenu* menu, UINT id)
{
    const QList<QAction*> actions = menu->actions();
    for (int i = 0; i < int(actions.size()); ++i) {
        QAction* action = actions.at(i);
        if (QMenu* sub = action->menu()) {
            if (ItemPlace place = FindByCommand(sub, id); place.menu) return place;
        } else if (!action->isSeparator() && ItemId(action) == id) {
            return {menu, i};
        }
    }
    return {};
}

ItemPlace FindItem(HMENU hMenu, UINT position, UINT flags)
{
    QMenu* menu = ToQMenu(hMenu);
    if (!menu) return {};
    // Command lookup is the default, since MF_BYCOMMAND is 0. A position counts the items of this
    // menu alone and does not enter pop-ups.
    if (flags & MF_BYPOSITION) {
        if (position >= UINT(menu->actions().size())) return {};
        return {menu, int(position)};
    }
    return FindByCommand(menu, position);
}

// Makes the action for a new item of `menu`; null when the arguments name no valid pop-up.
QAction* MakeItem(QMenu* menu, UINT flags, UINT_PTR idOrPopup, LPCTSTR text)
{
    QAction* action = nullptr;
    // A pop-up is reparented with its own window flags, because setParent with a parent alone
    // would reset them and make it an ordinary child widget instead of a pop-up window.
    if (flags & MF_POPUP) {
        QMenu* sub = ToQMenu(reinterpret_cast<HMENU>(idOrPopup));
        // An unknown handle, or the menu itself, is refused before anything has been changed.
        if (!sub || sub == menu) return nullptr;
        // The menu owns its pop-ups from now on.
        sub->setParent(menu, sub->windowFlags());
        // An owner-drawn item's text argument is its data, handed back when it is drawn and measured.
        if (flags & MF_OWNERDRAW)
            sub->menuAction()->setProperty(kItemDataProperty, quintptr(text));
        else
            sub->setTitle(ToQString(text));
        // This action belongs to the pop-up's QMenu, unlike the ones created below, so RemoveItem
        // must not delete it by itself.
        action = sub->menuAction();
        action->setProperty(kIdProperty, 0xFFFFFFFFu);
    } else {
        action = new QAction(menu);
        if (flags & MF_SEPARATOR) {
            action->setSeparator(true);
        } else if (flags & MF_OWNERDRAW) {
            action->setProperty(kItemDataProperty, quintptr(text));
            QObject::connect(action, &QAction::triggered, [action] { OnActionTriggered(action); });
        } else {
            action->setText(ToQString(text));
            QObject::connect(action, &QAction::triggered, [action] { OnActionTriggered(action); });
        }
        // Separators store id 0 and have no triggered connection, so they never send a command.
        action->setProperty(kIdProperty, uint(flags & MF_SEPARATOR ? 0 : idOrPopup));
    }
    ApplyState(action, flags);
    return action;
}

// The place must have been found. A command's action is deleted here, while a pop-up's action
// lives and dies with its QMenu.
void RemoveItem(const ItemPlace& place, bool destroyPopup)
{
    QAction* action = place.Action();
    place.menu->removeAction(action);
    if (QMenu* sub = action->menu()) {
        // Deleting the pop-up also runs its destroyed handler, which clears any CMenu attached to
        // it. When kept, it has no parent any more, so whoever holds its handle has to destroy it.
        if (destroyPopup)
            delete sub;
        else
            sub->setParent(nullptr, sub->windowFlags());
    } else {
        delete action;
    }
}

} // namespace

UINT MenuItemIdOf(const QAction* action)
{
    return ItemId(action);
}

UINT MenuItemStateOf(const QAction* action)
{
    return ActionItemState(action);
}

ULONG_PTR MenuItemDataOf(const QAction* action)
{
    return ULONG_PTR(action->property(kItemDataProperty).value<quintptr>());
}

void CMenu::DrawItem(LPDRAWITEMSTRUCT) {}

void CMenu::MeasureItem(LPMEASUREITEMSTRUCT) {}

BOOL IsMenu(HMENU hMenu)
{
    return ToQMenu(hMenu) != nullptr;
}

CMenu::~CMenu()
{
    DestroyMenu();
}

BOOL CMenu::CreateMenu()
{
    return Attach(ToHandle(NewMenu()));
}

BOOL CMenu::CreatePopupMenu()
{
    return Attach(ToHandle(NewMenu()));
}

BOOL CMenu::DestroyMenu()
{
    // The QMenu is fetched first because Detach clears m_hMenu. Deleting it takes its child
    // pop-ups along, and their destroyed handlers clear the CMenu objects that stood for them.
    QMenu* menu = ToQMenu(m_hMenu);
    Detach();
    if (!menu) return FALSE;
    delete menu;
    return TRUE;
}

BOOL CMenu::Attach(HMENU hMenu)
{
    QMenu* menu = ToQMenu(hMenu);
    // An object that already holds a menu refuses another; it has to be detached or destroyed
    // first.
    if (!menu || m_hMenu) return FALSE;
    MenuRegistry& registry = Menus();
    if (auto it = registry.temporary.find(menu); it != registry.temporary.end()) {
        // Without this the temporary object's destructor would destroy the very menu being
        // attached. Pointers that FromHandle returned for this menu earlier are invalid from here
        // on.
        it->second->m_hMenu = nullptr;
        registry.temporary.erase(it);
    }
    registry.attached[menu] = this;
    m_hMenu = hMenu;
    return TRUE;
}

HMENU CMenu::Detach()
{
    const HMENU hMenu = m_hMenu;
    if (QMenu* menu = ToQMenu(hMenu)) {
        auto it = Menus().attached.find(menu);
        // A temporary object has no entry here, and an entry that names another object must stay.
        if (it != Menus().attached.end() && it->second == this) Menus().attached.erase(it);
    }
    m_hMenu = nullptr;
    return hMenu;
}

CMenu* CMenu::FromHandle(HMENU hMenu)
{
    QMenu* menu = ToQMenu(hMenu);
    if (!menu) return nullptr;
    MenuRegistry& registry = Menus();
    if (auto it = registry.attached.find(menu); it != registry.attached.end()) return it->second;
    std::unique_ptr<CMenu>& temporary = registry.temporary[menu];
    if (!temporary) {
        temporary = std::make_unique<CMenu>();
        // Set directly rather than through Attach, which would find this temporary entry and erase
        // the object being set up.
        temporary->m_hMenu = hMenu;
    }
    return temporary.get();
}

QMenu* CMenu::GetQMenu() const
{
    return ToQMenu(m_hMenu);
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    QMenu* menu = GetQMenu();
    if (!menu) return FALSE;
    QAction* action = MakeItem(menu, nFlags, nIDNewItem, lpszNewItem);
    if (!action) return FALSE;
    menu->addAction(action);
    return TRUE;
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    QMenu* menu = GetQMenu();
    if (!menu) return FALSE;
    // Inserting before an item that does not exist appends, by position and by command alike.
    ItemPlace before = FindItem(m_hMenu, nPosition, nFlags);
    // By command, the item found may sit in a nested pop-up, and the new item then goes into that
    // pop-up. When nothing is found, for example at position 0xFFFFFFFF, the null passed to
    // insertAction appends to this menu.
    QMenu* target = before.menu ? before.menu : menu;
    QAction* action = MakeItem(target, nFlags, nIDNewItem, lpszNewItem);
    if (!action) return FALSE;
    target->insertAction(before.menu ? before.Action() : nullptr, action);
    return TRUE;
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    const ItemPlace place = FindItem(m_hMenu, nPosition, nFlags);
    if (!place.menu) return FALSE;
    QAction* old = place.Action();
    // Passing the pop-up the item already has must stay off the replacement path below, which
    // destroys the old item's pop-up.
    const bool samePopup = (nFlags & MF_POPUP) && old->menu() && ToHandle(old->menu()) == HMENU(nIDNewItem);
    const bool bothCommands = !(nFlags & (MF_POPUP | MF_SEPARATOR)) && !old->menu() && !old->isSeparator();
    if (samePopup || bothCommands) {
        // Changing the item in place keeps its connections and its place in any bar showing it. An
        // owner-drawn item's text argument is its data, never a text.
        if (nFlags & MF_OWNERDRAW)
            old->setProperty(kItemDataProperty, quintptr(lpszNewItem));
        else if (samePopup)
            old->menu()->setTitle(ToQString(lpszNewItem));
        else
            old->setText(ToQString(lpszNewItem));
        // A pop-up item keeps its 0xFFFFFFFF; here nIDNewItem is its handle, not an id.
        if (bothCommands) old->setProperty(kIdProperty, uint(nIDNewItem));
        ApplyState(old, nFlags);
        return TRUE;
    }
    // The new item is made first, so a failure leaves the old one untouched. Inserting it pushes
    // the old one down by one: with the old item at position 2, the new one takes 2 and position 3
    // is removed.
    QAction* action = MakeItem(place.menu, nFlags, nIDNewItem, lpszNewItem);
    if (!action) return FALSE;
    place.menu->insertAction(old, action);
    RemoveItem({place.menu, place.pos + 1}, true);
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags)
{
    const ItemPlace place = FindItem(m_hMenu, nPosition, nFlags);
    if (!place.menu) return FALSE;
    RemoveItem(place, true);
    return TRUE;
}

BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags)
{
    const ItemPlace place = FindItem(m_hMenu, nPosition, nFlags);
    if (!place.menu) return FALSE;
    RemoveItem(place, false);
    return TRUE;
}

// nCheck both says how to look the item up and carries the new mark. The radio flag is cleared
// too: an item at 0x0208 given MF_UNCHECKED is stored as 0 and the call returns 0x0008.
UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck)
{
    const ItemPlace place = FindItem(m_hMenu, nIDCheckItem, nCheck);
    if (!place.menu) return 0xFFFFFFFF;
    QAction* action = place.Action();
    const UINT state = ActionItemState(action);
    ApplyState(action, (state & ~(MF_CHECKED | MF_RADIOCHECK)) | (nCheck & MF_CHECKED));
    return state & MF_CHECKED;
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable)
{
    const ItemPlace place = FindItem(m_hMenu, nIDEnableItem, nEnable);
    if (!place.menu) return 0xFFFFFFFF;
    QAction* action = place.Action();
    const UINT state = ActionItemState(action);
    // Other state survives: a checked, greyed item at 0x0009 given MF_ENABLED becomes 0x0008, and
    // the call returns 0x0001.
    ApplyState(action, (state & ~(MF_GRAYED | MF_DISABLED)) | (nEnable & (MF_GRAYED | MF_DISABLED)));
    return state & (MF_GRAYED | MF_DISABLED);
}

// Unmarks the items found in the range and marks nIDItem alone, skipping ids that have no item.
// With 10 to 12 and item 11, items 10 and 12 lose their marks; an nIDItem outside the range leaves
// none marked and gives FALSE.
BOOL CMenu::CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags)
{
    BOOL found = FALSE;
    for (UINT i = nIDFirst; i <= nIDLast; ++i) {
        const ItemPlace place = FindItem(m_hMenu, i, nFlags);
        if (!place.menu) continue;
        QAction* action = place.Action();
        const UINT state = ActionItemState(action) & ~(MF_CHECKED | MF_RADIOCHECK);
        ApplyState(action, i == nIDItem ? state | MF_CHECKED | MF_RADIOCHECK : state);
        found |= i == nIDItem;
        if (i == nIDLast) break;
    }
    return found;
}

int CMenu::GetMenuItemCount() const
{
    QMenu* menu = GetQMenu();
    return menu ? int(menu->actions().size()) : -1;
}

UINT CMenu::GetMenuItemID(int nPos) const
{
    const ItemPlace place = nPos < 0 ? ItemPlace() : FindItem(m_hMenu, UINT(nPos), MF_BYPOSITION);
    if (!place.menu) return 0xFFFFFFFF;
    QAction* action = place.Action();
    if (action->menu()) return 0xFFFFFFFF;
    return action->isSeparator() ? 0 : ItemId(action);
}

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const
{
    const ItemPlace place = FindItem(m_hMenu, nID, nFlags);
    if (!place.menu) return 0xFFFFFFFF;
    QAction* action = place.Action();
    UINT state = ActionItemState(action);
    if (action->isSeparator()) state |= MF_SEPARATOR;
    // The cap keeps the count within one byte: a plain pop-up with 3 items gives 0x0310, one with
    // 300 gives 0xFF10. Test MF_POPUP before reading the high byte, because for other items those
    // bits are flags.
    if (QMenu* sub = action->menu())
        state |= MF_POPUP | (UINT(std::min<qsizetype>(sub->actions().size(), 255)) << 8);
    return state;
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    const ItemPlace place = FindItem(m_hMenu, nIDItem, nFlags);
    // Emptied before the check, so the caller gets an empty string and not its old text when there
    // is no item.
    rString.Empty();
    if (!place.menu) return 0;
    QAction* action = place.Action();
    rString = FromQString(action->menu() ? action->menu()->title() : action->text());
    return rString.GetLength();
}

int CMenu::GetMenuString(UINT nIDItem, LPTSTR lpString, int nMaxCount, UINT nFlags) const
{
    CString text;
    GetMenuString(nIDItem, text, nFlags);
    // Without a usable buffer the full length is returned, so a caller can size one. Otherwise one
    // place is kept for the terminator: "Save as" with nMaxCount 5 copies "Save" and returns 4.
    if (!lpString || nMaxCount <= 0) return text.GetLength();
    const int count = std::min(text.GetLength(), nMaxCount - 1);
    std::copy_n(text.GetString(), count, lpString);
    lpString[count] = '\0';
    return count;
}

// The result comes from FromHandle, so the caller does not own it and must not delete it.
CMenu* CMenu::GetSubMenu(int nPos) const
{
    const ItemPlace place = nPos < 0 ? ItemPlace() : FindItem(m_hMenu, UINT(nPos), MF_BYPOSITION);
    if (!place.menu || !place.Action()->menu()) return nullptr;
    return FromHandle(ToHandle(place.Action()->menu()));
}

void CMenu::SetMenuOwner(HMENU hMenu, HWND hWndOwner)
{
    if (QMenu* menu = ToQMenu(hMenu)) {
        // Storing an invalid QVariant removes the property, so that FindOwner looks further up
        // instead of stopping at a null window.
        if (hWndOwner)
            menu->setProperty(kOwnerProperty, QVariant::fromValue(reinterpret_cast<quintptr>(hWndOwner)));
        else
            menu->setProperty(kOwnerProperty, QVariant());
    }
}

HWND CMenu::GetMenuOwner(HMENU hMenu)
{
    QMenu* menu = ToQMenu(hMenu);
    return menu ? FindOwner(menu) : nullptr;
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT)
{
    QMenu* menu = GetQMenu();
    if (!menu) return FALSE;
    const bool returnCommand = (nFlags & TPM_RETURNCMD) != 0;
    // The owner is replaced only while the menu is shown. If there was none, this value is
    // invalid, and putting it back clears the property again.
    const QVariant previousOwner = menu->property(kOwnerProperty);
    SetMenuOwner(m_hMenu, pWnd ? pWnd->GetSafeHwnd() : nullptr);
    menu->setProperty(kReturnsCommandProperty, returnCommand);
    QAction* chosen = menu->exec(QPoint(x, y));
    // exec runs an event loop, and a handler called from it may have destroyed the menu. The
    // destroyed handler then nulls m_hMenu, so this test fails and the properties are left alone.
    if (ToQMenu(m_hMenu) == menu) {
        menu->setProperty(kOwnerProperty, previousOwner);
        menu->setProperty(kReturnsCommandProperty, QVariant());
    }
    if (returnCommand) return chosen && !chosen->menu() && !chosen->isSeparator() ? BOOL(ItemId(chosen)) : 0;
    return TRUE;
}

// Moves along one axis only. A menu 50 wide and 80 high at (100, 100), with an excluded rectangle
// from (90, 90) to (120, 110), moves to x 120; if the work area ends at 160, 120 + 50 does not fit
// and x becomes 90 - 50 = 40. Rectangles that merely touch do not intersect, so nothing moves.
POINT MenuPositionOutside(POINT at, SIZE size, const RECT& exclude, const RECT& workArea, UINT nFlags)
{
    CRect overlap;
    if (!overlap.IntersectRect(CRect(at, size), exclude)) return at;
    if (nFlags & TPM_VERTICAL) {
        at.y = exclude.bottom + size.cy <= workArea.bottom ? exclude.bottom : exclude.top - size.cy;
    } else {
        at.x = exclude.right + size.cx <= workArea.right ? exclude.right : exclude.left - size.cx;
    }
    return at;
}

BOOL CMenu::TrackPopupMenuEx(UINT nFlags, int x, int y, CWnd* pWnd, LPTPMPARAMS lpParams)
{
    QMenu* menu = GetQMenu();
    if (!menu) return FALSE;
    POINT at{x, y};
    if (lpParams) {
        // The menu is not on screen yet, so its size hint stands in for its size; the position has
        // to be settled before exec shows it.
        const QSize size = menu->sizeHint();
        at = MenuPositionOutside(at, SIZE{size.width(), size.height()}, lpParams->rcExclude, GetWorkArea(),
                                 nFlags);
    }
    return TrackPopupMenu(nFlags, at.x, at.y, pWnd);
}

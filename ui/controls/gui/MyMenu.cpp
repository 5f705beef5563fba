/*
 * Keeps an owner-drawn menu and a list of item records in step: a record has the same index as its
 * menu item, and its address is the item data used for measuring. Additions all end in InsertItem
 * and removals in TakeOutItem; these and ModifyItem update the menu, the records and the list of
 * submenus together. Changing the menu directly through CMenu would put the indexes out of step.
 * Submenu items store a handle, while the submenu objects are owned through m_subMenus and point
 * back to their parent. A menu resource is turned into such a tree recursively, one object for
 * each popup.
 */
#include "ui/controls/gui/MyMenu.h"

#include "platform/base/Resource.h"
#include "platform/gui/QtText.h"
#include "platform/gui/SystemMetrics.h"
#include "text/TermTable.h"
#include "ui/controls/gui/MenuCommandRegistry.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QFontMetrics>

#include <algorithm>

IMPLEMENT_DYNAMIC(CMenuItemRecord, CObject)
IMPLEMENT_DYNAMIC(CMyMenu, CMenu)

namespace {

// The image cell is 15 high, with two pixels of frame above and below it.
constexpr int kMyMenuItemMinHeight = 15 + 4;
// Two image-cell widths and a pixel: the image column before the text and the room after it.
constexpr int kMyMenuItemExtraWidth = 2 * 16 + 1;
constexpr WORD kMenuCharExecute = 2;

} // namespace

CMyMenu::~CMyMenu()
{
    // While this destructor runs, the virtual call reaches this class's DestroyItems and not a
    // derived override, so a derived class must release its own things itself.
    DestroyItems();
}

int CMyMenu::FindItem(UINT_PTR nId) const
{
    // Searches this menu's own items and not those of its submenus. A submenu item matches by its
    // handle, and looking up 0 finds the first separator of id 0.
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i]->nId == nId) return int(i);
    }
    return -1;
}

int CMyMenu::PositionOf(UINT nPosition, UINT nFlags) const
{
    if (!(nFlags & MF_BYPOSITION)) return FindItem(nPosition);
    // The comparison is unsigned, so a -1 passed as a position is beyond the last item and gives
    // -1 as well.
    return nPosition < m_items.size() ? int(nPosition) : -1;
}

const CMenuItemRecord* CMyMenu::GetItemRecord(UINT nPosition, UINT nFlags) const
{
    const int pos = PositionOf(nPosition, nFlags);
    return pos < 0 ? nullptr : m_items[size_t(pos)].get();
}

CMenuItemRecord* CMyMenu::GetItemRecord(UINT nPosition, UINT nFlags)
{
    const int pos = PositionOf(nPosition, nFlags);
    return pos < 0 ? nullptr : m_items[size_t(pos)].get();
}

CMyMenu* CMyMenu::GetRootMenu()
{
    CMyMenu* root = this;
    while (root->m_pParent)
        root = root->m_pParent;
    return root;
}

int CMyMenu::InsertionIndexOf(int nPosition, UINT nFlags) const
{
    // Tested before the flags, so a negative position appends even when the flags ask for a
    // command. By position, 9 in a menu of 4 items becomes 4; by command, an unknown id gives -1,
    // which InsertItem refuses.
    if (nPosition < 0) return int(m_items.size());
    if (!(nFlags & MF_BYPOSITION)) return FindItem(UINT_PTR(UINT(nPosition)));
    return std::min(nPosition, int(m_items.size()));
}

CMyMenu* CMyMenu::SubMenuOf(UINT nFlags, UINT_PTR nId) const
{
    if (!(nFlags & MF_POPUP)) return nullptr;
    CMyMenu* subMenu = DynamicDowncast<CMyMenu>(CMenu::FromHandle(reinterpret_cast<HMENU>(nId)));
    // A menu must not lead to itself: as its own parent it would keep GetRootMenu looping for
    // ever.
    return subMenu == this ? nullptr : subMenu;
}

void CMyMenu::AdoptSubMenu(CMyMenu* pSubMenu)
{
    m_subMenus.push_back(pSubMenu);
    pSubMenu->m_pParent = this;
}

void CMyMenu::ShowTextToQt(int index)
{
    QMenu* qmenu = GetQMenu();
    const CMenuItemRecord& record = *m_items[size_t(index)];
    // Relies on Qt's actions being in the order of m_items, so callers update the menu and the
    // records first. The size test covers a Qt menu with fewer actions than records.
    if (qmenu && !(record.nFlags & MF_SEPARATOR) && index < int(qmenu->actions().size()))
        qmenu->actions().at(index)->setText(ToQString(record.strText));
}

BOOL CMyMenu::InsertItem(int nPosition, UINT nFlags, UINT_PTR nId, LPCTSTR lpszText, int nImageToolbar,
                         int nImageCommand)
{
    if (!m_hMenu) return FALSE;
    const int index = InsertionIndexOf(nPosition, nFlags);
    if (index < 0) return FALSE;
    // Done only after the index has been found, because the new flags contain MF_BYPOSITION and
    // would change the meaning of a command id in nPosition. They also drop MF_POPUP, so no
    // submenu is looked for.
    if (nId == 0) nFlags = MF_BYPOSITION | MF_SEPARATOR;
    CMyMenu* subMenu = SubMenuOf(nFlags, nId);
    if ((nFlags & MF_POPUP) && !subMenu) return FALSE;

    auto record = std::make_unique<CMenuItemRecord>();
    record->nFlags = nFlags | MF_OWNERDRAW;
    record->nId = nId;
    if (lpszText) SubstituteTerms(lpszText, record->strText);
    record->nImageToolbar = nImageToolbar;
    record->nImageCommand = nImageCommand;
    record->pOwner = this;
    // The record is the item's data, handed back whole when the item is measured and drawn.
    const LPCTSTR itemData = reinterpret_cast<LPCTSTR>(record.get());
    const UINT menuFlags = (nFlags & MF_SEPARATOR) ? nFlags : nFlags | MF_OWNERDRAW;
    // With 3 items, index 3 appends and index 1 inserts before the second item. The insertion is
    // by position even if the caller named a command, since the index is already resolved.
    const bool append = size_t(index) == m_items.size();
    const BOOL inserted = append ? AppendMenu(menuFlags & ~MF_BYPOSITION, nId, itemData)
                                 : InsertMenu(UINT(index), menuFlags | MF_BYPOSITION, nId, itemData);
    // Nothing has been adopted or stored up to here, so after a failure the submenu still belongs
    // to the caller and the new record is freed on return.
    if (!inserted) return FALSE;
    if (subMenu) AdoptSubMenu(subMenu);
    // Moving the pointer leaves the record itself where it is, so the address given to the menu as
    // item data stays valid, also when the vector grows or shifts.
    m_items.insert(m_items.begin() + index, std::move(record));
    ShowTextToQt(index);
    return TRUE;
}

BOOL CMyMenu::ModifyItem(UINT nPosition, UINT nFlags, UINT_PTR nId, LPCTSTR lpszText, int nImageToolbar,
                         int nImageCommand)
{
    const int index = PositionOf(nPosition, nFlags);
    if (index < 0) return FALSE;
    // As in InsertItem, the flags are replaced only after the caller's own flags have served to
    // find the item.
    if (nId == 0) nFlags = MF_BYPOSITION | MF_SEPARATOR;
    CMyMenu* subMenu = SubMenuOf(nFlags, nId);
    if ((nFlags & MF_POPUP) && !subMenu) return FALSE;
    CMenuItemRecord& record = *m_items[size_t(index)];
    if (record.nFlags & MF_POPUP) {
        const UINT_PTR oldSubMenu = record.nId;
        // The old submenu is released without being deleted. If the same handle is passed again,
        // AdoptSubMenu below takes it back.
        ForgetSubMenu(oldSubMenu, false);
        // Replacing the item would destroy the submenu's menu under its object: take it out first.
        if (oldSubMenu != nId) {
            RemoveMenu(UINT(index), MF_BYPOSITION);
            // The separator holds the place, so that index still names this item when ModifyMenu
            // is called below.
            InsertMenu(UINT(index), MF_BYPOSITION | MF_SEPARATOR);
        }
    }
    record.nFlags = nFlags | MF_OWNERDRAW;
    record.nId = nId;
    // Cleared first, so that a null text leaves the item without text instead of with its old one.
    record.strText.Empty();
    if (lpszText) SubstituteTerms(lpszText, record.strText);
    record.nImageToolbar = nImageToolbar;
    record.nImageCommand = nImageCommand;
    record.bImageResolved = FALSE;
    const UINT menuFlags = (nFlags & MF_SEPARATOR) ? nFlags : nFlags | MF_OWNERDRAW;
    const BOOL modified =
        ModifyMenu(UINT(index), menuFlags | MF_BYPOSITION, nId, reinterpret_cast<LPCTSTR>(&record));
    if (subMenu) AdoptSubMenu(subMenu);
    ShowTextToQt(index);
    return modified;
}

BOOL CMyMenu::AppendItem(UINT nFlags, UINT_PTR nId, LPCTSTR lpszText, int nImageToolbar, int nImageCommand)
{
    return InsertItem(-1, nFlags | MF_BYPOSITION, nId, lpszText, nImageToolbar, nImageCommand);
}

BOOL CMyMenu::AppendSeparator()
{
    return AppendItem(MF_SEPARATOR, 0, nullptr);
}

BOOL CMyMenu::InsertSeparator(int nPosition, UINT nFlags)
{
    return InsertItem(nPosition, nFlags | MF_SEPARATOR, 0, nullptr);
}

BOOL CMyMenu::AppendCommand(UINT nFlags, UINT nId, UINT nBaseCommand, LPCTSTR lpszText, int nImageToolbar,
                            int nImageCommand)
{
    return InsertCommand(-1, nFlags | MF_BYPOSITION, nId, nBaseCommand, lpszText, nImageToolbar,
                         nImageCommand);
}

BOOL CMyMenu::InsertCommand(int nPosition, UINT nFlags, UINT nId, UINT nBaseCommand, LPCTSTR lpszText,
                            int nImageToolbar, int nImageCommand)
{
    // Settled first, because both the text and the image fall back on the base command. An nId of
    // 500 with base command 120 shows the text and image of 120 but still carries the id 500; with
    // base command 0 it shows those of 500.
    if (nBaseCommand == 0) nBaseCommand = nId;
    CString text = lpszText ? lpszText : "";
    if (text.IsEmpty()) LookupMenuText(nBaseCommand, text);
    if (nImageCommand == -1) nImageCommand = int(nBaseCommand);
    return InsertItem(nPosition, nFlags, nId, text, nImageToolbar, nImageCommand);
}

BOOL CMyMenu::AppendPopup(UINT nFlags, CMyMenu* pSubMenu, LPCTSTR lpszText, int nImageToolbar,
                          int nImageCommand)
{
    return InsertPopup(-1, nFlags | MF_BYPOSITION, pSubMenu, lpszText, nImageToolbar, nImageCommand);
}

BOOL CMyMenu::InsertPopup(int nPosition, UINT nFlags, CMyMenu* pSubMenu, LPCTSTR lpszText, int nImageToolbar,
                          int nImageCommand)
{
    if (!pSubMenu) return FALSE;
    // The item count is read at this moment, so a submenu should be filled before it is inserted:
    // commands added later do not take the grey state away.
    const UINT popupFlags = pSubMenu->GetMenuItemCount() == 0 ? MF_POPUP | MF_GRAYED | MF_DISABLED : MF_POPUP;
    return InsertItem(nPosition, nFlags | popupFlags, reinterpret_cast<UINT_PTR>(pSubMenu->m_hMenu), lpszText,
                      nImageToolbar, nImageCommand);
}

BOOL CMyMenu::AppendPopupWithCommands(UINT nFlags, CMyMenu* pSubMenu, LPCTSTR lpszText, int nImageToolbar,
                                      int nImageCommand, const int* pCommandIds)
{
    if (!pSubMenu) return FALSE;
    // The list 101, 0, 102, -1 gives a command, a separator and a command. A null list adds
    // nothing. nFlags applies to each command as well as to the popup item, so MF_GRAYED would
    // grey them all.
    for (const int* id = pCommandIds; id && *id != -1; ++id) {
        if (*id == 0)
            pSubMenu->AppendSeparator();
        else
            pSubMenu->AppendCommand(nFlags, UINT(*id));
    }
    return AppendPopup(nFlags, pSubMenu, lpszText, nImageToolbar, nImageCommand);
}

BOOL CMyMenu::SetItemImageCommand(UINT nPosition, UINT nFlags, int nImageCommand)
{
    CMenuItemRecord* record = GetItemRecord(nPosition, nFlags);
    if (!record) return FALSE;
    record->nImageCommand = nImageCommand;
    return TRUE;
}

void CMyMenu::ForgetSubMenu(UINT_PTR hSubMenu, bool destroy)
{
    // The item record holds only the submenu's handle, so the object is found by comparing
    // handles. A handle that is not in the list changes nothing.
    const auto found = std::find_if(m_subMenus.begin(), m_subMenus.end(), [hSubMenu](const CMyMenu* sub) {
        return reinterpret_cast<UINT_PTR>(sub->m_hMenu) == hSubMenu;
    });
    if (found == m_subMenus.end()) return;
    CMyMenu* subMenu = *found;
    // Taken off the list before any deletion, so that DestroyItems cannot delete the same object a
    // second time.
    m_subMenus.erase(found);
    subMenu->m_pParent = nullptr;
    if (destroy) delete subMenu;
}

BOOL CMyMenu::TakeOutItem(UINT nPosition, UINT nFlags, bool destroySubMenu)
{
    const int pos = PositionOf(nPosition, nFlags);
    if (pos < 0) return FALSE;
    // RemoveMenu takes the item out without destroying the popup behind it, so the submenu object
    // still has its menu when ForgetSubMenu keeps or deletes it.
    const BOOL removed = RemoveMenu(UINT(pos), MF_BYPOSITION);
    // The record is moved out before its slot is erased, because its flags and submenu handle are
    // needed afterwards.
    const std::unique_ptr<CMenuItemRecord> record = std::move(m_items[size_t(pos)]);
    m_items.erase(m_items.begin() + pos);
    if (record->nFlags & MF_POPUP) ForgetSubMenu(record->nId, destroySubMenu);
    return removed;
}

BOOL CMyMenu::RemoveItem(UINT nPosition, UINT nFlags)
{
    return TakeOutItem(nPosition, nFlags, true);
}

BOOL CMyMenu::DetachItem(UINT nPosition, UINT nFlags)
{
    return TakeOutItem(nPosition, nFlags, false);
}

int CMyMenu::GetItemText(UINT nPosition, CString& rText, UINT nFlags) const
{
    const CMenuItemRecord* record = GetItemRecord(nPosition, nFlags);
    rText = record ? record->strText : CString();
    return rText.GetLength();
}

BOOL CMyMenu::LoadMenu(UINT nIDResource, HINSTANCE hModule)
{
    return BuildFromResource(MAKEINTRESOURCE(nIDResource), hModule);
}

BOOL CMyMenu::BuildFromResource(LPCTSTR lpszResourceName, HINSTANCE hModule)
{
    if (m_hMenu) return FALSE;
    const HINSTANCE module = hModule ? hModule : AfxGetResourceHandle();
    const HRSRC resource = FindResource(module, lpszResourceName, RT_MENU);
    const LPCVOID data = resource ? LockResource(LoadResource(module, resource)) : nullptr;
    CMenuTemplate menuTemplate;
    // The menu is created only after the template has been read, so a missing or damaged resource
    // leaves this object without a menu and another attempt is possible.
    if (!data || !menuTemplate.Read(data, SizeofResource(module, resource)) || !CreateMenu()) return FALSE;
    AppendTemplateItems(menuTemplate.m_items, 0, nullptr);
    return TRUE;
}

void CMyMenu::AppendTemplateItems(const std::vector<CMenuTemplateItem>& items, int depth,
                                  CMenuItemRecord* pLeadingItem)
{
    for (const CMenuTemplateItem& item : items) {
        if (item.IsPopup()) {
            CMyMenu* subMenu = new CMyMenu;
            subMenu->CreatePopupMenu();
            // Submenus show the root's check images without owning them.
            const CMyMenu* root = GetRootMenu();
            // These settings are copied as the submenu is made, so they have to be set on the root
            // before the menu is built.
            subMenu->m_pCheckImages = root->m_pCheckImages;
            subMenu->m_bOwnCheckImages = FALSE;
            subMenu->m_bCheckImageWhenSelected = root->m_bCheckImageWhenSelected;
            subMenu->m_bCheckImageAlways = root->m_bCheckImageAlways;
            // Goes through AppendItem because the submenu is still empty here, and AppendPopup
            // would insert it greyed.
            if (!AppendItem(item.m_nFlags, reinterpret_cast<UINT_PTR>(subMenu->m_hMenu), item.m_strText)) {
                // A submenu that was not inserted was not adopted either, so nobody else would
                // delete it.
                delete subMenu;
                continue;
            }
            // The last record is the one just appended, the item that leads to this submenu. It
            // exists before the submenu is filled, so commands found inside can give it their
            // image.
            subMenu->AppendTemplateItems(item.m_items, depth + 1, m_items.back().get());
            continue;
        }
        AppendItem(item.m_nFlags, item.m_nId, item.m_strText);
        // Two levels down or deeper, a command of the submenu-image table lends its image to the
        // item leading to its menu.
        UINT imageCommand = 0;
        // The root's items have depth 0 and those of its popups depth 1, so the first to qualify
        // are in a submenu of such a popup. The first matching command wins, as the image command
        // is then no longer -1.
        if (depth >= 2 && pLeadingItem && pLeadingItem->nImageCommand == -1 &&
            LookupSubmenuImage(item.m_nId, imageCommand))
            pLeadingItem->nImageCommand = int(imageCommand);
    }
}

CMyMenu* CMyMenu::CreateSubMenu()
{
    auto* subMenu = new CMyMenu;
    subMenu->CreateMenu();
    // The caller owns the new object until it is inserted as a submenu.
    return subMenu;
}

void CMyMenu::DestroyItems()
{
    m_items.clear();
    // Each submenu's destructor clears its own items and submenus in turn, so the whole tree below
    // this menu goes too.
    for (CMyMenu* subMenu : m_subMenus)
        delete subMenu;
    m_subMenus.clear();
    // Freed after the submenus, which may point to the same images. Clearing the pointer keeps a
    // second call, such as the one from the destructor, from deleting them again.
    if (m_bOwnCheckImages) delete m_pCheckImages;
    m_pCheckImages = nullptr;
    DestroyMenu();
}

void CMyMenu::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    const auto* record = reinterpret_cast<const CMenuItemRecord*>(lpMeasureItemStruct->itemData);
    if (!record) return;
    if (record->nFlags & MF_SEPARATOR) {
        lpMeasureItemStruct->itemWidth = 0;
        lpMeasureItemStruct->itemHeight = UINT(GetSystemMetrics(SM_CYMENU) / 2);
        return;
    }
    // Qt's menu font stands in for the system's menu font.
    const QFontMetrics metrics(QApplication::font("QMenu"));
    int width = metrics.horizontalAdvance(ToQString(record->strText + "&"));
    const bool menuBarSubmenuItem =
        (record->nFlags & MF_POPUP) && record->pOwner && record->pOwner->m_bMenuBar;
    // A text 60 wide gives 93 in a popup menu, but stays 60 for a submenu item of a menu bar,
    // which has no image column or arrow.
    if (!menuBarSubmenuItem) width += kMyMenuItemExtraWidth;
    lpMeasureItemStruct->itemWidth = UINT(width);
    // A system menu height of 17 is raised to 19 to hold the framed image; one of 22 is kept.
    lpMeasureItemStruct->itemHeight = UINT(std::max(GetSystemMetrics(SM_CYMENU), kMyMenuItemMinHeight));
}

LRESULT CMyMenu::OnMenuChar(UINT nChar, UINT, CMenu* pMenu)
{
    const CMyMenu* menu = DynamicDowncast<CMyMenu>(pMenu);
    if (!menu) return 0;
    CString key;
    key.Format("&%c", char(nChar));
    key.MakeUpper();
    for (size_t i = 0; i < menu->m_items.size(); ++i) {
        CString text = menu->m_items[i]->strText;
        text.MakeUpper();
        // The index goes in the low word and the action in the high word. With "&Open" and "Save
        // &As" as the first two items, the key a becomes "&A", is found in "SAVE &AS" and gives
        // 0x20001. If several items share a letter, the first one is executed.
        if (text.Find(key) >= 0) return LRESULT(MAKELONG(WORD(i), kMenuCharExecute));
    }
    return 0;
}

BOOL IsMyMenu(const CMenu* pMenu)
{
    return DynamicDowncast<CMyMenu>(pMenu) != nullptr;
}

BOOL IsMyMenuHandle(HMENU hMenu)
{
    return IsMyMenu(CMenu::FromHandle(hMenu));
}

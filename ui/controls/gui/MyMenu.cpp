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
    DestroyItems();
}

int CMyMenu::FindItem(UINT_PTR nId) const
{
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i]->nId == nId) return int(i);
    }
    return -1;
}

int CMyMenu::PositionOf(UINT nPosition, UINT nFlags) const
{
    if (!(nFlags & MF_BYPOSITION)) return FindItem(nPosition);
    return nPosition < m_items.size() ? int(nPosition) : -1;
}

const CMenuItemRecord* CMyMenu::GetItemRecord(UINT nPosition, UINT nFlags) const
{
    const int pos = PositionOf(nPosition, nFlags);
    return pos < 0 ? nullptr : m_items[size_t(pos)].get();
}

BOOL CMyMenu::InsertItem(int nPosition, UINT nFlags, UINT_PTR nId, LPCTSTR lpszText, int nImageToolbar,
                         int nImageCommand)
{
    if (!m_hMenu) return FALSE;
    if (nId == 0) nFlags = MF_BYPOSITION | MF_SEPARATOR;
    const bool append = nPosition < 0 || size_t(nPosition) >= m_items.size();
    CMyMenu* subMenu = nullptr;
    if (nFlags & MF_POPUP) {
        subMenu = DynamicDowncast<CMyMenu>(CMenu::FromHandle(reinterpret_cast<HMENU>(nId)));
        if (!subMenu || subMenu == this) return FALSE;
    }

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
    const BOOL inserted = append ? AppendMenu(menuFlags & ~MF_BYPOSITION, nId, itemData)
                                 : InsertMenu(UINT(nPosition), menuFlags | MF_BYPOSITION, nId, itemData);
    if (!inserted) return FALSE;
    // Qt still handles the keyboard, so the item's action carries the text that the menu draws: its
    // "&" mnemonic works as on any menu.
    if (QMenu* qmenu = GetQMenu(); qmenu && !(nFlags & MF_SEPARATOR)) {
        const int index = append ? int(qmenu->actions().size()) - 1 : nPosition;
        qmenu->actions().at(index)->setText(ToQString(record->strText));
    }
    if (subMenu) {
        m_subMenus.push_back(subMenu);
        subMenu->m_pParent = this;
    }
    m_items.insert(append ? m_items.end() : m_items.begin() + nPosition, std::move(record));
    return TRUE;
}

BOOL CMyMenu::AppendItem(UINT nFlags, UINT_PTR nId, LPCTSTR lpszText, int nImageToolbar, int nImageCommand)
{
    return InsertItem(-1, nFlags | MF_BYPOSITION, nId, lpszText, nImageToolbar, nImageCommand);
}

BOOL CMyMenu::AppendSeparator()
{
    return AppendItem(MF_SEPARATOR, 0, nullptr);
}

BOOL CMyMenu::AppendCommand(UINT nFlags, UINT nId, UINT nBaseCommand, LPCTSTR lpszText, int nImageToolbar,
                            int nImageCommand)
{
    if (nBaseCommand == 0) nBaseCommand = nId;
    CString text = lpszText ? lpszText : "";
    if (text.IsEmpty()) LookupMenuText(nBaseCommand, text);
    if (nImageCommand == -1) nImageCommand = int(nBaseCommand);
    return AppendItem(nFlags, nId, text, nImageToolbar, nImageCommand);
}

BOOL CMyMenu::AppendPopup(UINT nFlags, CMyMenu* pSubMenu, LPCTSTR lpszText, int nImageToolbar,
                          int nImageCommand)
{
    if (!pSubMenu) return FALSE;
    const UINT popupFlags = pSubMenu->GetMenuItemCount() == 0 ? MF_POPUP | MF_GRAYED | MF_DISABLED : MF_POPUP;
    return AppendItem(nFlags | popupFlags, reinterpret_cast<UINT_PTR>(pSubMenu->m_hMenu), lpszText,
                      nImageToolbar, nImageCommand);
}

void CMyMenu::ForgetSubMenu(UINT_PTR hSubMenu, bool destroy)
{
    const auto found = std::find_if(m_subMenus.begin(), m_subMenus.end(), [hSubMenu](const CMyMenu* sub) {
        return reinterpret_cast<UINT_PTR>(sub->m_hMenu) == hSubMenu;
    });
    if (found == m_subMenus.end()) return;
    CMyMenu* subMenu = *found;
    m_subMenus.erase(found);
    subMenu->m_pParent = nullptr;
    if (destroy) delete subMenu;
}

BOOL CMyMenu::RemoveItem(UINT nPosition, UINT nFlags)
{
    const int pos = PositionOf(nPosition, nFlags);
    if (pos < 0) return FALSE;
    const BOOL removed = RemoveMenu(UINT(pos), MF_BYPOSITION);
    const std::unique_ptr<CMenuItemRecord> record = std::move(m_items[size_t(pos)]);
    m_items.erase(m_items.begin() + pos);
    if (record->nFlags & MF_POPUP) ForgetSubMenu(record->nId, true);
    return removed;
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
            if (!AppendItem(item.m_nFlags, reinterpret_cast<UINT_PTR>(subMenu->m_hMenu), item.m_strText)) {
                delete subMenu;
                continue;
            }
            subMenu->AppendTemplateItems(item.m_items, depth + 1, m_items.back().get());
            continue;
        }
        AppendItem(item.m_nFlags, item.m_nId, item.m_strText);
        // Two levels down or deeper, a command of the submenu-image table lends its image to the
        // item leading to its menu.
        UINT imageCommand = 0;
        if (depth >= 2 && pLeadingItem && pLeadingItem->nImageCommand == -1 &&
            LookupSubmenuImage(item.m_nId, imageCommand))
            pLeadingItem->nImageCommand = int(imageCommand);
    }
}

CMyMenu* CMyMenu::CreateSubMenu()
{
    auto* subMenu = new CMyMenu;
    subMenu->CreateMenu();
    return subMenu;
}

void CMyMenu::DestroyItems()
{
    m_items.clear();
    for (CMyMenu* subMenu : m_subMenus)
        delete subMenu;
    m_subMenus.clear();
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
    if (!menuBarSubmenuItem) width += kMyMenuItemExtraWidth;
    lpMeasureItemStruct->itemWidth = UINT(width);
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

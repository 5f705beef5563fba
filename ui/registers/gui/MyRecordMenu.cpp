/*
 * Lets a record fill a menu without knowing its kind: the constructor downcasts the menu once, and
 * the appending methods branch on the result. A popup passes through three steps: CreatePopup
 * returns a wrapper that owns a new menu, the caller fills it, and AppendPopup hands that menu to
 * the parent. A popup that is never appended destroys its menu with itself.
 */
#include "ui/registers/gui/MyRecordMenu.h"

#include "resources/record_menus.h"
#include "ui/controls/gui/MenuCommandRegistry.h"
#include "ui/controls/gui/MyMenu.h"

CMyRecordMenu::CMyRecordMenu(CMenu& menu) : CMyRecordMenu(menu, nullptr)
{
    // The static initialiser runs the registration on the first call only; later wrappers skip it.
    static const BOOL registered = RegisterMenuTexts(IDR_RECORD_COMMAND_TEXTS);
    (void)registered;
}

CMyRecordMenu::CMyRecordMenu(CMenu& menu, std::unique_ptr<CMenu> owned)
    : m_menu(menu), m_pMyMenu(DynamicDowncast<CMyMenu>(&menu)), m_pOwned(std::move(owned))
{
}

CMyRecordMenu::~CMyRecordMenu() = default;

int CMyRecordMenu::GetItemCount() const
{
    return m_menu.GetMenuItemCount();
}

void CMyRecordMenu::AppendSeparator()
{
    if (m_pMyMenu)
        m_pMyMenu->AppendSeparator();
    else
        m_menu.AppendMenu(MF_SEPARATOR);
}

void CMyRecordMenu::AppendCommand(UINT nId, UINT baseCommand, LPCTSTR text)
{
    const BOOL ownText = text && *text;
    if (m_pMyMenu) {
        m_pMyMenu->AppendCommand(MF_STRING, nId, baseCommand, ownText ? text : nullptr);
        return;
    }
    CString shown = ownText ? text : "";
    // Looks up the base command's text, or that of nId when baseCommand is 0.
    if (!ownText) LookupMenuText(baseCommand ? baseCommand : nId, shown);
    m_menu.AppendMenu(MF_STRING, nId, shown);
}

std::unique_ptr<CRecordMenu> CMyRecordMenu::CreatePopup()
{
    std::unique_ptr<CMenu> sub;
    if (m_pMyMenu) {
        sub.reset(m_pMyMenu->CreateSubMenu());
    } else {
        sub = std::make_unique<CMenu>();
        sub->CreatePopupMenu();
    }
    // Bound before the call, since `*sub` beside `std::move(sub)` in one argument list would
    // depend on evaluation order.
    CMenu& menu = *sub;
    return std::unique_ptr<CRecordMenu>(new CMyRecordMenu(menu, std::move(sub)));
}

void CMyRecordMenu::AppendPopup(std::unique_ptr<CRecordMenu> popup, LPCTSTR caption, int imageCommand)
{
    auto& made = static_cast<CMyRecordMenu&>(*popup);
    if (!made.m_pOwned) return;
    if (m_pMyMenu) {
        // The owner-drawn menu owns the submenu object from now on.
        if (made.m_pMyMenu && m_pMyMenu->AppendPopup(MF_STRING, made.m_pMyMenu, caption, -1, imageCommand))
            made.m_pOwned.release();
        return;
    }
    // A plain menu owns the submenu's menu, not its object.
    const UINT state = made.m_menu.GetMenuItemCount() == 0 ? MF_GRAYED | MF_DISABLED : 0;
    // Detached only on success: the parent menu then destroys the handle, while after a failure
    // the popup's own CMenu still must.
    if (m_menu.AppendMenu(MF_POPUP | state, UINT_PTR(made.m_menu.GetSafeHmenu()), caption))
        made.m_menu.Detach();
}

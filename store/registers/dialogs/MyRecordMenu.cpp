/*
 * Passes a record's menu calls on to a CMyMenu, either the caller's or that of a popup from
 * CreatePopup, which owns its menu until AppendPopup hands it over.
 */
#include "store/registers/dialogs/MyRecordMenu.h"

#include "resources/record_menus.h"
#include "ui/controls/gui/MenuCommandRegistry.h"
#include "ui/controls/gui/MyMenu.h"

CMyRecordMenu::CMyRecordMenu(CMyMenu& menu) : m_menu(menu)
{
    static const BOOL registered = RegisterMenuTexts(IDR_RECORD_COMMAND_TEXTS);
    (void)registered;
}

CMyRecordMenu::CMyRecordMenu(CMyMenu& menu, std::unique_ptr<CMyMenu> owned)
    : m_menu(menu), m_pOwned(std::move(owned))
{
}

int CMyRecordMenu::GetItemCount() const
{
    return m_menu.GetItemCount();
}

void CMyRecordMenu::AppendSeparator()
{
    m_menu.AppendSeparator();
}

void CMyRecordMenu::AppendCommand(UINT nId, UINT baseCommand, LPCTSTR text)
{
    m_menu.AppendCommand(MF_STRING, nId, baseCommand, text && *text ? text : nullptr);
}

std::unique_ptr<CRecordMenu> CMyRecordMenu::CreatePopup()
{
    std::unique_ptr<CMyMenu> sub(m_menu.CreateSubMenu());
    // The reference is taken before the move; `*sub` passed beside `std::move(sub)` could be read
    // after `sub` was emptied.
    CMyMenu& menu = *sub;
    return std::unique_ptr<CRecordMenu>(new CMyRecordMenu(menu, std::move(sub)));
}

void CMyRecordMenu::AppendPopup(std::unique_ptr<CRecordMenu> popup, LPCTSTR caption, int imageCommand)
{
    auto& made = static_cast<CMyRecordMenu&>(*popup);
    // Ownership is given up only after a successful append; otherwise the menu is deleted together
    // with `popup`.
    if (made.m_pOwned && m_menu.AppendPopup(MF_STRING, made.m_pOwned.get(), caption, -1, imageCommand))
        made.m_pOwned.release();
}

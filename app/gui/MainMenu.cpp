/*
 * Fills the changing parts of the menu bar: the tutorials in Help and the databases opened last in
 * Database. Both find their popup by its text and place items relative to a known command,
 * Frequently Asked Questions or Exit. Tutorials are added once and then left alone, while the
 * recent files are taken out and inserted anew at each call.
 */
#include "app/gui/MainMenu.h"

#include "app/RecentFiles.h"
#include "app/Tutorials.h"
#include "app/gui/MenuLookups.h"
#include "platform/gui/Menu.h"
#include "platform/gui/MenuOwnerDraw.h"
#include "platform/gui/QtText.h"
#include "resources/main_window.h"
#include "ui/controls/gui/MyMenu.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

namespace {

constexpr char kTutorialPopupText[] = "Tutorial";

// The position of the item with the command, or the end of the menu.
UINT PositionOfCommand(CMenu* pMenu, UINT id)
{
    const int count = pMenu->GetMenuItemCount();
    for (int i = 0; i < count; ++i)
        if (pMenu->GetMenuItemID(i) == id) return UINT(i);
    return UINT(count);
}

} // namespace

// Owner-drawn menus need their items added through CMyMenu, so each case has a second branch for a
// plain CMenu. Without a Help menu or a tutorial nothing changes.
void AddTutorialItems(CMenu* pMenuBar, const CStringArray& tutorials)
{
    CMenu* pHelp = FindSubMenuByPath(pMenuBar, "Help", FALSE);
    if (pHelp == nullptr || tutorials.GetSize() == 0) return;
    // Taken before anything is inserted; when the FAQ item is missing this is the item count,
    // which puts the tutorials at the end.
    const UINT before = PositionOfCommand(pHelp, ID_HELP_FAQ);
    auto* pMyHelp = dynamic_cast<CMyMenu*>(pHelp);
    if (tutorials.GetSize() == 1) {
        const CString text = CString("Tutorial - ") + TutorialMenuText(tutorials[0]);
        if (FindMenuItemByText(pHelp, text, TRUE) >= 0) return;
        if (pMyHelp)
            pMyHelp->InsertItem(int(before), MF_BYPOSITION, ID_HELP_TUTORIAL, text, -1, ID_HELP_TUTORIAL);
        else
            pHelp->InsertMenu(before, MF_BYPOSITION | MF_STRING, ID_HELP_TUTORIAL, text);
        return;
    }
    // The exact match keeps a single "Tutorial - ..." item from being taken for the popup. A popup
    // already there stays as it is, its names not compared.
    if (FindMenuItemByText(pHelp, kTutorialPopupText, TRUE) >= 0) return;
    if (pMyHelp) {
        // Every tutorial item shows the image of the first.
        CMyMenu* pPopup = pMyHelp->CreateSubMenu();
        for (INT_PTR i = 0; i < tutorials.GetSize(); ++i)
            pPopup->AppendItem(0, ID_HELP_TUTORIAL + UINT(i), TutorialMenuText(tutorials[i]), -1,
                               ID_HELP_TUTORIAL);
        pMyHelp->InsertPopup(int(before), MF_BYPOSITION, pPopup, kTutorialPopupText, -1, ID_HELP_TUTORIAL);
        return;
    }
    CMenu popup;
    popup.CreatePopupMenu();
    for (INT_PTR i = 0; i < tutorials.GetSize(); ++i)
        popup.AppendMenu(MF_STRING, ID_HELP_TUTORIAL + UINT(i), TutorialMenuText(tutorials[i]));
    // Detach gives up the local object's hold on the handle; otherwise its destructor would
    // destroy the popup the Help menu now shows.
    pHelp->InsertMenu(before, MF_BYPOSITION | MF_POPUP, UINT_PTR(popup.Detach()), kTutorialPopupText);
}

void SetRecentFileItems(CMenu* pMenuBar, const CStringArray& paths)
{
    // The cast of a null pointer is null too, so the one test below covers both a missing Database
    // menu and one of another kind.
    auto* pDatabase = dynamic_cast<CMyMenu*>(FindSubMenuByPath(pMenuBar, "Database", FALSE));
    if (pDatabase == nullptr) return;
    // The old items, and the separator that followed them.
    for (int i = pDatabase->GetMenuItemCount() - 1; i >= 0; --i) {
        const UINT id = pDatabase->GetMenuItemID(i);
        if (id < ID_FILE_MRU_FILE1 || id > ID_FILE_MRU_LAST) continue;
        pDatabase->RemoveItem(UINT(i), MF_BYPOSITION);
        // After the removal the next item has moved to position i. Going backwards, the last
        // recent file goes first, so its separator (command 0) is what turns up there; the files
        // above it then find Exit.
        if (UINT(i) < UINT(pDatabase->GetMenuItemCount()) && pDatabase->GetMenuItemID(i) == 0)
            pDatabase->RemoveItem(UINT(i), MF_BYPOSITION);
    }
    // Looked up after the removals, which shift Exit upwards. An empty list stops here, with the
    // old items already gone.
    const int exitPosition = pDatabase->FindItem(ID_APP_EXIT);
    if (exitPosition < 0 || paths.GetSize() == 0) return;
    const INT_PTR count = std::min<INT_PTR>(paths.GetSize(), ID_FILE_MRU_LAST - ID_FILE_MRU_FILE1 + 1);
    const CStringArray names = RecentFileMenuNames(paths);
    for (INT_PTR i = 0; i < count; ++i) {
        CString name = names[i];
        // A single "&" in a file name would be read as the mark of a shortcut letter and not be
        // shown.
        name.Replace("&", "&&");
        CString text;
        text.Format("&%d %s", int(i + 1), LPCTSTR(name));
        pDatabase->InsertItem(exitPosition + int(i), MF_BYPOSITION, ID_FILE_MRU_FILE1 + UINT(i), text);
    }
    // With Exit at position 7 and three files, the files take 7, 8 and 9, the separator 10, and
    // Exit moves to 11.
    pDatabase->InsertSeparator(exitPosition + int(count), MF_BYPOSITION);
    // The full path as the item's tip too, for when the status bar is hidden.
    if (QMenu* menu = pDatabase->GetQMenu()) {
        menu->setToolTipsVisible(true);
        for (QAction* action : menu->actions()) {
            const UINT id = MenuItemIdOf(action);
            // Limited to the ids inserted above, so the subtraction gives a valid index into
            // paths.
            if (id >= ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + UINT(count))
                action->setToolTip(ToQString(paths[INT_PTR(id - ID_FILE_MRU_FILE1)]));
        }
    }
}

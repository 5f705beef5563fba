/*
 * Turns the view's last search, or last tag search, into a named favourite of the register, and
 * lists the favourites in the popup that holds the Add item. One command class serves both kinds,
 * with m_bTag choosing the array and the part of the search memory. The router refreshes the popup
 * on an update request before it passes the request to the command.
 */
#include "ui/recordview/AddFavouriteCommand.h"

#include "platform/base/CmdUI.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/Menu.h"
#include "resources/index_editors.h"
#include "resources/record_list.h"
#include "store/document/RegistersDocument.h"
#include "ui/indexes/gui/FavouritesOrganiser.h"
#include "store/registers/Register.h"
#include "text/NamedStringMap.h"
#include "ui/config/gui/NamedItemOperations.h"
#include "ui/recordview/CommandRouting.h"
#include "ui/recordview/RecordListView.h"

#include <algorithm>

BOOL CAddFavouriteCommand::IsEnabled()
{
    // Execute dereferences the register without a test of its own and relies on this one.
    if (!CRecordViewCommand::IsEnabled() || !View().GetRegister()) return FALSE;
    const SSearchMemory& memory = View().m_searchMemory;
    const CObjectOwnerArray& favourites =
        m_bTag ? View().GetRegister()->m_favouriteTagSearches : View().GetRegister()->m_favouriteSearches;
    return (m_bTag ? memory.m_bLastTagSearchValid : memory.m_bLastSearchValid) &&
           favourites.GetSize() < COrganiseFavouritesDlg::kMaxFavourites;
}

void CAddFavouriteCommand::Execute()
{
    CRegister& reg = *View().GetRegister();
    SSearchMemory& memory = View().m_searchMemory;
    CObjectOwnerArray& favourites = m_bTag ? reg.m_favouriteTagSearches : reg.m_favouriteSearches;
    CNamedStringMap taken;
    // Only the keys matter here: they are the names already in use, handed to the prompt with an
    // empty value each.
    for (INT_PTR i = 0; i < favourites.GetSize(); ++i)
        taken.SetAt(static_cast<CFavouriteSearch*>(favourites.GetAt(i))->m_strName, "");
    const CString kind = GetFavouriteTitle(m_bTag);
    CString name = "New " + kind;
    if (!NewNamedItemPrompt(name, View().GetParentFrame(), kind, taken)) return;
    // Allocated after the prompt, so cancelling leaves nothing to free and the search still on
    // offer.
    auto* favourite = new CFavouriteSearch;
    favourite->m_strName = name;
    if (m_bTag) {
        favourite->m_conditions.Assign(memory.m_lastTagSearch);
        // IsEnabled reads this flag, so the same search can't be added twice.
        memory.m_bLastTagSearchValid = FALSE;
    } else {
        favourite->Assign(memory.m_lastSearch);
        // Set again after Assign, so that the favourite ends up with the user's name whatever
        // Assign copies.
        favourite->m_strName = name;
        memory.m_bLastSearchValid = FALSE;
    }
    favourites.Add(favourite);
    if (auto* doc = dynamic_cast<CRegistersDocument*>(View().GetDocument())) doc->SetModifiedFlag(TRUE);
}

namespace {

// Lists the first thirty favourites, in the register's order, above a separator at the popup's top.
void ListFavourites(CMenu& popup, const CObjectOwnerArray& favourites, UINT firstId)
{
    // The popup's own two items stay at its foot; what stands above them is the last listing.
    while (popup.GetMenuItemCount() > 2)
        popup.DeleteMenu(0, MF_BYPOSITION);
    const int listed = int(std::min<INT_PTR>(favourites.GetSize(), COrganiseFavouritesDlg::kMaxFavourites));
    // The old listing is already gone by now, so an empty array leaves the popup's own two items
    // without a separator.
    if (listed == 0) return;
    popup.InsertMenu(0, MF_BYPOSITION | MF_SEPARATOR);
    // Each insertion at position 0 pushes the earlier ones down, so the loop runs backwards: three
    // favourites go in as 2, 1, 0 and read 0, 1, 2. The id is firstId plus the array index.
    for (int i = listed - 1; i >= 0; --i)
        popup.InsertMenu(0, MF_BYPOSITION | MF_STRING, firstId + UINT(i),
                         static_cast<CFavouriteSearch*>(favourites.GetAt(i))->m_strName);
}

} // namespace

BOOL RouteAddFavouriteCommand(CRecordListView& view, UINT nId, int nCode, void* pExtra)
{
    if (nId != ID_RECORD_FAVOURITES_ADD && nId != ID_TAG_FAVOURITES_ADD) return FALSE;
    const BOOL tag = nId == ID_TAG_FAVOURITES_ADD;
    if (nCode == int(CN_UPDATE_COMMAND_UI) && pExtra && view.GetRegister()) {
        // m_pMenu is null when the item being updated is not in a menu, and then there is no popup
        // to fill.
        if (CMenu* popup = static_cast<CCmdUI*>(pExtra)->m_pMenu)
            ListFavourites(*popup,
                           tag ? view.GetRegister()->m_favouriteTagSearches
                               : view.GetRegister()->m_favouriteSearches,
                           tag ? ID_TAG_FAVOURITE_FIRST : ID_RECORD_FAVOURITE_FIRST);
    }
    CAddFavouriteCommand command(view, nId, tag);
    return RouteCommandObject(command, nCode, pExtra);
}

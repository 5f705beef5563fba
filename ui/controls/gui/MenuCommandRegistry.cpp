/*
 * Holds menu texts, image toolbars and two kinds of image redirection in one static object shared
 * through Registry(). Registering a menu walks its resource recursively and stores the raw texts;
 * the lookups write their output argument only when they return TRUE. Entries are added or
 * replaced, never removed.
 */
#include "ui/controls/gui/MenuCommandRegistry.h"

#include "platform/base/Resource.h"
#include "platform/gui/Menu.h"
#include "text/TermTable.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

// Each map keeps one entry per command, the latest registration winning. The toolbars are a vector
// because their order decides which one supplies an image.
struct CMenuCommandRegistry
{
    std::map<UINT, CString> menuTexts;
    std::vector<UINT> imageToolbars;
    std::map<UINT, UINT> imageAliases;
    std::map<UINT, UINT> submenuImages;
};

// Built on the first call, so it is ready even for a caller that runs during static
// initialisation.
CMenuCommandRegistry& Registry()
{
    static CMenuCommandRegistry registry;
    return registry;
}

void StoreMenuTexts(CMenu& menu)
{
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        if (CMenu* sub = menu.GetSubMenu(i)) {
            StoreMenuTexts(*sub);
            continue;
        }
        const UINT id = menu.GetMenuItemID(i);
        // Separators report the id 0 and have no text to keep.
        if (id == 0) continue;
        // Kept with its terms: they are substituted when the text is looked up, by the terms then in
        // force (the texts are registered at start-up, before a database's terms are known).
        CString text;
        menu.GetMenuString(UINT(i), text, MF_BYPOSITION);
        Registry().menuTexts[id] = text;
    }
}

} // namespace

BOOL RegisterMenuTexts(UINT nMenuId, HINSTANCE hModule)
{
    CMenu menu;
    if (!menu.LoadMenu(nMenuId, hModule)) return FALSE;
    StoreMenuTexts(menu);
    return TRUE;
}

BOOL LookupMenuText(UINT nCommandId, CString& rText)
{
    const auto found = Registry().menuTexts.find(nCommandId);
    // Searched with find, since indexing the map would insert an empty text for an unknown
    // command.
    if (found == Registry().menuTexts.end()) return FALSE;
    SubstituteTerms(found->second, rText);
    return TRUE;
}

void AddImageToolbar(UINT nToolbarId)
{
    std::vector<UINT>& toolbars = Registry().imageToolbars;
    // A repeated toolbar keeps its first place in the order.
    if (std::find(toolbars.begin(), toolbars.end(), nToolbarId) == toolbars.end())
        toolbars.push_back(nToolbarId);
}

void RegisterImageAlias(UINT nCommandId, UINT nImageCommandId)
{
    Registry().imageAliases[nCommandId] = nImageCommandId;
}

void RegisterSubmenuImage(UINT nCommandId, UINT nImageCommandId)
{
    Registry().submenuImages[nCommandId] = nImageCommandId;
}

BOOL LookupSubmenuImage(UINT nCommandId, UINT& rImageCommandId)
{
    const auto found = Registry().submenuImages.find(nCommandId);
    if (found == Registry().submenuImages.end()) return FALSE;
    rImageCommandId = found->second;
    return TRUE;
}

// This is the live vector: adding a toolbar while a caller iterates over it can invalidate the
// iteration.
const std::vector<UINT>& GetImageToolbars()
{
    return Registry().imageToolbars;
}

BOOL LookupImageAlias(UINT nCommandId, UINT& rImageCommandId)
{
    // Follows one step only: with 10 borrowing from 20 and 20 from 30, asking for 10 gives 20.
    const auto found = Registry().imageAliases.find(nCommandId);
    if (found == Registry().imageAliases.end()) return FALSE;
    rImageCommandId = found->second;
    return TRUE;
}

#include "ui/controls/gui/MenuCommandRegistry.h"

#include "platform/base/Array.h"
#include "platform/base/Resource.h"
#include "platform/gui/Menu.h"
#include "text/TermTable.h"
#include "ui/controls/ToolbarCommands.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

struct CMenuCommandRegistry
{
    std::map<UINT, CString> menuTexts;
    std::vector<UINT> imageToolbars;
    std::map<UINT, UINT> imageAliases;
    std::map<UINT, UINT> submenuImages;
};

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
        if (id == 0) continue;
        CString text;
        menu.GetMenuString(UINT(i), text, MF_BYPOSITION);
        CString substituted;
        SubstituteTerms(text, substituted);
        Registry().menuTexts[id] = substituted;
    }
}

// The first registered toolbar holding the command, and the command's image index in it.
BOOL FindInImageToolbars(UINT command, UINT& toolbarId, int& image, HINSTANCE module)
{
    for (const UINT toolbar : Registry().imageToolbars) {
        CUIntArray ids;
        if (!LoadToolbarCommands(ids, MAKEINTRESOURCE(toolbar), TRUE, module)) continue;
        for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
            if (ids[i] != command) continue;
            toolbarId = toolbar;
            image = int(i);
            return TRUE;
        }
    }
    return FALSE;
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
    if (found == Registry().menuTexts.end()) return FALSE;
    rText = found->second;
    return TRUE;
}

void AddImageToolbar(UINT nToolbarId)
{
    std::vector<UINT>& toolbars = Registry().imageToolbars;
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

BOOL FindCommandImage(UINT nCommandId, UINT& rToolbarId, int& rImage, HINSTANCE hModule)
{
    if (nCommandId == 0) return FALSE;
    if (FindInImageToolbars(nCommandId, rToolbarId, rImage, hModule)) return TRUE;
    const auto alias = Registry().imageAliases.find(nCommandId);
    return alias != Registry().imageAliases.end() && alias->second != 0 &&
           FindInImageToolbars(alias->second, rToolbarId, rImage, hModule);
}

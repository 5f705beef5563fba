#include "app/gui/MainToolbars.h"

#include "persist/ToolbarCommands.h"
#include "platform/base/Resource.h"
#include "platform/gui/WindowStyles.h"
#include "resources/main_window.h"
#include "ui/views/CustomizableToolBar.h"

#include <vector>

namespace {

// The buttons whose arrow opens a menu, and the command that opens it: Go Back, Go Forward, the
// recently used e-mail addresses and web sites, and Form Print.
constexpr std::pair<UINT, UINT> kDropDownButtons[] = {
    {33212, 33213}, {33218, 33219}, {33205, 33206}, {33207, 33208}, {33163, 33165},
};

// Left out on a first run: the large bar keeps the everyday commands, the small bar the rest.
constexpr UINT kLargeFirstRunHidden[] = {33192, 33180, 33182, 35226, 35225, 35229, 35228,
                                         33181, 35224, 35227, 33215, 33221, 33154, 57664,
                                         57603, 33153, 33167, 33158, 33205, 33207, 33282};
constexpr UINT kSmallFirstRunHidden[] = {57603, 33119, 33277, 57665, 33163, 33211, 33229, 33222, 33217, 33224,
                                         57667, 33188, 33185, 33210, 33216, 33166, 35191, 35200, 35193, 35192,
                                         35190, 35202, 33114, 33116, 33126, 33127, 33212, 33218, 33237};

std::vector<ToolbarButtonDef> ButtonDefs(UINT resource)
{
    CUIntArray ids;
    std::vector<ToolbarButtonDef> defs;
    if (!LoadToolbarCommands(ids, MAKEINTRESOURCE(resource), FALSE)) return defs;
    for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
        ToolbarButtonDef def{ids[i], ids[i] == 0 ? DWORD(TBSTYLE_SEP) : DWORD(TBSTYLE_BUTTON), 0};
        for (const auto& [button, menu] : kDropDownButtons)
            if (button == ids[i]) def = {ids[i], TBSTYLE_DROPDOWN, menu};
        defs.push_back(def);
    }
    return defs;
}

} // namespace

BOOL MakeMainToolBar(CCustomizableToolBar& bar, CWnd* pParent, EMainToolBar which, LPCTSTR stateKey)
{
    const BOOL large = which == kLargeToolBar;
    const UINT resource = large ? IDR_LARGE_TOOLBAR : IDR_SMALL_TOOLBAR;
    const UINT id = large ? ID_VIEW_TOOLBAR : ID_VIEW_SMALL_TOOLBAR;
    if (!bar.Create(pParent, WS_CHILD | (large ? WS_VISIBLE : 0) | CBRS_TOP, id)) return FALSE;
    // A floating bar's window is captioned with the name the View menu shows it under.
    bar.SetWindowText(large ? "Large Toolbar" : "Small Toolbar");
    if (!bar.LoadToolBar(resource)) return FALSE;
    const std::vector<ToolbarButtonDef> defs = ButtonDefs(resource);
    bar.SetButtons(defs.data(), int(defs.size()));
    if (large)
        bar.SetHiddenCommands(kLargeFirstRunHidden, int(std::size(kLargeFirstRunHidden)));
    else
        bar.SetHiddenCommands(kSmallFirstRunHidden, int(std::size(kSmallFirstRunHidden)));
    bar.SetStateStorage(stateKey, large ? "Toolbar" : "Toolbar2");
    return TRUE;
}

void RemoveFirstRunButtons(CCustomizableToolBar& bar)
{
    bar.RemoveHiddenButtons();
    // The bar's own tidying keeps a trailing separator; a first run shows none.
    TBBUTTON last;
    while (bar.GetButtonCount() > 0 && bar.GetButton(bar.GetButtonCount() - 1, last) && last.idCommand == 0)
        bar.DeleteButton(bar.GetButtonCount() - 1);
}

void RestoreToolBarButtons(CCustomizableToolBar& bar)
{
    if (bar.RestoreState()) {
        TBBUTTON button;
        for (int i = 0; i < bar.GetButtonCount(); ++i)
            if (bar.GetButton(i, button) && button.idCommand != 0) return;
        bar.Reset();
    }
    RemoveFirstRunButtons(bar);
}

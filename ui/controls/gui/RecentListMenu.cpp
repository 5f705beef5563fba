#include "ui/controls/gui/RecentListMenu.h"

#include "platform/gui/Menu.h"
#include "text/Path.h"
#include "persist/RecentList.h"

namespace {

// Where the entries go: after the item with the id, at the end when there is none, at the start
// without an id.
UINT InsertPosition(const CMenu& menu, UINT nAfterId)
{
    if (nAfterId == 0) return 0;
    const int count = menu.GetMenuItemCount();
    for (int pos = 0; pos < count; ++pos) {
        if (menu.GetMenuItemID(pos) == nAfterId) return UINT(pos + 1);
    }
    return UINT(count < 0 ? 0 : count);
}

// The path after the base folder when it lies under it. Only a whole folder counts: "/home/bre" is
// no base of "/home/breeder/herd.pdb", and the label does not begin with the separator.
CString RelativeToBase(const CString& path, const CString& base)
{
    if (base.IsEmpty() || path.GetLength() <= base.GetLength() || path.Left(base.GetLength()) != base)
        return path;
    if (base[base.GetLength() - 1] == '/') return path.Mid(base.GetLength());
    return path[base.GetLength()] == '/' ? path.Mid(base.GetLength() + 1) : path;
}

} // namespace

void AppendToMenu(const CRecentList& list, CMenu* pMenu, UINT nFlags, UINT nAfterId, UINT nFirstId,
                  LPCTSTR lpszBase)
{
    if (!pMenu || list.m_items.GetSize() == 0) return;
    UINT position = InsertPosition(*pMenu, nAfterId);
    if (position > 0) pMenu->InsertMenu(position++, MF_BYPOSITION | MF_SEPARATOR);
    const CString base = lpszBase ? NormalisePath(lpszBase) : CString();
    for (INT_PTR i = 0; i < list.m_items.GetSize(); ++i) {
        CString label = list.m_items[i];
        if (list.m_nMode) label = RelativeToBase(label, base);
        label.Replace("&", "&&");
        if (nFlags & RECENT_MENU_NUMBERED) {
            CString prefix;
            prefix.Format("&%d ", int(i + 1));
            label = prefix + label;
        }
        pMenu->InsertMenu(position++, MF_BYPOSITION | MF_STRING, UINT_PTR(nFirstId + UINT(i)), label);
    }
}

/*
 * Fills dialog templates field by field, so that tests need no resource data; the page form only
 * chooses the styles and leaves the rest to the general one.
 */
#include "tests/support/DialogTemplates.h"

#include "platform/gui/DialogStyles.h"
#include "platform/gui/WindowStyles.h"

CDialogTemplateItem TemplateItem(int classOrdinal, DWORD id, DWORD style, short x, short y, short cx,
                                 short cy, const char* text)
{
    CDialogTemplateItem item;
    item.m_nClassOrdinal = classOrdinal;
    item.m_nId = id;
    // Callers pass only the styles particular to the control; these two are added to each one.
    item.m_dwStyle = WS_CHILD | WS_VISIBLE | style;
    item.m_x = x;
    item.m_y = y;
    item.m_cx = cx;
    item.m_cy = cy;
    item.m_strText = text;
    return item;
}

CDialogTemplate MakeTemplate(DWORD style, short cx, short cy, const char* caption,
                             std::initializer_list<CDialogTemplateItem> items)
{
    CDialogTemplate dlgTemplate;
    // The point size and face name below belong to a template only when DS_SETFONT is set.
    dlgTemplate.m_dwStyle = style | DS_SETFONT;
    dlgTemplate.m_cx = cx;
    dlgTemplate.m_cy = cy;
    dlgTemplate.m_strCaption = caption;
    dlgTemplate.m_nPointSize = 8;
    dlgTemplate.m_strFaceName = "MS Sans Serif";
    // The items are copied, because the caller's list is usually a temporary.
    dlgTemplate.m_items.assign(items.begin(), items.end());
    return dlgTemplate;
}

CDialogTemplate PageTemplate(short cx, short cy, const char* caption,
                             std::initializer_list<CDialogTemplateItem> items)
{
    return MakeTemplate(WS_CHILD | WS_CAPTION | DS_MODALFRAME, cx, cy, caption, items);
}

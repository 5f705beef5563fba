#include "platform/gui/MenuOwnerDraw.h"

#include "platform/gui/DC.h"
#include "platform/gui/Font.h"
#include "platform/gui/Menu.h"
#include "platform/gui/OwnerDraw.h"

#include <QApplication>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace {

// The room at the right of a menu item where the arrow of a submenu goes.
constexpr int kSubmenuArrowWidth = 16;

// Qt makes an item's style option right before it measures or draws the item, so the menu notes
// which item that option is for.
class COwnerDrawQMenu : public QMenu
{
public:
    mutable const QAction* m_styledAction = nullptr;

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override
    {
        QMenu::initStyleOption(option, action);
        m_styledAction = action;
    }
};

// A menu bar notes its styled item the same way; it shows the items of the menu set on its window.
class COwnerDrawQMenuBar : public QMenuBar
{
public:
    mutable const QAction* m_styledAction = nullptr;
    HMENU m_hMenu = nullptr;

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override
    {
        QMenuBar::initStyleOption(option, action);
        m_styledAction = action;
    }
};

// The noted item of a menu or menu bar, when it is owner-drawn.
const QAction* OwnerDrawnItem(const QWidget* widget)
{
    const QAction* action = nullptr;
    if (const auto* menu = dynamic_cast<const COwnerDrawQMenu*>(widget))
        action = menu->m_styledAction;
    else if (const auto* bar = dynamic_cast<const COwnerDrawQMenuBar*>(widget))
        action = bar->m_styledAction;
    if (!action || action->isSeparator() || !(MenuItemStateOf(action) & MF_OWNERDRAW)) return nullptr;
    return action;
}

CMenu* MenuObjectOf(const QWidget* widget)
{
    if (const auto* bar = dynamic_cast<const COwnerDrawQMenuBar*>(widget))
        return CMenu::FromHandle(bar->m_hMenu);
    // A menu's handle is its Qt menu.
    const auto* menu = qobject_cast<const QMenu*>(widget);
    return menu ? CMenu::FromHandle(reinterpret_cast<HMENU>(const_cast<QMenu*>(menu))) : nullptr;
}

UINT DrawStateOf(const QAction* action, const QStyleOption* option)
{
    const UINT state = MenuItemStateOf(action);
    UINT drawState = 0;
    if (option->state & QStyle::State_Selected) drawState |= ODS_SELECTED;
    if (state & MF_GRAYED) drawState |= ODS_GRAYED;
    if (state & MF_DISABLED) drawState |= ODS_DISABLED;
    if (state & MF_CHECKED) drawState |= ODS_CHECKED;
    if (state & MF_DEFAULT) drawState |= ODS_DEFAULT;
    return drawState;
}

// The menu's font as a font of the device context: its family, pixel height, weight and slant.
bool MenuFont(CFont& font, const QWidget* widget)
{
    const QFont menuFont = widget ? widget->font() : QApplication::font("QMenu");
    const QFontInfo info(menuFont);
    return font.CreateFont(-info.pixelSize(), 0, 0, 0, info.bold() ? FW_BOLD : FW_NORMAL, BYTE(info.italic()),
                           0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                           CString::FromUtf8(info.family().toStdString())) != FALSE;
}

class COwnerDrawMenuStyle : public QProxyStyle
{
public:
    // A grey item can be pointed at, so that the status bar shows its prompt, which may say why the
    // command is not offered.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_Menu_AllowActiveAndDisabled) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const QAction* action =
            element == CE_MenuItem || element == CE_MenuBarItem ? OwnerDrawnItem(widget) : nullptr;
        CMenu* menu = action ? MenuObjectOf(widget) : nullptr;
        if (!menu) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        CDC dc;
        dc.AttachPainter(painter);
        // As on Windows, the item is drawn with the menu's font, the one its size was measured in, not
        // the bold default font of a fresh device context.
        CFont font;
        CFont* oldFont = MenuFont(font, widget) ? dc.SelectObject(&font) : nullptr;
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_MENU;
        item.itemID = MenuItemIdOf(action);
        item.itemAction = ODA_DRAWENTIRE;
        item.itemState = DrawStateOf(action, option);
        item.hwndItem = reinterpret_cast<HWND>(menu->m_hMenu);
        item.hDC = dc.GetSafeHdc();
        const QRect& r = option->rect;
        item.rcItem = RECT{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
        item.itemData = MenuItemDataOf(action);
        menu->DrawItem(&item);
        if (oldFont) dc.SelectObject(oldFont);
        dc.DeleteDC();
        // As on Windows, the menu draws the arrow of an owner-drawn item that opens a submenu.
        if (element == CE_MenuItem && action->menu()) DrawSubmenuArrow(option, painter, widget);
    }

    void DrawSubmenuArrow(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
    {
        QStyleOption arrow(*option);
        const QRect& r = option->rect;
        arrow.rect = QRect(r.right() + 1 - kSubmenuArrowWidth, r.top(), kSubmenuArrowWidth - 4, r.height());
        if (option->state & QStyle::State_Selected) {
            const QColor text = option->palette.color(QPalette::HighlightedText);
            for (const QPalette::ColorRole role :
                 {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
                arrow.palette.setColor(role, text);
        }
        QProxyStyle::drawPrimitive(PE_IndicatorArrowRight, &arrow, painter, widget);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        const QAction* action =
            type == CT_MenuItem || type == CT_MenuBarItem ? OwnerDrawnItem(widget) : nullptr;
        CMenu* menu = action ? MenuObjectOf(widget) : nullptr;
        if (!menu) return QProxyStyle::sizeFromContents(type, option, size, widget);
        MEASUREITEMSTRUCT measure{ODT_MENU, 0, MenuItemIdOf(action), 0, 0, MenuItemDataOf(action)};
        menu->MeasureItem(&measure);
        return QSize(int(measure.itemWidth), int(measure.itemHeight));
    }
};

} // namespace

namespace {

COwnerDrawMenuStyle* OwnerDrawMenuStyle()
{
    // One style serves every menu and menu bar; it follows the application's style.
    static COwnerDrawMenuStyle* const style = new COwnerDrawMenuStyle;
    return style;
}

} // namespace

QMenu* NewOwnerDrawCapableMenu()
{
    auto* menu = new COwnerDrawQMenu;
    menu->setStyle(OwnerDrawMenuStyle());
    return menu;
}

QMenuBar* NewOwnerDrawCapableMenuBar()
{
    auto* bar = new COwnerDrawQMenuBar;
    bar->setStyle(OwnerDrawMenuStyle());
    return bar;
}

void SetMenuBarMenu(QMenuBar* bar, HMENU hMenu)
{
    if (auto* ownerDrawBar = dynamic_cast<COwnerDrawQMenuBar*>(bar)) ownerDrawBar->m_hMenu = hMenu;
}

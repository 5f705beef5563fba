#include "platform/gui/WndRecord.h"
#include "platform/gui/WndClassRegistry.h"

#include <QFrame>
#include <QPainter>
#include <QStyleOptionFrame>

namespace {

// The widget of a window of the program's own. Its border goes round the whole window, scroll bars
// included, as a window's border does; the scroll bars narrow the client area inside it.
class COwnWindowFrame : public QFrame
{
public:
    using QFrame::QFrame;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (frameStyle() == QFrame::NoFrame) return;
        QPainter painter(this);
        QStyleOptionFrame option;
        initStyleOption(&option);
        option.rect = rect();
        style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, this);
    }
};

const CWndClassInfo* const kClasses[] = {
    &g_buttonClass,   &g_staticClass, &g_editClass, &g_listBoxClass,  &g_comboBoxClass, &g_scrollBarClass,
    &g_progressClass, &g_upDownClass, &g_tabClass,  &g_listViewClass, &g_treeViewClass, &g_toolTipClass,
};

} // namespace

const CWndClassInfo* FindWndClass(LPCTSTR className)
{
    if (!className) return nullptr;
    for (const CWndClassInfo* cls : kClasses) {
        if (CString(className).CompareNoCase(cls->name) == 0) return cls;
    }
    return nullptr;
}

Qt::WindowFlags TopLevelWindowFlags(DWORD style, DWORD exStyle, Qt::WindowType type)
{
    Qt::WindowFlags flags = exStyle & WS_EX_TOOLWINDOW ? Qt::Tool : type;
    // The window manager's frame shows the buttons the styles ask for and no others.
    flags |= Qt::CustomizeWindowHint;
    if (!HasCaptionFrame(style)) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::WindowTitleHint;
        if (style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
        if (style & WS_MAXIMIZEBOX) flags |= Qt::WindowMaximizeButtonHint;
    }
    if (exStyle & WS_EX_TOPMOST) flags |= Qt::WindowStaysOnTopHint;
    return flags;
}

bool HasCaptionFrame(DWORD style)
{
    // An overlapped window always has a caption; a pop-up only when it asks for one.
    return !(style & WS_POPUP) || (style & WS_CAPTION) == WS_CAPTION;
}

QWidget* MakeOwnWindowWidget(const CREATESTRUCT& cs, QWidget* parent)
{
    const DWORD style = DWORD(cs.style);
    const bool child = (style & WS_CHILD) != 0;
    const Qt::WindowFlags topLevelFlags =
        child ? Qt::WindowFlags() : TopLevelWindowFlags(style, cs.dwExStyle);
    auto* frame = new COwnWindowFrame(parent, topLevelFlags);
    // A window without the window manager's frame draws its own thin border.
    const bool ownBorder = child || (topLevelFlags & Qt::FramelessWindowHint);
    if (cs.dwExStyle & WS_EX_CLIENTEDGE) {
        frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    } else if (cs.dwExStyle & WS_EX_STATICEDGE) {
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    } else if (ownBorder && (style & WS_BORDER)) {
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        frame->setLineWidth(1);
    }
    frame->setAutoFillBackground(true);
    const bool namedClass = cs.lpszClass && !IS_INTRESOURCE(cs.lpszClass);
    if (const CRegisteredWndClass* cls = namedClass ? FindRegisteredWndClass(cs.lpszClass) : nullptr) {
        if (cls->hasBackground) {
            QPalette palette = frame->palette();
            palette.setColor(QPalette::Window, QColor(GetRValue(cls->background), GetGValue(cls->background),
                                                      GetBValue(cls->background)));
            frame->setPalette(palette);
        }
        if (cls->cursor == LoadCursor(nullptr, IDC_ARROW)) frame->setCursor(Qt::ArrowCursor);
    }
    // Windows get WM_MOUSEMOVE without a button held, too.
    frame->setMouseTracking(true);
    // A click gives no focus unless the window takes it (SetFocus works whatever the policy).
    frame->setFocusPolicy(style & WS_TABSTOP ? Qt::TabFocus : Qt::NoFocus);
    return frame;
}

/*
 * Turns Qt's key and mouse events into virtual keys, character codes, flags and message numbers.
 * The functions keep no state between calls: they work from the event given, and MouseKeyFlagsOf
 * and GetKeyState also ask QGuiApplication for current buttons or modifiers. A key's virtual key
 * and its characters are worked out separately, so one press can have either without the other. A
 * result of 0, or an empty vector, means the event has no counterpart.
 */
#include "platform/gui/QtInput.h"

#include "platform/base/Codepage.h"
#include "platform/gui/Keys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

struct KeyMapping
{
    int qt;
    UINT vk;
};

// Searched from the top by VirtualKeyOf once its range tests have failed. Qt reports Shift+Tab as
// Key_Backtab, so both tab entries give VK_TAB. The last four entries are reached only with the
// keypad modifier.
constexpr KeyMapping kKeys[] = {
    {Qt::Key_Backspace, VK_BACK},
    {Qt::Key_Tab, VK_TAB},
    {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Clear, VK_CLEAR},
    {Qt::Key_Return, VK_RETURN},
    {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL},
    {Qt::Key_Alt, VK_MENU},
    {Qt::Key_Pause, VK_PAUSE},
    {Qt::Key_CapsLock, VK_CAPITAL},
    {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},
    {Qt::Key_PageUp, VK_PRIOR},
    {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME},
    {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Print, VK_SNAPSHOT},
    {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},
    {Qt::Key_Help, VK_HELP},
    {Qt::Key_Menu, VK_APPS},
    {Qt::Key_NumLock, VK_NUMLOCK},
    {Qt::Key_ScrollLock, VK_SCROLL},
    {Qt::Key_Asterisk, VK_MULTIPLY},
    {Qt::Key_Plus, VK_ADD},
    {Qt::Key_Minus, VK_SUBTRACT},
    {Qt::Key_Slash, VK_DIVIDE},
};

} // namespace

UINT VirtualKeyOf(const QKeyEvent* event)
{
    const int key = event->key();
    const bool keypad = (event->modifiers() & Qt::KeypadModifier) != 0;
    // Qt's digit and letter codes are their ASCII values, as are the virtual keys, so a cast is
    // enough. Keypad 5 instead gives 0x60 + 5 = 0x65.
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return keypad ? VK_NUMPAD0 + UINT(key - Qt::Key_0) : UINT(key);
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return UINT(key);
    // Both ranges run without gaps: F5 gives 0x70 + 4 = 0x74.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return VK_F1 + UINT(key - Qt::Key_F1);
    if (keypad && key == Qt::Key_Period) return VK_DECIMAL;
    // Keys of the main keyboard that only the numeric pad names get the pad's codes only there.
    if (!keypad &&
        (key == Qt::Key_Asterisk || key == Qt::Key_Plus || key == Qt::Key_Minus || key == Qt::Key_Slash))
        return 0;
    for (const KeyMapping& m : kKeys) {
        if (m.qt == key) return m.vk;
    }
    return 0;
}

LPARAM KeyDataOf(const QKeyEvent* event)
{
    // Bit 0 is the repeat count, bit 30 says the key was already down, bit 31 that it is going up.
    // A first press gives 1, a repeat 0x40000001, a release 0xC0000001; the scan code bits stay
    // zero.
    DWORD data = 1;
    if (event->type() == QEvent::KeyRelease)
        data |= 0xC0000000u;
    else if (event->isAutoRepeat())
        data |= 0x40000000u;
    return LPARAM(data);
}

bool IsSystemCharacterKey(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Ctrl with Alt is how Windows sees AltGr, which types ordinary characters on many layouts, so
    // it must not count as a system key.
    if (!(modifiers & Qt::AltModifier) || (modifiers & Qt::ControlModifier)) return false;
    const QString text = event->text();
    return !text.isEmpty() && text.at(0).isPrint();
}

std::vector<BYTE> CharactersOf(const QKeyEvent* event)
{
    std::vector<BYTE> chars;
    const QString text = event->text();
    if (text.isEmpty()) {
        // Some platforms give these keys no text; Windows types them all the same.
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            chars.push_back('\r');
            break;
        case Qt::Key_Escape:
            chars.push_back(0x1B);
            break;
        case Qt::Key_Backspace:
            chars.push_back('\b');
            break;
        case Qt::Key_Tab:
            chars.push_back('\t');
            break;
        default:
            break;
        }
        return chars;
    }
    // Whole code points are converted, so a surrogate pair is tested once, not as two halves. What
    // has no code is dropped, not replaced by '?'. 0x7F is dropped too: Delete can carry it as
    // text, but types nothing in Windows.
    for (const char32_t u : text.toUcs4()) {
        unsigned char code = 0;
        if (UnicodeToCp1252(u, &code) && code != 0x7F) chars.push_back(code);
    }
    return chars;
}

UINT MouseKeyFlagsOf(const QInputEvent* event)
{
    UINT flags = 0;
    // The application's button state serves events outside the four types tested below; only those
    // may be cast to QMouseEvent.
    Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
        event->type() == QEvent::MouseButtonDblClick || event->type() == QEvent::MouseMove)
        buttons = static_cast<const QMouseEvent*>(event)->buttons();
    if (buttons & Qt::LeftButton) flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton) flags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton) flags |= MK_MBUTTON;
    if (event->modifiers() & Qt::ShiftModifier) flags |= MK_SHIFT;
    if (event->modifiers() & Qt::ControlModifier) flags |= MK_CONTROL;
    return flags;
}

UINT MouseMessageOf(const QMouseEvent* event)
{
    // A move has no causing button, so its case must not depend on this value.
    const Qt::MouseButton button = event->button();
    switch (event->type()) {
    case QEvent::MouseMove:
        return WM_MOUSEMOVE;
    case QEvent::MouseButtonPress:
        return button == Qt::LeftButton     ? WM_LBUTTONDOWN
               : button == Qt::RightButton  ? WM_RBUTTONDOWN
               : button == Qt::MiddleButton ? WM_MBUTTONDOWN
                                            : 0;
    case QEvent::MouseButtonRelease:
        return button == Qt::LeftButton     ? WM_LBUTTONUP
               : button == Qt::RightButton  ? WM_RBUTTONUP
               : button == Qt::MiddleButton ? WM_MBUTTONUP
                                            : 0;
    case QEvent::MouseButtonDblClick:
        return button == Qt::LeftButton     ? WM_LBUTTONDBLCLK
               : button == Qt::RightButton  ? WM_RBUTTONDBLCLK
               : button == Qt::MiddleButton ? WM_MBUTTONDBLCLK
                                            : 0;
    default:
        return 0;
    }
}

short GetKeyState(int virtKey)
{
    // Asks for the modifiers held now, not those of the last event handled.
    const Qt::KeyboardModifiers modifiers = QGuiApplication::queryKeyboardModifiers();
    bool down = false;
    switch (virtKey) {
    case VK_SHIFT:
        down = modifiers & Qt::ShiftModifier;
        break;
    case VK_CONTROL:
        down = modifiers & Qt::ControlModifier;
        break;
    case VK_MENU:
        down = modifiers & Qt::AltModifier;
        break;
    case VK_LBUTTON:
        down = QGuiApplication::mouseButtons() & Qt::LeftButton;
        break;
    case VK_RBUTTON:
        down = QGuiApplication::mouseButtons() & Qt::RightButton;
        break;
    default:
        break;
    }
    // 0x8000 makes the short negative, so callers can test for < 0. The low toggle bit is never
    // set, and keys outside the switch read as up.
    return down ? short(0x8000) : short(0);
}

#include "platform/gui/EditingKeys.h"

#include "platform/gui/Keys.h"
#include "platform/gui/Wnd.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

enum class ETextBox
{
    kNone,
    kReadOnly,
    kEditable,
};

// What kind of text box the widget that receives the keys is; an editable combo box types into its
// edit.
ETextBox TextBoxKind(QWidget* widget)
{
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        widget = combo->isEditable() ? combo->lineEdit() : nullptr;
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return line->isReadOnly() ? ETextBox::kReadOnly : ETextBox::kEditable;
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        return plain->isReadOnly() ? ETextBox::kReadOnly : ETextBox::kEditable;
    if (auto* rich = qobject_cast<QTextEdit*>(widget))
        return rich->isReadOnly() ? ETextBox::kReadOnly : ETextBox::kEditable;
    return ETextBox::kNone;
}

} // namespace

BOOL IsTextEditingKey(const MSG& msg)
{
    if (msg.message != WM_KEYDOWN || GetKeyState(VK_MENU) < 0) return FALSE;
    CWnd* wnd = CWnd::FromHandle(msg.hwnd);
    const ETextBox kind = wnd ? TextBoxKind(wnd->GetQWidget()) : ETextBox::kNone;
    if (kind == ETextBox::kNone) return FALSE;
    const BOOL editable = kind == ETextBox::kEditable;
    const UINT key = UINT(msg.wParam);
    // Home and End move (with Shift, select) with or without Ctrl; Delete deletes a character, with Ctrl
    // a word.
    if (key == VK_HOME || key == VK_END) return TRUE;
    if (key == VK_DELETE) return editable;
    if (GetKeyState(VK_CONTROL) >= 0 || GetKeyState(VK_SHIFT) < 0) return FALSE;
    switch (key) {
    case 'A':
    case 'C':
        return TRUE;
    case 'V':
    case 'X':
    case 'Z':
        return editable;
    default:
        return FALSE;
    }
}

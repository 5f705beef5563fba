/*
 * Turns one dialog template item into a live child control. The item's class name is resolved
 * first, since it decides both which kind of window object is used and how a combo box is sized.
 * Creation comes next, followed by ownership, font, height and z-order, which all need an existing
 * window. A failure up to the ownership step returns null.
 */
#include "platform/gui/DialogItem.h"

#include "platform/gui/ComboBox.h"
#include "platform/gui/Font.h"
#include "platform/gui/WndClassRegistry.h"
#include "platform/gui/WndRecord.h"

#include <memory>

namespace {

// Indexed by ordinal minus 0x80, so the order is fixed: 0x83 gives index 3, "LISTBOX".
const char* const kOrdinalClasses[] = {"BUTTON", "EDIT", "STATIC", "LISTBOX", "SCROLLBAR", "COMBOBOX"};
constexpr int kFirstClassOrdinal = 0x80;
constexpr int kEditOrdinal = 0x81;

bool IsDropDownCombo(const CString& className, DWORD style)
{
    // The low two style bits hold the combo box type, so other style bits don't affect the test.
    return className.CompareNoCase("COMBOBOX") == 0 && (style & 3) != CBS_SIMPLE;
}

} // namespace

CString GetDialogItemClassName(const CDialogTemplateItem& item)
{
    if (item.m_nClassOrdinal < 0) return item.m_strClass;
    const int index = item.m_nClassOrdinal - kFirstClassOrdinal;
    if (index < 0 || index >= int(std::size(kOrdinalClasses))) return CString();
    return CString(kOrdinalClasses[index]);
}

DWORD GetDialogItemExStyle(const CDialogTemplateItem& item)
{
    return item.m_dwExStyle | (item.m_nClassOrdinal == kEditOrdinal ? WS_EX_CLIENTEDGE : 0);
}

CWnd* CreateDialogItem(const CDialogTemplateItem& item, CWnd* pParent, const RECT& rect, CFont* pFont,
                       int nID, DWORD dwAddStyle, DWORD dwAddExStyle, CWnd* pInsertAfter)
{
    const CString className = GetDialogItemClassName(item);
    if (className.IsEmpty() || !pParent || !pParent->m_hWnd) return nullptr;
    const CWndClassInfo* cls = FindWndClass(className);
    // Only the low word is kept: an nID of 0x10005 gives id 5.
    const UINT id = nID < 0 ? LOWORD(item.m_nId) : UINT(LOWORD(DWORD(nID)));
    // A control of a named class of the program's own goes to the object announced for its id.
    const CRegisteredWndClass* named = cls ? nullptr : FindRegisteredWndClass(className);
    CWnd* claimed = named && named->claim ? named->claim(id) : nullptr;
    // Holds only an object made here, so the early returns below delete it but leave a claimed one
    // alone.
    std::unique_ptr<CWnd> owned(claimed ? nullptr : cls && cls->newObject ? cls->newObject() : new CWnd);
    CWnd* wnd = claimed ? claimed : owned.get();

    // A control is always a child of the window it is placed in, whatever the template says.
    const DWORD style = item.m_dwStyle | dwAddStyle | WS_CHILD;
    const DWORD exStyle = GetDialogItemExStyle(item) | dwAddExStyle;
    LPVOID creationData = item.m_data.empty() ? nullptr : const_cast<BYTE*>(item.m_data.data());
    const CString text = item.m_nTextOrdinal < 0 ? item.m_strText : CString();
    int height = rect.bottom - rect.top;
    if (!wnd->CreateEx(exStyle, className, text, style, rect.left, rect.top, rect.right - rect.left, height,
                       pParent->m_hWnd, reinterpret_cast<HMENU>(UINT_PTR(id)), creationData))
        return nullptr;

    const std::shared_ptr<CWndRecord> record = FindRecord(wnd->m_hWnd);
    if (!record) return nullptr;
    // Set before release() empties the pointer, as the test would otherwise always be false.
    record->ownsObject = owned != nullptr;
    CWnd* control = owned ? owned.release() : wnd;
    if (pFont) control->SetFont(pFont, FALSE);
    // A drop-down combo box's height in a template includes its open list; the window itself is only
    // as high as its selection field.
    if (IsDropDownCombo(className, style) && record->widget) {
        // Measured after the font is set. With a template height of 100 and a hint of 21 the
        // control becomes 21 high; a template height of 15 stays.
        const int fieldHeight = record->widget->sizeHint().height();
        if (fieldHeight > 0 && fieldHeight < height)
            control->MoveWindow(rect.left, rect.top, rect.right - rect.left, fieldHeight, FALSE);
    }
    if (pInsertAfter)
        control->SetWindowPos(pInsertAfter, 0, 0, 0, 0,
                              SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
    return control;
}

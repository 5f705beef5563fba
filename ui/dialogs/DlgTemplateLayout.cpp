/*
 * Turns a dialog template into an editable list of items and makes real controls from it inside an
 * existing window. Loading parses the template, copies its header and items, and gives each item a
 * rectangle, in pixels when there is a host window and in dialog units otherwise. The layout
 * functions then move those rectangles as one block, and CreateControls or CreateItem builds
 * windows at the resulting places. Positions must therefore be settled before the controls are
 * made. A CControlGroup can collect the handles, to enable, shift or destroy the controls together
 * later.
 */
#include "ui/dialogs/DlgTemplateLayout.h"

#include "platform/base/DialogTemplate.h"
#include "platform/base/Resource.h"
#include "platform/gui/DC.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/DialogItem.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/Font.h"
#include "platform/gui/Wnd.h"

namespace {

// Writes low byte first, whatever the processor's own order or alignment: 0x1234 becomes 34 12.
void PutWord(BYTE* p, WORD value)
{
    p[0] = BYTE(value);
    p[1] = BYTE(value >> 8);
}

void PutDword(BYTE* p, DWORD value)
{
    PutWord(p, WORD(value));
    // The low word goes first, so 0x12345678 is stored as 78 56 34 12.
    PutWord(p + 2, WORD(value >> 16));
}

// The window class a class ordinal of a template stands for.
const char* ClassOfOrdinal(int ordinal)
{
    switch (ordinal) {
    case 0x80:
        return "BUTTON";
    case 0x81:
        return "EDIT";
    case 0x82:
        return "STATIC";
    case 0x83:
        return "LISTBOX";
    case 0x84:
        return "SCROLLBAR";
    case 0x85:
        return "COMBOBOX";
    default:
        return "";
    }
}

} // namespace

CDlgTemplateLayout::CDlgTemplateLayout()
{
    Reset();
}

// Both load functions start here, so loading again drops the earlier items and any pointers to
// them. An ordinal of -1 means that none is given, and a point size of -1 that the template names
// no font.
void CDlgTemplateLayout::Reset()
{
    m_dwStyle = m_dwExStyle = 0;
    m_nItems = 0;
    m_x = m_y = m_cx = m_cy = 0;
    std::fill(std::begin(m_header), std::end(m_header), BYTE(0));
    m_strMenu.Empty();
    m_nMenuOrdinal = -1;
    m_strClass.Empty();
    m_nClassOrdinal = -1;
    m_strTitle.Empty();
    m_nPointSize = -1;
    m_nWeight = 0;
    m_nItalicCharset = 0;
    m_strFontFace.Empty();
    m_items.clear();
    m_bExtended = FALSE;
    m_pHost = nullptr;
    m_dwBaseUnits = 0;
}

BOOL CDlgTemplateLayout::LoadFromResource(CWnd* pHost, LPCTSTR lpszName, HINSTANCE hModule, LPCTSTR lpszType)
{
    Reset();
    m_pHost = pHost;
    const HINSTANCE module = hModule ? hModule : AfxGetResourceHandle();
    const HRSRC resource = FindResource(module, lpszName, lpszType ? lpszType : RT_DIALOG);
    const HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
    const LPCVOID data = loaded ? LockResource(loaded) : nullptr;
    // The host stays set after a failed search, while the items are empty.
    if (!data) return FALSE;
    // LoadFromMemory resets once more, which is why the host is handed on again.
    return LoadFromMemory(pHost, data, SizeofResource(module, resource));
}

BOOL CDlgTemplateLayout::LoadFromMemory(CWnd* pHost, LPCVOID pData, size_t nSize)
{
    Reset();
    m_pHost = pHost;
    CDialogTemplate dlgTemplate;
    // A failed read does not stop the copying below: whatever the reader did obtain is taken over,
    // and FALSE is returned at the end. Callers that need a whole template must check the result.
    const BOOL complete = pData && dlgTemplate.Read(pData, nSize);

    m_bExtended = dlgTemplate.m_bExtended;
    m_dwStyle = dlgTemplate.m_dwStyle;
    m_dwExStyle = dlgTemplate.m_dwExStyle;
    m_nItems = WORD(dlgTemplate.m_items.size());
    m_x = dlgTemplate.m_x;
    m_y = dlgTemplate.m_y;
    m_cx = dlgTemplate.m_cx;
    m_cy = dlgTemplate.m_cy;
    // The header as the extended layout has it, whichever layout the template came in.
    PutWord(m_header, 1);
    // A first word of 1 followed by 0xFFFF is how an extended template is told from a plain one.
    PutWord(m_header + 2, 0xFFFF);
    PutDword(m_header + 4, dlgTemplate.m_dwHelpId);
    PutDword(m_header + 8, m_dwExStyle);
    PutDword(m_header + 12, m_dwStyle);
    PutWord(m_header + 16, m_nItems);
    PutWord(m_header + 18, WORD(m_x));
    PutWord(m_header + 20, WORD(m_y));
    PutWord(m_header + 22, WORD(m_cx));
    PutWord(m_header + 24, WORD(m_cy));
    m_nMenuOrdinal = dlgTemplate.m_nMenuOrdinal;
    m_strMenu = dlgTemplate.m_strMenu;
    m_nClassOrdinal = dlgTemplate.m_nClassOrdinal;
    m_strClass = dlgTemplate.m_strClass;
    m_strTitle = dlgTemplate.m_strCaption;
    m_nPointSize = dlgTemplate.m_nPointSize;
    // A negative size means no font, so face, weight and italic keep their reset values. Plain
    // templates carry no weight, italic or character set either.
    if (m_nPointSize >= 0) {
        m_strFontFace = dlgTemplate.m_strFaceName;
        if (m_bExtended) {
            m_nWeight = dlgTemplate.m_nWeight;
            // Italic goes into the low byte and the character set into the next: italic 1 with
            // character set 2 gives 0x0201.
            m_nItalicCharset = dlgTemplate.m_nItalic | (dlgTemplate.m_nCharset << 8);
        }
    }

    for (const CDialogTemplateItem& source : dlgTemplate.m_items) {
        auto item = std::make_unique<CDlgTemplateItem>();
        item->m_dwStyle = source.m_dwStyle;
        item->m_dwExStyle = source.m_dwExStyle;
        item->m_x = source.m_x;
        item->m_y = source.m_y;
        item->m_cx = source.m_cx;
        item->m_cy = source.m_cy;
        // Cut to 16 bits here; the raw record below keeps the id in full.
        item->m_nId = WORD(source.m_nId);
        // The raw record follows the extended item layout: help id at 0, extended style at 4,
        // style at 8, the four coordinates from 12 to 18 and the id at 20. It is filled before the
        // sunken edge is added, so it shows the style as the template gave it.
        PutDword(item->m_itemEx, source.m_dwHelpId);
        PutDword(item->m_itemEx + 4, source.m_dwExStyle);
        PutDword(item->m_itemEx + 8, source.m_dwStyle);
        PutWord(item->m_itemEx + 12, WORD(source.m_x));
        PutWord(item->m_itemEx + 14, WORD(source.m_y));
        PutWord(item->m_itemEx + 16, WORD(source.m_cx));
        PutWord(item->m_itemEx + 18, WORD(source.m_cy));
        PutDword(item->m_itemEx + 20, source.m_nId);
        item->m_nClassOrdinal = source.m_nClassOrdinal;
        // An ordinal takes precedence over a class name; one outside the six standard classes
        // gives an empty name.
        item->m_strClass =
            source.m_nClassOrdinal >= 0 ? CString(ClassOfOrdinal(source.m_nClassOrdinal)) : source.m_strClass;
        // An edit given by ordinal is drawn sunken.
        if (source.m_nClassOrdinal == 0x81) item->m_dwExStyle |= WS_EX_CLIENTEDGE;
        item->m_nTextOrdinal = source.m_nTextOrdinal;
        // A text given by ordinal refers to a resource, so there are no characters to copy.
        item->m_strText = source.m_nTextOrdinal >= 0 ? CString() : source.m_strText;
        item->m_data = source.m_data;
        // Right and bottom are edges, not sizes, and the mapping scales them as such.
        item->m_rect = CRect(source.m_x, source.m_y, source.m_x + source.m_cx, source.m_y + source.m_cy);
        if (m_pHost) MapRect(item->m_rect);
        m_items.push_back(std::move(item));
    }
    return complete;
}

// Converts dialog units to pixels in place, where 4 units are one base width and 8 units one base
// height. With base units of 6 by 13, the rectangle (7, 7, 57, 21) becomes (10, 11, 85, 34),
// fractions being dropped. A dialog does its own mapping; without a host the rectangle is left as
// it is.
void CDlgTemplateLayout::MapRect(RECT& rect)
{
    if (!m_pHost) return;
    if (auto* dialog = dynamic_cast<CDialog*>(m_pHost)) {
        dialog->MapDialogRect(&rect);
        return;
    }
    // Measured at the first need and kept until the next Reset, so a later change of the host's
    // font is not noticed.
    if (m_dwBaseUnits == 0) m_dwBaseUnits = GetDialogTextExtent(m_pHost);
    const int unitX = LOWORD(m_dwBaseUnits);
    const int unitY = HIWORD(m_dwBaseUnits);
    rect.left = rect.left * unitX / 4;
    rect.right = rect.right * unitX / 4;
    rect.top = rect.top * unitY / 8;
    rect.bottom = rect.bottom * unitY / 8;
}

// Compares the low 16 bits, as the stored ids are cut to that size. Where several items share an
// id, the first is found.
int CDlgTemplateLayout::FindItem(UINT nId) const
{
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i]->m_nId == WORD(nId)) return int(i);
    }
    return -1;
}

BOOL CDlgTemplateLayout::RemoveItem(UINT nId)
{
    const int index = FindItem(nId);
    if (index < 0) return FALSE;
    // Later items move down by one, so indexes obtained before are no longer valid. Of items
    // sharing the id, the others remain.
    m_items.erase(m_items.begin() + index);
    return TRUE;
}

// A union ignores empty rectangles, so the starting value does not pull the bounds to the origin,
// and items without width or height do not count. Without items the result is empty.
CRect CDlgTemplateLayout::GetBoundingRect() const
{
    CRect bounds(0, 0, 0, 0);
    for (const auto& item : m_items)
        bounds.UnionRect(bounds, item->m_rect);
    return bounds;
}

void CDlgTemplateLayout::MoveTo(int x, int y)
{
    // Taken once before the loop, since moving the items changes the bounds. With bounds starting
    // at (20, 30), a move to (5, 5) shifts each item by (-15, -25) and keeps the distances between
    // them.
    const CRect bounds = GetBoundingRect();
    for (auto& item : m_items)
        item->m_rect.OffsetRect(x - bounds.left, y - bounds.top);
}

// A block from 10 to 90 centred in 0 to 200 gets the target (200 - 80) / 2 = 60 and moves right by
// 50. A block 131 wide in 0 to 100 gets -15, so it overhangs by 15 on the left and 16 on the
// right.
void CDlgTemplateLayout::CentreHorizontally(int left, int right)
{
    const CRect bounds = GetBoundingRect();
    // Integer division truncates toward zero: a block wider than the range overhangs both sides.
    const int target = left + ((right - left) - bounds.Width()) / 2;
    for (auto& item : m_items)
        item->m_rect.OffsetRect(target - bounds.left, 0);
}

void CDlgTemplateLayout::CentreVertically(int top, int bottom)
{
    const CRect bounds = GetBoundingRect();
    const int target = top + ((bottom - top) - bounds.Height()) / 2;
    for (auto& item : m_items)
        item->m_rect.OffsetRect(0, target - bounds.top);
}

void CDlgTemplateLayout::CentreIn(int left, int top, int right, int bottom)
{
    // The two steps change different axes, so their order does not matter.
    CentreHorizontally(left, right);
    CentreVertically(top, bottom);
}

// Makes the controls in list order, each placed behind the one before, so the window order and
// with it the Tab order follow the template. A control that cannot be made is skipped and turns
// the result to FALSE, but those already made stay.
BOOL CDlgTemplateLayout::CreateControls(CWnd* pParent, CControlGroup* pGroup, CWnd* pInsertAfter,
                                        HINSTANCE hModule)
{
    if (!pParent) return FALSE;
    CFont* font = pParent->GetFont();
    // The group ends up with just the controls of this call.
    if (pGroup) pGroup->RemoveAll();
    BOOL all = TRUE;
    CWnd* after = pInsertAfter;
    for (int i = 0; i < GetItemCount(); ++i) {
        CWnd* control = CreateItem(i, pParent, font, after, hModule);
        if (!control) {
            all = FALSE;
            continue;
        }
        if (pGroup) pGroup->Add(control->m_hWnd);
        // Moves on only after a success, so the next control follows the last one that exists.
        after = control;
    }
    return all;
}

// Builds one control from a stored item; the module argument is unused. An index out of range or a
// missing parent gives null.
CWnd* CDlgTemplateLayout::CreateItem(int nIndex, CWnd* pParent, CFont* pFont, CWnd* pInsertAfter, HINSTANCE,
                                     UINT nId, DWORD dwAddStyle, DWORD dwAddExStyle)
{
    if (nIndex < 0 || nIndex >= GetItemCount() || !pParent) return nullptr;
    const CDlgTemplateItem& source = *m_items[size_t(nIndex)];
    // The template coordinates are not copied, because the position comes from the item's
    // rectangle, which includes any moving or centring.
    CDialogTemplateItem item;
    item.m_dwStyle = source.m_dwStyle;
    item.m_dwExStyle = source.m_dwExStyle;
    item.m_nId = source.m_nId;
    item.m_nClassOrdinal = source.m_nClassOrdinal;
    item.m_strClass = source.m_strClass;
    item.m_strText = source.m_strText;
    item.m_data = source.m_data;
    // The window order comes from pInsertAfter; without one the control goes first, as a control
    // inserted after "the top" does.
    CWnd* after = pInsertAfter ? pInsertAfter : const_cast<CWnd*>(&CWnd::wndTop);
    return CreateDialogItem(item, pParent, source.m_rect, pFont, nId ? int(nId) : -1, dwAddStyle,
                            dwAddExStyle, after);
}

// --- Control groups ---

CControlGroup::~CControlGroup()
{
    // With the flag set the group owns its windows; otherwise they outlive it.
    if (m_bDestroyOnDelete) DestroyAll();
}

void CControlGroup::DestroyAll()
{
    for (HWND hWnd : m_windows) {
        // A window may already be gone, for instance with its parent, so each handle is tested
        // before use.
        if (::IsWindow(hWnd)) CWnd::FromHandle(hWnd)->DestroyWindow();
    }
    // Emptied so that a second call, such as the destructor's, finds nothing to do.
    m_windows.clear();
}

void CControlGroup::EnableAll(BOOL bEnable)
{
    for (HWND hWnd : m_windows) {
        if (::IsWindow(hWnd)) CWnd::FromHandle(hWnd)->EnableWindow(bEnable);
    }
}

CRect CControlGroup::GetBoundingRect() const
{
    CRect bounds(0, 0, 0, 0);
    for (HWND hWnd : m_windows) {
        if (!::IsWindow(hWnd)) continue;
        CWnd* wnd = CWnd::FromHandle(hWnd);
        CRect rect;
        wnd->GetWindowRect(&rect);
        // Window rectangles come in screen coordinates; converting them makes the bounds
        // comparable with positions inside the parent.
        if (CWnd* parent = wnd->GetParent()) parent->ScreenToClient(&rect);
        bounds.UnionRect(bounds, rect);
    }
    return bounds;
}

void CControlGroup::OffsetAll(int dx, int dy)
{
    for (HWND hWnd : m_windows) {
        if (!::IsWindow(hWnd)) continue;
        CWnd* wnd = CWnd::FromHandle(hWnd);
        CRect rect;
        wnd->GetWindowRect(&rect);
        if (CWnd* parent = wnd->GetParent()) parent->ScreenToClient(&rect);
        // A child is moved in its parent's client coordinates, hence the conversion above: one at
        // (10, 20) shifted by (5, 0) goes to (15, 20) at unchanged size.
        wnd->MoveWindow(rect.left + dx, rect.top + dy, rect.Width(), rect.Height(), TRUE);
    }
}

// Compares handles without testing the windows, so a destroyed one is still found; -1 means it is
// not in the group.
int CControlGroup::IndexOf(HWND hWnd) const
{
    for (size_t i = 0; i < m_windows.size(); ++i) {
        if (m_windows[i] == hWnd) return int(i);
    }
    return -1;
}

// --- Small helpers ---

CString GetWindowClassNameText(HWND hWnd)
{
    // A dead handle becomes null, for which the other overload returns an empty string.
    CWnd* wnd = ::IsWindow(hWnd) ? CWnd::FromHandle(hWnd) : nullptr;
    return GetWindowClassNameText(wnd);
}

CString GetWindowClassNameText(const CWnd* pWnd)
{
    if (!pWnd || !pWnd->m_hWnd) return CString();
    const CString name = pWnd->GetClassName();
    return name.GetLength() > 255 ? name.Left(255) : name;
}

// Prefers the measured height of a text line. If measuring fails it takes the size of the
// requested height, where -13 gives 13; a negative request leaves out the internal leading, so
// this can be smaller than the measured value.
int GetFontHeight(CFont* pFont)
{
    if (!pFont) return 0;
    CDC dc;
    if (dc.CreateCompatibleDC(nullptr)) {
        CFont* previous = dc.SelectObject(pFont);
        TEXTMETRIC metrics{};
        const BOOL measured = dc.GetTextMetrics(&metrics);
        // Deselected before the device context goes, as the font belongs to the caller.
        if (previous) dc.SelectObject(previous);
        if (measured) return metrics.tmHeight;
    }
    LOGFONT logFont{};
    pFont->GetLogFont(&logFont);
    return logFont.lfHeight < 0 ? -logFont.lfHeight : logFont.lfHeight;
}

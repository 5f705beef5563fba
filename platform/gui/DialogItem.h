#pragma once
// The controls of dialog templates: which window class an item stands for, and the control made from
// an item inside any window (a dialog builds its children with it; other windows place controls cloned
// from templates with it).

#include "platform/base/DialogTemplate.h"
#include "platform/base/Geometry.h"

class CFont;
class CWnd;

// The window class of an item: its name, or the control its ordinal stands for (0x80 "BUTTON",
// 0x81 "EDIT", 0x82 "STATIC", 0x83 "LISTBOX", 0x84 "SCROLLBAR", 0x85 "COMBOBOX"); empty for any other
// ordinal.
CString GetDialogItemClassName(const CDialogTemplateItem& item);

// The extended style an item's control gets: an edit given by ordinal is drawn sunken, with a client edge.
DWORD GetDialogItemExStyle(const CDialogTemplateItem& item);

// Creates the control of `item` as a child of pParent at `rect` (pixels, in pParent's client area):
// its class, text (a text given by ordinal is left empty), style and extended style with the extra bits
// added, the id nID (-1: the item's own; the low word of it), creation data, and pFont when given. The
// control comes after pInsertAfter in the z-order (and so the tab order), or last when that is null.
// The framework owns the window's object, of the control's class (CButton, CEdit...). Null when the
// class is an unknown ordinal or the window cannot be made.
CWnd* CreateDialogItem(const CDialogTemplateItem& item, CWnd* pParent, const RECT& rect, CFont* pFont,
                       int nID = -1, DWORD dwAddStyle = 0, DWORD dwAddExStyle = 0,
                       CWnd* pInsertAfter = nullptr);

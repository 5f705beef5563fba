#pragma once
// Data exchange of the program's list boxes and combo boxes: attaching a control with the program's
// dialog font, attaching a combo box that keeps its own store (made anew as an owner-drawn combo box
// with a long list), and exchanging the selected text, trimmed, with a fallback row.

#include "platform/base/String.h"

class CDataExchange;
class CMyComboBox;
class CWnd;

// Attaches the control (DDX_Control); the call that gives it its window also gives it the dialog font.
void DDX_CtrlWithFont(CDataExchange* pDX, int nIDC, CWnd& rControl);

// As DDX_CtrlWithFont. A combo box with its own store is then made anew, in the same place of the tab
// order: owner-drawn with a vertical scroll bar, its list m_nDropRows rows high (never higher than
// the desktop's work area).
void DDX_ComboCtrl(CDataExchange* pDX, int nIDC, CMyComboBox& rCombo);

// The selected text (an editable combo box's typed text), trimmed of white space in both directions (the
// caller's text too when loading).
// Loading selects the row with that text; when none has it, a drop-down list selects nFallback if
// that is a row, and an editable combo box shows the text in its edit box.
void DDX_ComboText(CDataExchange* pDX, int nIDC, CString& value, int nFallback);
// The same for a list box: the row with that text, else nFallback if that is a row.
void DDX_ListBoxText(CDataExchange* pDX, int nIDC, CString& value, int nFallback);

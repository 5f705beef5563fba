#pragma once
// Hiding a dialog control, alone or together with its label: the window just before it in the dialog's
// window order, where a dialog template puts the static text that names a control.

class CWnd;

// A null control or dialog, or a dialog without the id, does nothing.
void HideControlAndLabel(CWnd* pControl);
void HideDlgItemAndLabel(CWnd* pDialog, int nId);
void HideControl(CWnd* pControl);
void HideDlgItem(CWnd* pDialog, int nId);

#pragma once
// A colour of the User Interface page: a read-only edit that names the colour, and the button after it
// that opens the colour dialog. The standard colour (kStandardColour) shows as the button's default
// text.
//
// The colour field with its palette drop-down belongs to the value-entry controls; until it is built
// this stand-in opens Qt's colour dialog (non-native), which cannot choose the standard colour again.

#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "ui/controls/gui/MyButton.h"

class CDataExchange;

class CPrefsColourButton : public CMyButton
{
public:
    HWND m_hPartner = nullptr;
    COLORREF m_colour = 0;
    // Shown for the standard colour; empty: the button offers no standard colour.
    CString m_strDefaultText;

    // Shows the colour in the edit before the button.
    void ShowColour();
    virtual void OnClicked();
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

// Attaches the button after the edit on the first exchange, giving the edit the hint followed by the
// advice to click the button, and the button its own hint; then exchanges the colour.
void DdxPrefsColour(CDataExchange* pDX, int nEditId, CPrefsColourButton& button, COLORREF& colour,
                    LPCTSTR lpszDefaultText, LPCTSTR lpszHint);

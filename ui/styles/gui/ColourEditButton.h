#pragma once
// CColourEditButton: a colour setting in a dialog, an edit that shows the colour's name on a
// background of that colour, and this small button after it, which opens the colour palette.

#include "platform/base/String.h"
#include "ui/controls/gui/MyButton.h"
#include "ui/controls/gui/MyEdit.h"

class CDataExchange;
class CHintCtrl;

class CColourEditButton : public CMyButton
{
    DECLARE_DYNAMIC(CColourEditButton)
public:
    // Takes the button and the edit before it over; the edit (after lpszHint, when given) and the
    // button get their hints. lpszDefault names the automatic colour (none: "Default").
    BOOL Attach(CHintCtrl* pHints, LPCTSTR lpszHint, CWnd* pButton, COLORREF* pCustomColours,
                LPCTSTR lpszDefault);
    // Keeps the colour and shows it in the edit.
    void SetColour(COLORREF colour);

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // The palette's colour in lParam.
    void OnPopupResult(WPARAM wParam, LPARAM lParam) override;
    void OnPopupCancelled(WPARAM wParam, LPARAM lParam) override;

    CMyEdit m_edit;
    CString m_strDefault;
    COLORREF m_crColour = 0;
    COLORREF* m_pCustomColours = nullptr;
};

// Attaches the button that follows the colour edit, once, with the dialog's hint control and the
// process-wide custom colours.
void DDX_ColourButton(CDataExchange* pDX, int nIDC, CColourEditButton& button, LPCTSTR lpszHint,
                      LPCTSTR lpszDefault = nullptr);
// The colour of the button after edit nIDC; nothing when the edit is not the program's own.
void DDX_Colour(CDataExchange* pDX, int nIDC, COLORREF& colour);

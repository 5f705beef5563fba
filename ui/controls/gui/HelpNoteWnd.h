#pragma once
// CHelpNoteWnd: the note that shows a control's whole hint, with an OK button, under the mouse. It
// closes on OK, Enter, Escape or when the focus leaves it, telling its hint control once.

#include "ui/controls/gui/DropDownPopup.h"
#include "ui/controls/gui/MyButton.h"

class CHintCtrl;

class CHelpNoteWnd : public CDropDownPopup
{
public:
    // Creates the note at once, the middle of its OK button at (x, y), kept inside the work area.
    CHelpNoteWnd(int x, int y, CHintCtrl* pHints, const CString& text);

    CHintCtrl* m_pHints;
    CRect m_rcText;
    CString m_strText;
    CRect m_rcButton;
    CMyButton m_button;
    int m_cxEdge;
    int m_cyEdge;

    void Accept() override;
    void Cancel() override;

protected:
    void OnPaint() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

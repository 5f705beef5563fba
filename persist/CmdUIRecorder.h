#pragma once
// A command's state asked of its update handlers without a menu item or control to change: the
// owner-drawn menus insert command items with the state the handlers give.

#include "platform/base/CmdUI.h"
#include "platform/base/String.h"

class CCmdUIRecorder : public CCmdUI
{
public:
    CString m_strText;
    BOOL m_bEnabled = FALSE;
    int m_nCheck = 0;
    BOOL m_bRadio = FALSE;

    void Enable(BOOL bOn = TRUE) override;
    void SetCheck(int nCheck = 1) override;
    // Records the flag as the check state and marks the check a radio mark.
    void SetRadio(BOOL bOn = TRUE) override;
    // Null records an empty text.
    void SetText(LPCTSTR lpszText) override;
};

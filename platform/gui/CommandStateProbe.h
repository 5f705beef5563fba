#pragma once
// An update of a command's state that changes no menu item or control: it only records whether the
// handlers would enable the command, and whether any of them answered.

#include "platform/base/CmdUI.h"

class CCommandStateProbe : public CCmdUI
{
public:
    // TRUE until a handler says otherwise; m_bEnableChanged tells whether one answered.
    BOOL m_bEnabled = TRUE;

    void Enable(BOOL bOn) override
    {
        m_bEnabled = bOn;
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}
    void SetText(LPCTSTR) override {}
};

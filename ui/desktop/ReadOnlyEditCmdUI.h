#pragma once
// CReadOnlyEditCmdUI: a command-state object that, when asked to disable an edit box, makes it
// read-only instead of greying it, so that its text stays readable and selectable (the tabbed
// property window updates its controls with it). Menu items and other controls behave as usual.

#include "platform/base/CmdUI.h"

class CReadOnlyEditCmdUI : public CCmdUI
{
public:
    void Enable(BOOL bOn = TRUE) override;

    BOOL m_bReadOnlyNotDisabled = FALSE;
};

#pragma once
// The command-UI object of views that show a disabled edit box as read-only: its text can still be
// selected and copied. Other controls and menu items are enabled and disabled as usual.

#include "platform/base/CmdUI.h"

class CEditReadOnlyCmdUI : public CCmdUI
{
public:
    void Enable(BOOL bOn = TRUE) override;
};

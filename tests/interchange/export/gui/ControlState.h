#pragma once
// Whether a dialog's control is there and enabled, for the export dialogs' tests.

#include "platform/gui/Dialog.h"

inline bool Enabled(CDialog* dialog, int id)
{
    CWnd* control = dialog->GetDlgItem(id);
    return control && control->IsWindowEnabled();
}

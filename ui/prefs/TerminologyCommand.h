#pragma once
// The Terminology command: the user edits the program's words in the Terminology dialog; OK adopts
// them, registers and saves them and says that a restart completes the change.

#include "platform/base/Types.h"

class CTerminologyDlg;
class CWnd;

// Gives the dialog the editable terms, their current values and their defaults.
void FillTerminologyDlg(CTerminologyDlg& dialog);

// TRUE after OK, with `saveWithDatabase` the dialog's choice (which the database document records);
// FALSE after Cancel, with nothing changed. `saveWithDatabase` is shown as the dialog opens.
BOOL RunTerminologyCommand(CWnd* pParent, int& saveWithDatabase);

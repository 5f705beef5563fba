#pragma once
// Hands the dialog framework below the general controls what its bases need of them (the seam of
// ui/dialogs/DialogControls.h): hint controls, the owner-drawn buttons' default frame and the program's
// push button. Called once at start-up.

void InstallDialogControls();

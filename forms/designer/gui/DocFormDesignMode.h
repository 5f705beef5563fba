#pragma once
// Whether a document form is being designed. One form at a time is designed in the whole program, so
// the state is the program's, and other windows refuse some actions while it is on.

#include "platform/base/Types.h"

class CDocFormView;

// The view whose form is being designed; none while no form is.
CDocFormView* GetDesigningDocFormView();
void SetDesigningDocFormView(CDocFormView* view);

// The program's "is a form being designed" question answered from the state above.
void InstallDocFormDesignModeQuery();

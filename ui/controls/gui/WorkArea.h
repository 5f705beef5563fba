#pragma once
// The desktop work area: the screen without the panels the desktop keeps for itself. Popups and
// resizable dialogs stay inside it.

#include "platform/base/Geometry.h"

CRect GetWorkArea();

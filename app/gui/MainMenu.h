#pragma once
// The Help menu's tutorial items: one tutorial is "Tutorial - <its name>" (command 34300), several a
// "Tutorial" popup of their names (34300 onwards), before Frequently Asked Questions. Nothing is added
// when the menu holds them already.

#include "platform/base/Array.h"

class CMenu;

void AddTutorialItems(CMenu* pMenuBar, const CStringArray& tutorials);

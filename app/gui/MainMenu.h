#pragma once
// The Help menu's tutorial items: one tutorial is "Tutorial - <its name>" (command 34300), several a
// "Tutorial" popup of their names (34300 onwards), before Frequently Asked Questions. Nothing is added
// when the menu holds them already.

#include "platform/base/Array.h"

class CMenu;

void AddTutorialItems(CMenu* pMenuBar, const CStringArray& tutorials);

// The databases opened last as items "&1 <file name>", with as much of the folder as tells two of one
// name apart ("&2 herd.vdb (Club)"), and the full path as each item's tip (commands from
// ID_FILE_MRU_FILE1), above the Database menu's Exit, with a separator below them; the items of an
// earlier call are replaced.
void SetRecentFileItems(CMenu* pMenuBar, const CStringArray& paths);

#pragma once
// The question of Database > New (dialog 410): whether the new database should get sample data.

#include "platform/base/Types.h"

class CWnd;

// TRUE when the dialog ends with OK and "Create sample data" chosen; Cancel or the other option
// leave the new database empty.
BOOL AskForSampleData(CWnd* pParent = nullptr);

#pragma once
// How the database document's Configure commands reach their editors, which the user interface
// installs: without one a command does nothing.

#include "platform/base/Types.h"

#include <functional>

// The Terminology dialog: TRUE after OK (the terms adopted and saved), with `saveWithDatabase` the
// state of its "Save with database" box, which it shows as given.
using CTerminologyEditor = std::function<BOOL(int& saveWithDatabase)>;
// Returns the previous editor.
CTerminologyEditor SetTerminologyEditor(CTerminologyEditor editor);

#pragma once
// The installation run ("/install"): two questions that choose how contacts, animals and shows are
// entered, a note when the computer's language is not British English, a closing note, and the
// settings saved. The program ends after it without opening a window.

#include "platform/base/Types.h"

// The preferences the two answers choose: full contact entry with the address and telephone formats
// (first answer), the complete animal and show entry windows (second); the short contact window only
// when both answers are No. Marks the settings changed.
void ApplyInstallationAnswers(BOOL fullContacts, BOOL fullEntryWindows);

// Asks, tells, applies the answers and saves every settings group.
void RunInstallation();

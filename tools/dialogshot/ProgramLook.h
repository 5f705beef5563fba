#pragma once
// The program set up as it starts, for pictures of its dialogs: its words (the species terms and the
// default vocabulary, substituted into every text loaded from the resources), the system colours, the
// button pictures, its own controls in dialogs and its preferences. Settings are read and written in a
// scratch folder that the caller names, never in the user's own.

void InstallProgramLook(const char* settingsFolder);

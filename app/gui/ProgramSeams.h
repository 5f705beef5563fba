#pragma once
// Start-up's installation of every seam the libraries below the shell leave to it: the term
// substitution of loaded strings, the dialogs' prompts and controls, the field families' dialogs,
// the indexes of registers and their column dialogs, the documents' named lists, the database's
// dialogs, the entry roads and the replacement chooser, the VAT code editor, the user-interface
// services and the report of load and save failures. Each seam is installed once however often it is
// called.

#include "platform/base/Array.h"

void InstallProgramSeams();

// The names of the installers run, in their order (for the start-up test that none is missing).
const CStringArray& InstalledSeamNames();

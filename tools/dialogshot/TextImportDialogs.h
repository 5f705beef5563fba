#pragma once
// The text-file import's windows as a breeder meets them: Import Records From Text File (and its lookup
// database twin) with a file and a layout chosen, the two Import Text File Options dialogs, and the Text
// File Import Layout dialog on a fixed-width layout of a name, a sire's name and an ignored column.

#include <memory>

class CDialog;

// The window of this template through its class, not yet made into a window; null for any other.
std::unique_ptr<CDialog> MakeTextImportDialog(int nId);

#pragma once
// The import windows as an import shows them: Importing in the middle of a run, with a record of
// sample values, the counts so far and its buttons; Importing Clash with its question; Import Record
// Range with a range typed.

#include <memory>

class CDialog;

// The window of this template through its class, not yet made into a window; null for any other.
std::unique_ptr<CDialog> MakeImportDialog(int nId);

#pragma once
// The export windows as a breeder fills them in: Text File Export Layout with three of the cavies'
// fields chosen and the "Other:" delimiter, and Export Web Database and Export XML over a small
// generated herd.

#include <memory>

class CDialog;

// The window of this template through its class, not yet made into a window; null for any other.
std::unique_ptr<CDialog> MakeExportDialog(int nId);

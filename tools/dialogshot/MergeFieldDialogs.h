#pragma once
// The Merge Field dialog, the Merge Fields page and the common-properties dialog over the merge items
// of a form for the animals of a small generated herd.

#include <memory>

class CDialog;
class CPropertySheet;

// The dialog of this template; null for any other template.
std::unique_ptr<CDialog> MakeMergeFieldDialog(int nId);
// The sheet holding the Merge Fields page; null for any other template.
std::unique_ptr<CPropertySheet> MakeMergeFieldsSheet(int nPageId);

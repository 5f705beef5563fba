#pragma once
// The rendition pages of the Merge Field dialog, each in a sheet of its own over a sample rendition.

#include <memory>

class CPropertySheet;

// The sheet holding the page of this template; null for any other template.
std::unique_ptr<CPropertySheet> MakeMergePartSheet(int nPageId);

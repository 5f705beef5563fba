#pragma once
// The rendition and data-source pages of the Merge Field dialog, each in a sheet of its own over a
// sample part.

#include <memory>

class CPropertySheet;

// The sheet holding the page of this template; null for any other template.
std::unique_ptr<CPropertySheet> MakeMergePartSheet(int nPageId);

#pragma once
// The property pages of the form designer's boxes, each in a sheet of its own as the box's properties
// show it, filled with a sample box.

#include <memory>

class CPropertySheet;

// The sheet holding the page of this template, with the page active; null for any other template.
std::unique_ptr<CPropertySheet> MakeFormBoxSheet(int nPageId);

#pragma once
// The genetics engine's sheets as dialogshot draws them, over a small sample configuration.

#include <memory>

class CPropertySheet;

// The Population Defaults sheet with the page of this template active; null for another template.
std::unique_ptr<CPropertySheet> MakeGeneticsSheet(int nPageId);

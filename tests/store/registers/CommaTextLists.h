#pragma once
// A comma text's items, and items as one comma text: the stored form of layouts and their entries. Kept
// apart from the register fixtures, which the fuzz targets link without the test framework.

#include "platform/base/String.h"

#include <string>
#include <vector>

std::vector<std::string> CommaTexts(LPCTSTR text);
CString CommaList(const std::vector<std::string>& texts);

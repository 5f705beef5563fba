#pragma once
// The stock document forms of each record type, built box by box in the order the record type's
// stock form table lists them.

#include "platform/base/String.h"

#include <vector>

// One stock form's stored text and the file it is kept in.
struct CStockFormFile
{
    CString m_fileName;
    CString m_text;
};

std::vector<CStockFormFile> AnimalStockForms();
std::vector<CStockFormFile> MatingStockForms();
std::vector<CStockFormFile> TrialMatingStockForms();

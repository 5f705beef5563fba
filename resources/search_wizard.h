#pragma once
// Ids of the Search Parameters wizard: its caption and its three pages, which carry the editors' controls
// (index_editors.h). Included by the resource script and by the program's C++ code, so it holds nothing
// but #define lines of numbers.

#define IDS_SEARCH_PARAMETERS 2015
#define IDD_SEARCH_COLUMNS_PAGE 601
#define IDD_SEARCH_SORT_ORDER_PAGE 602
#define IDD_SEARCH_CRITERIA_PAGE 603

#pragma once
// Ids of the Ancestors page of the animal entry sheet (animal_ancestors.rc2). Included by the resource
// script and by the program's C++ code, so it holds nothing but #define lines of numbers.

#define IDD_ANIMAL_ANCESTORS_PAGE 813
#define IDC_ANCESTORS_SHOW_MISSING 41140

// The cells' fields run from 41125 (the mother) to 41155; the page's cell table names each.
#define IDC_ANCESTORS_FIRST_CELL 41125
#define IDC_ANCESTORS_LAST_CELL 41155

#define IDS_ANCESTORS_CELL_HINT 12530
#define IDS_ANCESTORS_LOOP 12533
#define IDS_ANCESTORS_SKIPPED 12534

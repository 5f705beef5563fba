#pragma once
// Ids of the Population Defaults sheet, which overrides the genetics configuration's allele
// distributions and polygene defaults. Included by the resource script and by the program's C++ code,
// so it holds nothing but #define lines of numbers.

#define IDD_ALLELE_DISTRIBUTIONS 807
#define IDD_POLYGENE_DEFAULTS 860
#define IDC_ALLELE_DISTRIBUTIONS_LIST 41058
#define IDC_POLYGENE_DEFAULTS_LIST 41540
#define IDC_POPULATION_INFORMATION 41425
#define IDC_POPULATION_OVERRIDE_VALUE 41426
#define IDC_POPULATION_USE_DEFAULT 41427
#define IDC_POPULATION_USE_OVERRIDE 41428
#define IDS_POPULATION_DEFAULTS 4000

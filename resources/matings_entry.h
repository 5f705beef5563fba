// Ids of the mating entry sheet's General page (matings_entry.rc2). Included by the resource script and
// by the program's C++ code, so it holds nothing but #define lines of numbers.
#pragma once

#define IDD_MATING_GENERAL 857

// The parent pickers.
#define IDC_MATING_FATHER 41526
#define IDC_MATING_MOTHER 41529
// The mating dates, the tag and the charges.
#define IDC_MATING_START_DATE 41535
#define IDC_MATING_END_DATE 41525
#define IDC_MATING_TAG 41538
#define IDC_MATING_FEE 41527
#define IDC_MATING_COSTS 41521
#define IDC_MATING_REASON_FOR_COSTS 41522
#define IDC_MATING_DIET 41530
// The litter.
#define IDC_MATING_DATE_OF_BIRTH 41524
#define IDC_MATING_READY_IN 41534
#define IDC_MATING_NUMBER_LIVE 41532
#define IDC_MATING_NUMBER_STILLBORN 41533
#define IDC_MATING_NUMBER_DIED 41531
#define IDC_MATING_SURVIVING_MALES 41537
#define IDC_MATING_SURVIVING_FEMALES 41536

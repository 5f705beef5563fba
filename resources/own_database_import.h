#pragma once
// Ids of the dialogs of the import of another database of the program. Included by the resource
// script and by the program's C++ code, so it holds nothing but #define lines of numbers.

// Import ~AppName~ Database: the file and the record types to import.
#define IDD_IMPORT_OWN_DATABASE 530
#define IDC_IMPORT_OWN_ANIMALS 39733
#define IDC_IMPORT_OWN_APPOINTMENTS 39734
#define IDC_IMPORT_OWN_CONTACTS 39735
#define IDC_IMPORT_OWN_ACCOUNTS 41458
#define IDC_IMPORT_OWN_VACCINATIONS 41459
#define IDC_IMPORT_OWN_MATINGS 41460
#define IDC_IMPORT_OWN_SHOWS 41461
#define IDC_IMPORT_OWN_TRIAL_MATINGS 41462
#define IDC_IMPORT_OWN_VET_RECORDS 41463

// Import ~AppName~ Database Options: the common options and tagged records only.
#define IDD_IMPORT_OWN_DATABASE_OPTIONS 671
#define IDC_IMPORT_OWN_TAGGED_ONLY 39736

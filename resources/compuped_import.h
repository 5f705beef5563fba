#pragma once
// Ids of the texts and windows of the Compuped 4 import. Included by the resource script and by the
// program's C++ code, so it holds nothing but #define lines of numbers.

#define IDS_COMPUPED_NOTES_LOOP 9990
#define IDS_COMPUPED_NUMBERS_PAST_END 9991

// Import Compuped 4: the animals file and the mode.
#define IDD_IMPORT_COMPUPED 848

// Import Compuped 4 Options: contacts and notes, the address country, and the fields that receive the
// user texts, tag, user letter, user date and genes.
#define IDD_IMPORT_COMPUPED_OPTIONS 896
#define IDC_COMPUPED_IMPORT_CONTACTS 41464
#define IDC_COMPUPED_DEFAULT_COUNTRY 41465
#define IDC_COMPUPED_INCLUDE_COUNTRY 41466
#define IDC_COMPUPED_IMPORT_NOTES 41721
#define IDC_COMPUPED_CONTACT_USER1 41749
#define IDC_COMPUPED_CONTACT_USER2 41750
#define IDC_COMPUPED_CONTACT_USER3 41751
#define IDC_COMPUPED_CONTACT_USER4 41752
#define IDC_COMPUPED_CONTACT_USER5 41753
#define IDC_COMPUPED_TAG 41754
#define IDC_COMPUPED_USER_LETTER 41755
#define IDC_COMPUPED_USER_DATE 41756
#define IDC_COMPUPED_USER1 41757
#define IDC_COMPUPED_USER2 41758
#define IDC_COMPUPED_USER3 41759
#define IDC_COMPUPED_MERGE_GENES 41760
#define IDC_COMPUPED_SEPARATE_GENES 41761
#define IDC_COMPUPED_MERGED_GENE 41762
#define IDC_COMPUPED_GENE1 41763
#define IDC_COMPUPED_GENE2 41764
#define IDC_COMPUPED_GENE3 41765
#define IDC_COMPUPED_GENE4 41766

// The texts of the ignore entries of the field lists.
#define IDS_COMPUPED_IGNORE_CONTACT_USER 9993
#define IDS_COMPUPED_IGNORE_TAG 9994
#define IDS_COMPUPED_IGNORE_USER_LETTER 9995
#define IDS_COMPUPED_IGNORE_USER_DATE 9996
#define IDS_COMPUPED_IGNORE_USER 9997
#define IDS_COMPUPED_IGNORE_GENES 9998
#define IDS_COMPUPED_IGNORE_GENE 9999

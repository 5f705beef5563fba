#pragma once
// Ids of the compact Quick Data Entry dialog of an animal (animal_compact.rc2). Included by the
// resource script and by the program's C++ code, so it holds nothing but #define lines of numbers.

#define IDD_ANIMAL_COMPACT 892

#define IDC_ANIMAL_COMPACT_TYPE 41166
#define IDC_ANIMAL_COMPACT_FATHER 41726
#define IDC_ANIMAL_COMPACT_MOTHER 41727

// The breeder and owner pickers' notes, shown by the General pages too.
#define IDS_ANIMAL_BREEDER_NOTE 14400
#define IDS_ANIMAL_OWNER_NOTE 14401
#define IDS_ANIMAL_COMPACT_FATHER_HINT 14402
#define IDS_ANIMAL_COMPACT_MOTHER_HINT 14403
#define IDS_ANIMAL_COMPACT_TITLE_HINT 14404
#define IDS_ANIMAL_COMPACT_BREED_HINT 14405

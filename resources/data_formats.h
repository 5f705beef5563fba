#pragma once
// Ids of the data format properties windows (data_formats.rc2): the address and text pedigree formats
// edit several lines, the phone formats one. Included by the resource script and by the program's C++
// code, so it holds nothing but #define lines of numbers.

#define IDD_DATA_FORMAT_LINES 629
#define IDD_DATA_FORMAT_PEDIGREE 630
#define IDD_DATA_FORMAT_LINE 631

#define IDC_DATA_FORMAT_DEFINITION 40160

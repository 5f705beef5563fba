#pragma once
// Ids of the Export XML dialog (838): which animals, the file, whether their breeders' and owners'
// contacts and the user-defined fields go with them, and a description. Included by the resource script
// and by the program's C++ code, so it holds nothing but #define lines of numbers.

#define IDD_EXPORT_XML 838

#define IDC_XML_CONTACTS 41369
#define IDC_XML_DESCRIPTION 41370
#define IDC_XML_FILE 41371
#define IDC_XML_USER_FIELDS 41372

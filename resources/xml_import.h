#pragma once
// Ids of the dialogs of the XML interchange import. Included by the resource script and by the
// program's C++ code, so it holds nothing but #define lines of numbers.

// Import XML: the file and the mode.
#define IDD_IMPORT_XML 903

// Import XML Options: the common options, the contacts table and the incoming contacts' addresses.
#define IDD_IMPORT_XML_OPTIONS 904
#define IDC_IMPORT_XML_CONTACTS 41767
#define IDC_IMPORT_XML_COUNTRY_IN_ADDRESS 41768
#define IDC_IMPORT_XML_DEFAULT_COUNTRY 41769

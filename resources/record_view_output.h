#pragma once
// Ids of the record view's commands that configure the active record type's report, export and import
// layouts and field names, and that export or print its records. Included by the resource script and
// by the program's C++ code, so it holds nothing but #define lines of numbers.

#define ID_CONFIGURE_FIELD_NAMES 33113
#define ID_CONFIGURE_EXPORT_LAYOUTS 33117
#define ID_CONFIGURE_IMPORT_LAYOUTS 33118
#define ID_CONFIGURE_REPORT_LAYOUTS 33119
#define ID_EXPORT_TEXT_FILE 33277
#define ID_TOOLS_PRINT_REPORT 33282

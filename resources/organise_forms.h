#pragma once
// Ids of the Organise Forms dialog, where a record type's document, text and HTML forms are made,
// copied, renamed, deleted and given their properties. Included by the resource script and by the
// program's C++ code, so it holds nothing but #define lines of numbers.

#define IDD_ORGANISE_FORMS 651

#define IDC_ORGANISE_FORMS_DUPLICATE 40229
#define IDC_ORGANISE_FORMS_DELETE 40230
#define IDC_ORGANISE_FORMS_PROPERTIES 40231
#define IDC_ORGANISE_FORMS_LIST 40232
#define IDC_ORGANISE_FORMS_PREVIEW 40233
#define IDC_ORGANISE_FORMS_NEW 40234
#define IDC_ORGANISE_FORMS_RENAME 40235

#pragma once
// Ids of the pedigree cover sheet wizard's pages and of the Details page of a details box's properties.
// Included by the resource script and by the program's C++ code, so it holds nothing but #define lines
// of numbers.

// The wizard's Layout page: the layout, overall style and printer/paper choices of a document form
// wizard (form_wizards.h) with the layout's preview.
#define IDD_COVER_SHEET_LAYOUT 836

// The wizard's Details page: the details with their "Change" button and "Reset".
#define IDD_COVER_SHEET_DETAILS 837
#define IDC_COVER_SHEET_DETAILS_LABEL 40242
#define IDC_COVER_SHEET_DETAILS 41366
#define IDC_COVER_SHEET_DETAILS_RESET 41367
#define IDC_COVER_SHEET_DETAILS_CHANGE 16912

// The "Details" page of a details box's properties.
#define IDD_DETAILS_BOX_PAGE 457
#define IDC_DETAILS_BOX_CHANGE 39171
#define IDC_DETAILS_BOX_CUSTOM 39172
#define IDC_DETAILS_BOX_RESET 39173
#define IDC_DETAILS_BOX_DESCRIPTION 39174

#pragma once
// Ids of the circular pedigree's "Ancestors" page of a box's properties and of the "Custom Text" dialog
// of its rings. The page embeds the pedigree style panel (pedigree_forms.h): the centre's size is the
// panel's total width, the rings are its rows. Included by the resource script and by the program's C++
// code, so it holds nothing but #define lines of numbers.

#define IDD_CIRCULAR_PEDIGREE_CONFIG 828
#define IDC_CIRCULAR_CENTRE_LABEL 40242
#define IDC_CIRCULAR_CENTRE_DESC 41296
#define IDC_CIRCULAR_CENTRE_CHANGE 40246
#define IDC_CIRCULAR_LINE_COLOUR 41297
#define IDC_CIRCULAR_LINE_COLOUR_BUTTON 16912
#define IDC_CIRCULAR_LINE_THICKNESS 41298
#define IDC_CIRCULAR_RESET_SIZES 41302
#define IDC_CIRCULAR_RESET_STYLES 41303
// The "Advanced" boxes of rings 1 to 8, then the centre's.
#define IDC_CIRCULAR_ADVANCED 41304
#define IDC_CIRCULAR_ADVANCED_LAST 41311
#define IDC_CIRCULAR_CENTRE_ADVANCED 41312

#define IDD_RING_CUSTOM_TEXT 827
#define IDC_RING_TEXT_STYLE_BUTTON 41299
#define IDC_RING_TEXT_STYLE 41300
#define IDC_RING_TEXT 41301

// The circular pedigree wizard's Details page: the Ancestors page's controls without the "Advanced" boxes,
// with the heading details and the reset commands of its own. Its Layout page is the pedigree wizard's (862).
#define IDD_CIRCULAR_PEDIGREE_DETAILS 829
#define IDC_CIRCULAR_HEADING_LABEL 40243
#define IDC_CIRCULAR_HEADING 41313
#define IDC_CIRCULAR_HEADING_CHANGE 16913
#define IDC_CIRCULAR_DETAILS_RESET_SIZES 41314
#define IDC_CIRCULAR_DETAILS_RESET_STYLES 41315

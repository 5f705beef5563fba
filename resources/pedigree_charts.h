#pragma once
// Ids of the ancestor tree's pages: the "Ancestors" page of a tree box's properties and the "Details"
// page of the ancestor tree wizard. Both embed the pedigree style panel (pedigree_forms.h). Included
// by the resource script and by the program's C++ code, so it holds nothing but #define lines of
// numbers.

#define IDD_PEDIGREE_TREE_CONFIG 861

#define IDC_TREE_GRID 41561
#define IDC_TREE_LINE_COLOUR 41562
#define IDC_TREE_LINE_COLOUR_BUTTON 16910
#define IDC_TREE_LINE_THICKNESS 41563
#define IDC_TREE_SIDEWAYS 41564
#define IDC_TREE_SPACING 41565
// The Ancestors page's reset buttons and its "Advanced" boxes, one per row (0 to 7).
#define IDC_TREE_RESET_STYLES 41566
#define IDC_TREE_RESET_WIDTHS 41567
#define IDC_TREE_ADVANCED 41568
#define IDC_TREE_ADVANCED_LAST 41575

// The wizard's Details page: the heading details with their "Change" button and its reset buttons.
#define IDD_PEDIGREE_TREE_DETAILS 863
#define IDC_TREE_HEADING_LABEL 40242
#define IDC_TREE_HEADING 41576
#define IDC_TREE_HEADING_CHANGE 16911
#define IDC_TREE_DETAILS_RESET_STYLES 41577
#define IDC_TREE_DETAILS_RESET_WIDTHS 41578

// The wizard's Layout page: the layout, overall style and printer/paper choices of a document form
// wizard (form_wizards.h) with the layout's preview.
#define IDD_PEDIGREE_TREE_LAYOUT 862

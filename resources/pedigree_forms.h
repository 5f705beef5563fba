#pragma once
// Ids of the pedigree forms' Configure Form dialogs and of the pedigree style panel they embed.
// Included by the resource script and by the program's C++ code, so it holds nothing but #define lines
// of numbers.

// The text pedigree's Configure Form dialog.
#define IDD_TEXT_PEDIGREE_CONFIG 809

// The style panel: the number of generations with its spin, the total width, and per row (0 to 7) a
// label, a width edit, the option set's description and its "Change" button, ids 4 apart.
#define IDC_PEDIGREE_GENERATIONS 41539
#define IDC_PEDIGREE_TOTAL_WIDTH 40244
#define IDC_PEDIGREE_ROW_LABEL 41373
#define IDC_PEDIGREE_ROW_WIDTH 41374
#define IDC_PEDIGREE_ROW_DESC 41375
#define IDC_PEDIGREE_ROW_CHANGE 41376
// Backgrounds: one colour for every ancestor, or gender-coded ones; the generation titles' colours.
#define IDC_PEDIGREE_ANCESTOR_COLOUR 41059
#define IDC_PEDIGREE_FEMALE_COLOUR 41060
#define IDC_PEDIGREE_GENDER_CODED 41061
#define IDC_PEDIGREE_MALE_COLOUR 41062
#define IDC_PEDIGREE_TITLE_BACKGROUND 41063
#define IDC_PEDIGREE_TITLE_COLOUR 41064
#define IDC_PEDIGREE_TITLES 41065
// The colour edits' buttons.
#define IDC_PEDIGREE_ANCESTOR_COLOUR_BUTTON 16900
#define IDC_PEDIGREE_FEMALE_COLOUR_BUTTON 16901
#define IDC_PEDIGREE_MALE_COLOUR_BUTTON 16902
#define IDC_PEDIGREE_TITLE_BACKGROUND_BUTTON 16903
#define IDC_PEDIGREE_TITLE_COLOUR_BUTTON 16904

// The text pedigree's own controls.
#define IDC_TEXT_PEDIGREE_COMPACT 41105
#define IDC_TEXT_PEDIGREE_IMPORTABLE 41106
#define IDC_TEXT_PEDIGREE_HEADING 41107
#define IDC_TEXT_PEDIGREE_HEADING_CHANGE 16905
#define IDC_TEXT_PEDIGREE_RESET_STYLES 41108

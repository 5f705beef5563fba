#pragma once
// Ids of the pedigree forms' Configure Form dialogs and of the pedigree style panel they embed.
// Included by the resource script and by the program's C++ code, so it holds nothing but #define lines
// of numbers.

// The HTML and text pedigrees' Configure Form dialogs.
#define IDD_HTML_PEDIGREE_CONFIG 808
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
// Where gender-coded is a radio button, its partner: one colour for every ancestor.
#define IDC_PEDIGREE_SINGLE_COLOUR 41066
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

// The HTML pedigree's own controls: the ancestors' text and pictures, the title row, the main details
// row with the subject's picture, the highlighting, the URL prefix and the reset buttons.
#define IDC_HTML_ANCESTOR_BOLD 41067
#define IDC_HTML_REDUCE_FONT 41068
#define IDC_HTML_ANCESTOR_FACE 41069
#define IDC_HTML_ANCESTOR_SIZE 41070
#define IDC_HTML_ANCESTOR_ITALIC 41071
#define IDC_HTML_ANCESTOR_PICTURE_HEIGHT 41072
#define IDC_HTML_ANCESTOR_PICTURE_HEIGHT_LABEL 41073
#define IDC_HTML_ANCESTOR_PICTURE_LABEL 41074
#define IDC_HTML_ANCESTOR_PICTURE_WIDTH 41075
#define IDC_HTML_ANCESTOR_PICTURE_WIDTH_LABEL 41076
#define IDC_HTML_ANCESTOR_PICTURE_UNITS 41077
#define IDC_HTML_ANCESTOR_COLOUR 41078
#define IDC_HTML_HIGHLIGHTING 41079
#define IDC_HTML_SHOW_PICTURE 41080
#define IDC_HTML_TITLE_BACKGROUND 41081
#define IDC_HTML_TITLE_BOLD 41082
#define IDC_HTML_TITLE_FACE 41083
#define IDC_HTML_TITLE_SIZE 41084
#define IDC_HTML_TITLE_ITALIC 41085
#define IDC_HTML_TITLE_COLOUR 41086
#define IDC_HTML_URL_PREFIX 41087
#define IDC_HTML_MAIN_BACKGROUND 41088
#define IDC_HTML_MAIN_BOLD 41089
#define IDC_HTML_MAIN_FACE 41090
#define IDC_HTML_MAIN_SIZE 41091
#define IDC_HTML_MAIN_ITALIC 41092
// The subject's picture: the field, its height and width with their labels (41093 to 41099).
#define IDC_HTML_PICTURE_FIELD 41093
#define IDC_HTML_PICTURE_HEIGHT 41094
#define IDC_HTML_PICTURE_HEIGHT_LABEL 41095
#define IDC_HTML_PICTURE_WIDTH_LABEL 41096
#define IDC_HTML_PICTURE_WIDTH 41097
#define IDC_HTML_PICTURE_FIELD_LABEL 41098
#define IDC_HTML_PICTURE_UNITS 41099
#define IDC_HTML_HEADING 41100
#define IDC_HTML_MAIN_COLOUR 41101
#define IDC_HTML_USE_URL_PREFIX 41102
#define IDC_HTML_RESET_STYLES 41103
#define IDC_HTML_RESET_WIDTHS 41104
// The colour edits' buttons and the heading's "Change" button.
#define IDC_HTML_TITLE_COLOUR_BUTTON 16920
#define IDC_HTML_TITLE_BACKGROUND_BUTTON 16921
#define IDC_HTML_MAIN_COLOUR_BUTTON 16922
#define IDC_HTML_MAIN_BACKGROUND_BUTTON 16923
#define IDC_HTML_ANCESTOR_COLOUR_BUTTON 16924
#define IDC_HTML_HEADING_CHANGE 16925

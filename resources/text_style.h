#pragma once
// Ids of the Text Style dialog. Included by the resource script and by the program's C++ code, so it
// holds nothing but #define lines of numbers.

#define IDD_TEXT_STYLE 644
#define IDC_TEXT_STYLE_BOLD 40200
#define IDC_TEXT_STYLE_ALL_CAPS 40201
#define IDC_TEXT_STYLE_COLOUR 40202
#define IDC_TEXT_STYLE_FACE 40203
#define IDC_TEXT_STYLE_ITALIC 40204
#define IDC_TEXT_STYLE_SIZE 40205
#define IDC_TEXT_STYLE_SMALL_CAPS 40206
#define IDC_TEXT_STYLE_UNDERLINE 40207

#pragma once
// Ids of the property pages of the picture and logo boxes. Included by the resource script and by the
// program's C++ code, so it holds nothing but #define lines of numbers.

#define IDD_PICTURE_BOX_PAGE 577
#define IDD_LOGO_BOX_PAGE 562

// The Picture page; the note is IDC_NOTE1 (dialogs_framework.h).
#define IDC_PICTURE_PREVIEW_FRAME 39939
#define IDC_PICTURE_LABEL 39940
#define IDC_PICTURE_NUMBER 39941
#define IDC_PICTURE_NUMBER_SPIN 11700

// The Logo page; the two help texts are IDC_NOTE1 and IDC_NOTE2 (dialogs_framework.h).
#define IDC_LOGO_DEFAULT 39851
#define IDC_LOGO_OTHER_PICTURE 39852
#define IDC_LOGO_PICTURE_PATH 39853
#define IDC_LOGO_CUSTOM 39854
#define IDC_LOGO_BROWSE 11701
// The nine areas in area order: centre, north, south, east, west, north-east, north-west, south-east,
// south-west.
#define IDC_LOGO_AREA_TEXT_C 40131
#define IDC_LOGO_AREA_TEXT_N 40133
#define IDC_LOGO_AREA_TEXT_S 40136
#define IDC_LOGO_AREA_TEXT_E 40132
#define IDC_LOGO_AREA_TEXT_W 40139
#define IDC_LOGO_AREA_TEXT_NE 40134
#define IDC_LOGO_AREA_TEXT_NW 40135
#define IDC_LOGO_AREA_TEXT_SE 40137
#define IDC_LOGO_AREA_TEXT_SW 40138
#define IDC_LOGO_AREA_JUSTIFY_C 40118
#define IDC_LOGO_AREA_JUSTIFY_N 40120
#define IDC_LOGO_AREA_JUSTIFY_S 40123
#define IDC_LOGO_AREA_JUSTIFY_E 40119
#define IDC_LOGO_AREA_JUSTIFY_W 40126
#define IDC_LOGO_AREA_JUSTIFY_NE 40121
#define IDC_LOGO_AREA_JUSTIFY_NW 40122
#define IDC_LOGO_AREA_JUSTIFY_SE 40124
#define IDC_LOGO_AREA_JUSTIFY_SW 40125
#define IDC_LOGO_AREA_STYLE_C 40149
#define IDC_LOGO_AREA_STYLE_N 40151
#define IDC_LOGO_AREA_STYLE_S 40154
#define IDC_LOGO_AREA_STYLE_E 40150
#define IDC_LOGO_AREA_STYLE_W 40157
#define IDC_LOGO_AREA_STYLE_NE 40152
#define IDC_LOGO_AREA_STYLE_NW 40153
#define IDC_LOGO_AREA_STYLE_SE 40155
#define IDC_LOGO_AREA_STYLE_SW 40156
#define IDC_LOGO_AREA_STYLES_C 40140
#define IDC_LOGO_AREA_STYLES_N 40142
#define IDC_LOGO_AREA_STYLES_S 40145
#define IDC_LOGO_AREA_STYLES_E 40141
#define IDC_LOGO_AREA_STYLES_W 40148
#define IDC_LOGO_AREA_STYLES_NE 40143
#define IDC_LOGO_AREA_STYLES_NW 40144
#define IDC_LOGO_AREA_STYLES_SE 40146
#define IDC_LOGO_AREA_STYLES_SW 40147
#define IDC_LOGO_LABEL_E 40127
#define IDC_LOGO_LABEL_N 40128
#define IDC_LOGO_LABEL_S 40129
#define IDC_LOGO_LABEL_W 40130

// The justification choices of the area lists, American and British spelling.
#define IDS_AREA_JUSTIFICATIONS_US 11702
#define IDS_AREA_JUSTIFICATIONS_UK 11703

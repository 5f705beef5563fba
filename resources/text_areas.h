#pragma once
// Ids of the windows that edit texts of form boxes: the Contents page of a contents box, the Text Areas
// page of a custom text box, the Custom Text dialog, and the block of nine compass areas that the last
// two share with the logo box's page. Included by the resource script and by the program's C++ code, so
// it holds nothing but #define lines of numbers.

#define IDD_CONTENTS_PAGE 1609
#define IDD_CUSTOM_TEXT 626
#define IDD_TEXT_AREAS_PAGE 627

// The Contents page.
#define IDC_CONTENTS_POSITION 40067
#define IDC_CONTENTS_JUSTIFICATION 40068
#define IDC_CONTENTS_SIDEWAYS 40069
#define IDC_CONTENTS_TEXT 40070
#define IDC_CONTENTS_STYLE 40071
#define IDC_CONTENTS_STYLE_BUTTON 40072

// The nine-area block: each area's text, justification, text style and its "..." button, in area
// order. The areas: centre, north, south, east, west, north-east, north-west, south-east,
// south-west.
#define IDC_AREA_TEXT_C 40131
#define IDC_AREA_TEXT_N 40133
#define IDC_AREA_TEXT_S 40136
#define IDC_AREA_TEXT_E 40132
#define IDC_AREA_TEXT_W 40139
#define IDC_AREA_TEXT_NE 40134
#define IDC_AREA_TEXT_NW 40135
#define IDC_AREA_TEXT_SE 40137
#define IDC_AREA_TEXT_SW 40138
#define IDC_AREA_JUSTIFY_C 40118
#define IDC_AREA_JUSTIFY_N 40120
#define IDC_AREA_JUSTIFY_S 40123
#define IDC_AREA_JUSTIFY_E 40119
#define IDC_AREA_JUSTIFY_W 40126
#define IDC_AREA_JUSTIFY_NE 40121
#define IDC_AREA_JUSTIFY_NW 40122
#define IDC_AREA_JUSTIFY_SE 40124
#define IDC_AREA_JUSTIFY_SW 40125
#define IDC_AREA_STYLE_C 40149
#define IDC_AREA_STYLE_N 40151
#define IDC_AREA_STYLE_S 40154
#define IDC_AREA_STYLE_E 40150
#define IDC_AREA_STYLE_W 40157
#define IDC_AREA_STYLE_NE 40152
#define IDC_AREA_STYLE_NW 40153
#define IDC_AREA_STYLE_SE 40155
#define IDC_AREA_STYLE_SW 40156
#define IDC_AREA_STYLES_C 40140
#define IDC_AREA_STYLES_N 40142
#define IDC_AREA_STYLES_S 40145
#define IDC_AREA_STYLES_E 40141
#define IDC_AREA_STYLES_W 40148
#define IDC_AREA_STYLES_NE 40143
#define IDC_AREA_STYLES_NW 40144
#define IDC_AREA_STYLES_SE 40146
#define IDC_AREA_STYLES_SW 40147
#define IDC_AREA_LABEL_E 40127
#define IDC_AREA_LABEL_N 40128
#define IDC_AREA_LABEL_S 40129
#define IDC_AREA_LABEL_W 40130
// The two explanations under the block are IDC_NOTE1 and IDC_NOTE2 (dialogs_framework.h).

// The justification choices of the area lists, American and British spelling.
#define IDS_AREA_JUSTIFICATIONS_US 11702
#define IDS_AREA_JUSTIFICATIONS_UK 11703

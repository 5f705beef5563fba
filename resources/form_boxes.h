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

// The Logo page; its custom logo is the nine-area block of text_areas.h.
#define IDC_LOGO_DEFAULT 39851
#define IDC_LOGO_OTHER_PICTURE 39852
#define IDC_LOGO_PICTURE_PATH 39853
#define IDC_LOGO_CUSTOM 39854
#define IDC_LOGO_BROWSE 11701

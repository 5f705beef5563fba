#pragma once
// Ids of the Export Web Database dialog (806): which animals, the main file, which files go with it,
// the server's line ends, the line of each animal (its templates or a custom string), the URL field
// and the removal of accents; the note that the files feed a search program on the breeder's site. Included
// by the resource script and by the program's C++ code, so it holds nothing but #define lines of numbers.

#define IDD_EXPORT_WEB 806

#define IDC_WEB_FILE_NOTE 39449
#define IDC_WEB_AWARDS 41035
#define IDC_WEB_BREEDINGS 41036
#define IDC_WEB_CUSTOM_STRING 41037
#define IDC_WEB_BREED 41038
#define IDC_WEB_DOB 41039
#define IDC_WEB_EMAIL 41040
#define IDC_WEB_EXTRA 41041
#define IDC_WEB_KEYWORDS 41042
#define IDC_WEB_NAME 41043
#define IDC_WEB_WINDOWS 41044
#define IDC_WEB_FILE 41045
#define IDC_WEB_REG_NO 41046
#define IDC_WEB_MISSING_PARENTS 41047
#define IDC_WEB_TITLE 41048
#define IDC_WEB_PICTURE_NUMBER 41049
#define IDC_WEB_URL_PREFIX 41050
#define IDC_WEB_USE_URL_PREFIX 41051
#define IDC_WEB_PICTURE_URL 41052
#define IDC_WEB_OTHER_URL 41053
#define IDC_WEB_NO_URL 41054
#define IDC_WEB_OTHER_URL_TEXT 41055
#define IDC_WEB_USE_CUSTOM_STRING 41056
#define IDC_WEB_WEB 41057
#define IDC_WEB_UNIX 41066
#define IDC_WEB_PICTURE_SPIN 41067
#define IDC_WEB_SITE_NOTE 41163
#define IDC_WEB_ACCENTS_MAIN 41723
#define IDC_WEB_ACCENTS_KEYWORDS 41724

#pragma once
// "Calibrate Printer" (422): the printer's unprintable gaps measured on a test page. Included by the
// resource script and by the program's C++ code, so it holds nothing but #define lines of numbers.

#define IDD_CALIBRATE_PRINTER 422
#define IDC_CALIBRATE_BOTTOM 39102
#define IDC_CALIBRATE_DRIVER_GAPS 39103
#define IDC_CALIBRATE_LEFT 39104
#define IDC_CALIBRATE_TEST_PAGE 39105
#define IDC_CALIBRATE_RIGHT 39106
#define IDC_CALIBRATE_TOP 39107

#pragma once
// The Label Sheet Type dialog (553): the geometry of one kind of sheet of labels.
// clang-format off

#define IDD_LABEL_SHEET_TYPE                553
#define IDC_LABEL_SHEET_DOWN                39804
#define IDC_LABEL_SHEET_DESCRIPTION         39805
#define IDC_LABEL_SHEET_HEIGHT              39806
#define IDC_LABEL_SHEET_HORIZONTAL_PITCH    39807
#define IDC_LABEL_SHEET_LEFT                39808
#define IDC_LABEL_SHEET_ACROSS              39809
#define IDC_LABEL_SHEET_TOP                 39810
#define IDC_LABEL_SHEET_VERTICAL_PITCH      39811
#define IDC_LABEL_SHEET_WIDTH               39812
// The up-down controls beside the two counts.
#define IDC_LABEL_SHEET_DOWN_SPIN           17800
#define IDC_LABEL_SHEET_ACROSS_SPIN         17801

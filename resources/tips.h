#pragma once
// The Tip of the Day dialog and its texts.

#define IDD_TIP_OF_THE_DAY 646
#define IDC_TIP_COUNTER 40208
#define IDC_TIP_FOOTER 40209
#define IDC_TIP_HEADER 40210
#define IDC_TIP_PICTURE 40211
#define IDC_TIP_TELL_ME_MORE 40212
#define IDC_TIP_NEXT 40213
#define IDC_TIP_PREVIOUS 40214
#define IDC_TIP_FRAME 40215
#define IDC_TIP_SHOW_AT_STARTUP 40216
#define IDC_TIP_TEXT 40217

// The tip stream's parts: the index lists the two parts that follow it.
#define IDR_TIP_INDEX 50
#define IDR_TIP_PART1 51
#define IDR_TIP_PART2 52

#define ID_HELP_TIP_OF_THE_DAY 33187

#pragma once
// Ids of the dialog framework's resources and commands: the message box, the message prompts dialog,
// the dialog metrics probe and the framework's own command ids. Included by the resource script and by
// the program's C++ code, so it holds nothing but #define lines of numbers.

// The message box: without and with the "don't show again" check box.
#define IDD_MESSAGE_PROMPTS 569
#define IDD_MESSAGE_BOX 570
#define IDD_MESSAGE_BOX_CHECK 571
// The OK and Cancel buttons of the message box templates only measure the size and spacing of the
// buttons that the box makes at run time.
#define IDC_MB_TEMPLATE_CANCEL 39916
#define IDC_MB_TEMPLATE_OK 39917
#define IDC_MB_ICON 39918
#define IDC_MB_LINE 39919
#define IDC_MB_DONT_SHOW 39921
#define IDC_MB_TEXT 40454

// The check box texts of the message box, by the kind of box.
#define IDS_DONT_SHOW_ERROR 2010
#define IDS_DONT_SHOW_MESSAGE 2011
#define IDS_DONT_ASK_QUESTION 2012
#define IDS_SETTINGS_SET_ASIDE 2013

// The message box's answers beyond the standard ones.
#define IDC_MB_ABORT_ALL 33197
#define IDC_MB_IGNORE_ALL 33198
#define IDC_MB_NO_TO_ALL 33199
#define IDC_MB_OK_TO_ALL 33200
#define IDC_MB_PRINT_INFO 33201
#define IDC_MB_RETRY_ALL 33202
#define IDC_MB_YES_TO_ALL 33203

// Configure Message Prompts.
#define ID_CONFIGURE_MESSAGE_PROMPTS 33116
#define IDC_MP_SHOW 39909
#define IDC_MP_HIDE 39910
#define IDC_MP_ANSWERS 39911
#define IDC_MP_GROUP 39912
#define IDC_MP_LIST 39913
#define IDC_MP_DESCRIPTION 39914
#define IDC_MP_RESTORE_DEFAULTS 39915

// The dialog metrics probe.
#define IDD_DIALOG_METRICS 458
#define IDC_PROBE_CHECK1 39175
#define IDC_PROBE_CHECK2 39176
#define IDC_PROBE_COMBO 39177
#define IDC_PROBE_COMBO_LIST 39178
#define IDC_PROBE_EDIT 39179
#define IDC_PROBE_LABEL 39180
#define IDC_PROBE_GROUP 39181
#define IDC_PROBE_TAB 39182

// Commands and controls every dialog of the program may have.
#define ID_SHOW_OPENING_MESSAGE 39903
#define IDC_NOTE1 39933
#define IDC_NOTE2 39934
#define IDC_NOTE3 39935
// The first radio button of a wizard page that chooses between page paths.
#define IDC_BRANCH_FIRST_CHOICE 40236

// The program's icon.
#define IDI_PROGRAM 103

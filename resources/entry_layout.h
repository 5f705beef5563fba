#pragma once
// Ids of the generic entry windows whose fields are known only at run time: the template of
// prototype controls the layout clones, the pages of the generic entry sheet, and the ids of the
// controls the layout creates. Included by the resource script and by the program's C++ code, so it
// holds nothing but #define lines of numbers.

// The template of prototype controls (OK, Cancel and one control of each kind).
#define IDD_ENTRY_PROTOTYPES 479
// The pages of the generic entry sheet: page n uses the first plus n, ten at most.
#define IDD_ENTRY_PAGE_FIRST 469
#define IDD_ENTRY_PAGE_LAST 478

// The items of popup menus that windows built on the generic entry windows show: the windows route
// them, enabled unless a command filter says otherwise, and act on them themselves.
#define IDC_ENTRY_POPUP_FIRST 39252
#define IDC_ENTRY_POPUP_LAST 39351

// Controls the layout creates take ids from here upward, in creation order.
#define IDC_ENTRY_FIRST_CREATED 39352

// The prototypes.
#define IDC_ENTRY_BUTTON 39353
#define IDC_ENTRY_IMAGE_BUTTON 39354
#define IDC_ENTRY_CHECK 39355
#define IDC_ENTRY_CHECK3 39356
#define IDC_ENTRY_COMBO_EDIT_SORTED 39357
#define IDC_ENTRY_COMBO_EDIT 39358
#define IDC_ENTRY_COMBO_LIST_SORTED 39359
#define IDC_ENTRY_COMBO_LIST 39360
#define IDC_ENTRY_CALCULATOR 39361
#define IDC_ENTRY_CALENDAR 39362
#define IDC_ENTRY_EDIT 39363
#define IDC_ENTRY_MULTILINE 39364
#define IDC_ENTRY_GROUP 39365
#define IDC_ENTRY_RADIO 39366
#define IDC_ENTRY_SPIN 39367
#define IDC_ENTRY_LABEL 39368
#define IDC_ENTRY_SELECTOR_DROP 39369
#define IDC_ENTRY_SELECTOR_DROP_NARROW 39370
#define IDC_ENTRY_SELECTOR_DROP_WIDE 39371
#define IDC_ENTRY_SELECTOR 39372
#define IDC_ENTRY_SELECTOR_NARROW 39373
#define IDC_ENTRY_SELECTOR_WIDE 39374

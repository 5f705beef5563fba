#pragma once
// Ids of the main window: its menus, toolbars, texts and commands. Included by the resource script and
// by the program's C++ code, so it holds nothing but #define lines of numbers. Ids of our own choosing
// are in the block 9700 to 9799.

// The debug menu added to the Database menu when the setting "EnableDebugMenu" is on: one popup.
#define IDR_DEBUG_MENU 93
#define ID_DEBUG_TEST_COMMAND 33276
#define ID_DEBUG_ASSERT_VALID 33110

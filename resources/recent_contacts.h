#pragma once
// Ids of the commands of the recently used e-mail addresses and web sites. Included by the resource
// scripts and by the program's C++ code, so it holds nothing but #define lines of numbers.

#define ID_RECENT_EMAIL_ADDRESSES 33205
#define ID_RECENT_EMAIL_MENU 33206
#define ID_RECENT_WEB_SITES 33207
#define ID_RECENT_WEB_SITE_MENU 33208
// The first item of the drop-down menus of recent addresses; one more for each item.
#define ID_RECENT_CONTACT_FIRST 56000

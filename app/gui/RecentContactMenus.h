#pragma once
// The main window's part in the commands of the recently used e-mail addresses and web sites: the menu
// of recent entries below the toolbar button whose arrow was pressed, and the contact's own send-mail
// and visit-web-site operations for the contact picked in dialog 608 or 652. Called once at start-up.

void InstallRecentContactMenus();

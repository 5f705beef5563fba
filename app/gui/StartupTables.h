#pragma once
// Start-up's fixed tables: the menu commands that show another command's image (and the submenu items
// that show the image of a command inside them), and the commands the form designer's design mode
// disables.

// Registers both image tables with the menus' command registry.
void RegisterMenuImageTables();

// Registers the filter that disables the design-mode commands while a form is being designed; the
// filter lives for the rest of the run.
void InstallDesignModeFilter();

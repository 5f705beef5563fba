#pragma once
// The commands the show records answer in their record list: the Show Records Wizard, and the show
// records of the same animal, judge, show or class shown as search results or tagged.

// Installs the show record type's command router and its menu texts, once at start-up.
void InstallShowCommands();

#pragma once
// The commands an accounting record answers in its record list: the accounting records of the same
// animal or the same contact, shown as search results or tagged.

// Installs the record type's command router and its menu texts, once at start-up.
void InstallAccountingCommands();

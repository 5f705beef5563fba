#pragma once
// The commands a vet record or a vaccination answers in its record list: the records of the same
// animal or the same vet, shown as search results or tagged.

// Installs the two record types' command routers in the record lists and their menu texts, once at
// start-up.
void InstallHealthCommands();

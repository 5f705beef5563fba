#pragma once
// What the windows show of the breeds and animal-titles databases and of the title highlight styles,
// installed once at start-up: the record lists and the animal record selector draw a titled animal's
// name in its title highlight style's colour, from the open breeding database's styles; a style's
// properties open in its dialog (877); the database's Configure > Breeds and Animal Titles commands
// open the list editors.

void InstallLookupDatabaseViews();

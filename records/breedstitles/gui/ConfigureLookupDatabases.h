#pragma once
// The Configure Breeds and Configure Animal Titles commands: the list editor on a fresh copy of the
// loaded database, the copy saved and swapped in when the editor ends with OK and the copy changed;
// and the breeds' selector-list wizard on the same road.

class CWnd;

// Configure Breeds (dialog 824): the Edit Field Lists button and the default-record commands, and the
// opening introduction under "PromptConfigureBreeds". TRUE when a change was swapped in.
BOOL ConfigureBreeds(CWnd* pParent);
// Configure Animal Titles (dialog 880): neither, and no introduction; the values in use are not
// gathered again after the swap. TRUE when a change was swapped in.
BOOL ConfigureTitles(CWnd* pParent);
// The breed selector list's wizard (826, 823, 822), for the Breed page's Customise button. TRUE when a
// change was swapped in.
BOOL ConfigureBreedSelectorList(CWnd* pParent);

// The database's Configure > Breeds and Configure > Animal Titles commands run the two editors over
// the main window; installed at start-up.
void InstallLookupListConfigurer();

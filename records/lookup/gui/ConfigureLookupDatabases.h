#pragma once
// The Configure Breeds and Configure Animal Titles commands: the list editor on a fresh copy of the
// loaded database, the copy saved and swapped in when the editor ends with OK and the copy changed.

class CWnd;

// Configure Breeds (dialog 824): the Edit Field Lists button and the default-record commands, and the
// opening introduction under "PromptConfigureBreeds". TRUE when a change was swapped in.
BOOL ConfigureBreeds(CWnd* pParent);
// Configure Animal Titles (dialog 880): neither, and no introduction; the values in use are not
// gathered again after the swap. TRUE when a change was swapped in.
BOOL ConfigureTitles(CWnd* pParent);

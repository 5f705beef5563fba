#pragma once
// The tutorial documents shipped beside the program: in the folder "TutorialAmericanEnglish" or
// "TutorialBritishEnglish" of the program folder (the user's spelling first, the other when that one
// is empty), one document per number from 1 to 99, found by its name beginning "<n>-". The Help menu
// names each by the rest of its file name.

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

// The names chosen from a folder's listing, in the order of their numbers: for each n, the first name
// in listing order that begins with "<n>-" and is longer than that.
CStringArray PickTutorialNames(const CStringArray& listing);

// The full paths of the tutorials in the program folder, in the order of their numbers.
CStringArray FindTutorials(LPCTSTR programFolder, BOOL americanEnglish);

// The menu text of a tutorial path: the file name from its first "-" (the whole name without one), up
// to its first "." (empty without one), every "-" a blank, trimmed. "1-Getting-Started.doc" gives
// "Getting Started".
CString TutorialMenuText(LPCTSTR path);

/*
 * Trims the name in place, then tests its length, its characters and the existing names in that
 * order. The first failure ends the check, so the caller gets one warning at a time.
 */
#include "forms/model/NewFormName.h"

#include "text/NameCharacters.h"

#include <cstring>

CString CheckNewFormName(CString& name, std::initializer_list<const CMapStringToString*> existingForms)
{
    name.Trim();
    CString warning;
    if (name.IsEmpty() || name.GetLength() > kNewFormNameMaxLength) {
        warning.Format("Please enter between %d and %d characters.", 1, kNewFormNameMaxLength);
        return warning;
    }
    for (int i = 0; i < name.GetLength(); ++i) {
        const char c = name[i];
        // strchr also finds the terminator of the character set, so a null character needs its own
        // test.
        if (c == '\0' || !std::strchr(kExtendedNameCharacters, c)) {
            warning.Format("You may not use the %c character here", c);
            return warning;
        }
    }
    for (const CMapStringToString* forms : existingForms) {
        if (forms && forms->PLookup(name))
            return "There is already a form with this name. Please choose a different name.";
    }
    return warning;
}

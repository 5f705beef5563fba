#pragma once
// The character sets a GEDCOM header's CHAR line names, and the text of a file written in one of them
// in the program's letters.

#include "platform/base/PlainLetters.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <string>
#include <string_view>

enum class EGedcomCharacterSet
{
    kUtf8,      // "UTF-8", and "UNICODE", which the lines reader turns into UTF-8 first
    kAnsel,     // "ANSEL"
    kIbmPc,     // "IBMPC": code page 437
    kMacintosh, // "MACINTOSH": Mac Roman
    kAscii,     // "ASCII"
    kAnsi,      // "ANSI": Windows-1252
};

// The set a CHAR line's value names, upper or lower case alike: FALSE, with `set` untouched, for a name
// the program does not know.
BOOL FindGedcomCharacterSet(const CString& name, EGedcomCharacterSet& set);

// A text of a file in `set` in the program's Windows-1252: a letter the code page lacks in its plain
// form, or as "?" where it has none, and so a byte that is no letter of the set (above 0x7F in ASCII,
// one of the five codes Windows-1252 leaves unassigned) and a stray control character (IsStrayControl).
// `fit`, when given, adds up what changed.
CString GedcomProgramText(std::string_view text, EGedcomCharacterSet set, CLetterFit* fit = nullptr);

// The same text as the file wrote it, in UTF-8, for the summary to show beside the stored one: a byte
// that is no letter of the set, and a stray control character, as the replacement character.
std::string GedcomFileText(std::string_view text, EGedcomCharacterSet set);

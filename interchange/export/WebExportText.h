#pragma once
// The texts of the web database files: what a web server program's line may hold, the keywords of a
// name, and the renumbering that turns the record ids of a built line into the animals' numbers.
// Fields are separated by "|" and list items by ","; a value never brings its own "|", line break,
// "<", "&" or control character into a line.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <functional>
#include <vector>

// TRUE for the characters a line keeps: letters (accented ones included), digits, the blank, "|" and
// _ - ' " @ $ % * ( ) + = [ ] { } # ~ ; : . , / ?
BOOL IsWebLineCharacter(int code);
// The text with every character that a line does not keep taken out.
CString KeepWebLineCharacters(const CString& text);
// An expanded value as one field: every "|" taken out, blanks trimmed at both ends.
CString CleanWebField(const CString& value);

// The pieces of a name text between blanks that are not inside round brackets: each with "|" taken
// out, trimmed and in lower case; empty pieces are left out, a repeated one is kept twice.
std::vector<CString> SplitWebKeywords(const CString& text);

// Splits a template at each "|" that stands outside angle-bracket references and square-bracket
// constructs: the custom string's own field separators.
std::vector<CString> SplitWebTemplate(const CString& templateText);

// What the renumbering knows of the exported animals: the number of the animal whose record id is the
// record number given, or -1 for one that is not exported.
using WebNumberOf = std::function<int(int record)>;

enum class EWebRenumbering
{
    kDone,
    kInvalidRecord,
    kInvalidSire,
    kInvalidDam,
};

// Renumbers a built line for the animal numbered `number`: its id (the text before the first "|",
// trimmed) must be the record id of an exported animal. A line of at least six fields becomes the
// number, fields 2 and 3, the sire's and the dam's number, and the rest as it stands; a sire or dam
// that is empty or "-1" stays so, the record id of an exported animal becomes its number, and any
// other record is "-1". A shorter line stays as built. On failure `wrong` holds the id at fault.
EWebRenumbering RenumberWebLine(CString& line, int number, const WebNumberOf& numberOf, CString& wrong);

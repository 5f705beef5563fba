#pragma once
// The show record type's form types in the order they are registered, with their stock forms, the
// display titles of the stock forms a new database lists and the text of its sample letter. Kept as
// data until the form subsystem turns them into objects, as the other record types keep theirs; the
// letter's letterhead is the contacts' (GetContactLetterhead), the user's own contact block.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <vector>

struct CShowStockForm
{
    int number;
    CString name;
};

struct CShowFormType
{
    // The form type's class as the form subsystem will know it.
    LPCTSTR kind;
    // Its own name, or the markup its records are titled by; empty when the class names it.
    LPCTSTR name;
    std::vector<CShowStockForm> forms;
};
const std::vector<CShowFormType>& ShowFormTypes();

// A stock form's display text: the form type's caption, " - " and `caption`; with `makeDefault` also
// the default of the kind.
struct CShowFormTitle
{
    LPCTSTR kind;
    LPCTSTR entryName;
    LPCTSTR caption;
    bool makeDefault;
};
const std::vector<CShowFormTitle>& ShowFormTitles();

// The text of the letter stock form `formNumber`: 1 the sample letter; any other number (0, "Blank")
// the empty text.
CString GetShowLetterText(int formNumber);

#pragma once
// What the mating and trial-mating types offer ready-made besides their layouts: their form types in
// the order they are registered, with the stock forms and the variants of each (kept as ordered lists,
// since variants repeat names: two "Table, Logo+Name & Address - 3 G" certificates differ in their
// columns), the display names of their stock forms, the headings of their letters and the elements
// their custom form wizard may combine. The form subsystem turns them into objects as it comes.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <vector>

struct CMatingStockForm
{
    int number;
    LPCTSTR name;
};

// A pedigree layout a form type offers: its column style is the default style 2 with the bits of
// predicted phenotypes (0x10), registration numbers (0x20) and the inbreeding coefficient (0x40).
struct CMatingFormVariant
{
    LPCTSTR name;
    LPCTSTR description;
    DWORD style;
    int setting;
};

struct CMatingFormType
{
    // The form type's class as the form subsystem will know it.
    LPCTSTR kind;
    // Its own name, with terms; empty when the class names it.
    LPCTSTR name;
    // The numbers its class is made with (a pedigree's form and chart numbers, say); none for most.
    std::vector<int> numbers;
    std::vector<CMatingStockForm> forms;
    std::vector<CMatingFormVariant> variants;
};

const std::vector<CMatingFormType>& MatingFormTypes();
const std::vector<CMatingFormType>& TrialMatingFormTypes();

// A stock form's display text: the form type's caption, " - " and `caption`, terms substituted; with
// `makeDefault` also the default of the kind.
struct CMatingFormTitle
{
    LPCTSTR kind;
    LPCTSTR entryName;
    LPCTSTR caption;
    bool makeDefault;
};
const std::vector<CMatingFormTitle>& MatingFormTitles();
const std::vector<CMatingFormTitle>& TrialMatingFormTitles();

// The address block a mating's agreements and letters start with: the father's owner's.
CString GetMatingLetterhead();

// Whether the custom form wizard of either type may put together the elements of the bit mask (bit n
// for element n): elements 7 or 11 exclude 8 or 12, and 4 excludes 7, 8, 11 and 12.
bool IsMatingFormElementSetAllowed(DWORD elements);
